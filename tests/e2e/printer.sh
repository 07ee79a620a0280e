# A line that the emulated program prints comes out as a PDF page and as a text file.
source "$(dirname "$0")/harness.sh"

# write_page TITLE FILE [KEY...]: with the Write button in focus; the keys choose the format.
write_page() {
  xdotool key space
  wait_for is_active '*Write*'
  xdotool key Tab "${@:3}" Return
  wait_for is_active "$1"
  xdotool type "$scratch/$2"
  xdotool key Return
  wait_for test -s "$2"
  wait_for is_active 'Printer Settings'
}

start
menu s p 1
paste 'Page one'
wait_for shows '^ +[^>]*Page one'

open_dialog 'Printer Settings' s p d
xdotool key Tab Tab
write_page 'Write PDF' page.pdf
write_page 'Write Text' page.txt Down
close_dialog Escape
quit

# One-byte characters are drawn with the font's full-width glyphs, narrowed.
pdftotext page.pdf - | grep 'Ｐａｇｅ *ｏｎｅ' >/dev/null || fail "the PDF lacks the line"
grep -q $'Page one\r$' page.txt || fail "the text file lacks the line"
