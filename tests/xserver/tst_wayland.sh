#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program under a real Wayland compositor: weston with its X11 backend inside
# the private Xvfb, so that xdotool can drive the pointer. The program finds Wayland as a
# desktop session gives it (WAYLAND_DISPLAY, XDG_SESSION_TYPE, no DISPLAY) and draws its
# own title bar. Weston shows the window at its output's corner when the window fills
# the output, so the output is made one pixel wider and higher than 999x675: the last
# column and row show weston's background exactly when the window has the stored outer
# size. Usage: tst_wayland.sh PROGRAM DENSITY_CHECK
set -uo pipefail

program="$(realpath "${1:?usage: $0 PROGRAM DENSITY_CHECK}")"
density_check="$(realpath "${2:?usage: $0 PROGRAM DENSITY_CHECK}")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=real_window.sh
source "$here/real_window.sh"

unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_WAYLAND_DECORATION
WAIT=15
readonly OUTPUT_WIDTH=1000 OUTPUT_HEIGHT=676 BACKGROUND=204080 # a blue
readonly SOCKET="schakel-wayland-$$"

RUNTIME="" OUTPUT="" WESTON_PID="" SHOT="" CLIENT_X=0 CLIENT_Y=0

# A compositor of our own: its runtime directory (private to us, as a session's is), a
# configuration without panel or screen saver, and the socket it listens on.
start_weston() {
    RUNTIME="$XSESSION_DIR/wayland-runtime"
    mkdir -m 0700 "$RUNTIME"
    cat >"$RUNTIME/weston.ini" <<EOI
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff$BACKGROUND
EOI
    XDG_RUNTIME_DIR="$RUNTIME" weston --config="$RUNTIME/weston.ini" --backend=x11-backend.so --socket="$SOCKET" \
        --use-pixman -i 0 --width=$OUTPUT_WIDTH --height=$OUTPUT_HEIGHT </dev/null >"$RUNTIME/weston.log" 2>&1 &
    WESTON_PID=$!
    xsession_at_stop "xsession_end_process $WESTON_PID"
    xsession_poll "$WAIT" test -S "$RUNTIME/$SOCKET" || return 1
    OUTPUT="$(xsession_poll "$WAIT" xdotool search --class "Weston Compositor" | head -n 1)"
    [ -n "$OUTPUT" ]
}

# The program as a Wayland desktop starts it; sets PROGRAM_PID.
launch_on_wayland() {
    PROGRAM_RUNS=$((PROGRAM_RUNS + 1))
    PROGRAM_ERR="$XSESSION_DIR/program$PROGRAM_RUNS.err"
    PROGRAM_EXIT=""
    (cd "$XSESSION_DIR" && exec env -u DISPLAY -u XAUTHORITY XDG_RUNTIME_DIR="$RUNTIME" WAYLAND_DISPLAY="$SOCKET" \
        XDG_SESSION_TYPE=wayland "$program") </dev/null >/dev/null 2>"$PROGRAM_ERR" &
    PROGRAM_PID=$!
    xsession_at_stop "xsession_end_process $PROGRAM_PID"
}

capture_output() { import -silent -window "$OUTPUT" "$SHOT"; }

# The client area's corner: where the picture's stray speck at its pixel (1, 5), client
# pixel (101, 30), shows as the one black pixel of its neighbourhood. Sets CLIENT_X/Y.
find_client_area() {
    local found
    capture_output || return 1
    found="$(convert "$SHOT" -crop 24x64+94+23 +repage -colorspace Gray -depth 8 txt:- | awk -F'[ ,:()]+' '
        NR > 1 { level[$1 "," $2] = $3 }
        END {
            for (y = 2; y < 62; y++) for (x = 2; x < 22; x++)
                if (level[x "," y] < 20 && level[(x - 2) "," y] > 200 && level[(x + 2) "," y] > 200 &&
                    level[x "," (y - 2)] > 200 && level[x "," (y + 2)] > 200) { print x + 94 - 101, y + 23 - 30; exit }
        }')"
    [ -n "$found" ] && read -r CLIENT_X CLIENT_Y <<<"$found"
}

# "window" where the window covers the output (its greys), "background" where weston's
# blue shows.
coverage() { # X Y
    local hex
    hex="$(shot_pixel "$1" "$2")"
    if [ $((16#${hex:4:2})) -gt $((16#${hex:0:2} + 40)) ]; then echo background; else echo window; fi
}

content_passes() {
    capture_output &&
        convert "$SHOT" -crop "917x562+$CLIENT_X+$CLIENT_Y" +repage "$XSESSION_DIR/content.png" &&
        "$density_check" "$XSESSION_DIR/content.png" 1 >"$XSESSION_DIR/check.out"
}

# Puts the pointer on client pixel X, Y of the program's window. Weston takes the
# pointer to be at its output's corner when it comes in and follows it from there, so
# it comes in at that corner, from outside.
pointer_to() {
    local ox oy
    read -r ox oy < <(window_origin "$OUTPUT")
    xdotool mousemove --sync $((ox - 10)) $((oy - 10)) mousemove --sync "$ox" "$oy"
    xdotool mousemove --sync $((ox + CLIENT_X + $1)) $((oy + CLIENT_Y + $2))
}

# Lamp A's centre and Shape1's visible middle show what switch 1 makes them show.
shows_after_click() {
    capture_output && [ "$(shot_pixel $((CLIENT_X + 695)) $((CLIENT_Y + 205))) $(shot_pixel $((CLIENT_X + 318)) $((CLIENT_Y + 155)))" = "FFFF00 FF0000" ]
}

check_first_run() {
    launch_on_wayland
    if ! xsession_poll "$WAIT" find_client_area; then
        fail "window shows on Wayland" "stderr: $(tr '\n' ' ' <"$PROGRAM_ERR")"
        return
    fi
    pass "window shows on Wayland, its client area at $CLIENT_X,$CLIENT_Y below the title bar Qt draws"
    verdict_equal "outer size 999x675: the window covers columns 0-998 and rows 0-674 of the output" \
        "$(coverage 998 300) $(coverage 999 300) $(coverage 500 674) $(coverage 500 675)" \
        "window background window background"
    if xsession_poll "$WAIT" content_passes; then
        pass "the 27 controls in place: shapes outlined, buttons raised, labels written, the picture's wires whole"
    else
        fail "the 27 controls in place" "$(tr '\n' ';' <"$XSESSION_DIR/check.out")"
    fi
    pointer_to 304 155 && xdotool click 1
    verdict "a click on BitBtn1 lights lamp A and shows switch 1 red" xsession_poll "$WAIT" shows_after_click
    # The title bar's close button, drawn by Qt at its right end: its cross is centred 17
    # pixels in from the window's right edge, 15 down from its top.
    pointer_to $((999 - 17 - CLIENT_X)) $((15 - CLIENT_Y)) && xdotool click 1
    expect_exit_0 "the title bar's close button ends the program with exit code 0"
}

check_sigterm() {
    launch_on_wayland
    if xsession_poll "$WAIT" find_client_area; then
        kill -TERM "$PROGRAM_PID"
        expect_exit_0 "SIGTERM ends the program with exit code 0"
    else
        fail "second start on Wayland" "stderr: $(tr '\n' ' ' <"$PROGRAM_ERR")"
    fi
}

main() {
    real_window_session
    if start_weston; then
        pass "weston runs on its own socket"
        check_first_run
        check_sigterm
    else
        fail "weston runs on its own socket" "$(tail -n 5 "$RUNTIME/weston.log" | tr '\n' ' ')"
    fi
    xsession_stop
    check_summary
}

main
