#!/usr/bin/env bash
# Packs VEDUDAV.EXE the way DOS users receive software:
#   OUT_DIR/VEDUDAV.ZIP  VEDUDAV.EXE, README.TXT, APPINFO/VEDUDAV.LSM
#   OUT_DIR/VEDUDAV.IMG  a 1.44 MB FAT12 floppy with VEDUDAV.EXE and README.TXT, whose
#                        boot sector (boot_sector.S) says that it is no system disk
# The same inputs give the same bytes, whenever and wherever this runs: every date in
# both files is the package's date (the LSM's Entered-date, or SOURCE_DATE_EPOCH when
# set), read as UTC; the floppy's serial number comes from that date too; nothing of the
# builder's user, permissions or file system goes in.
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: $0 VEDUDAV.EXE OUT_DIR" >&2; exit 2; }
exe=$1
out=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
[ -f "$exe" ] || { echo "$0: $exe is missing (make dos)" >&2; exit 1; }
for tool in zip mformat mcopy g++ ld; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is not installed (scripts/install-deps.sh)" >&2; exit 1; }
done

entered=$(sed -n 's/^Entered-date:[[:space:]]*\([0-9-]*\).*/\1/p' "$here/VEDUDAV.LSM")
epoch=${SOURCE_DATE_EPOCH:-$(date -u -d "$entered" +%s)}
# ZIP and FAT dates keep no time zone: they are written as the local time of TZ, UTC.
export TZ=UTC SOURCE_DATE_EPOCH=$epoch
unset ZIP ZIPOPT   # options zip would take from the environment
serial=$(date -d "@$epoch" +%Y%m%d)

# Staged beside the results, so that each one is put in place by a rename.
mkdir -p "$out"
stage=$(mktemp -d "$out/.stage.XXXXXX")
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/APPINFO"
CrLf() { sed 's/\r*$/\r/' "$1" > "$2"; }
cp "$exe" "$stage/VEDUDAV.EXE"
CrLf "$here/README.TXT" "$stage/README.TXT"
CrLf "$here/VEDUDAV.LSM" "$stage/APPINFO/VEDUDAV.LSM"
chmod 0644 "$stage/VEDUDAV.EXE" "$stage/README.TXT" "$stage/APPINFO/VEDUDAV.LSM"
touch -d "@$epoch" "$stage/VEDUDAV.EXE" "$stage/README.TXT" "$stage/APPINFO/VEDUDAV.LSM"

# -X: no Unix extra fields (owner, extra time stamps); -k: DOS entries, only the
# read-only attribute kept; -D: no directory entries.
(cd "$stage" && zip -q -X -k -D -9 VEDUDAV.ZIP VEDUDAV.EXE README.TXT APPINFO/VEDUDAV.LSM)

# The boot sector: assembled and linked as the BIOS loads it, at 0000h:7C00h.
g++ -m16 -c "$here/boot_sector.S" -o "$stage/boot_sector.o"
ld -m elf_i386 -Ttext=0x7C00 --oformat binary -o "$stage/BOOT.BIN" "$stage/boot_sector.o"
[ "$(stat -c %s "$stage/BOOT.BIN")" = 512 ] || { echo "$0: the boot sector is not 512 bytes" >&2; exit 1; }

# mformat takes the volume label's date from SOURCE_DATE_EPOCH and would pick a serial
# number of its own; mcopy -m keeps the files' dates set above.
mformat -C -i "$stage/VEDUDAV.IMG" -f 1440 -v VEDUDAV -N "$serial" -B "$stage/BOOT.BIN" ::
mcopy -m -i "$stage/VEDUDAV.IMG" "$stage/VEDUDAV.EXE" "$stage/README.TXT" ::

# The results keep the time they were made: the build compares it with its inputs'.
mv -f "$stage/VEDUDAV.ZIP" "$stage/VEDUDAV.IMG" "$out/"
