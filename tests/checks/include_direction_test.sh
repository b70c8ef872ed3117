#!/usr/bin/env bash
# The layer check passes on the tree and fails on each fault planted in a copy of it: an
# include running the wrong way (between platforms, from geometry up to the event loop,
# from the facility's internals up to its public face, from the program into the tool
# chain that builds it), a loop of modules, a file in a folder that is no layer, and an
# include of a file the tree does not hold.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
check=$root/scripts/include-direction-check
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail=0

copy_tree() { rm -rf "$work/tree"; mkdir -p "$work/tree"; cp -r "$root"/{app,probes,screens,platform,toolchain} "$work/tree"/; }
plant() { sed -i "0,/^#include/s||#include \"$2\"\n#include|" "$work/tree/$1"; }

copy_tree
if ! out=$("$check" "$work/tree"); then echo "FAIL: the tree itself: $out"; fail=1; fi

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
  copy_tree
  [ -f "$work/tree/$file" ] || { echo "FAIL: no $file to plant in"; fail=1; continue; }
  plant "$file" "$include"
  out=$("$check" "$work/tree"); rc=$?
  if [ $rc = 0 ] || ! grep -qF "$expected" <<<"$out"; then
    echo "FAIL: $file including $include: rc $rc, said: $out"; fail=1
  fi
done

copy_tree
mkdir -p "$work/tree/screens/forms/extra"
echo '#pragma once' > "$work/tree/screens/forms/extra/stray.h"
out=$("$check" "$work/tree"); rc=$?
if [ $rc = 0 ] || ! grep -qF "in no layer: screens/forms/extra/stray.h" <<<"$out"; then
  echo "FAIL: a file in no layer: rc $rc, said: $out"; fail=1
fi

[ $fail = 0 ] && echo "the layer check passes on the tree and fails on each planted fault"
exit $fail
