# The sectors that were finished are in the file even if the program is killed in the next one.
source "$(dirname "$0")/harness.sh"

# sector_begins NUMBER COUNT: that many bytes at the start of the sector all hold its number.
sector_begins() {
  local offset=$((688 + ($1 - 1) * (16 + 256) + 16))
  [[ $(od -An -v -tu1 -w1 -j "$offset" -N "$2" disk.d88 | grep -cx " *$1") == "$2" ]]
}

cp "$build/tests/e2e/writer.rom" "$module/disk.rom"
cp "$module/demo.d88" disk.d88
start disk.d88
wait_for sector_begins 4 128
kill -KILL "$program"
wait_for has_ended
for sector in 1 2 3; do
  sector_begins "$sector" 256 || fail "sector $sector was lost"
done
cmp -i $((688 + 4 * (16 + 256))) disk.d88 "$module/demo.d88" || fail "other sectors changed"
