# Stops each CPU, runs to a breakpoint, steps over a call and exports RAM, with the log open.
source "$(dirname "$0")/harness.sh"

log="$module/Debug.log"

# log_ends PATTERN: the log, read as one line, does.
log_ends() {
  [[ -e $log && $(tail -c 4096 "$log" | tr '\n' ' ') =~ $1\ *$ ]]
}

height() {
  xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p'
}

# height_is OPERATOR NUMBER
height_is() {
  test "$(height)" "$@"
}

# break_at ADDRESS
break_at() {
  open_dialog 'Breakpoint Settings' g b
  xdotool type "$1"
  close_dialog Tab space Escape
}

# export_ram FILE: with the choices that the dialog offers.
export_ram() {
  open_dialog 'Export RAM' g w
  close_dialog Return
  wait_for test -s "$module/$1"
}

start "$module/demo.d88"
wait_for shows 'This sector came'
plain_height=$(height)

menu g 1
wait_for is_active 'Ulvane - DEBUG<MainCPU>'
wait_for height_is -gt "$plain_height"

# The demonstration's main loop begins at 0100h, with a call.
break_at 100
menu g o
wait_for log_ends 'Log Start\(Main\) [0-9A-F]+H'
menu g g
wait_for log_ends 'H 00100H'
xdotool key alt+F10
wait_for log_ends ' 00100H( [0-9A-F]+H){20,} 00103H'
xdotool key alt+F11
wait_for log_ends '00103H 00106H'

# The demonstration keeps the sector at 9100h, and its disk unit at the start of its RAM.
export_ram main1.ram
cmp -n 256 -i $((0x1100)):704 "$module/main1.ram" "$module/demo.d88" || fail "wrong main RAM"

menu g 2
wait_for is_active 'Ulvane - DEBUG<SubCPU>'
wait_for log_ends 'Change CPU\(Sub\) [0-9A-F]+H'

# After a reset the sector is asked for again. The call that reads it is at 000Bh.
break_at B
menu s r
menu g g
wait_for log_ends 'H 0000BH'
xdotool key alt+F10
wait_for log_ends 'H 0000EH'
export_ram sub.ram
cmp -n 256 -i 0:704 "$module/sub.ram" "$module/demo.d88" || fail "wrong disk unit RAM"

menu g 2
wait_for log_ends 'Log End'
wait_for height_is -eq "$plain_height"
quit
