#!/usr/bin/env bash
# The packages are reproducible: two `make dist` runs, at other times, in other time
# zones and with other umasks, give the same bytes. Every date inside is the package
# date (the LSM's Entered-date), whatever the program file's own date, and
# SOURCE_DATE_EPOCH moves them all.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
src=$(cd "$(dirname "$0")/../../.." && pwd)
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SOURCE_DATE_EPOCH

# MakeDist OUT_DIR TZ UMASK
MakeDist() {
  (umask "$3" && TZ="$2" make -C "$src" --no-print-directory dist BUILD="$build" DIST="$1") \
    > "$work/make.log" 2>&1 || { cat "$work/make.log"; fail "make dist"; }
}
MakeDist "$work/one" America/St_Johns 077
sleep 2   # FAT and ZIP dates count in 2-second steps
MakeDist "$work/two" Asia/Kathmandu 022
for file in VEDUDAV.ZIP VEDUDAV.IMG; do
  cmp "$work/one/$file" "$work/two/$file" || fail "the second make dist gave another $file"
done

# DatesIn DIR: every date the packages hold, one per line as YYYYMMDD.HHMMSS: each ZIP
# entry's, and on the floppy the write, creation and last-access dates of each entry of
# the root directory (the volume label included) where they are set.
DatesIn() {
  python3 - "$1" <<'PY'
import struct, sys, zipfile
out = sys.argv[1]
for entry in zipfile.ZipFile(out + "/VEDUDAV.ZIP").infolist():
    print("%04d%02d%02d.%02d%02d%02d" % entry.date_time)
def fat(date, time=0):
    return "%04d%02d%02d.%02d%02d%02d" % (1980 + (date >> 9), date >> 5 & 15, date & 31,
                                         time >> 11, time >> 5 & 63, (time & 31) * 2)
image = open(out + "/VEDUDAV.IMG", "rb").read()
root = (1 + 2 * 9) * 512            # after the boot sector and the two FATs
for at in range(root, root + 224 * 32, 32):
    entry = image[at:at + 32]
    if entry[0] in (0, 0xE5):
        continue
    ctime, cdate, adate = struct.unpack_from("<HHH", entry, 14)
    wtime, wdate = struct.unpack_from("<HH", entry, 22)
    print(fat(wdate, wtime))
    if cdate: print(fat(cdate, ctime))
    if adate: print(fat(adate).split(".")[0])  # a day, no time
PY
}
# CheckDates DIR EPOCH: the three ZIP entries and the floppy's label and two files
# carry at least six dates, and each is EPOCH (the day of it, for a last-access date).
CheckDates() {
  local want dates
  want=$(TZ=UTC date -d "@$2" +%Y%m%d.%H%M%S)
  dates=$(DatesIn "$1")
  [ "$(wc -l <<< "$dates")" -ge 6 ] || fail "expected at least 6 dates in $1, found: $dates"
  [ -z "$(grep -v -x -e "$want" -e "${want%.*}" <<< "$dates")" ] ||
    fail "dates other than $want in $1:"$'\n'"$dates"
}
lsm_date=$(sed -n 's/^Entered-date:[[:space:]]*//p' "$src/packaging/VEDUDAV.LSM")
CheckDates "$work/one" "$(TZ=UTC date -d "$lsm_date" +%s)"

# The packing script itself, on a copy of the program dated otherwise.
moved=$(TZ=UTC date -d "1999-09-09 09:09:10" +%s)
mkdir "$work/moved"
cp "$build/dos/VEDUDAV.EXE" "$work/moved/VEDUDAV.EXE"
touch -d "2001-02-03 04:05:06" "$work/moved/VEDUDAV.EXE"
SOURCE_DATE_EPOCH=$moved "$src/packaging/make_dist.sh" "$work/moved/VEDUDAV.EXE" "$work/moved"
CheckDates "$work/moved" "$moved"
echo "PASS: make dist again gives the same bytes; every date is the package date"
