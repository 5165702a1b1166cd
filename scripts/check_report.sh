# shellcheck shell=bash
# One line per check for the test scripts that drive the real program: "ok   NAME" or
# "FAIL NAME -- why", counted; check_summary prints "N passed, N failed" and fails when
# a check did.

CHECKS_PASSED=0
CHECKS_FAILED=0

pass() {
    echo "ok   $1"
    CHECKS_PASSED=$((CHECKS_PASSED + 1))
}

fail() {
    echo "FAIL $1${2:+ -- $2}"
    CHECKS_FAILED=$((CHECKS_FAILED + 1))
}

# NAME COMMAND...: passes when COMMAND succeeds; its output explains a failure.
verdict() {
    local name="$1" output
    shift
    if output="$("$@" 2>&1)"; then pass "$name"; else fail "$name" "$(tr '\n' ' ' <<<"$output")"; fi
}

# NAME ACTUAL EXPECTED
verdict_equal() {
    if [ "$2" = "$3" ]; then pass "$1"; else fail "$1" "is '$2'"; fi
}

check_summary() {
    echo "$CHECKS_PASSED passed, $CHECKS_FAILED failed"
    [ "$CHECKS_FAILED" -eq 0 ]
}
