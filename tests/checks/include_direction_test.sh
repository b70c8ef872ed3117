#!/usr/bin/env bash
# The layer check passes on the tree and fails on each fault planted in a copy of it: an
# include running the wrong way (between platforms, from geometry up to the event loop,
# from the facility's internals up to its public face, from the program into the tool
# chain that builds it, an assembler .include), a loop of modules, an include of a file
# the tree does not hold or of one a macro names, a file in a folder that is no layer, and
# a file of a kind whose includes the check does not read.
. "$(dirname "$0")/planted_copy.sh"
check=$root/scripts/include-direction-check

plant() { sed -i "0,/^#include/s||#include \"$2\"\n#include|" "$work/tree/$1"; }

CopyTree
ExpectPass

# file to plant in | what it includes | what the check must say
cases=(
  "platform/host/terminal_layout.cpp|platform/dos/mouse.h|wrong way: platform/host/terminal_layout.cpp"
  "screens/forms/private/cells/message_box_layout.cpp|screens/forms/private/event_loop.h|wrong way: screens/forms/private/cells/message_box_layout.cpp"
  "screens/forms/private/focus.cpp|screens/forms/forms.h|wrong way: screens/forms/private/focus.cpp"
  "app/texts.h|screens/forms/private/state/paint.h|wrong way: app/texts.h"
  "screens/forms/private/window_events.h|screens/forms/private/window_life.h|a loop of modules"
  "probes/cpu.cpp|cpu.h|not in the tree: probes/cpu.cpp"
  "platform/dos/mouse.cpp|toolchain/include/cstdlib|outside the layers: platform/dos/mouse.cpp"
)
for row in "${cases[@]}"; do
  IFS='|' read -r file include expected <<<"$row"
  CopyTree
  [ -f "$work/tree/$file" ] || { echo "FAIL: no $file to plant in"; fail=1; continue; }
  plant "$file" "$include"
  ExpectFailure "$file including $include" "$expected"
done

# A file written into the copy | its lines | what the check must say. A header of a
# kind the check does not read would hide its includes, and so would a macro's file.
files=(
  "screens/forms/extra/stray.h|#pragma once|in no layer: screens/forms/extra/stray.h"
  "screens/forms/private/cells/geometry.hpp|#include \"screens/forms/forms.h\"|a kind of file the check does not read: screens/forms/private/cells/geometry.hpp"
  "probes/tables.inc|#include \"app/report.h\"|a kind of file the check does not read: probes/tables.inc"
  "probes/by_macro.cpp|#define HEADER \"screens/forms/forms.h\"\n#include HEADER|an include through a macro: probes/by_macro.cpp:2"
  "probes/by_macro.h|#  include  HEADER_OF(cpu)|an include through a macro: probes/by_macro.h:1"
  "platform/sim/next.cpp|#include_next <array>|an include through a macro: platform/sim/next.cpp:1"
  "platform/dos/stub.S|\t.include \"platform/host/terminal_input.h\"|wrong way: platform/dos/stub.S"
)
for row in "${files[@]}"; do
  IFS='|' read -r file lines expected <<<"$row"
  CopyTree
  mkdir -p "$work/tree/${file%/*}"
  printf '%b\n' "$lines" > "$work/tree/$file"
  ExpectFailure "$file" "$expected"
done

[ $fail = 0 ] && echo "the layer check passes on the tree and fails on each planted fault"
exit $fail
