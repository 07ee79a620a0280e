# A setting changed in the menu is in the file at once, and in force after a restart.
source "$(dirname "$0")/harness.sh"

printf '; my note\n' >"$module/Ulvane.ini"
start
wait_for shows 'at 4 MHz'
menu s c 8
wait_for grep -qx 'clock=8' "$module/Ulvane.ini"
xdotool key alt+b
wait_for grep -qx 'boost=on' "$module/Ulvane.ini"
quit
grep -qx '; my note' "$module/Ulvane.ini" || fail "a comment was lost"

start
wait_for shows 'at 8 MHz'
wait_for is_active 'Ulvane - *MHz<B>'
quit

# The demonstration has a ROM for every mode, so each must come up.
for mode in n v1s v1h n80v1 n80v2; do
  start "-basic:$mode" -boost:off -waitemu:on "$module/demo.d88"
  wait_for shows 'This sector came'
  quit
done
