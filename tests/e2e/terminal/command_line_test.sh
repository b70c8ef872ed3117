#!/usr/bin/env bash
# The command line: --help prints the usage and --version "vedudav" and the version of
# the build, each with status 0, without a terminal; any other argument is refused with
# one line naming it and status 2. None of them writes to the terminal or touches an
# old report.
. "$(dirname "$0")/terminal_harness.sh"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $1/CMakeCache.txt"
printf 'an older report\r\n' >"$REPORT"
cp -p "$REPORT" "$SCRATCH/before"

# Runs vedudav with ARGS, standard input from /dev/null, into out and err.
run() {
  (cd "$RUN_DIR" && "$VEDUDAV" "$@" </dev/null >"$SCRATCH/out" 2>"$SCRATCH/err")
  echo $?
}

[ "$(run --version)" = 0 ] || fail "--version: status $(run --version)"
[ "$(cat "$SCRATCH/out")" = "vedudav $version" ] || fail "--version printed: $(cat "$SCRATCH/out")"
[ ! -s "$SCRATCH/err" ] || fail "--version wrote to standard error: $(cat "$SCRATCH/err")"

[ "$(run --help)" = 0 ] || fail "--help: status $(run --help)"
for text in "Usage: vedudav [--help | --version]" "VEDUDAV.TXT" "Alt+X" "vedudav(1)"; do
  grep -qF -- "$text" "$SCRATCH/out" || fail "--help does not say \"$text\": $(cat "$SCRATCH/out")"
done
[ ! -s "$SCRATCH/err" ] || fail "--help wrote to standard error: $(cat "$SCRATCH/err")"
[ "$(grep -c . <"$SCRATCH/out")" -le 24 ] || fail "--help does not fit a terminal"

# Each case: the arguments, then the one that must be named.
while IFS='|' read -r arguments named; do
  read -ra words <<<"$arguments"
  status=$(run "${words[@]}")
  [ "$status" = 2 ] || fail "vedudav $arguments: status $status, expected 2"
  [ ! -s "$SCRATCH/out" ] || fail "vedudav $arguments wrote to standard output"
  [ "$(wc -l <"$SCRATCH/err")" = 1 ] || fail "vedudav $arguments: standard error is not one line: $(cat "$SCRATCH/err")"
  grep -qF "unknown argument \"$named\"" "$SCRATCH/err" || fail "vedudav $arguments: $(cat "$SCRATCH/err")"
done <<'CASES'
-h|-h
--helpme|--helpme
report.txt|report.txt
--help --version|--version
--version extra|extra
CASES
cmp -s "$SCRATCH/before" "$REPORT" || fail "the old report was touched"

# An argument with a control character is shown without it.
(cd "$RUN_DIR" && "$VEDUDAV" $'--\e[2J' </dev/null 2>"$SCRATCH/err")
grep -qF 'unknown argument "--?[2J"' "$SCRATCH/err" || fail "the escape reached standard error: $(od -c "$SCRATCH/err")"

# With a terminal too: the answer comes before the screen is taken.
start_vedudav 80 25 --version
[ "$(wait_exit_status)" = 0 ] || fail "--version in a terminal"
wait_for "vedudav $version"
expect_not_on_screen "CPU Type"
cmp -s "$SCRATCH/before" "$REPORT" || fail "the old report was touched"
echo PASS
