#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every switch stays within reach under a real window manager (Xvfb and openbox): with
# Qt's -reverse argument nothing is mirrored, and in a window smaller than the content
# the keyboard brings the focused button into view. (Maximising: tst_xserver.)
# Usage: tst_xreach.sh PROGRAM
set -uo pipefail

program="$(realpath "${1:?usage: $0 PROGRAM}")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=real_window.sh
source "$here/real_window.sh"

XSESSION_XVFB_ARGS="-r" # a held key does not repeat
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
WAIT=10
readonly CLIENT_W=600 CLIENT_H=400 BAR=20 # a client area smaller than the content; room for a bar

SHOT=""
FOCUSED=""
# The focus ring shows, once, wholly inside the view the scroll bars leave.
focus_in_view() {
    local x y
    FOCUSED="$(focused_button_corners "$SHOT")"
    [ "$(wc -l <<<"$FOCUSED")" = 1 ] && read -r x y <<<"$FOCUSED" && [ -n "$x" ] &&
        [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + 20)) -le $((CLIENT_W - BAR)) ] && [ $((y + 20)) -le $((CLIENT_H - BAR)) ]
}

check_not_mirrored() {
    local speck bar left face
    speck="$(shot_pixel 101 30)" bar="$(shot_pixel $((CLIENT_W - 5)) 100)" left="$(shot_pixel 5 100)"
    face="$(shot_pixel 60 10)" # the window colour: nothing lies there
    verdict_equal "-reverse: the view starts at the content's left end (the picture's speck at client 101,30)" \
        "$speck" 000000
    verdict "-reverse: the vertical scroll bar lies along the right ($bar there, the window's $face on the left)" \
        test "$left" = "$face" -a "$bar" != "$face"
}

check_keyboard_reach() {
    xdotool key Tab Tab Tab Tab
    if xsession_poll "$WAIT" focus_in_view && [ "$FOCUSED" != "232 473" ]; then
        pass "Tab to BitBtn5, below the view: scrolled into view, its ring at $FOCUSED"
    else
        fail "Tab to BitBtn5, below the view, scrolls it into view" "focus ring at: ${FOCUSED:-none}"
    fi
    xdotool key shift+Tab shift+Tab shift+Tab shift+Tab
    if xsession_poll "$WAIT" focus_in_view && [ "${FOCUSED% *}" = 294 ]; then
        pass "Shift+Tab back to BitBtn1: in view again, its ring at $FOCUSED"
    else
        fail "Shift+Tab back to BitBtn1 brings it into view" "focus ring at: ${FOCUSED:-none}"
    fi
}

main() {
    real_window_session
    if program_start "$program" -reverse; then
        pass "window shows with -reverse, framed and active"
        xdotool windowsize "$PROGRAM_WINDOW" $CLIENT_W $CLIENT_H
        if xsession_poll "$WAIT" window_has_size $CLIENT_W $CLIENT_H && sleep 0.5 && capture_client "$SHOT"; then
            check_not_mirrored
            check_keyboard_reach
        else
            fail "window resized to a client area of ${CLIENT_W}x$CLIENT_H"
        fi
        kill -TERM "$PROGRAM_PID"
        expect_exit_0 "SIGTERM: exit code 0"
    else
        fail "window shows with -reverse" "stderr: $(tr '\n' ' ' <"$PROGRAM_ERR")"
    fi
    xsession_stop
    check_summary
}

main
