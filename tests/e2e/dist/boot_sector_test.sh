#!/usr/bin/env bash
# build/dist/VEDUDAV.IMG booted as a PC would boot it (QEMU with SeaBIOS, headless): its
# boot sector says that this is no system disk and what to do, waits for a key, and then
# restarts the boot (int 19h), which finds the same disk and says it again. The text
# screen is read from video memory through QEMU's monitor.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
fail() { echo "FAIL: $*"; exit 1; }
command -v qemu-system-i386 >/dev/null || fail "qemu-system-i386 is not installed (scripts/install-deps.sh)"
img=$build/dist/VEDUDAV.IMG
[ -f "$img" ] || fail "$img is missing (make dist)"
work=$(mktemp -d)
cp "$img" "$work/VEDUDAV.IMG"   # a boot may write to its floppy; the build's stays as made

coproc QEMU { exec qemu-system-i386 -machine pc -m 16 -display none -monitor stdio \
  -drive "file=$work/VEDUDAV.IMG,if=floppy,format=raw" -boot a > /dev/null 2> "$work/qemu.log"; }
qemu_pid=$QEMU_PID
trap 'kill "$qemu_pid" 2>/dev/null || true; wait "$qemu_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
Monitor() { echo "$1" >&"${QEMU[1]}"; }

# Screen: the 80x25 text screen, one line per row, from video memory at B8000h.
Screen() {
  local dump=$work/screen.bin
  rm -f "$dump"
  Monitor "pmemsave 0xb8000 4000 \"$dump\""
  for _ in $(seq 50); do [ "$(stat -c %s "$dump" 2>/dev/null)" = 4000 ] && break; sleep 0.1; done
  python3 -c 'import sys; cells = open(sys.argv[1], "rb").read()[0::2]
for row in range(25): print(cells[row * 80:row * 80 + 80].decode("cp437").replace("\0", " ").rstrip())' "$dump"
}
Count() { grep -c -x -F "VEDUDAV.IMG is not a system disk." <<< "$1" || true; }
# WaitFor N: until the message stands N times on the screen, for 30 s at most.
WaitFor() {
  for _ in $(seq 60); do
    screen=$(Screen)
    [ "$(Count "$screen")" -ge "$1" ] && return 0
    sleep 0.5
  done
  fail "the message did not show $1 time(s); the screen:"$'\n'"$screen"$'\n'"$(cat "$work/qemu.log")"
}

WaitFor 1
sleep 0.5
screen=$(Screen)   # the whole message, as it stands once printed
grep -A2 -x -F "VEDUDAV.IMG is not a system disk." <<< "$screen" > "$work/message"
printf '%s\n' "VEDUDAV.IMG is not a system disk." 'Start DOS first, then run A:\VEDUDAV.EXE.' \
  "Replace the disk and press a key." | cmp -s - "$work/message" ||
  fail "the boot sector's message is not the expected one:"$'\n'"$screen"
sleep 1
[ "$(Count "$(Screen)")" = 1 ] || fail "the boot went on without a key:"$'\n'"$(Screen)"
Monitor "sendkey ret"
WaitFor 2
Monitor quit
echo "PASS: the floppy's boot sector says it is no system disk, waits for a key and boots again"
