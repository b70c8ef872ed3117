#!/usr/bin/env bash
# Standard output or input redirected: one line on standard error, exit status 2, no
# report and no screen.
. "$(dirname "$0")/terminal_harness.sh"

# Standard output to a file, standard input still the terminal.
start_vedudav 80 25 ">\"$SCRATCH/stdout\""
status=$(wait_exit_status)
[ "$status" = 2 ] || fail "exit status $status with standard output redirected, expected 2"
[ ! -e "$REPORT" ] || fail "a report was written"
[ ! -s "$SCRATCH/stdout" ] || fail "something was written to standard output: $(od -c "$SCRATCH/stdout" | head -3)"
[ "$(wc -l <"$SCRATCH/stderr")" = 1 ] || fail "standard error is not one line: $(cat "$SCRATCH/stderr")"
grep -q "not a terminal" "$SCRATCH/stderr" || fail "standard error does not say why: $(cat "$SCRATCH/stderr")"

# Standard input from /dev/null, without tmux at all.
(cd "$RUN_DIR" && "$VEDUDAV" </dev/null >"$SCRATCH/stdout2" 2>"$SCRATCH/stderr2")
status=$?
[ "$status" = 2 ] || fail "exit status $status without a terminal, expected 2"
[ ! -e "$REPORT" ] || fail "a report was written"
[ ! -s "$SCRATCH/stdout2" ] || fail "something was written to standard output"
[ "$(wc -l <"$SCRATCH/stderr2")" = 1 ] || fail "standard error is not one line"
echo PASS
