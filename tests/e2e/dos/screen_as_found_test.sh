#!/usr/bin/env bash
# The screen the program found is the screen it leaves: started in 80x50, 80x43, 40x25
# or on page 1, on DOSBox's S3 card, whose BIOS saves and restores the video state
# (int 10h function 1Ch), and behind VIDMODE.COM's stand-in for a BIOS without that
# function. VIDMODE.COM records the video BIOS's data and the card's registers before
# and after each run; the two must be the same but for where the cursor stands, down to
# the glyph "A" in font memory. Each run is the default machine's: Alt+X and the three
# closing boxes.
. "$(dirname "$0")/dosbox_run.sh"

cp "$EXE" "$WORK/c/"
# name | VIDMODE's lines (";" between them) before the first record | rows and columns
CASES=(
  "80x50|C:\\VIDMODE.COM 50|50 80"
  "80x43|C:\\VIDMODE.COM 43|43 80"
  "40x25|C:\\VIDMODE.COM 40|25 40"
  "page 1|C:\\VIDMODE.COM P|25 80"
  "80x50 without function 1Ch|C:\\VIDMODE.COM N;C:\\VIDMODE.COM 50|50 80"
  "80x43 without function 1Ch|C:\\VIDMODE.COM N;C:\\VIDMODE.COM 43|43 80"
)
failed=0
for case in "${CASES[@]}"; do
  IFS='|' read -r name setup shape <<<"$case"
  setup=${setup//;/$'\n'}
  rm -f "$WORK/c/VIDEO.BIN"
  ( BEFORE_RUN="$setup"$'\nC:\\VIDMODE.COM W\nC:' AFTER_RUN='C:\VIDMODE.COM W' \
      RunDosbox $KEY_ALT_X $KEY_ENTER $KEY_ENTER $KEY_ENTER ) || { echo "FAIL: $name"; failed=1; continue; }
  python3 - "$WORK/c/VIDEO.BIN" "$name" $shape <<'PY' || failed=1
import sys

data = open(sys.argv[1], "rb").read()
name, rows, columns = sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
RECORD = 77
records = [data[i:i + RECORD] for i in range(0, len(data), RECORD)]
if len(records) != 2 or len(records[1]) != RECORD:
    sys.exit(f"FAIL: {name}: {len(data)} bytes recorded, not two records")
before, after = records
# Offsets in a record: BIOS data first, then the CRT controller's registers from 19.
fields = ["mode", "columns", "columns+1", "page size", "page size+1", "page start",
          "page start+1", "page", "CRTC port", "CRTC port+1", "mode control", "palette",
          "rows-1", "character height", "character height+1", "EGA flags", "switches",
          "VGA flags", "display combination"]
fields += [f"CRTC {i:02X}h" for i in range(0x19)] + ["misc output"]
fields += [f"glyph A line {i}" for i in range(32)]
IGNORED = {19 + 0x0E, 19 + 0x0F}  # where the cursor stands
if "without function 1Ch" in name:
    # DOSBox's function 1112h leaves the cursor's lines as mode 3 set them for 16-line
    # cells (0Dh-0Eh), below the 8-line cells and so invisible, while its data area says
    # 0607h. Without a saved state the program can only set the shape the data area
    # gives, which the BIOS then draws in lines 06h-07h.
    IGNORED |= {19 + 0x0A, 19 + 0x0B}
if before[12] + 1 != rows or before[1] != columns:
    sys.exit(f"FAIL: {name}: the start was {before[1]} columns, {before[12] + 1} rows, "
             f"not {columns}x{rows}")
differ = [f"{fields[i]} {before[i]:02X}h -> {after[i]:02X}h"
          for i in range(RECORD) if before[i] != after[i] and i not in IGNORED]
if differ:
    sys.exit(f"FAIL: {name}: the screen was not left as found: " + ", ".join(differ))
print(f"ok: {name}")
PY
done
[ "$failed" = 0 ] || exit 1
echo "PASS: the screen is left as it was found"
