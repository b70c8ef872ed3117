# Shared by the DOS end-to-end tests (sourced, not run): builds the little helper
# programs, writes a DOSBox configuration, runs VEDUDAV.EXE headless in DOSBox and
# checks how it ended. $1 of the sourcing script is the build directory.
#
# How a run ends: the autoexec puts the test's keystrokes into the BIOS keyboard buffer
# (STUFFKEY.COM), runs VEDUDAV.EXE, then records a non-zero exit status and any
# keystroke left unread into RESULT.TXT, and leaves DOSBox. A program that waits for a
# key it was not given never ends; the safety limit then fails the test.
set -euo pipefail

[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
BUILD_DIR=$(cd "$1" && pwd)
EXE=${EXE:-$BUILD_DIR/dos/VEDUDAV.EXE}  # another program may be named before sourcing
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SAFETY_SECONDS=${SAFETY_SECONDS:-120}

[ -f "$EXE" ] || { echo "FAIL: $EXE is missing (cmake --build $BUILD_DIR --target vedudav_dos)"; exit 1; }
command -v dosbox >/dev/null || { echo "FAIL: dosbox is not installed (scripts/install-deps.sh)"; exit 1; }

WORK=$(mktemp -d)
[ -n "${KEEP_WORK:-}" ] || trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/c" "$WORK/home"

# BuildHelper NAME SOURCE.S: a flat .COM image loaded at offset 100h; SOURCE.S is
# found beside this file unless its path is absolute.
. "$HERE/../com_image.sh"
BuildHelper() { ComImage "$HERE" "$2" "$WORK/$1.o" "$WORK/c/$1.COM"; }
BuildHelper STUFFKEY stuff_keys.S
BuildHelper VMPSTUB vmp_stand_in.S
BuildHelper NOMOUSE no_mouse.S
BuildHelper MOUSEVER mouse_version.S
BuildHelper VBE512 vbe512_stand_in.S
BuildHelper DOSTRAP dos_trap_stand_in.S
BuildHelper SCRDUMP screen_dump.S
BuildHelper OLDKBD old_keyboard_bios.S
BuildHelper VIDMODE video_mode.S
# AFTER_RUN for a run under DOSTRAP.COM: what it saw end the program, into RESULT.TXT.
TRAP_TO_RESULT='if exist C:\TRAP.TXT type C:\TRAP.TXT>>C:\RESULT.TXT'

# Keystrokes as int 16h words: scan code high, character low.
KEY_ENTER=1C0D
KEY_TAB=0F09
KEY_ALT_X=2D00
KEY_ALT_F4=6B00

# WriteConfig OUTFILE: the [dosbox]/[cpu]/[dos] settings come from the variables
# MACHINE, MEMSIZE, CYCLES, XMS, EMS; AUTOEXEC holds the autoexec lines.
WriteConfig() {
  cat > "$1" <<CONF
[sdl]
output=surface
[dosbox]
machine=${MACHINE:-svga_s3}
memsize=${MEMSIZE:-16}
[cpu]
core=normal
cputype=auto
cycles=${CYCLES:-max}
[mixer]
nosound=true
[speaker]
pcspeaker=false
[midi]
mpu401=none
[dos]
xms=${XMS:-true}
ems=${EMS:-true}
umb=true
[autoexec]
${AUTOEXEC}
exit
CONF
}

# RunSteps KEYS...: the autoexec lines that stuff the keys, run the program from the
# current drive and check its end. C: is the work directory; lines that choose the
# drive and load resident stand-ins go in BEFORE_RUN, lines to run last in AFTER_RUN.
# PROGRAM is the program line (VEDUDAV.EXE; empty for a session without it).
RunSteps() {
  cat <<STEPS
mount c $WORK/c
${BEFORE_RUN:-}
C:\\STUFFKEY.COM $*
${PROGRAM-VEDUDAV.EXE}
if errorlevel 1 echo VEDUDAV.EXE ended with a non-zero exit status>>C:\\RESULT.TXT
C:\\STUFFKEY.COM ?
if errorlevel 1 echo keystrokes were left unread in the keyboard buffer>>C:\\RESULT.TXT
${AFTER_RUN:-}
STEPS
}

# SCREEN_DUMPS, when set to a directory, keeps the screen of every run: SCRDUMP.COM,
# loaded before anything else, copies it at each keystroke read and once more after the
# program has ended, into SCREEN_DUMPS/<test>-<run>.bin (bench/dos_screens_compare.sh).
# DumpingSteps sets run_before and run_after, the run's BEFORE_RUN and AFTER_RUN with
# those steps added; KeepScreenDumps keeps the run's screens once it has passed.
dump_runs=0
DumpingSteps() {
  run_before=${BEFORE_RUN:-} run_after=${AFTER_RUN:-}
  if [ -n "${SCREEN_DUMPS:-}" ] && [[ $run_before != *SCRDUMP* ]]; then
    rm -f "$WORK/c/SCREENS.BIN"
    run_before=$'C:\\SCRDUMP.COM\n'$run_before
    run_after+=$'\nC:\\SCRDUMP.COM S\nC:\\SCRDUMP.COM W'
  fi
}
KeepScreenDumps() {
  [ -n "${SCREEN_DUMPS:-}" ] || return 0
  dump_runs=$((dump_runs + 1))
  cp "$WORK/c/SCREENS.BIN" "$SCREEN_DUMPS/$(basename "$0" .sh)-$dump_runs.bin"
}
# RunDosbox KEYS...: one headless DOSBox session; fails unless it ended by itself with
# exit status 0 and every key read.
RunDosbox() {
  : > "$WORK/c/RESULT.TXT"
  DumpingSteps
  AUTOEXEC=$(BEFORE_RUN=$run_before AFTER_RUN=$run_after RunSteps "$@") WriteConfig "$WORK/dosbox.conf"
  local status=0
  HOME=$WORK/home SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    timeout --kill-after=10 "$SAFETY_SECONDS" dosbox -conf "$WORK/dosbox.conf" \
    > "$WORK/dosbox.log" 2>&1 || status=$?
  if [ "$status" = 124 ] || [ "$status" = 137 ]; then
    echo "FAIL: DOSBox did not end within ${SAFETY_SECONDS}s: VEDUDAV.EXE waited for more keys than: $*"
    exit 1
  fi
  [ "$status" = 0 ] || { echo "FAIL: dosbox exited with $status"; cat "$WORK/dosbox.log"; exit 1; }
  if [ -s "$WORK/c/RESULT.TXT" ]; then
    echo "FAIL: $(tr -d '\r' < "$WORK/c/RESULT.TXT")"
    exit 1
  fi
  KeepScreenDumps
}

. "$HERE/report_lines.sh"

# DOSBox's XMS driver counts free memory in 4 KB pages above 1 MB: memsize MB less the
# first megabyte, less the 64 KB high memory area it keeps for itself, less the 128 KB
# its EMS emulation takes when EMS is on.
DosboxFreeXmsKb() {
  local kb=$(( ($1 - 1) * 1024 - 64 ))
  [ "$2" = true ] && kb=$((kb - 128))
  echo "$kb"
}
