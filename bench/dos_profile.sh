#!/usr/bin/env bash
# Where VEDUDAV.EXE's time goes: Debian's dosbox-debug logs every instruction of one run
# (cycles=fixed 3000, core=normal, the default S3 machine) and each is attributed to the
# function of build/dos/vedudav.elf it lies in; the interrupt handlers of the BIOS, DOS
# and the drivers are counted together. A string instruction counts once per repetition,
# as DOSBox's cycles count it, so the total matches bench/dos_bench.sh's emulated time.
# The run is also cut at each blocking keystroke read. Each step lists the functions by
# their time with all they call (a call stack kept from each call's stack pointer, so a
# function counts once however deep it recurses) and by their own time; PROFILE_TOP says
# how many of each (default 6).
#
#     bench/dos_profile.sh [BUILD_DIR] [KEY...]    (default keys: Alt+X, 3 x Enter)
#
# A key 3900 is Alt+Space, handed out by ALTSPACE.COM, which is then loaded first.
#
# The debugger needs a terminal: it runs in a tmux server of its own. The log (about
# 250 bytes an instruction) lies in a temporary directory until the profile is made.
set -euo pipefail

BENCH=$(cd "$(dirname "$0")" && pwd)
build_dir=${1:-build}
shift || true
. "$BENCH/../tests/e2e/dos/dosbox_run.sh" "$build_dir"
for tool in dosbox-debug tmux; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done
ELF=$BUILD_DIR/dos/vedudav.elf
cp "$EXE" "$WORK/c/"
keys=("$@")
[ ${#keys[@]} -gt 0 ] || keys=("$KEY_ALT_X" "$KEY_ENTER" "$KEY_ENTER" "$KEY_ENTER")

before=''
if [[ " ${keys[*]} " = *" 3900 "* ]]; then
  BuildHelper ALTSPACE "$BENCH/alt_space_key.S"
  before=$'C:\\ALTSPACE.COM\n'
fi

CYCLES='fixed 3000' AUTOEXEC="mount c $WORK/c
C:
${before}C:\\STUFFKEY.COM ${keys[*]}
DEBUG VEDUDAV.EXE" WriteConfig "$WORK/dosbox.conf"

socket=vedudav-profile-$$
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$WORK"' EXIT
tmux -L "$socket" new-session -d -x 160 -y 50 -c "$WORK" \
  "HOME=$WORK/home SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy dosbox-debug -conf $WORK/dosbox.conf"
# The debugger stops at the program's first instruction; from there it logs and runs on
# until the session ends.
for ((i = 0; i < 100; i++)); do
  tmux -L "$socket" capture-pane -p | grep -q 'TYPE HELP' && break
  sleep 0.2
done
tmux -L "$socket" send-keys "LOG 8000000" Enter   # hex, as the debugger reads numbers
for ((i = 0; i < 1500; i++)); do
  tmux -L "$socket" has-session 2>/dev/null || break
  sleep 0.2
done
tmux -L "$socket" has-session 2>/dev/null && { echo "FAIL: the run did not end within 300 s" >&2; exit 1; }
[ -s "$WORK/LOGCPU.TXT" ] || { echo "FAIL: dosbox-debug wrote no instruction log" >&2; exit 1; }

echo "VEDUDAV.EXE ($build_dir), keys ${keys[*]}: self time by function"
python3 - "$WORK/LOGCPU.TXT" "$ELF" "${PROFILE_TOP:-6}" <<'PY'
import bisect
import re
import subprocess
import sys
from collections import Counter

log, elf, top = sys.argv[1], sys.argv[2], int(sys.argv[3])
symbols = []
for line in subprocess.run(["nm", "-C", "--defined-only", elf], capture_output=True,
                           text=True, check=True).stdout.splitlines():
    address, kind, name = line.split(" ", 2)
    if kind in "tTWw":  # weak ones are the inline functions and templates
        symbols.append((int(address, 16), name))
symbols.sort()
starts = [address for address, _ in symbols]

def function(ip):
    i = bisect.bisect_right(starts, ip) - 1
    return symbols[i][1] if i >= 0 else "?"

# "CS:EIP  instruction  EAX:... ECX:... ...", the registers as they are before it runs.
line_pattern = re.compile(r"^([0-9A-F]{4}):([0-9A-F]{8})  (\S.*?)\s{2,}EAX:([0-9A-F]{8}).*"
                          r"ECX:([0-9A-F]{8}).*ESP:([0-9A-F]{8}).*SS:([0-9A-F]{4})")
steps = [Counter()]  # a new step at each blocking keystroke read (int 16h, AH 00h or 10h)
with_callees = [Counter()]  # the same steps, each function with what it calls
calls_made = [Counter()]
stack = []  # (function called, stack pointer at the call), innermost last
cycles = Counter()
program_cs = None
program_ss = None
lowest_sp = 0x10000
last = None

def count(entry, next_entry):
    cs, ip, instruction, eax, ecx = entry[:5]
    weight = 1
    if instruction.startswith("rep"):  # once per repetition: CX before less CX after
        after = int(next_entry[4], 16) & 0xFFFF if next_entry else 0
        weight = max(1, (int(ecx, 16) & 0xFFFF) - after)
    name = function(int(ip, 16)) if cs == program_cs else "(BIOS, DOS and drivers)"
    cycles[name] += weight
    steps[-1][name] += weight
    if cs == program_cs:  # a call has returned once the stack is back above where it was made
        sp = int(entry[5], 16) & 0xFFFF
        while stack and sp >= stack[-1][1]:
            stack.pop()
    for each in {name} | {called for called, _ in stack}:
        with_callees[-1][each] += weight
    if cs == program_cs and instruction.startswith("call") and next_entry and next_entry[0] == program_cs:
        called = function(int(next_entry[1], 16))
        stack.append((called, int(entry[5], 16) & 0xFFFF))
        calls_made[-1][called] += 1
    if cs == program_cs and instruction.split() == ["int", "16"] and (int(eax, 16) >> 8 & 0xEF) == 0:
        steps.append(Counter())
        with_callees.append(Counter())
        calls_made.append(Counter())

with open(log, errors="replace") as f:
    for line in f:
        match = line_pattern.match(line)
        if not match:
            continue
        entry = match.groups()
        if program_cs is None:
            program_cs, program_ss = entry[0], entry[6]  # the log starts at the program's entry
            stack_top = int(entry[5], 16) & 0xFFFF
        if entry[6] == program_ss:
            lowest_sp = min(lowest_sp, int(entry[5], 16) & 0xFFFF)
        if last:
            count(last, entry)
        last = entry
if last:
    count(last, None)
total = sum(cycles.values())
print(f"{total} instructions and repetitions: {total / 3000:.1f} ms at 3000 a millisecond")
print(f"deepest stack: {stack_top - lowest_sp} bytes below its top (as the instructions saw it)")
for name, n in cycles.most_common(40):
    print(f"{n:9d} {100 * n / total:5.1f}% {n / 3000:8.2f} ms  {name}")
for number, step in enumerate(steps):
    what = "start to the first key read" if number == 0 else f"key {number} to the next read or the end"
    print(f"\n{what}: {sum(step.values()) / 3000:.2f} ms")
    print("  with what they call:")
    for name, n in with_callees[number].most_common(top):
        print(f"  {n / 3000:8.2f} ms {calls_made[number][name]:5d} calls  {name}")
    print("  own time:")
    for name, n in step.most_common(top):
        print(f"  {n / 3000:8.2f} ms  {name}")
PY
