# Sourced by the checks of 8086 code. Above8086 reads an `objdump -d -w` listing on stdin
# and prints each instruction the 8086 lacks, with its section: the 80186's and 80286's
# additions (PUSHA, PUSH of an immediate, shifts by an immediate, ENTER, LEAVE, BOUND,
# INS, OUTS, IMUL of an immediate), the 386's prefixes (FS, GS, operand and address size),
# every two-byte opcode (0Fh), after any prefix the 8086 has, and FS and GS moved to or
# from, which needs no prefix. Each line ends with the routine it is in. Sections whose
# names match the regular expression $1 are let through.
Above8086() {
  awk -F'\t' -v allowed="${1:-}" '
    /^Disassembly of section / {
      section = $0
      sub(/^Disassembly of section /, "", section)
      sub(/:$/, "", section)
      next
    }
    /^[0-9a-f]+ <.*>:$/ {
      routine = $0
      sub(/^[0-9a-f]+ </, "", routine)
      sub(/>:$/, "", routine)
      next
    }
    /^ +[0-9a-f]+:\t/ && $3 != "" {
      if (allowed != "" && section ~ allowed) next
      n = split($2, bytes, " ")
      i = 1
      while (i < n && bytes[i] ~ /^(26|2e|36|3e|f0|f2|f3)$/) i++
      if (bytes[i] ~ /^(0f|6[0-9a-f]|c0|c1|c8|c9)$/ || $3 ~ /%[fg]s([^a-z]|$)/)
        print section ": " $2 "\t" $3 "\tin " routine
    }'
}
