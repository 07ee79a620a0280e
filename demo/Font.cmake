# cmake -DDRAWING=<font.txt> -DOUTPUT=<font.asm> -P Font.cmake
#
# Turns the drawing of the font into assembler source: 256 glyphs of 8 bytes, bit 7 at the left.

file(STRINGS "${DRAWING}" lines REGEX "^\\|")
list(LENGTH lines line_count)
math(EXPR last_glyph "${line_count} / 8 * 16 - 1")

set(source "defs 20h * 8\n")
foreach(glyph RANGE ${last_glyph})
  math(EXPR top "${glyph} / 16 * 8")
  math(EXPR left "${glyph} % 16 * 8 + 1")
  list(SUBLIST lines ${top} 8 band)
  foreach(line IN LISTS band)
    string(SUBSTRING "${line}" ${left} 7 dots)
    string(REPLACE " " "0" dots "${dots}")
    string(REPLACE "#" "1" dots "${dots}")
    string(APPEND source "defb %${dots}0\n")
  endforeach()
endforeach()
file(WRITE "${OUTPUT}" "${source}defs 256 * 8 - $\n")
