# A setting changed in the menu is in the file at once, and in force after a restart.
source "$(dirname "$0")/harness.sh"

printf '; my note\n' >"$module/Ulvane.ini"
start -boostlim:100
menu s c 8
wait_for grep -qx 'clock=8' "$module/Ulvane.ini"
xdotool key alt+b
wait_for grep -qx 'boost=on' "$module/Ulvane.ini"
quit
grep -qx '; my note' "$module/Ulvane.ini" || fail "a comment was lost"

start -boostlim:100
wait_for is_active 'Ulvane - [78].[0-9][0-9]MHz<B>'
quit
