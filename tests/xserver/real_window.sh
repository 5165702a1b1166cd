# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# What every test of the real window starts from: the private X session, the driver of
# the program and the check reporting, all from scripts/, and the sanitizer build's
# suppressions (libdbus keeps an allocation past exit that is not ours). Source first.
real_window_tests="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
real_window_scripts="$real_window_tests/../scripts"
# shellcheck source=../../scripts/xsession.sh
source "$real_window_scripts/xsession.sh"
# shellcheck source=../../scripts/program_driver.sh
source "$real_window_scripts/program_driver.sh"
# shellcheck source=../../scripts/check_report.sh
source "$real_window_scripts/check_report.sh"

export LSAN_OPTIONS="suppressions=$real_window_tests/sanitizer/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# Starts the private X session and sets SHOT to the screenshot file in it; when the
# session does not start, reports so and ends the run.
real_window_session() {
    if ! xsession_start; then
        fail "private X server and window manager start"
        check_summary
        exit 1
    fi
    SHOT="$XSESSION_DIR/shot.png"
}

# Passes the check NAME when the program ends within WAIT seconds with exit code 0.
expect_exit_0() { # NAME
    if program_wait_exit "$WAIT" && [ "$PROGRAM_EXIT" = 0 ]; then
        pass "$1"
    else
        fail "$1" "exit: $PROGRAM_EXIT; stderr: $(tail -n 3 "$PROGRAM_ERR" | tr '\n' ' ')"
    fi
}
