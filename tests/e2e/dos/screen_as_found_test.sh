#!/usr/bin/env bash
# The screen the program found is the screen it leaves: started in 80x50, 80x43, 40x25
# or on page 1, on DOSBox's S3 card, whose BIOS saves and restores the video state
# (int 10h function 1Ch), and behind VIDMODE.COM's stand-in for a BIOS without that
# function (VIDMODE N 1C). VIDMODE.COM records the video BIOS's data and the card's registers before
# and after each run; the two must be the same but for where the cursor stands, down to
# the glyph "A" in font memory. Each run is the default machine's: Alt+X and the three
# closing boxes.
. "$(dirname "$0")/dosbox_run.sh"

cp "$EXE" "$WORK/c/"
# name | VIDMODE's words before the run (W the first record) | rows and columns [no-1ch]
CASES=(
  "80x50|50 W|50 80"
  "80x43|43 W|43 80"
  "40x25|40 W|25 40"
  "page 1|P W|25 80"
  "80x50 without function 1Ch|50 W N 1C|50 80 no-1ch"
  "80x43 without function 1Ch|43 W N 1C|43 80 no-1ch"
)
failed=0
for case in "${CASES[@]}"; do
  IFS='|' read -r name words shape <<<"$case"
  rm -f "$WORK/c/VIDEO.BIN"
  ( BEFORE_RUN=$'C:\nVIDMODE.COM '"$words" AFTER_RUN='VIDMODE.COM W' \
      RunDosbox $KEY_ALT_X $KEY_ENTER $KEY_ENTER $KEY_ENTER ) || { echo "FAIL: $name"; failed=1; continue; }
  # shellcheck disable=SC2086
  python3 "$HERE/video_records.py" "$WORK/c/VIDEO.BIN" "$name" $shape || failed=1
done
[ "$failed" = 0 ] || exit 1
echo "PASS: the screen is left as it was found"
