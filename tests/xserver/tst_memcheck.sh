#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole program under valgrind's memcheck in a real X server: start, a click on every
# switch button, close by the window manager. Passes when it ends with 0 and memcheck
# reports nothing in our own code (invalid accesses, uninitialised values, lost blocks).
# Usage: tst_memcheck.sh PATH-TO-schakelingen SOURCE-ROOT
set -uo pipefail

program="$(realpath "${1:?usage: $0 PATH-TO-schakelingen SOURCE-ROOT}")"
root="$(realpath "${2:?usage: $0 PATH-TO-schakelingen SOURCE-ROOT}")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../../scripts/xsession.sh
source "$here/../../scripts/xsession.sh"
# shellcheck source=../../scripts/program_driver.sh
source "$here/../../scripts/program_driver.sh"

unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
DRIVER_TIMEOUT=180 # the program starts tens of times slower under memcheck

xsession_start || { echo "FAIL could not start the X session"; exit 1; }
log="$XSESSION_DIR/memcheck.log"
cat >"$XSESSION_DIR/under-memcheck" <<WRAPPER
#!/bin/sh
exec valgrind --tool=memcheck --child-silent-after-fork=yes --num-callers=40 \\
    --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \\
    --log-file="$log" "$program"
WRAPPER
chmod +x "$XSESSION_DIR/under-memcheck"

status=0
if ! program_start "$XSESSION_DIR/under-memcheck"; then
    echo "FAIL the window appears under memcheck"
    cat "$PROGRAM_ERR"
    exit 1
fi
echo "ok   the window appears under memcheck"
# The first click is seen through to the screen, so the click path surely ran; then the
# other buttons, each once.
click_button 1
# shellcheck disable=SC2317 # called through xsession_poll
lamp_a_lit() { [ "$(lamp_colours "$XSESSION_DIR/shot.png")" = "$LAMP_LIT $LAMP_DARK" ]; }
if xsession_poll "$DRIVER_TIMEOUT" lamp_a_lit; then
    echo "ok   a click on BitBtn1 lights lamp A under memcheck"
else
    echo "FAIL a click on BitBtn1 lights lamp A under memcheck (lamps: $(lamp_colours "$XSESSION_DIR/shot.png"))"
    status=1
fi
for button in 2 3 4 5; do
    click_button "$button"
done
wmctrl -i -c "$PROGRAM_WINDOW"
program_wait_exit "$DRIVER_TIMEOUT"
if [ "$PROGRAM_EXIT" = 0 ]; then
    echo "ok   closed, exit code 0"
else
    echo "FAIL closed, exit code $PROGRAM_EXIT"
    status=1
fi
if ! grep -q "ERROR SUMMARY" "$log"; then
    echo "FAIL memcheck finished its report"
    status=1
elif ours="$(/usr/bin/python3 "$here/memcheck_ours.py" "$log" "$root")"; then
    echo "ok   memcheck reports nothing in our code ($(grep -o 'ERROR SUMMARY: [0-9]* errors' "$log"), all Qt's or the system's)"
else
    echo "FAIL memcheck reports in our code:"
    echo "$ours"
    status=1
fi
xsession_stop
exit "$status"
