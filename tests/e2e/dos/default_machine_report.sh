# The report DOSBox's default machine must give (sourced after dosbox_run.sh): the S3
# Trio64 VESA BIOS, 16 MB with XMS and EMS, DOSBox's mouse driver, nothing on int 7Fh.
DefaultMachineReport() {
  ReportHeader
  # DOSBox's processor can toggle the alignment-check bit of EFLAGS: the 486 class.
  CrLf "CPU Type = 80486 - Ok"
  # Its XMS driver answers version 0300h and driver revision 0301h; the bytes as they are.
  CrLf "XMS Version=3.0" "Extended Memory Manager Version=3.1"
  CrLf "Free Extended Memory=$(( $(DosboxFreeXmsKb 16 true) * 1024 ))"
  # Its mouse driver answers function 24h with BX = 0805h.
  CrLf "Mouse Driver Version=8.5"
  # Its BIOS leaves the int 7Fh vector at 0000h:0000h.
  CrLf "Voyetra Driver=None"
  # The S3 VESA BIOS: OEM string "S3 Incorporated. Trio64", VBE 2.0, and of its mode
  # list (in list order, the modes that fit in the card's 2 MB) these have 15 or 16
  # bits per pixel; 1280x1024 at 15/16 bits needs more than 2 MB and is not listed.
  VesaFindings "S3 Incorporated. Trio64" 2.0 <<'MODES'
10D 320 200 15
10E 320 200 16
110 640 480 15
111 640 480 16
113 800 600 15
114 800 600 16
116 1024 768 15
117 1024 768 16
160 320 240 15
161 320 400 15
162 320 480 15
165 640 400 15
170 320 240 16
171 320 400 16
172 320 480 16
175 640 400 16
209 1152 864 15
20A 1152 864 16
223 848 480 15
224 848 480 16
MODES
  Rule
  CrLf "One or more warnings occured!"
}
