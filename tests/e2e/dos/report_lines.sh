# The report's lines as VEDUDAV.EXE writes them, and the byte-for-byte comparison with
# what a machine must give (sourced, not run), for the DOS end-to-end tests of every
# emulator.

# Lines given as arguments, each ended by CR LF.
CrLf() { printf '%s\r\n' "$@"; }

# ModeLine MODE X Y BITS: one hi-colour mode as the report lists it.
ModeLine() {
  local colours="32,768 Colors, 15 Bit Per Pixel"
  [ "$4" = 16 ] && colours="65,535 Colors, 16 Bit Per Pixel"
  local mode_text=$(printf '%Xh' "$1")
  [ ${#mode_text} -lt 5 ] && mode_text=$(printf 'Mode %5s' "$mode_text")
  printf '%s%4d x %d %s\r\n' "$mode_text" "$2" "$3" "$colours"
}

Rule() { CrLf "---------------------------------------------------------------------------"; }
ReportHeader() { Rule; CrLf "> > > ZOR HARDWARE/SOFTWARE DIAGNOSIS UTILITY VERSION 1.00 < < <"; Rule; }
VesaRow() { printf 'Vesa Driver=%-80s\r\n' "$1"; }

# VesaFindings OEM VERSION: the rows of a VESA BIOS with that OEM string and version, and
# its hi-colour modes in list order, read from stdin one "MODE X Y BITS" a line (MODE in
# hex).
VesaFindings() {
  VesaRow "$1"
  CrLf "Vesa Driver Version=$2"
  local mode x y bits
  while read -r mode x y bits; do ModeLine "0x$mode" "$x" "$y" "$bits"; done
}

# The XMS rows where no driver answers.
NoXmsRows() { CrLf "XMS Version=?.??" "Extended Memory Manager Version=?.??" "Free Extended Memory=?.??"; }

# CompareReport EXPECTED_FILE ACTUAL_FILE
CompareReport() {
  [ -f "$2" ] || { echo "FAIL: no report at $2"; exit 1; }
  if ! cmp -s "$1" "$2"; then
    echo "FAIL: the report differs from what the machine must give"
    diff <(od -c "$1") <(od -c "$2") | head -40 || true
    diff "$1" "$2" || true
    exit 1
  fi
}
