# The report QEMU's default PC must give under FreeDOS (sourced after freedos_run.sh):
# SeaBIOS with SeaVGABIOS on -vga std, no mouse driver, nothing on int 7Fh.
. "$FREEDOS_HERE/../dos/report_lines.sh"

# SeaBiosReport EVENTS_FILE: the XMS rows follow the driver's own answers, which
# WATCH.COM M recorded in EVENTS_FILE (=XMS version revision free-KB), or the no-driver
# rows where it found none.
SeaBiosReport() {
  ReportHeader
  # -cpu 486 and -cpu pentium can both toggle the alignment-check bit: the 486 class.
  CrLf "CPU Type = 80486 - Ok"
  local xms
  xms=$(grep '^=XMS ' "$1" | tail -1) || true
  if [ -n "$xms" ]; then
    read -r _ version revision free_kb <<< "$xms"
    # Each byte of the answer as a decimal number: 0207h is "2.7".
    CrLf "XMS Version=$((0x${version:0:2})).$((0x${version:2:2}))"
    CrLf "Extended Memory Manager Version=$((0x${revision:0:2})).$((0x${revision:2:2}))"
    CrLf "Free Extended Memory=$((0x$free_kb * 1024))"
  else
    NoXmsRows
  fi
  CrLf "Mouse Driver Version=None" "Voyetra Driver=None"
  # SeaVGABIOS on the Bochs display: OEM string "SeaBIOS VBE(C) 2011", VBE 3.0, and of
  # its mode table (in table order; -vga std's 16 MB hold every one of them) the modes
  # of 15 or 16 bits per pixel.
  VesaFindings "SeaBIOS VBE(C) 2011" 3.0 <<'MODES'
10D 320 200 15
10E 320 200 16
110 640 480 15
111 640 480 16
113 800 600 15
114 800 600 16
116 1024 768 15
117 1024 768 16
119 1280 1024 15
11A 1280 1024 16
11D 1600 1200 15
11E 1600 1200 16
149 1152 864 15
14A 1152 864 16
175 1280 768 16
178 1280 800 16
17B 1280 960 16
17E 1440 900 16
181 1400 1050 16
184 1680 1050 16
187 1920 1200 16
18A 2560 1600 16
18D 1280 720 16
190 1920 1080 16
193 1600 900 16
196 2560 1440 16
199 3840 2160 16
MODES
  Rule
  CrLf "One or more warnings occured!"
  [ -n "$xms" ] || CrLf "One or more critical errors occured!"
}
