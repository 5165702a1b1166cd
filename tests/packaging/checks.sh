# shellcheck shell=bash
# Reporting for the package tests: `check NAME COMMAND...` passes when COMMAND succeeds
# and shows its output when it fails; `checks_done` prints "N passed, N failed" and
# fails when a check did.
CHECKS_PASSED=0
CHECKS_FAILED=0

check() {
    local name="$1" output
    shift
    if output="$("$@" 2>&1)"; then
        echo "ok   $name"
        CHECKS_PASSED=$((CHECKS_PASSED + 1))
    else
        echo "FAIL $name${output:+ -- $(tr '\n' ' ' <<<"$output")}"
        CHECKS_FAILED=$((CHECKS_FAILED + 1))
    fi
}

# Fails with ACTUAL as its output unless it equals EXPECTED.
same() { [ "$1" = "$2" ] || { echo "is '$1', not '$2'"; return 1; }; }

# Runs COMMAND and fails when it fails or prints anything.
silent() {
    local output
    output="$("$@" 2>&1)" || { echo "$output"; return 1; }
    [ -z "$output" ] || { echo "$output"; return 1; }
}

# The value of KEY in a desktop entry (one group, as ours has).
desktop_key() { sed -n "s/^$2=//p" "$1" | head -n 1; }

# The only file matching the pattern, or a failure.
only_file() {
    local files=("$@")
    if [ ${#files[@]} -ne 1 ] || [ ! -f "${files[0]}" ]; then
        echo "not exactly one file: ${files[*]}" >&2
        return 1
    fi
    echo "${files[0]}"
}

checks_done() {
    echo "$CHECKS_PASSED passed, $CHECKS_FAILED failed"
    [ "$CHECKS_FAILED" -eq 0 ]
}
