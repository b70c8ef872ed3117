#!/usr/bin/env bash
# DOSBox-X's 8086, 80186 and 80286 (cputype=8086, 80186, 286) on its S3 machine, 16 MB:
# the whole program runs, driven by keys. Alt+X, then Enter on each closing box: the
# processor's box first, then (8086 and 80186) the missing memory manager, the Voyetra
# warning, "Critical Message" and "Exit to Dos". SCRDUMP.COM keeps the screen at each
# key read; old_processors_screens.txt holds the 8086's and the 80286's screens cell for
# cell (UPDATE_FIXTURE=1 writes it anew), and the 80186, which the processor test counts
# as an 8086, shows the 8086's screens.
. "$(dirname "$0")/dosx_run.sh"

cp "$EXE" "$WORK/c/"

# OldProcessorReport CPU_ROW XMS: the report of this machine; XMS says whether a memory
# manager answers.
OldProcessorReport() {
  ReportHeader
  CrLf "CPU Type = $1"
  if [ "$2" = xms ]; then
    CrLf "XMS Version=3.0" "Extended Memory Manager Version=3.1"
    # DOSBox-X gives an 80286 at most 15 MB: the top megabyte of its 24-bit address
    # space is where the BIOS ROM appears again (measured: memsize=8 gives the 7 MB of
    # DosboxFreeXmsKb 8, memsize=16 the 15 MB of DosboxFreeXmsKb 15).
    CrLf "Free Extended Memory=$(( $(DosboxFreeXmsKb 15 false) * 1024 ))"
  else
    # An 8086 or 80186 has no memory above 1 MB, and DOSBox-X loads no XMS driver there:
    # nothing answers int 2Fh function 4300h.
    NoXmsRows
  fi
  CrLf "Mouse Driver Version=8.5" "Voyetra Driver=None"
  # DOSBox-X's S3 BIOS: OEM string "S3 Incorporated. Trio64", VBE 2.0, and these modes
  # of 15 or 16 bits per pixel in the order of its list (its own list, with modes such
  # as 15Ah and 15Dh that DOSBox 0.74's lacks; a 386 finds the same).
  VesaFindings "S3 Incorporated. Trio64" 2.0 <<'MODES'
10D 320 200 15
10E 320 200 16
110 640 480 15
111 640 480 16
113 800 600 15
114 800 600 16
15D 512 384 16
15A 400 300 16
160 320 240 15
161 320 400 15
162 320 480 15
165 640 400 15
136 320 240 16
170 320 240 16
172 320 480 16
175 640 400 16
MODES
  Rule
  CrLf "One or more warnings occured!" "One or more critical errors occured!"
}

# cputype | the CPU row | XMS | the closing boxes' texts, in order, ";" between boxes
CPU_BOX="The ZOR software will NOT run on your computer!"
NO_XMS_BOX="There is no Extended Memory Manager detected."
LAST_BOXES="Warning - No Voyetra audio driver was detected.;Critical Message;Exit to Dos"
CASES=(
  "8086|8086 - Error, must 386+|none|$CPU_BOX;$NO_XMS_BOX;$LAST_BOXES"
  "80186|8086 - Error, must 386+|none|$CPU_BOX;$NO_XMS_BOX;$LAST_BOXES"
  "286|80286 - Error, must 386+|xms|$CPU_BOX;$LAST_BOXES"
)
for case in "${CASES[@]}"; do
  IFS='|' read -r cpu cpu_row xms boxes <<<"$case"
  IFS=';' read -r -a box_texts <<<"$boxes"
  keys=$KEY_ALT_X
  for _ in "${box_texts[@]}"; do keys+=" $KEY_ENTER"; done
  rm -f "$WORK/c/SCREENS.BIN"
  # shellcheck disable=SC2086
  CPUTYPE=$cpu BEFORE_RUN='C:\SCRDUMP.COM' AFTER_RUN='C:\SCRDUMP.COM W' RunDosx $keys
  OldProcessorReport "$cpu_row" "$xms" > "$WORK/expected.txt"
  CompareReport "$WORK/expected.txt" "$WORK/c/VEDUDAV.TXT"

  screens=$WORK/$cpu.bin
  cp "$WORK/c/SCREENS.BIN" "$screens"
  # The CPU label is 22 columns wide: the row's words that fit.
  python3 "$HERE/screen_shows.py" "$screens" 1 "ZOR System Diagnosis" "CPU Type: ${cpu_row% 386+}  "
  python3 "$HERE/screen_shows.py" "$screens" 2 --in-turn "${box_texts[@]}"
  reads=$(( $(stat -c %s "$screens") / 4000 ))
  [ $reads = $(( ${#box_texts[@]} + 1 )) ] ||
    { echo "FAIL: cputype=$cpu: $reads keys read, not $(( ${#box_texts[@]} + 1 ))"; exit 1; }
  echo "cputype=$cpu: the report, the window and ${#box_texts[@]} closing boxes, status 0"
done

cmp -s "$WORK/8086.bin" "$WORK/80186.bin" ||
  { echo "FAIL: the 80186 shows other screens than the 8086"; exit 1; }
python3 "$HERE/screens_fixture.py" "$DOSX_HERE/old_processors_screens.txt" \
  8086="$WORK/8086.bin" 80286="$WORK/286.bin"
echo "PASS: the 8086, 80186 and 80286 run the whole program"
