# Shared by the DOSBox-X end-to-end tests (sourced, not run). The helpers, key codes and
# report rows are the DOSBox tests' own (../dos/dosbox_run.sh); this adds the emulator:
# DOSBox-X built for WebAssembly (the npm package `emulators`, pinned in package-lock.json
# and installed into BUILD_DIR/dosx), run headless under Node by dosx_run.js.
#
# How a run ends is the same as in DOSBox: the autoexec stuffs the test's keys, runs
# VEDUDAV.EXE, records a non-zero exit status and any key left unread into RESULT.TXT,
# and then prints the end marker that dosx_run.js waits for.
. "$(dirname "${BASH_SOURCE[0]}")/../dos/dosbox_run.sh"
DOSX_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
DOSX_DIR=$BUILD_DIR/dosx
DOSX_SAFETY_SECONDS=${DOSX_SAFETY_SECONDS:-60}

command -v node >/dev/null || { echo "FAIL: node is not installed (scripts/install-deps.sh)"; exit 1; }
command -v npm >/dev/null || { echo "FAIL: npm is not installed (scripts/install-deps.sh)"; exit 1; }

# The pinned package, installed once per lock file; the lock keeps two tests that start
# together from installing over each other.
InstallEmulator() {
  mkdir -p "$DOSX_DIR"
  (
    flock 9
    if ! cmp -s "$DOSX_HERE/package-lock.json" "$DOSX_DIR/package-lock.json" ||
       [ ! -f "$DOSX_DIR/node_modules/emulators/package.json" ]; then
      cp "$DOSX_HERE/package.json" "$DOSX_HERE/package-lock.json" "$DOSX_DIR/"
      (cd "$DOSX_DIR" && npm ci --no-audit --no-fund --loglevel=error) > "$DOSX_DIR/npm.log" 2>&1 ||
        { echo "FAIL: npm ci of the emulator package failed:"; cat "$DOSX_DIR/npm.log"; exit 1; }
    fi
  ) 9> "$DOSX_DIR/install.lock"
}
InstallEmulator

# WriteDosxConfig OUTFILE: MACHINE, MEMSIZE, CPUTYPE, CYCLES, XMS and INT33 choose the
# machine, DOS_VERSION the version DOS reports (DOSBox-X's own where it is not set), VIDEO
# holds extra [video] settings separated by ";", AUTOEXEC the autoexec. EMS stays off:
# DOSBox-X's EMS takes its system handle's memory (384 KB by default) out of extended
# memory, and without it the free memory is DosboxFreeXmsKb with EMS off.
WriteDosxConfig() {
  local video=${VIDEO:-}
  cat > "$1" <<CONF
[dosbox]
machine=${MACHINE:-svga_s3}
memsize=${MEMSIZE:-16}
[cpu]
core=normal
cputype=${CPUTYPE:-auto}
cycles=${CYCLES:-max}
[video]
${video//;/$'\n'}
[mixer]
nosound=true
[speaker]
pcspeaker=false
[midi]
mpu401=none
[dos]
xms=${XMS:-true}
ems=false
umb=true
int33=${INT33:-true}
$([ -n "${DOS_VERSION:-}" ] && echo "ver=$DOS_VERSION")
[autoexec]
${AUTOEXEC}
CONF
}

# DosxSteps KEYS...: as RunSteps of the DOSBox tests (BEFORE_RUN after the drive is
# chosen, AFTER_RUN before the end marker); with no keys nothing is stuffed. What the
# program prints follows the start marker on the DOS console (ProgramOutput): DOSBox-X
# of this package fails now and then when a program's output is redirected to a file.
DosxSteps() {
  cat <<STEPS
@echo off
mount c .
c:
${BEFORE_RUN:-}
$([ $# -gt 0 ] && echo "STUFFKEY.COM $*")
echo DOSX-PROGRAM-START
VEDUDAV.EXE
if errorlevel 1 echo VEDUDAV.EXE ended with a non-zero exit status>>RESULT.TXT
STUFFKEY.COM ?
if errorlevel 1 echo keystrokes were left unread in the keyboard buffer>>RESULT.TXT
${AFTER_RUN:-}
echo DOSX-RUN-END
STEPS
}

# ProgramOutput: the DOS console's text from VEDUDAV.EXE's start to the run's end.
ProgramOutput() {
  sed -n '/^DOSX-PROGRAM-START\r$/,/^DOSX-RUN-END\r$/p' "$WORK/console.log" | sed '1d;$d'
}

# RunDosx KEYS...: one DOSBox-X session on the files of $WORK/c (MOUSE_STEPS may name a
# steps file of dosx_run.js); fails unless it ended by itself with status 0 and every
# key read. SCREEN_DUMPS keeps its screens as in the DOSBox tests.
RunDosx() {
  : > "$WORK/c/RESULT.TXT"
  DumpingSteps
  AUTOEXEC=$(BEFORE_RUN=$run_before AFTER_RUN=$run_after DosxSteps "$@") \
    WriteDosxConfig "$WORK/dosbox-x.conf"
  local status=0
  NODE_PATH=$DOSX_DIR/node_modules DOSX_CONSOLE=$WORK/console.log \
    DOSX_SAFETY_SECONDS=$DOSX_SAFETY_SECONDS \
    timeout --kill-after=5 $((DOSX_SAFETY_SECONDS + 15)) \
    node "$DOSX_HERE/dosx_run.js" "$WORK/dosbox-x.conf" "$WORK/c" ${MOUSE_STEPS:-} \
    > "$WORK/dosx.log" 2>&1 || status=$?
  if [ "$status" != 0 ]; then
    [ "$status" = 124 ] || [ "$status" = 137 ] && echo "FAIL: Node did not end"
    cat "$WORK/dosx.log"
    echo "keys given: ${*:-none}${MOUSE_STEPS:+, and the mouse steps of $MOUSE_STEPS}"
    [ -f "$WORK/console.log" ] && { echo "--- DOS console:"; cut -c1-200 "$WORK/console.log"; }
    exit 1
  fi
  if [ -s "$WORK/c/RESULT.TXT" ]; then
    echo "FAIL: $(tr -d '\r' < "$WORK/c/RESULT.TXT")"
    exit 1
  fi
  KeepScreenDumps
}
