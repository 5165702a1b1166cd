#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program under a real Wayland compositor: weston with its X11 backend inside
# the private Xvfb, so that xdotool can drive the pointer. The program finds Wayland as a
# desktop session gives it (WAYLAND_DISPLAY, XDG_SESSION_TYPE, no DISPLAY) and draws its
# own title bar. One run per output scale; at scale 2 every logical pixel of the output
# is 2x2 device pixels, as on a HiDPI laptop's desktop. The window's outer size is
# stored in device pixels, 999x675: at scale 2 that is 499.5x337.5 logical pixels, and
# the nearest whole size, halves up, is 500x338, which the output shows as 1000x676.
# Weston places the window itself, at random where the output has room, so the window
# is found where the output's background ends. Usage: tst_wayland.sh PROGRAM DENSITY_CHECK
set -uo pipefail

program="$(realpath "${1:?usage: $0 PROGRAM DENSITY_CHECK}")"
density_check="$(realpath "${2:?usage: $0 PROGRAM DENSITY_CHECK}")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
XSESSION_SIZE=2400x1600x24 # room for an output of 1920x1200 device pixels, and its frame
# shellcheck source=real_window.sh
source "$here/real_window.sh"

unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_WAYLAND_DECORATION
WAIT=15
readonly BACKGROUND=204080 # a blue

# scale | output, logical pixels | window on the output, device pixels | all the content shows
# At scale 1 the output is one pixel wider and higher than the window, so that weston has
# no room to choose and shows it at the corner. At scale 2 the content (917x562 logical
# pixels) shows whole only in the maximised window; the output is as small as lets it.
readonly RUNS=(
    "1 1000x676 999x675 normal"
    "2 960x600 1000x676 maximised"
)

SCALE=1 RUNTIME="" SOCKET="" OUTPUT="" OUTPUT_WIDTH=0 OUTPUT_HEIGHT=0 WESTON_PID=""
WINDOW_X=0 WINDOW_Y=0 WINDOW_SIZE="" CLIENT_X=0 CLIENT_Y=0

# A compositor of our own: its runtime directory (private to us, as a session's is), a
# configuration without panel or screen saver, and the socket it listens on.
start_weston() { # OUTPUT-WIDTHxHEIGHT (logical pixels)
    RUNTIME="$XSESSION_DIR/wayland-runtime-$SCALE"
    SOCKET="schakel-wayland-$$-$SCALE"
    OUTPUT_WIDTH=$((${1%x*} * SCALE)) OUTPUT_HEIGHT=$((${1#*x} * SCALE))
    mkdir -m 0700 "$RUNTIME"
    cat >"$RUNTIME/weston.ini" <<EOI
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff$BACKGROUND
EOI
    XDG_RUNTIME_DIR="$RUNTIME" weston --config="$RUNTIME/weston.ini" --backend=x11-backend.so --socket="$SOCKET" \
        --use-pixman -i 0 --width="${1%x*}" --height="${1#*x}" --scale="$SCALE" </dev/null >"$RUNTIME/weston.log" 2>&1 &
    WESTON_PID=$!
    xsession_at_stop "xsession_end_process $WESTON_PID"
    xsession_poll "$WAIT" test -S "$RUNTIME/$SOCKET" || return 1
    OUTPUT="$(xsession_poll "$WAIT" xdotool search --class "Weston Compositor" | head -n 1)"
    [ -n "$OUTPUT" ]
}

# The program as a Wayland desktop starts it, the pointer at the output's middle (see
# find_window); sets PROGRAM_PID.
launch_on_wayland() {
    pointer_to $((OUTPUT_WIDTH / 2)) $((OUTPUT_HEIGHT / 2))
    PROGRAM_RUNS=$((PROGRAM_RUNS + 1))
    PROGRAM_ERR="$XSESSION_DIR/program$PROGRAM_RUNS.err"
    PROGRAM_EXIT=""
    (cd "$XSESSION_DIR" && exec env -u DISPLAY -u XAUTHORITY XDG_RUNTIME_DIR="$RUNTIME" WAYLAND_DISPLAY="$SOCKET" \
        XDG_SESSION_TYPE=wayland "$program") </dev/null >/dev/null 2>"$PROGRAM_ERR" &
    PROGRAM_PID=$!
    xsession_at_stop "xsession_end_process $PROGRAM_PID"
}

capture_output() { import -silent -window "$OUTPUT" "$SHOT"; }

# Puts the pointer on device pixel X, Y of the output. Weston takes the pointer to be at
# its output's corner when it comes in and follows it from there, so it comes in at
# that corner, from outside.
pointer_to() {
    local ox oy
    read -r ox oy < <(window_origin "$OUTPUT")
    xdotool mousemove --sync $((ox - 10)) $((oy - 10)) mousemove --sync "$ox" "$oy"
    xdotool mousemove --sync $((ox + $1)) $((oy + $2))
}

# The window: what is not weston's blue, its rounded top corners and all. The pointer
# stays inside it: it is at the output's middle, which every place weston may choose
# covers. Sets WINDOW_X/Y and WINDOW_SIZE ("WIDTHxHEIGHT"), device pixels.
find_window() {
    local box
    capture_output || return 1
    box="$(convert "$SHOT" -bordercolor "#$BACKGROUND" -border 1 -fuzz 10% -format '%@' info:)"
    [[ $box =~ ^([0-9]+x[0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    WINDOW_SIZE="${BASH_REMATCH[1]}" WINDOW_X=$((BASH_REMATCH[2] - 1)) WINDOW_Y=$((BASH_REMATCH[3] - 1))
}

# The client area's corner: where the picture's stray speck at its pixel (1, 5), client
# pixel (101, 30), shows as the one black block of its neighbourhood (a block of scale x
# scale device pixels). Sets CLIENT_X/Y, device pixels of the output.
find_client_area() {
    local found left=$((WINDOW_X + 94 * SCALE)) top=$((WINDOW_Y + 23 * SCALE))
    capture_output || return 1
    found="$(convert "$SHOT" -crop "$((24 * SCALE))x$((64 * SCALE))+$left+$top" +repage -colorspace Gray -depth 8 txt:- |
        awk -F'[ ,:()]+' -v width=$((24 * SCALE)) -v height=$((64 * SCALE)) '
        NR > 1 { level[$1 "," $2] = $3 }
        END {
            for (y = 2; y < height - 2; y++) for (x = 2; x < width - 2; x++)
                if (level[x "," y] < 20 && level[(x - 2) "," y] > 200 && level[(x + 2) "," y] > 200 &&
                    level[x "," (y - 2)] > 200 && level[x "," (y + 2)] > 200) { print x, y; exit }
        }')"
    [ -n "$found" ] || return 1
    read -r CLIENT_X CLIENT_Y <<<"$found"
    CLIENT_X=$((left + CLIENT_X - 101 * SCALE)) CLIENT_Y=$((top + CLIENT_Y - 30 * SCALE))
}

window_shows() { find_window && find_client_area; }

# The device pixel of the output that shows client pixel X or Y of the window.
client_x() { echo $((CLIENT_X + $1 * SCALE)); }
client_y() { echo $((CLIENT_Y + $1 * SCALE)); }

content_passes() {
    capture_output &&
        convert "$SHOT" -crop "$((917 * SCALE))x$((562 * SCALE))+$CLIENT_X+$CLIENT_Y" +repage "$XSESSION_DIR/content.png" &&
        "$density_check" "$XSESSION_DIR/content.png" "$SCALE" >"$XSESSION_DIR/check.out"
}

# The window fills the output, its corner at the output's.
window_fills_output() { find_window && [ "$WINDOW_X,$WINDOW_Y $WINDOW_SIZE" = "0,0 ${OUTPUT_WIDTH}x$OUTPUT_HEIGHT" ]; }

# Clicks the title bar's button whose middle is INSET logical pixels in from the
# window's right edge, 15 down from its top: Qt draws close at 17, maximise at 40.
click_title_button() { # INSET
    pointer_to $((WINDOW_X + ${WINDOW_SIZE%x*} - $1 * SCALE)) $((WINDOW_Y + 15 * SCALE)) && xdotool click 1
}

# Lamp A's centre and Shape1's visible middle show what switch 1 makes them show.
shows_after_click() {
    capture_output &&
        [ "$(shot_pixel "$(client_x 695)" "$(client_y 205)") $(shot_pixel "$(client_x 318)" "$(client_y 155)")" = "FFFF00 FF0000" ]
}

check_first_run() { # WINDOW-SIZE ROOM
    local at="at scale $SCALE:"
    launch_on_wayland
    if ! xsession_poll "$WAIT" window_shows; then
        fail "$at window shows on Wayland" "stderr: $(tr '\n' ' ' <"$PROGRAM_ERR")"
        return
    fi
    pass "$at window shows on Wayland, its client area $((CLIENT_X - WINDOW_X)),$((CLIENT_Y - WINDOW_Y)) device pixels below the title bar Qt draws"
    verdict_equal "$at the window takes $1 device pixels of the output" "$WINDOW_SIZE" "$1"
    if [ "$2" = maximised ]; then
        click_title_button 40
        if xsession_poll "$WAIT" window_fills_output && xsession_poll "$WAIT" find_client_area; then
            pass "$at the title bar's maximise button makes the window fill the output"
        else
            fail "$at the title bar's maximise button makes the window fill the output" "window $WINDOW_X,$WINDOW_Y $WINDOW_SIZE"
        fi
    fi
    # The pointer out of the way, right of the content.
    pointer_to "$(client_x 930)" "$(client_y 300)"
    if xsession_poll "$WAIT" content_passes; then
        pass "$at the 27 controls in place: shapes outlined, buttons raised, labels written, the picture's wires whole, $(tail -n 1 "$XSESSION_DIR/check.out")"
    else
        fail "$at the 27 controls in place" "$(tr '\n' ';' <"$XSESSION_DIR/check.out")"
    fi
    pointer_to "$(client_x 304)" "$(client_y 155)" && xdotool click 1
    verdict "$at a click on BitBtn1 lights lamp A and shows switch 1 red" xsession_poll "$WAIT" shows_after_click
    click_title_button 17
    expect_exit_0 "$at the title bar's close button ends the program with exit code 0"
}

check_sigterm() {
    launch_on_wayland
    if xsession_poll "$WAIT" window_shows; then
        kill -TERM "$PROGRAM_PID"
        expect_exit_0 "at scale $SCALE: SIGTERM ends the program with exit code 0"
    else
        fail "at scale $SCALE: second start on Wayland" "stderr: $(tr '\n' ' ' <"$PROGRAM_ERR")"
    fi
}

check_scale() { # SCALE OUTPUT WINDOW ROOM
    SCALE="$1"
    if start_weston "$2"; then
        pass "at scale $SCALE: weston runs on its own socket, its output ${OUTPUT_WIDTH}x$OUTPUT_HEIGHT device pixels"
        check_first_run "$3" "$4"
        check_sigterm
    else
        fail "at scale $SCALE: weston runs on its own socket" "$(tail -n 5 "$RUNTIME/weston.log" | tr '\n' ' ')"
    fi
    xsession_end_process "$WESTON_PID"
}

main() {
    local run
    real_window_session
    for run in "${RUNS[@]}"; do
        # shellcheck disable=SC2086 # a row is its fields
        check_scale $run
    done
    xsession_stop
    check_summary
}

main
