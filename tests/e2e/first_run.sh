# A newcomer's first run: the demonstration starts only while there is no ROM, and reads a disk.
start_script=$(cd "$(dirname "$0")/../../scripts" && pwd)/start
source "$(dirname "$0")/harness.sh"

mkdir built
ln -s "$build/ulvane" built/ulvane
ln -s "$module" built/demo

launch "$start_script" "$scratch/built" "$module/demo.d88"
wait_for shows 'This is a demonstration'
wait_for shows '54 68 69 73 20 73 .* This sector came'
wait_for is_active 'Ulvane - [0-9]*MHz'
quit
[[ $(grep -c 'starting the demonstration' stderr) == 1 ]] || fail "the demonstration was not announced"

# A ROM of the user's, known by its changed greeting, runs alone: it gets no disk unit's ROM.
: >stderr
LC_ALL=C sed 's/is a demonstration/is the user'\''s ROM /' "$module/n88.rom" >N88.ROM
launch "$start_script" "$scratch/built" "$module/demo.d88"
wait_for shows "This is the user's ROM"
! shows 'This sector came' || fail "the demonstration's disk unit ran beside the user's ROM"
quit
[[ ! -s stderr ]] || fail "unexpected messages"

if DISPLAY= "$module/ulvane" 2>stderr; then fail "a start without a display counted as success"; fi
[[ -s stderr ]] || fail "a failed start was silent"
