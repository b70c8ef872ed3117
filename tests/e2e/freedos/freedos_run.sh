# The FreeDOS runner (sourced, not run): VEDUDAV.EXE under a real DOS kernel, the FreeDOS
# boot floppy in QEMU. $1 of the sourcing script is the build directory.
#
# The floppy (FDBOOT.IMG, with HIMEM.EXE beside it) comes from $VEDUDAV_FREEDOS, else from
# ../shared/freedos beside the source tree; where neither has it, the sourcing script ends
# with status 77, which CTest counts as skipped.
#
# A case is a script in cases/ taking the build directory (kernel_test.sh runs them all,
# side by side); it sources this file, then runs one or more sessions:
#   BREAK=OFF FreeDosRun NAME KEY...     boots a work copy of the floppy, runs VEDUDAV.EXE
#                                        from AUTOEXEC.BAT and types the keys
# then reads what the run left in $WORK/NAME (see freedos_drive.py): wait-NN.scr and .txt
# (the screen at each wait for a key; its mode, BIOS cursor and cursor shape are in
# events.txt), end.scr/.txt (the screen after the batch file's last line), and with
#   FreeDosWaitAll                       after sessions started side by side with &
#   FreeDosEndOf NAME PROGRAM            AX of PROGRAM's end (0000h normal, 01xxh Ctrl+C)
#   FreeDosFile NAME FILE DEST           copies a file of the floppy out, byte for byte
# and a helper program of the case's own is made with FreeDosBuildCom (below).
# Variables read by FreeDosRun:
#   CONFIG_SYS     CONFIG.SYS lines; default: the shell, FILES, BREAK=$BREAK (ON) and,
#                  with HIMEM=1, HIMEM.EXE and DOS=HIGH
#   BEFORE_RUN, AFTER_RUN   AUTOEXEC.BAT lines around the program's
#   PROGRAM        the program line (A:\VEDUDAV.EXE)
#   WATCH_ARGS     WATCH.COM's argument (P<n> holds the nth write for a "pause:" key)
#   FILES          more host files to put on the floppy
#   QEMU_ARGS      more QEMU arguments (a B: drive, -icount, another -cpu)
#   TIMEOUT        seconds for the whole session (40)
# The keys are QEMU sendkey names, each typed once the program waits for a key;
# "pause:NAME" is typed while WATCH.COM holds the program's write instead.
set -euo pipefail

[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
BUILD_DIR=$(cd "$1" && pwd)
EXE=$BUILD_DIR/dos/VEDUDAV.EXE
FREEDOS_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
FREEDOS_DIR=$(realpath -m "${VEDUDAV_FREEDOS:-$FREEDOS_HERE/../../../../shared/freedos}")
if [ ! -f "$FREEDOS_DIR/FDBOOT.IMG" ]; then
  echo "SKIP: no FreeDOS floppy at $FREEDOS_DIR/FDBOOT.IMG; README.md (\"The FreeDOS tests\") says where to get it and how to set VEDUDAV_FREEDOS"
  exit 77
fi
[ -f "$EXE" ] || { echo "FAIL: $EXE is missing (cmake --build $BUILD_DIR --target vedudav_dos)"; exit 1; }
for tool in qemu-system-i386 mcopy; do
  command -v $tool >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps.sh)"; exit 1; }
done

WORK=$(mktemp -d)
[ -n "${KEEP_WORK:-}" ] || trap 'rm -rf "$WORK"' EXIT

# FreeDosBuildCom NAME SOURCE.S: $WORK/NAME.COM, a flat .COM image loaded at offset 100h,
# for FILES; SOURCE.S is found beside this file unless its path is absolute.
. "$FREEDOS_HERE/../com_image.sh"
FreeDosBuildCom() { ComImage "$FREEDOS_HERE" "$2" "$WORK/$1.o" "$WORK/$1.COM"; }
FreeDosBuildCom WATCH watch.S

# Lines given as arguments, each ended by CR LF, into FILE.
CrLfFile() { local file=$1; shift; printf '%s\r\n' "$@" > "$file"; }

FreeDosConfig() {
  if [ -n "${CONFIG_SYS:-}" ]; then printf '%s\n' "$CONFIG_SYS"; return; fi
  [ "${HIMEM:-0}" = 1 ] && printf '%s\n' 'DEVICE=A:\HIMEM.EXE' 'DOS=HIGH'
  printf '%s\n' 'FILES=20' "BREAK=${BREAK:-ON}" 'SHELL=A:\COMMAND.COM /E:512 /P'
}

FreeDosAutoexec() {
  printf '%s\n' '@ECHO OFF' "A:\\WATCH.COM ${WATCH_ARGS:-}"
  [ -n "${BEFORE_RUN:-}" ] && printf '%s\n' "$BEFORE_RUN"
  printf '%s\n' "${PROGRAM-A:\\VEDUDAV.EXE}"
  [ -n "${AFTER_RUN:-}" ] && printf '%s\n' "$AFTER_RUN"
  printf '%s\n' 'A:\WATCH.COM Q'
}

# FreeDosRun NAME KEY...: fails (status 1, with the last screen seen) unless the session
# reached the batch file's end with every key typed.
FreeDosRun() {
  local name=$1; shift
  local dir=$WORK/$name
  mkdir -p "$dir"
  cp "$FREEDOS_DIR/FDBOOT.IMG" "$dir/A.IMG"
  chmod u+w "$dir/A.IMG"
  mapfile -t config < <(FreeDosConfig)
  mapfile -t autoexec < <(FreeDosAutoexec)
  CrLfFile "$dir/CONFIG.SYS" "${config[@]}"
  CrLfFile "$dir/AUTOEXEC.BAT" "${autoexec[@]}"
  local files=("$dir/CONFIG.SYS" "$dir/AUTOEXEC.BAT" "$WORK/WATCH.COM" "$EXE")
  [ -f "$FREEDOS_DIR/HIMEM.EXE" ] && files+=("$FREEDOS_DIR/HIMEM.EXE")
  # shellcheck disable=SC2206
  files+=(${FILES:-})
  mcopy -o -i "$dir/A.IMG" "${files[@]}" ::
  # shellcheck disable=SC2086
  if ! python3 "$FREEDOS_HERE/freedos_drive.py" --floppy "$dir/A.IMG" --out "$dir" \
      --timeout "${TIMEOUT:-40}" --keys "$*" -- ${QEMU_ARGS:-} 2> "$dir/drive.log"; then
    echo "FAIL: $name: $(cat "$dir/drive.log")"
    local last
    last=$(ls "$dir"/failed.txt "$dir"/wait-*.txt 2>/dev/null | head -1)
    [ -n "$last" ] && { echo "the last screen seen ($last):"; cat "$last"; }
    return 1
  fi
}

# FreeDosWaitAll: waits for every session the case started in the background (&), and
# fails if any of them failed.
FreeDosWaitAll() {
  local failed=0 status
  while :; do
    status=0
    wait -n || status=$?
    [ $status = 127 ] && return $failed  # no session left
    [ $status = 0 ] || failed=1
  done
}

FreeDosEndOf() {
  local line
  line=$(grep -i "$2 " "$WORK/$1/exit.txt" | tail -1) || { echo "none"; return; }
  echo "${line##* }"
}

FreeDosFile() { mcopy -n -i "$WORK/$1/A.IMG" "::$2" "$3"; }
