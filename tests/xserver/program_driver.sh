# shellcheck shell=bash
# Runs the program inside the private X session of scripts/xsession.sh and drives it the
# way a user does: the real pointer and keyboard (XTEST, through xdotool), screenshots
# (ImageMagick) and window properties (xprop, xwininfo). Source after xsession.sh and
# call xsession_start first.

# shellcheck disable=SC2034 # the PROGRAM_ variables are for the caller to read
DRIVER_TIMEOUT="${DRIVER_TIMEOUT:-15}"

PROGRAM_PID=""
PROGRAM_WINDOW=""
PROGRAM_OUT=""
PROGRAM_ERR=""
PROGRAM_EXIT=""
PROGRAM_RUNS=0

# Polls COMMAND every 50 ms until it succeeds; fails after SECONDS.
poll_until() {
    local seconds="$1" deadline
    shift
    deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.05
    done
}

# A process that has ended but is not yet reaped still answers kill -0.
process_running() {
    local state
    state="$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

# Ends a program this driver started, if it still runs.
program_kill() {
    local pid="$1"
    process_running "$pid" || return 0
    kill -TERM "$pid" 2>/dev/null || true
    poll_until 3 eval "! process_running $pid" || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# Starts EXECUTABLE as a desktop would, from the session's directory, with its output
# kept; sets PROGRAM_PID. No arguments, no input.
program_launch() {
    PROGRAM_RUNS=$((PROGRAM_RUNS + 1))
    PROGRAM_OUT="$XSESSION_DIR/program$PROGRAM_RUNS.out"
    PROGRAM_ERR="$XSESSION_DIR/program$PROGRAM_RUNS.err"
    PROGRAM_WINDOW=""
    PROGRAM_EXIT=""
    local runtime="$XSESSION_DIR/runtime" # a desktop session has one; Qt warns without it
    [ -d "$runtime" ] || mkdir -m 0700 "$runtime"
    (cd "$XSESSION_DIR" && XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$runtime}" exec "$1") \
        </dev/null >"$PROGRAM_OUT" 2>"$PROGRAM_ERR" &
    PROGRAM_PID=$!
    xsession_at_stop "program_kill $PROGRAM_PID"
}

# Waits for the program's visible top-level window; sets PROGRAM_WINDOW. Gives up at
# once if the program ends instead.
program_find_window() {
    local deadline=$((SECONDS + DRIVER_TIMEOUT))
    while process_running "$PROGRAM_PID" && [ "$SECONDS" -lt "$deadline" ]; do
        PROGRAM_WINDOW="$(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | head -n 1)"
        [ -n "$PROGRAM_WINDOW" ] && return 0
        sleep 0.05
    done
    return 1
}

window_is_framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= '; }
window_is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# Starts the program and waits until its window is shown, framed by the window manager
# and active (so it has the keyboard).
program_start() {
    program_launch "$1"
    program_find_window &&
        poll_until "$DRIVER_TIMEOUT" window_is_framed "$PROGRAM_WINDOW" &&
        poll_until "$DRIVER_TIMEOUT" window_is_active "$PROGRAM_WINDOW"
}

# Waits up to SECONDS for the program to end; sets PROGRAM_EXIT to its exit code.
program_wait_exit() {
    if ! poll_until "$1" eval "! process_running $PROGRAM_PID"; then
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

# Saves the window with its frame as a PNG.
capture_framed() { import -silent -window "$(frame_window "$PROGRAM_WINDOW")" "$1"; }
