# Drives the real program on a private X server, under a window manager. A scenario sources this
# file with the build folder as its argument, and runs in a temporary folder that is removed after.

set -euo pipefail
export LC_ALL=C.UTF-8 LANGUAGE= GTK_IM_MODULE=gtk-im-context-simple G_DEBUG=fatal-warnings
unset GTK_MODULES GTK2_RC_FILES XMODIFIERS DBUS_SESSION_BUS_ADDRESS

build=$1
scratch=$(mktemp -d)
module="$scratch/my エミュレータ"
export HOME=$scratch XDG_CONFIG_HOME=$scratch/.config XDG_DATA_HOME=$scratch/.local/share

finish() {
  local status=$?
  ((status == 0)) || tail -n 40 "$scratch/stderr" "$scratch/screen" 2>/dev/null || true
  kill $(jobs -p) 2>/dev/null || true
  wait 2>/dev/null
  rm -rf "$scratch"
  exit "$status"
}
trap finish EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# wait_for COMMAND...
wait_for() {
  local deadline=$((SECONDS + 45))
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out waiting for: $*"
    sleep 0.05
  done
}

start_display() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
  wait_for test -s "$scratch/display"
  export DISPLAY=:$(<"$scratch/display")
  openbox --sm-disable --startup "touch $scratch/managed" >/dev/null 2>&1 &
  wait_for test -e "$scratch/managed"
}

# is_active TITLE: the window that has the keyboard has a title that matches the pattern.
is_active() {
  [[ $(xdotool getwindowfocus getwindowname 2>/dev/null) == $1 ]]
}

# launch COMMAND...: sets $program and $window.
launch() {
  "$@" 2>>"$scratch/stderr" &
  program=$!
  wait_for is_active 'Ulvane*'
  window=$(xdotool getwindowfocus)
}

# start [ARGUMENT...]: runs the demonstration from $module.
start() {
  launch "$module/ulvane" "$@"
}

# menu LETTER...: follows the mnemonics from the menu bar.
menu() {
  xdotool keydown alt key "$1" keyup alt key "${@:2}"
}

# open_dialog TITLE LETTER...
open_dialog() {
  menu "${@:2}"
  wait_for is_active "$1"
}

# close_dialog KEY...
close_dialog() {
  xdotool key "$@"
  wait_for is_active 'Ulvane*'
}

# shows PATTERN: the emulated screen's text, as the menu copies it, matches.
shows() {
  menu s l t
  timeout 5 xclip -out -selection clipboard >"$scratch/screen" 2>/dev/null &&
    grep -Eq -- "$1" "$scratch/screen"
}

clipboard_holds() {
  [[ $(timeout 5 xclip -out -selection clipboard 2>/dev/null) == "$1" ]]
}

# paste TEXT: types the text, and RETURN after it.
paste() {
  xclip -quiet -selection clipboard <<<"$1" >/dev/null 2>&1 &
  wait_for clipboard_holds "$1"
  menu s l p
}

has_ended() {
  ! kill -0 "$program" 2>/dev/null
}

# quit: leaves through the menu, which must end the program with status 0.
quit() {
  menu s x
  wait_for has_ended
  wait "$program" || fail "exit status $?"
}

mkdir -p "$module" "$XDG_DATA_HOME"
cp "$build"/demo/*.{rom,fon,d88} "$module"
ln -s "$build/ulvane" "$module/ulvane"
cd "$scratch"
start_display
