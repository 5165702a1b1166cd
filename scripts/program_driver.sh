# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Runs the program inside the private X session of xsession.sh and drives it the way a
# user does: the real pointer and keyboard (XTEST, through xdotool), screenshots
# (ImageMagick) and window properties (xprop, xwininfo). Source after xsession.sh and
# call xsession_start first. The one copy for the screenshot and every test of the real
# window.

# shellcheck disable=SC2034 # the PROGRAM_ variables are for the caller to read
DRIVER_TIMEOUT="${DRIVER_TIMEOUT:-15}"

PROGRAM_PID=""
PROGRAM_WINDOW=""
PROGRAM_OUT=""
PROGRAM_ERR=""
PROGRAM_EXIT=""
PROGRAM_RUNS=0

# Starts EXECUTABLE [ARGUMENTS...] as a desktop would, from the session's directory,
# with its output kept; sets PROGRAM_PID. No input.
program_launch() {
    PROGRAM_RUNS=$((PROGRAM_RUNS + 1))
    PROGRAM_OUT="$XSESSION_DIR/program$PROGRAM_RUNS.out"
    PROGRAM_ERR="$XSESSION_DIR/program$PROGRAM_RUNS.err"
    PROGRAM_WINDOW=""
    PROGRAM_EXIT=""
    local runtime="$XSESSION_DIR/runtime" # a desktop session has one; Qt warns without it
    [ -d "$runtime" ] || mkdir -m 0700 "$runtime"
    (cd "$XSESSION_DIR" && XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$runtime}" exec "$@") \
        </dev/null >"$PROGRAM_OUT" 2>"$PROGRAM_ERR" &
    PROGRAM_PID=$!
    xsession_at_stop "xsession_end_process $PROGRAM_PID"
}

# Waits for the program's visible top-level window; sets PROGRAM_WINDOW. Gives up at
# once if the program ends instead.
program_find_window() {
    local deadline=$((SECONDS + DRIVER_TIMEOUT))
    while xsession_alive "$PROGRAM_PID" && [ "$SECONDS" -lt "$deadline" ]; do
        PROGRAM_WINDOW="$(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | head -n 1)"
        [ -n "$PROGRAM_WINDOW" ] && return 0
        sleep 0.05
    done
    return 1
}

window_is_framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= '; }
window_is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# Starts the program (EXECUTABLE [ARGUMENTS...]) and waits until its window is shown, framed by the window manager
# and active (so it has the keyboard).
program_start() {
    program_launch "$@"
    program_find_window &&
        xsession_poll "$DRIVER_TIMEOUT" window_is_framed "$PROGRAM_WINDOW" &&
        xsession_poll "$DRIVER_TIMEOUT" window_is_active "$PROGRAM_WINDOW"
}

# Waits up to SECONDS for the program to end; sets PROGRAM_EXIT to its exit code.
program_wait_exit() {
    if ! xsession_poll "$1" eval "! xsession_alive $PROGRAM_PID"; then
        PROGRAM_EXIT="still running"
        return 1
    fi
    wait "$PROGRAM_PID"
    PROGRAM_EXIT=$?
}

# Prints "X Y" of the window's top-left corner on the screen.
window_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}'
}

# Prints "WIDTH HEIGHT" of the window.
window_size() {
    xwininfo -id "$1" | awk '/^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print w, h}'
}

# Prints the window manager's frame around a client window (its parent below the root).
frame_window() {
    local window="$1" parent root
    root="$(xwininfo -root | awk '/Window id:/ {print $4}')"
    while :; do
        parent="$(xwininfo -tree -id "$window" | awk '/Parent window id:/ {print $4}')"
        [ -z "$parent" ] || [ "$parent" = "$root" ] && break
        window="$parent"
    done
    printf '0x%x\n' "$window"
}

# Moves the real pointer onto client pixel X, Y of the program's window.
pointer_to_client() {
    local ox oy
    read -r ox oy < <(window_origin "$PROGRAM_WINDOW")
    xdotool mousemove --sync $((ox + $1)) $((oy + $2))
}

# Clicks the left mouse button at client pixel X, Y.
click_client() { pointer_to_client "$1" "$2" && xdotool click 1; }

# Saves the window's client area as a PNG; its pixels are client coordinates.
capture_client() { import -silent -window "$PROGRAM_WINDOW" "$1"; }

# Whether the program's window has a client area of WIDTH x HEIGHT.
window_has_size() { [ "$(window_size "$PROGRAM_WINDOW")" = "$1 $2" ]; }

# Whether the window manager has maximised the program's window both ways and its client
# area has grown beyond MIN-WIDTH x MIN-HEIGHT.
window_is_maximised() { # MIN-WIDTH MIN-HEIGHT
    local state w h
    state="$(xprop -id "$PROGRAM_WINDOW" _NET_WM_STATE)"
    [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]] || return 1
    read -r w h < <(window_size "$PROGRAM_WINDOW")
    [ "$w" -gt "$1" ] && [ "$h" -gt "$2" ]
}

# The colour at pixel X, Y of the screenshot in SHOT, as RRGGBB.
shot_pixel() { convert "$SHOT" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }

# Saves the window with its frame as a PNG.
capture_framed() { import -silent -window "$(frame_window "$PROGRAM_WINDOW")" "$1"; }

# The top-left corner of the focused button in a fresh capture into FILE, as "X Y" in
# client pixels: the only 20x20 square ring of black in the window. Black here: no
# channel above 60.
focused_button_corners() {
    capture_client "$1" || return 1
    convert "$1" -separate -evaluate-sequence Max -threshold 24% -compress none pbm:- | awk '
        NR == 1 { next }
        NR == 2 { width = $1; next }
        {
            gsub(/[^01]/, "")
            for (k = 1; k <= length($0); k++) {
                if (substr($0, k, 1) == "1") d[(i % width) "," int(i / width)] = 1
                i++
            }
        }
        function dark(x, y) { return (x "," y) in d }
        function ring(x, y,   k) {
            for (k = 0; k < 20; k++)
                if (!dark(x + k, y) || !dark(x + k, y + 19) || !dark(x, y + k) || !dark(x + 19, y + k)) return 0
            return !dark(x + 1, y + 1)
        }
        END { for (p in d) { split(p, c, ","); if (ring(c[1], c[2])) print c[1], c[2] } }'
}

# ---------------------------------------------------------------------------------------
# The window as a user finds it: the switch buttons' top-left corners and the lamps'
# centres, in client pixels of the unscrolled content. Each button is 20x20.
readonly BUTTON_CORNERS=("294 145" "294 244" "232 325" "232 374" "232 473")
readonly LAMP_CENTRES=("695 205" "855 385")
readonly LAMP_LIT=FFFF00 LAMP_DARK=C0C0C0

# Clicks the left button in the middle of switch button N, the content scrolled by
# SCROLL_X, SCROLL_Y (0 if unset).
click_button() {
    local corner="${BUTTON_CORNERS[$1 - 1]}"
    click_client $((${corner% *} + 10 - ${SCROLL_X:-0})) $((${corner#* } + 10 - ${SCROLL_Y:-0}))
}

# Prints the colours of lamp A and lamp B ("FFFF00 C0C0C0") from a fresh capture into
# FILE, the content scrolled by SCROLL_X, SCROLL_Y.
lamp_colours() {
    local lamp format=""
    capture_client "$1" || return 1
    for lamp in "${LAMP_CENTRES[@]}"; do
        format+="%[hex:p{$((${lamp% *} - ${SCROLL_X:-0})),$((${lamp#* } - ${SCROLL_Y:-0}))}] "
    done
    convert "$1" -format "$format" info: | sed 's/\([0-9A-F]\{6\}\)[0-9A-F]*/\1/g; s/ *$//'
}

# Lamp A follows switches 1 and 2, lamp B switches 3 to 5: each flip of a switch turns
# its lamp over. flip SWITCH updates LAMPS ("A B", as lamp_colours prints them).
turned_over() { if [ "$1" = "$LAMP_LIT" ]; then echo "$LAMP_DARK"; else echo "$LAMP_LIT"; fi; }
flip() {
    local a="${LAMPS% *}" b="${LAMPS#* }"
    if [ "$1" -le 2 ]; then a="$(turned_over "$a")"; else b="$(turned_over "$b")"; fi
    LAMPS="$a $b"
}
