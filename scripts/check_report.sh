# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# One line per check for the test scripts that drive the real program or check the
# package: "ok   NAME" or "FAIL NAME -- why", counted; check_summary prints "N passed,
# N failed" (CI reads that line) and fails when a check did.
#
# Hooks a script may set after sourcing this file:
#   CHECK_DETAIL=block  a failure's detail goes on lines of its own below the check,
#                       kept line by line, instead of on the check's line
#   CHECK_NOTE=TEXT     the summary line ends with " (TEXT)", e.g. what the run depends on
#   check_failed()      a function, called after each failure is counted

CHECKS_PASSED=0
CHECKS_FAILED=0
CHECK_DETAIL=line
CHECK_NOTE=""

pass() {
    echo "ok   $1"
    CHECKS_PASSED=$((CHECKS_PASSED + 1))
}

fail() { # NAME [DETAIL]
    local line
    if [ "$CHECK_DETAIL" = block ]; then
        echo "FAIL $1"
        if [ -n "${2:-}" ]; then
            while IFS= read -r line; do echo "     | $line"; done <<<"$2"
        fi
    else
        echo "FAIL $1${2:+ -- $2}"
    fi
    CHECKS_FAILED=$((CHECKS_FAILED + 1))
    if declare -F check_failed >/dev/null; then check_failed; fi
}

# NAME COMMAND...: passes when COMMAND succeeds; its output explains a failure.
verdict() {
    local name="$1" output
    shift
    if output="$("$@" 2>&1)"; then pass "$name"; else fail "$name" "$(tr '\n' ' ' <<<"$output")"; fi
}

# NAME ACTUAL EXPECTED
verdict_equal() { verdict "$1" same "$2" "$3"; }

# Commands for verdict.
# ACTUAL EXPECTED: fails, saying what ACTUAL is, unless the two are equal.
same() { [ "$1" = "$2" ] || { echo "is '$1', not '$2'"; return 1; }; }

# COMMAND...: fails, showing the output, when COMMAND fails or prints anything.
silent() {
    local output
    output="$("$@" 2>&1)" || { echo "$output"; return 1; }
    [ -z "$output" ] || { echo "$output"; return 1; }
}

check_summary() {
    echo "$CHECKS_PASSED passed, $CHECKS_FAILED failed${CHECK_NOTE:+ ($CHECK_NOTE)}"
    [ "$CHECKS_FAILED" -eq 0 ]
}
