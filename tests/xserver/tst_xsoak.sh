#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A short soak of the real program in a real X server: a few thousand seeded random
# pointer events, with the window minimised and restored, the focus given to another
# client and back, and the window manager restarted on the way. At every checkpoint the
# lamps must show what the clicks sent so far make them (the test counts them itself), and
# after the warm-up the program's threads and descriptors must stay as they were and its
# memory must not grow. At the end the X server is killed under it: it must end with exit
# code 1 and say so.
# Usage: tst_xsoak.sh PATH-TO-schakelingen [sanitized]
set -uo pipefail

program="$(realpath "${1:?usage: $0 PATH-TO-schakelingen [sanitized]}")"
sanitized="${2:-}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=real_window.sh
source "$here/real_window.sh"

unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
XSESSION_XVFB_ARGS="-r"

SEED="${SCHAKEL_XSOAK_SEED:-4711}"
CHECK_NOTE="seed $SEED" # a failure is reproduced with the same seed
ROUNDS=40          # checkpoints
EVENTS_PER_ROUND=80 # pointer events between two checkpoints
WARM_UP=5          # rounds before the resources are taken as the baseline
WAIT=15            # seconds a checkpoint may take to show
# Growth of the resident memory from the warm-up to the end that still counts as flat:
# the allocator keeps freed pages at times; a leak per click would be far above it.
MEMORY_SLACK_KB=2048
if [ -n "$sanitized" ]; then
    # AddressSanitizer holds up to 256 MB of freed blocks back (to catch a late use), which
    # reads as growth; 1 MB of them still catches the use of a block just freed.
    export ASAN_OPTIONS="quarantine_size_mb=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
    MEMORY_SLACK_KB=8192
fi

RANDOM="$SEED"
LAMPS="$LAMP_DARK $LAMP_DARK"
SHOT=""

# A point of the client area off every button (with a margin), so a click there changes
# nothing: on the picture, the indicators, the labels or the bare window. Sets OFF_POINT
# ("X Y"); not printed for a command substitution, whose subshell would draw from a
# freshly seeded RANDOM and so make the run differ from the seed.
OFF_POINT=""
off_buttons_point() {
    local x y corner hit
    while :; do
        x=$((5 + RANDOM % 900)) y=$((5 + RANDOM % 550)) hit=""
        for corner in "${BUTTON_CORNERS[@]}"; do
            if ((x >= ${corner% *} - 4 && x < ${corner% *} + 24 && y >= ${corner#* } - 4 && y < ${corner#* } + 24)); then
                hit=1
            fi
        done
        [ -z "$hit" ] && break
    done
    OFF_POINT="$x $y"
}

# The time of the last button press the program has taken, as it tells the window
# manager (_NET_WM_USER_TIME, which a client sets on each press it receives; on the
# window _NET_WM_USER_TIME_WINDOW names, if it has one).
USER_TIME_WINDOW=""
user_time() {
    if [ -z "$USER_TIME_WINDOW" ]; then
        USER_TIME_WINDOW="$(xprop -id "$PROGRAM_WINDOW" _NET_WM_USER_TIME_WINDOW 2>/dev/null | grep -o '0x[0-9a-f]*$')"
        USER_TIME_WINDOW="${USER_TIME_WINDOW:-$PROGRAM_WINDOW}"
    fi
    xprop -id "$USER_TIME_WINDOW" -notype _NET_WM_USER_TIME 2>/dev/null
}

LAST_USER_TIME=""
press_taken() {
    local now
    now="$(user_time)"
    [ "$now" != "$LAST_USER_TIME" ] && LAST_USER_TIME="$now"
}

# Sends the xte COMMANDS, the last of them a press, and waits until the program has taken
# that press. The window manager's click-to-focus grab holds every press in the client
# area until it lets it through to the program; a release and the next press sent
# meanwhile are held with it, and the X server then loses both (the program never sees
# them, nor the window manager the second press). A hand holds a button for about a
# tenth of a second; the soak presses for 10 ms, so it lets go only once the press has
# arrived.
# After a press that never arrived the later ones get one look each, so that a program
# that takes no more presses ends as a failure, not at the CTest timeout.
PRESSES=0
PRESSES_LOST=0
PRESS_WAIT="$WAIT"
press() { # ROUND COMMAND...
    local round="$1"
    shift
    xte "$@"
    PRESSES=$((PRESSES + 1))
    xsession_poll "$PRESS_WAIT" press_taken && return
    PRESSES_LOST=$((PRESSES_LOST + 1))
    [ "$PRESSES_LOST" = 1 ] && fail "round $round: every press reaches the program" "press $PRESSES did not arrive"
    PRESS_WAIT=0
}

# One round of pointer events, all of it XTEST input as from a mouse: moves, clicks on
# the buttons (never the same button twice running, so no two clicks make a double click)
# and clicks beside them. Not xdotool: its moves warp the pointer, which the server does
# at once, while the window manager's click-to-focus grab holds a press and its release
# back until it lets them through; a warp sent after the release then overtakes it and
# the release lands beside the button, which rightly is no click.
LAST_BUTTON=0
pointer_round() { # ROUND
    local ox oy commands=() i kind button corner
    read -r ox oy < <(window_origin "$PROGRAM_WINDOW")
    for ((i = 0; i < EVENTS_PER_ROUND; i += 2)); do
        kind=$((RANDOM % 4))
        if [ "$kind" -le 1 ]; then
            button=$((1 + RANDOM % 5))
            [ "$button" = "$LAST_BUTTON" ] && button=$((button % 5 + 1))
            LAST_BUTTON="$button"
            corner="${BUTTON_CORNERS[button - 1]}"
            commands+=("mousemove $((ox + ${corner% *} + 3 + RANDOM % 14)) $((oy + ${corner#* } + 3 + RANDOM % 14))" "mousedown 1")
            press "$1" "${commands[@]}"
            commands=("usleep 10000" "mouseup 1")
            flip "$button"
        else
            off_buttons_point
            commands+=("mousemove $((ox + ${OFF_POINT% *})) $((oy + ${OFF_POINT#* }))")
            if [ "$kind" = 3 ]; then
                commands+=("mousedown 1")
                press "$1" "${commands[@]}"
                commands=("usleep 10000" "mouseup 1")
                LAST_BUTTON=0
            fi
        fi
    done
    xte "${commands[@]}"
}

lamps_shown() { [ "$(lamp_colours "$SHOT")" = "$LAMPS" ]; }

# After one checkpoint has failed the count is out of step with the window, so later ones
# take a single look instead of waiting: a failure ends as a failure with its summary.
CHECKPOINT_WAIT="$WAIT"
checkpoint() { # ROUND
    if xsession_poll "$CHECKPOINT_WAIT" lamps_shown; then
        return 0
    fi
    CHECKPOINT_WAIT=0
    fail "round $1: the lamps show what the clicks made them" "expected $LAMPS, shown $(lamp_colours "$SHOT")"
    return 1
}

resources() { # "threads descriptors resident-kB"
    local threads fds rss
    threads="$(awk '/^Threads:/ {print $2}' "/proc/$PROGRAM_PID/status")"
    fds="$(find "/proc/$PROGRAM_PID/fd" -mindepth 1 -maxdepth 1 | wc -l)"
    rss="$(awk '/^VmRSS:/ {print $2}' "/proc/$PROGRAM_PID/status")"
    echo "$threads $fds $rss"
}

minimise_and_restore() {
    xdotool windowminimize --sync "$PROGRAM_WINDOW"
    wmctrl -i -a "$PROGRAM_WINDOW"
    xsession_poll "$WAIT" window_is_active "$PROGRAM_WINDOW"
}

OTHER_WINDOW=""
other_client_shown() {
    OTHER_WINDOW="$(xdotool search --onlyvisible --classname other-client 2>/dev/null | head -n 1)"
    [ -n "$OTHER_WINDOW" ]
}
focus_elsewhere_and_back() {
    if [ -z "$OTHER_WINDOW" ]; then
        xmessage -name other-client "another client" 2>/dev/null &
        xsession_at_stop "xsession_end_process $!"
        xsession_poll "$WAIT" other_client_shown || return 1
    fi
    wmctrl -i -a "$OTHER_WINDOW" && xsession_poll "$WAIT" window_is_active "$OTHER_WINDOW" || return 1
    wmctrl -i -a "$PROGRAM_WINDOW" &&
        xsession_poll "$WAIT" window_is_active "$PROGRAM_WINDOW"
}

restart_window_manager() {
    openbox --restart
    sleep 1
    xsession_poll "$WAIT" xsession_wm_manages &&
        xsession_poll "$WAIT" window_is_framed "$PROGRAM_WINDOW" &&
        wmctrl -i -a "$PROGRAM_WINDOW" &&
        xsession_poll "$WAIT" window_is_active "$PROGRAM_WINDOW"
}

soak() {
    local round baseline="" now events=0 round_ok=1
    LAST_USER_TIME="$(user_time)"
    for ((round = 1; round <= ROUNDS; round++)); do
        pointer_round "$round"
        events=$((events + EVENTS_PER_ROUND))
        case $((round % 10)) in
        3) minimise_and_restore || fail "round $round: minimised and restored" ;;
        6) focus_elsewhere_and_back || fail "round $round: the focus to another client and back" ;;
        esac
        [ "$round" = 25 ] && { restart_window_manager || fail "round $round: the window manager restarted"; }
        checkpoint "$round" || round_ok=""
        now="$(resources)"
        if [ "$round" = "$WARM_UP" ]; then
            baseline="$now"
        elif [ -n "$baseline" ]; then
            [ "${now% *}" = "${baseline% *}" ] ||
                fail "round $round: threads and descriptors stay as after the warm-up" "${baseline% *} then ${now% *}"
        fi
        if ! xsession_alive "$PROGRAM_PID"; then
            fail "round $round: the program still runs"
            return
        fi
    done
    [ -n "$round_ok" ] && pass "$events events in $ROUNDS rounds: the lamps showed the counted state at every checkpoint"
    [ "$PRESSES_LOST" = 0 ] && pass "all $PRESSES presses reached the program"
    echo "     resources (threads descriptors resident-kB): after warm-up $baseline, at the end $now"
    [ -n "$baseline" ] || return
    local grown=$((${now##* } - ${baseline##* }))
    if [ "$grown" -le "$MEMORY_SLACK_KB" ]; then
        pass "memory flat after the warm-up (grew $grown kB, at most $MEMORY_SLACK_KB)"
    else
        fail "memory flat after the warm-up" "grew $grown kB, at most $MEMORY_SLACK_KB"
    fi
}

# Xvfb killed outright under the running program: it must end by itself with exit code 1
# and a message about the X server, not hang and not dump core.
server_dies() {
    local status message
    kill -KILL "$XSESSION_XVFB_PID"
    if ! program_wait_exit 10; then
        fail "X server killed: the program ends" "still running"
        return
    fi
    status="$PROGRAM_EXIT"
    message="$(grep -i 'X11\|X server\|display' "$PROGRAM_ERR" | head -n 1)"
    if [ "$status" = 1 ]; then pass "X server killed: exit code 1"; else fail "X server killed: exit code 1" "status $status"; fi
    if [ -n "$message" ]; then pass "X server killed: says so ($message)"; else fail "X server killed: says so" "$(cat "$PROGRAM_ERR")"; fi
}

main() {
    xsession_start || { echo "FAIL could not start the X session"; exit 1; }
    SHOT="$XSESSION_DIR/shot.png"
    if program_start "$program"; then
        soak
        server_dies
    else
        fail "the window appears"
    fi
    xsession_stop
    check_summary
}

main
