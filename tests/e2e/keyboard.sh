# Keys, in both input modes, and pasted text reach the emulated screen.
source "$(dirname "$0")/harness.sh"

# A key counts only if it is down while the machine looks, so it is struck until it shows.
strike() {
  xdotool key --delay 120 "$1"
  shows "$2"
}

for direct in on off; do
  start "-directinput:$direct"
  wait_for shows 'Type a line'
  wait_for strike q '> .*q'
  wait_for strike shift+z '> .*Z'
  paste 'Ｈi, 88漢!'
  wait_for shows '^ +[^>]*Hi, 88!'
  quit
done
