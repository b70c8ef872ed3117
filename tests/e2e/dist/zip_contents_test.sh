#!/usr/bin/env bash
# build/dist/VEDUDAV.ZIP holds exactly its three files, with the VEDUDAV.EXE of this
# build byte for byte; README.TXT and the package description are DOS text (CR LF only,
# no line over 78 columns, no control or tab character), the description with the
# fields a FreeDOS package carries.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
zip=$1/dist/VEDUDAV.ZIP
exe=$1/dos/VEDUDAV.EXE
[ -f "$zip" ] || { echo "FAIL: $zip is missing (make dist)"; exit 1; }
fail() { echo "FAIL: $*"; exit 1; }

unzip -tq "$zip" >/dev/null || fail "unzip finds the archive damaged"
entries=$(unzip -Z1 "$zip")
expected=$'VEDUDAV.EXE\nREADME.TXT\nAPPINFO/VEDUDAV.LSM'
[ "$entries" = "$expected" ] || fail "the archive holds"$'\n'"$entries"$'\n'"instead of"$'\n'"$expected"
unzip -p "$zip" VEDUDAV.EXE | cmp -s - "$exe" || fail "VEDUDAV.EXE in the archive is not $exe"

# CheckDosText NAME: every line ends in CR LF, the last one too, and has at most 78
# printable 8-bit characters.
CheckDosText() {
  [ -n "$(unzip -p "$zip" "$1" | head -c 1)" ] || fail "$1 is empty"
  unzip -p "$zip" "$1" | LC_ALL=C awk -v name="$1" '
    { if (sub(/\r$/, "") != 1) { printf "FAIL: %s line %d does not end in CR LF\n", name, NR; bad = 1 }
      if (length($0) > 78) { printf "FAIL: %s line %d has %d columns\n", name, NR, length($0); bad = 1 }
      if ($0 ~ /[\001-\037\177]/) { printf "FAIL: %s line %d holds a control character\n", name, NR; bad = 1 } }
    END { exit bad }' || exit 1
  [ "$(unzip -p "$zip" "$1" | tail -c 2 | od -An -tx1 | tr -d ' ')" = 0d0a ] ||
    fail "$1 does not end in CR LF"
}
CheckDosText README.TXT
CheckDosText APPINFO/VEDUDAV.LSM

lsm=$(unzip -p "$zip" APPINFO/VEDUDAV.LSM | tr -d '\r')
[ "$(head -n 1 <<< "$lsm")" = Begin3 ] || fail "the LSM does not start with Begin3"
[ "$(tail -n 1 <<< "$lsm")" = End ] || fail "the LSM does not end with End"
for field in Title Version Entered-date Description Keywords Platforms Copying-policy; do
  grep -q "^$field: *[^ ]" <<< "$lsm" || fail "the LSM has no $field"
done
grep -q '^Version: *1\.00$' <<< "$lsm" || fail "the LSM's version is not 1.00"
grep -q '^Platforms: *DOS' <<< "$lsm" || fail "the LSM's platform is not DOS"
echo "PASS: VEDUDAV.ZIP holds VEDUDAV.EXE of this build, README.TXT and APPINFO/VEDUDAV.LSM as DOS text"
