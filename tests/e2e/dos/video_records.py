#!/usr/bin/env python3
"""Compares the two records VIDMODE.COM W wrote into one file, before and after a run:
they must be the same but for where the cursor stands. Arguments: the file, the case's
name, the rows and columns the first record must show (rows 0 where the BIOS keeps no
count of them, as a CGA's or an MDA's), and "no-1ch" where the BIOS has no function 1Ch. Exit status 1, with what differs, when they are not."""
import sys

data = open(sys.argv[1], "rb").read()
name, rows, columns = sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
without_1ch = sys.argv[5:] == ["no-1ch"]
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
if without_1ch:
    # DOSBox's function 1112h leaves the cursor's lines as mode 3 set them for 16-line
    # cells (0Dh-0Eh), below the 8-line cells and so invisible, while its data area says
    # 0607h. Without a saved state the program can only set the shape the data area
    # gives, which the BIOS then draws in lines 06h-07h.
    IGNORED |= {19 + 0x0A, 19 + 0x0B}
found_rows = before[12] + 1 if before[12] else 0
if found_rows != rows or before[1] != columns:
    sys.exit(f"FAIL: {name}: the start was {before[1]} columns, {found_rows} rows, "
             f"not {columns}x{rows}")
differ = [f"{fields[i]} {before[i]:02X}h -> {after[i]:02X}h"
          for i in range(RECORD) if before[i] != after[i] and i not in IGNORED]
if differ:
    sys.exit(f"FAIL: {name}: the screen was not left as found: " + ", ".join(differ))
print(f"ok: {name}")
