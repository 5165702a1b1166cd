#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program in a real X server under a real window manager, driven only from
# outside: what only they can show. The frame and its placement, the properties the
# desktop reads, the first focus the window manager's activation gives, the real pointer
# and keyboard reaching the switches (a lamp is the witness), the pointer grab of a held
# button, scrolling, maximising, the ways to close and the exit codes. What a click
# shows, gate by gate, is the C++ tests' business. Usage: tst_xserver.sh PATH-TO-schakelingen
#
# Prints one line per check and ends with "N passed, N failed"; exits non-zero when a
# check fails. Starts its own Xvfb and openbox, so it needs no display of the caller.
set -uo pipefail

program="$(realpath "${1:?usage: $0 PATH-TO-schakelingen}")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=real_window.sh
source "$here/real_window.sh"

# Deterministic keyboard: a held key does not repeat however slowly this machine runs.
XSESSION_XVFB_ARGS="-r"
# A desktop session, as a user has it; nothing that would pick another platform.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI

readonly CAPTION="Wisselschakeling - Kruisschakeling - Tavrik"
readonly EXTENT_WIDTH=917 EXTENT_HEIGHT=562 # the content: the picture control's right and bottom edges
WAIT=10 # seconds any single expected change may take to show; less once one has failed
# The first failure waited in full; later ones need not each wait as long.
check_failed() { WAIT=3; }

SHOT=""               # the last screenshot, in the session's directory
SCROLL_X=0 SCROLL_Y=0 # how far the content is scrolled: a control at L shows at L - SCROLL_X
LAMPS=""              # what lamp A and lamp B must show, as lamp_colours prints them
FOCUS=1               # the button that must show the keyboard focus

# ---------------------------------------------------------------------------------------
# Reading the screen.


# The top-left corner of the focused button in a fresh screenshot, as "X Y".
find_focused_button() { focused_button_corners "$SHOT"; }

# Where button N shows now, as "X Y".
button_shown_at() {
    local corner="${BUTTON_CORNERS[$1 - 1]}"
    echo "$((${corner% *} - SCROLL_X)) $((${corner#* } - SCROLL_Y))"
}

LAST_SEEN=""
# The window shows the lamps as LAMPS says and the focus ring on button FOCUS.
window_shows() {
    local lamps focused expected
    lamps="$(lamp_colours "$SHOT")" && focused="$(find_focused_button)" || return 1
    LAST_SEEN="lamps $lamps, focus ring at ${focused:-none}"
    # Scrolled down and right, lamp B lies out of view.
    if [ "$SCROLL_X" -gt 0 ]; then lamps="${lamps% *}" expected="${LAMPS% *}"; else expected="$LAMPS"; fi
    [ "$lamps" = "$expected" ] && [ "$focused" = "$(button_shown_at "$FOCUS")" ]
}

# Waits until the window shows what is expected now (a click repaints after its handler).
expect_window() { # NAME
    if xsession_poll "$WAIT" window_shows; then
        pass "$1"
    else
        fail "$1" "expected lamps $LAMPS, focus ring at $(button_shown_at "$FOCUS"); $LAST_SEEN"
    fi
}

# An action that must change nothing could still show late. A Tab after it is handled
# after it, so once the Tab's focus move shows, so would anything the action did.
expect_nothing_after() { # NAME
    xdotool key Tab
    FOCUS=$((FOCUS % 5 + 1))
    expect_window "$1"
}

# ---------------------------------------------------------------------------------------
# The checks.

check_window_properties() {
    local name class icon
    name="$(xprop -id "$PROGRAM_WINDOW" _NET_WM_NAME | sed -n 's/^[^=]*= "\(.*\)"$/\1/p')"
    verdict_equal "caption is \"$CAPTION\"" "$name" "$CAPTION"
    class="$(xprop -id "$PROGRAM_WINDOW" WM_CLASS | sed -n 's/^[^=]*= //p')"
    verdict_equal "WM_CLASS is the program's name ($class)" "$class" '"schakelingen", "schakelingen"'
    icon="$(xprop -id "$PROGRAM_WINDOW" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')"
    verdict "window icon set (_NET_WM_ICON: ${icon:-none})" test -n "$icon"
    # The application icon is 32x32; the window must carry its own.
    verdict "window icon is the window's own 40x35 image" grep -q 'Icon (40 x 35)' <<<"$icon"
}

check_frame_geometry() {
    local frame fx fy fw fh cx cy cw ch extents left right top bottom
    frame="$(frame_window "$PROGRAM_WINDOW")"
    read -r fx fy < <(window_origin "$frame")
    read -r fw fh < <(window_size "$frame")
    verdict_equal "outer frame at 521,288" "$fx,$fy" "521,288"
    verdict_equal "outer size 999x675" "${fw}x$fh" "999x675"
    extents="$(xprop -id "$PROGRAM_WINDOW" _NET_FRAME_EXTENTS | sed -n 's/^[^=]*= //p')"
    IFS=', ' read -r left right top bottom <<<"$extents"
    read -r cx cy < <(window_origin "$PROGRAM_WINDOW")
    read -r cw ch < <(window_size "$PROGRAM_WINDOW")
    verdict_equal "client ${cw}x$ch at $cx,$cy with frame extents $extents makes the same frame" \
        "$((cx - left)),$((cy - top)),$((cw + left + right))x$((ch + top + bottom))" "521,288,999x675"
    verdict "client area holds the whole layout (${cw}x$ch >= ${EXTENT_WIDTH}x$EXTENT_HEIGHT)" \
        test "$cw" -ge $EXTENT_WIDTH -a "$ch" -ge $EXTENT_HEIGHT
}

BUTTON_FACE="" # the window colour, read where nothing lies over it

# Where the content does not reach at the given size, a scroll bar must show instead of
# the window colour: along the bottom at the left, along the right at the top.
scroll_bar_pixels() { # WIDTH HEIGHT
    capture_client "$SHOT" || return 1
    echo "$(shot_pixel 15 $(($2 - 5))) $(shot_pixel $(($1 - 5)) 15)"
}
scroll_bars_shown() { [[ " $(scroll_bar_pixels "$@") " != *" $BUTTON_FACE "* ]]; }

check_start() {
    local cw ch
    LAMPS="$LAMP_DARK $LAMP_DARK" FOCUS=1
    expect_window "at start: both lamps dark, the window manager's activation focuses BitBtn1"
    read -r cw ch < <(window_size "$PROGRAM_WINDOW")
    capture_client "$SHOT"
    BUTTON_FACE="$(shot_pixel 3 3)"
    verdict_equal "no scroll bars at the stored size (window colour $BUTTON_FACE below and on the right)" \
        "$(scroll_bar_pixels "$cw" "$ch")" "$BUTTON_FACE $BUTTON_FACE"
}

check_mouse() {
    click_button 2
    flip 2
    FOCUS=2
    expect_window "a mouse click on BitBtn2 focuses it and lights lamp A"
    click_button 3
    flip 3
    FOCUS=3
    expect_window "a mouse click on BitBtn3 lights lamp B"
    click_button 2
    flip 2
    FOCUS=2
    expect_window "a second click on BitBtn2 puts lamp A out"
    pointer_to_client $((${BUTTON_CORNERS[3]% *} + 10)) $((${BUTTON_CORNERS[3]#* } + 10))
    xdotool click --repeat 2 --delay 60 1
    FOCUS=4
    expect_window "a double click on BitBtn4 flips switch 4 twice: lamp B as before"
    expect_nothing_after "no late click from the double click"
}

# The X server grabs the pointer for the button it went down on: moving off and
# releasing elsewhere must click nothing.
check_press_move_off_release() {
    pointer_to_client $((${BUTTON_CORNERS[1]% *} + 10)) $((${BUTTON_CORNERS[1]#* } + 10))
    xdotool mousedown 1
    FOCUS=2
    expect_window "mouse held on BitBtn2 focuses it, no click yet"
    pointer_to_client 60 60
    xdotool mouseup 1
    expect_nothing_after "moved off BitBtn2 and released beside it: no click"
}

check_keyboard() {
    xdotool key Tab
    FOCUS=$((FOCUS % 5 + 1))
    expect_window "Tab moves the focus to BitBtn$FOCUS"
    xdotool key shift+Tab
    FOCUS=$(((FOCUS + 3) % 5 + 1))
    expect_window "Shift+Tab moves it back to BitBtn$FOCUS"
    xdotool keydown Return
    flip "$FOCUS"
    expect_window "Enter clicks BitBtn$FOCUS as the key goes down"
    xdotool keyup Return
    expect_nothing_after "releasing Enter clicks nothing more"
    xdotool key space
    flip "$FOCUS"
    expect_window "Space pressed and released clicks BitBtn$FOCUS"
}

scrolled_off_origin() {
    local shown
    shown="$(find_focused_button)"
    [ -n "$shown" ] && [ "$shown" != "$(button_shown_at "$FOCUS")" ] && [ "$(wc -l <<<"$shown")" = 1 ]
}

check_scrolling() {
    local cw=700 ch=450 x y corner
    xdotool windowsize "$PROGRAM_WINDOW" $cw $ch
    verdict "window resized to a client area of ${cw}x$ch" xsession_poll "$WAIT" window_has_size $cw $ch
    xsession_poll "$WAIT" scroll_bars_shown $cw $ch
    verdict "scroll bars shown below and on the right (not the window colour: $(scroll_bar_pixels $cw $ch))" \
        scroll_bars_shown $cw $ch
    pointer_to_client 15 15
    xdotool click --repeat 3 --delay 30 5 click --repeat 3 --delay 30 7
    if ! xsession_poll "$WAIT" scrolled_off_origin; then
        fail "mouse wheel scrolls the content down and right" "focused button not found moved"
        return
    fi
    read -r x y < <(find_focused_button)
    corner="${BUTTON_CORNERS[FOCUS - 1]}"
    SCROLL_X=$((${corner% *} - x)) SCROLL_Y=$((${corner#* } - y))
    verdict "mouse wheel scrolls the content down and right (by $SCROLL_X,$SCROLL_Y)" \
        test "$SCROLL_X" -gt 0 -a "$SCROLL_Y" -gt 0
    click_button 2
    flip 2
    FOCUS=2
    expect_window "scrolled: a click on BitBtn2 where it now shows turns lamp A over"
    xdotool windowsize "$PROGRAM_WINDOW" 997 650
    xsession_poll "$WAIT" window_has_size 997 650
    SCROLL_X=0 SCROLL_Y=0
}

extra_room_painted() { capture_client "$SHOT" && [ "$(shot_pixel 1200 700)" = "$BUTTON_FACE" ]; }

check_maximised() {
    local cw ch
    wmctrl -i -r "$PROGRAM_WINDOW" -b add,maximized_vert,maximized_horz
    verdict "window maximised by the window manager" xsession_poll "$WAIT" window_is_maximised 1500 1000
    # A capture taken between the resize and Qt's repaint shows stale pixels, on which
    # the focus-ring finder is slow; read the window only once the new room is painted.
    xsession_poll "$WAIT" extra_room_painted
    read -r cw ch < <(window_size "$PROGRAM_WINDOW")
    expect_window "maximised (${cw}x$ch): lamps and focused button where they were"
    verdict_equal "maximised: the extra room shows the window colour, no scroll bars" \
        "$(shot_pixel 1200 700) $(scroll_bar_pixels "$cw" "$ch")" "$BUTTON_FACE $BUTTON_FACE $BUTTON_FACE"
}

check_close() { # NAME COMMAND...
    local name="$1"
    shift
    "$@"
    expect_exit_0 "$name ends the program with exit code 0"
}

check_without_display() { # NAME DISPLAY-OR-EMPTY
    local dir rc err
    dir="$(mktemp -d)"
    if [ -n "$2" ]; then
        (cd "$dir" && DISPLAY="$2" timeout "$WAIT" "$program") </dev/null >"$dir/out" 2>"$dir/err"
    else
        (cd "$dir" && env -u DISPLAY timeout "$WAIT" "$program") </dev/null >"$dir/out" 2>"$dir/err"
    fi
    rc=$?
    err="$(grep -i 'display' "$dir/err" | tail -n 1)"
    verdict_equal "$1: exit code 1, no core dump" "$rc $(find "$dir" -name 'core*' | wc -l)" "1 0"
    verdict "$1: says so on stderr ($err)" test -n "$err"
    rm -rf "$dir"
}

# ---------------------------------------------------------------------------------------

main() {
    real_window_session
    if ! program_start "$program"; then
        fail "window shows, framed and active" "stderr: $(tr '\n' ' ' <"$PROGRAM_ERR")"
    else
        pass "window shows, framed and active"
        check_window_properties
        check_frame_geometry
        check_start
        check_mouse
        check_press_move_off_release
        check_keyboard
        check_scrolling
        check_maximised
        check_close "Alt+F4 (maximised)" xdotool key alt+F4
    fi

    if program_start "$program"; then
        LAMPS="$LAMP_DARK $LAMP_DARK" FOCUS=1
        click_button 1
        flip 1
        expect_window "second run: starts afresh, a click on BitBtn1 lights lamp A"
        check_close "the window manager's close command" wmctrl -i -c "$PROGRAM_WINDOW"
    else
        fail "second start"
    fi
    if program_start "$program"; then
        check_close "SIGTERM" kill -TERM "$PROGRAM_PID"
    else
        fail "third start"
    fi
    xsession_stop

    check_without_display "no DISPLAY" ""
    local dead
    dead="$(xsession_dead_display)"
    check_without_display "DISPLAY $dead with no server" "$dead"

    check_summary
}

main
