#!/usr/bin/env bash
# Three XTs on DOSBox-X: an 8086 with a CGA (machine=cga), one with a Hercules card
# (machine=hercules) and one with an MDA (machine=mda), 640 KB, each under DOS 3.30 and
# behind OLDKBD.COM, a keyboard BIOS without the enhanced functions 10h to 12h. No card
# has a VESA BIOS, and DOSBox-X loads no XMS driver on an 8086. Alt+X, then Enter on each
# closing box: the processor, the missing memory manager, the missing VESA driver, (on
# the monochrome XTs) the missing mouse, the Voyetra warning, "Critical Message" and
# "Exit to Dos". SCRDUMP.COM keeps the screen at each key read.
# - The CGA XT starts in 40x25 (mode 1) behind VIDMODE.COM's stand-in for a video BIOS
#   without function 1Ch: the program draws in 80x25 and leaves mode 1 as it found it.
#   Its screens go against xt_cga_screens.txt (UPDATE_FIXTURE=1 writes it anew).
# - The monochrome XTs have no mouse driver: the Hercules one's int 33h points at a bare
#   IRET (NOMOUSE.COM I), as on an XT whose BIOS fills the vectors nobody serves, the
#   MDA one's is empty. Their screens, from B000h, are in the three attributes every
#   monochrome card shows, and their main windows show the CGA's characters.
. "$(dirname "$0")/dosx_run.sh"

cp "$EXE" "$WORK/c/"

# XtReport MOUSE_ROW: the report of each XT.
XtReport() {
  ReportHeader
  CrLf "CPU Type = 8086 - Error, must 386+"
  NoXmsRows
  CrLf "$1" "Voyetra Driver=None"
  # None of these cards' BIOSes has function 4Fh: AX comes back as it went.
  CrLf "Vesa Driver=None" "Vesa Driver Version=?.??"
  Rule
  CrLf "One or more warnings occured!" "One or more critical errors occured!"
}

# RunXt MACHINE BEFORE_RUN AFTER_RUN CLOSING_BOXES: one XT's run, its screens kept in
# $WORK/MACHINE.bin.
RunXt() {
  local keys=$KEY_ALT_X
  for _ in $(seq "$4"); do keys+=" $KEY_ENTER"; done
  rm -f "$WORK/c/SCREENS.BIN" "$WORK/c/VIDEO.BIN"
  # shellcheck disable=SC2086
  CPUTYPE=8086 MACHINE=$1 MEMSIZE=1 DOS_VERSION=3.30 \
    BEFORE_RUN=$'OLDKBD.COM\n'"$2"$'\nC:\\SCRDUMP.COM' AFTER_RUN=$'C:\\SCRDUMP.COM W\n'"$3" \
    RunDosx $keys
  cp "$WORK/c/SCREENS.BIN" "$WORK/$1.bin"
}

# CheckBoxes MACHINE TEXT...: screen 2 on shows each text in turn, one closing box each.
CheckBoxes() { python3 "$HERE/screen_shows.py" "$WORK/$1.bin" 2 --in-turn "${@:2}"; }

CPU_BOX="The ZOR software will NOT run on your computer!"
NO_XMS_BOX="There is no Extended Memory Manager detected."
NO_VESA_BOX="There is no VESA driver loaded."
NO_MOUSE_BOX="Warning - No 100% Microsoft compatible mouse was detected."
VOYETRA_BOX="Warning - No Voyetra audio driver was detected."

RunXt cga 'VIDMODE.COM 40 W N 1C' 'VIDMODE.COM W' 6
XtReport "Mouse Driver Version=8.5" > "$WORK/expected.txt"
CompareReport "$WORK/expected.txt" "$WORK/c/VEDUDAV.TXT"
python3 "$HERE/video_records.py" "$WORK/c/VIDEO.BIN" "CGA in 40x25 without function 1Ch" 0 40
python3 "$HERE/screen_shows.py" "$WORK/cga.bin" 1 "ZOR System Diagnosis" \
  "CPU Type: 8086 - Error, must  " "VESA Driver ID: No VESA Driver Installed"
CheckBoxes cga "$CPU_BOX" "$NO_XMS_BOX" "$NO_VESA_BOX" "$VOYETRA_BOX" "Critical Message" "Exit to Dos"
python3 "$HERE/screens_fixture.py" "$DOSX_HERE/xt_cga_screens.txt" "$WORK/cga.bin"
echo "CGA: the report, the window and 6 closing boxes, mode 1 put back, status 0"

# Each monochrome XT without a mouse driver: the Hercules one's int 33h at a bare IRET,
# the MDA one's empty.
for card in "hercules|I" "mda|"; do
  IFS='|' read -r machine no_mouse <<<"$card"
  RunXt $machine "NOMOUSE.COM $no_mouse" '' 7
  XtReport "Mouse Driver Version=None" > "$WORK/expected.txt"
  CompareReport "$WORK/expected.txt" "$WORK/c/VEDUDAV.TXT"
  python3 "$HERE/monochrome_screens.py" "$WORK/$machine.bin" 8 \
    "CPU Type: 8086 - Error, must" "XMS Version: ?.??" \
    "Mouse Driver Version: No Microsoft Compatible Mouse Installed" \
    "VESA Driver ID: No VESA Driver Installed" -- \
    "ZOR Diagnostics - Error" "$CPU_BOX" "Your computer must contain at least on 80386 in order to run."
  CheckBoxes $machine "$CPU_BOX" "$NO_XMS_BOX" "$NO_VESA_BOX" "$NO_MOUSE_BOX" "$VOYETRA_BOX" \
    "Critical Message" "Exit to Dos"
  python3 - "$WORK/cga.bin" "$WORK/$machine.bin" <<'PY'
import sys
cga, mono = (open(name, "rb").read()[0:4000:2] for name in sys.argv[1:])
# The two windows differ only in the mouse driver's row.
rows = lambda chars: [chars[r * 80:(r + 1) * 80] for r in range(25)]
differ = [r for r, (a, b) in enumerate(zip(rows(cga), rows(mono))) if a != b]
if differ != [7]:
    sys.exit(f"FAIL: the monochrome window's characters differ from the CGA's in rows {differ}")
PY
  echo "$machine: the report, the window and 7 closing boxes, readable in monochrome, status 0"
done
echo "PASS: XTs with a CGA, a Hercules card and an MDA run the whole program"
