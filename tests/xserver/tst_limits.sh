#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program under hostile resource limits, bad settings and broken displays, in a
# real X server. Each row of the table runs the real executable once and checks what an
# operator sees: the exit code, that no signal ended it (so no core), the message on
# stderr, and for the rows that run, that the window appears at its size at factor 1 and
# that SIGTERM ends it with 0.
# Usage: tst_limits.sh PATH-TO-schakelingen [sanitized]
#
# Limits that do not bind root (RLIMIT_NPROC) are applied, when run as root, to a user id
# of its own that no other process has (the limit counts all of a user's processes), with
# a copy of the program and the X authority that any user can read.
set -uo pipefail

program="$(realpath "${1:?usage: $0 PATH-TO-schakelingen [sanitized]}")"
sanitized="${2:-}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=real_window.sh
source "$here/real_window.sh"

unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI XDG_SESSION_TYPE

# Bounds of the waits, not timings: a busy machine may take long, and a wait ends as
# soon as what it waits for happens.
START_WAIT=20 # seconds for the window to appear or the program to end
END_WAIT=20   # seconds SIGTERM may take to end it

# A failure shows the program's stderr line by line below it.
CHECK_DETAIL=block

# ---------------------------------------------------------------------------------------
# The table. Fields, separated by blanks:
#   name      what the row is
#   user      self, or other (as root: a user id of its own) for a limit that does not
#             bind root
#   binary    plain (the program), or nowayland (its copy that finds no Wayland plugin)
#   limits    prlimit options joined by ",", or -
#   env       env(1) arguments joined by ",", or -  (@DEAD@ is a display with no server)
#   args      the program's arguments joined by ",", or -
#   outcome   runs, or fails (exit code 1)
#   message   the rest: an extended regular expression stderr must match; for a row
#             that runs, the one line it may print (- for none)
ROWS=(
    "baseline              self   plain     -                   -                          -                  runs  -"
    "threads-2             other  plain     --nproc=2           -                          -                  fails ^Application Error: no more threads can be started: .*ulimit -u, here 2"
    "threads-3             other  plain     --nproc=3           -                          -                  runs  -"
    "threads-10            other  plain     --nproc=10          -                          -                  runs  -"
    "descriptors-4         self   plain     --nofile=4          -                          -                  fails ^Application Error: too few file descriptors: the limit \\(ulimit -n\\) is 4 "
    "descriptors-7         self   plain     --nofile=7          -                          -                  fails ^Application Error: too few file descriptors: the limit \\(ulimit -n\\) is 7 "
    "descriptors-8         self   plain     --nofile=8          -                          -                  runs  -"
    "descriptors-9         self   plain     --nofile=9          -                          -                  runs  -"
    "descriptors-16        self   plain     --nofile=16         -                          -                  runs  -"
    "memory-80000kB        self   plain     --as=81920000       -                          -                  fails ^Application Error: not enough memory: the address-space limit \\(ulimit -v\\) is 80000 kB"
    "memory-120MB          self   plain     --as=120000000      -                          -                  runs  -"
    "memory-300MB          self   plain     --as=300000000      -                          -                  runs  -"
    "memory-500MB          self   plain     --as=500000000      -                          -                  runs  -"
    "scale-negative        self   plain     -                   QT_SCALE_FACTOR=-1         -                  runs  ^Warning: QT_SCALE_FACTOR=-1 is ignored"
    "scale-zero            self   plain     -                   QT_SCALE_FACTOR=0          -                  runs  ^Warning: QT_SCALE_FACTOR=0 is ignored"
    "scale-tiny            self   plain     -                   QT_SCALE_FACTOR=1e-6       -                  runs  ^Warning: QT_SCALE_FACTOR=1e-6 is ignored"
    "scale-below-range     self   plain     -                   QT_SCALE_FACTOR=0.4        -                  runs  ^Warning: QT_SCALE_FACTOR=0.4 is ignored"
    "scale-infinite        self   plain     -                   QT_SCALE_FACTOR=inf        -                  runs  ^Warning: QT_SCALE_FACTOR=inf is ignored"
    "scale-not-a-number    self   plain     -                   QT_SCALE_FACTOR=nan        -                  runs  ^Warning: QT_SCALE_FACTOR=nan is ignored"
    "scale-huge            self   plain     -                   QT_SCALE_FACTOR=1000       -                  runs  ^Warning: QT_SCALE_FACTOR=1000 is ignored"
    "scale-text            self   plain     -                   QT_SCALE_FACTOR=abc        -                  runs  ^Warning: QT_SCALE_FACTOR=abc is ignored"
    "display-not-there     self   plain     -                   DISPLAY=@DEAD@             -                  fails ^Application Error: there is no X display @DEAD@"
    "display-not-set       self   plain     -                   -u,DISPLAY                 -                  fails ^Application Error: no X display is set"
    "display-refuses       self   plain     -                   XAUTHORITY=/nonexistent    -                  fails ^Application Error: the X display @OURS@ refused the connection"
    "platform-unknown-env  self   plain     -                   QT_QPA_PLATFORM=nonsense   -                  fails ^Application Error: there is no Qt platform \"nonsense\".*: .*offscreen.*xcb"
    "platform-unknown-arg  self   plain     -                   -                          -platform,nonsense fails ^Application Error: there is no Qt platform \"nonsense\".*: .*offscreen.*xcb"
    "compositor-not-there  self   plain     -                   -u,DISPLAY,XDG_SESSION_TYPE=wayland,WAYLAND_DISPLAY=wayland-nobody - fails ^Application Error: no Wayland compositor answers at WAYLAND_DISPLAY=wayland-nobody"
    "plugin-missing        self   nowayland -                   -u,DISPLAY,XDG_SESSION_TYPE=wayland,WAYLAND_DISPLAY=wayland-0 - fails ^Application Error: the Qt platform plugin \"wayland\" .*not installed \\(Debian package qt6-wayland\\)"
)

# An AddressSanitizer build reserves terabytes of address space for its shadow memory,
# so no address-space limit leaves it room to start.
# At the least descriptor limit the program runs with, the vptr check of the
# UndefinedBehaviorSanitizer, which tests memory through a pipe of its own, finds no
# descriptor for it and reports false errors.
skip_reason() { # NAME
    [ -n "$sanitized" ] || return 0
    case "$1" in
    memory-*) echo "AddressSanitizer reserves more address space than any limit" ;;
    descriptors-8 | descriptors-9) echo "the sanitizers need descriptors of their own at the program's least limits" ;;
    esac
}

# The leak check at exit reads /proc through descriptors of its own; under a descriptor
# limit it has none and turns the exit into a fatal error.
sanitizer_env() { # LIMITS
    [ -n "$sanitized" ] && [[ "$1" == *--nofile* ]] && echo "ASAN_OPTIONS=detect_leaks=0"
}

# ---------------------------------------------------------------------------------------

WORK=""
BASELINE_SIZE=""

# A directory any user can read: the program, a copy of it that sees Qt's plugins
# but Wayland's, and the X authority.
prepare_work() {
    WORK="$(mktemp -d "${TMPDIR:-/tmp}/limits.XXXXXX")"
    chmod 755 "$WORK"
    install -m 755 "$program" "$WORK/schakelingen"
    local plugins="$WORK/nowayland/plugins" qt_plugins entry
    qt_plugins="$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)"
    mkdir -p "$plugins/platforms"
    for entry in "$qt_plugins"/*; do
        [ "$(basename "$entry")" = platforms ] || ln -s "$entry" "$plugins/"
    done
    for entry in "$qt_plugins"/platforms/*; do
        [[ "$(basename "$entry")" == *wayland* ]] || ln -s "$entry" "$plugins/platforms/"
    done
    install -m 755 "$program" "$WORK/nowayland/schakelingen"
    printf '[Paths]\nPlugins=%s\n' "$plugins" >"$WORK/nowayland/qt.conf"
    install -m 644 "$XAUTHORITY" "$WORK/Xauthority"
    export XAUTHORITY="$WORK/Xauthority"
    xsession_at_stop "rm -rf '$WORK'"
}

# A user id with no account and no process, so that a process limit counts only ours.
OTHER_UID=""
find_other_uid() {
    local uid
    for ((uid = 61000 + $$ % 3000; uid < 65000; uid++)); do
        getent passwd "$uid" >/dev/null && continue
        grep -qsE "^Uid:[[:space:]]+${uid}[[:space:]]" /proc/[0-9]*/status && continue
        OTHER_UID="$uid"
        return
    done
}

as_user() { # USER: the command prefix that runs as USER
    if [ "$1" = other ] && [ -n "$OTHER_UID" ]; then
        echo "setpriv --reuid=$OTHER_UID --regid=$OTHER_UID --clear-groups"
    fi
}

runtime_dir() { # USER
    local dir="$WORK/runtime-$1"
    if [ ! -d "$dir" ]; then
        mkdir -m 700 "$dir"
        if [ "$1" = other ] && [ -n "$OTHER_UID" ]; then chown "$OTHER_UID:$OTHER_UID" "$dir"; fi
    fi
    echo "$dir"
}

split() { [ "$1" = - ] || tr ',' '\n' <<<"$1"; }

ROW_PID="" ROW_DIR=""

# A desktop starts the program with the standard streams only; the descriptor rows count
# on that, whatever the test runner leaves open.
close_inherited_descriptors() {
    local fd
    for fd in /proc/"$BASHPID"/fd/*; do
        fd="${fd##*/}"
        [ "$fd" -gt 2 ] && eval "exec $fd>&-"
    done
    return 0
}

launch_row() { # USER BINARY LIMITS ENV ARGS
    local user="$1" binary="$WORK/schakelingen" limits envs args prefix
    [ "$2" = nowayland ] && binary="$WORK/nowayland/schakelingen"
    mapfile -t limits < <(split "$3")
    mapfile -t envs < <(split "${4//@DEAD@/$DEAD}"; sanitizer_env "$3")
    mapfile -t args < <(split "$5")
    read -r -a prefix <<<"$(as_user "$user")"
    ROW_DIR="$(mktemp -d "$WORK/row.XXXXXX")"
    chmod 777 "$ROW_DIR"
    (
        cd "$ROW_DIR" || exit 99
        ulimit -c 0
        close_inherited_descriptors
        exec env "${envs[@]}" XDG_RUNTIME_DIR="$(runtime_dir "$user")" \
            "${prefix[@]}" prlimit "${limits[@]}" -- "$binary" "${args[@]}"
    ) </dev/null >"$ROW_DIR/out" 2>"$ROW_DIR/err" &
    ROW_PID=$!
    xsession_at_stop "xsession_end_process $ROW_PID"
}

# Waits for the row's process to end; sets ROW_STATUS to its wait status as the shell
# gives it (128 + N: ended by signal N). Not in a subshell: only this shell can wait.
# Polls in steps of 50 ms: a bound in whole seconds of $SECONDS could end at once.
ROW_STATUS=""
row_exit() { # SECONDS
    local steps=$(($1 * 20))
    while xsession_alive "$ROW_PID" && [ "$steps" -gt 0 ]; do
        sleep 0.05
        steps=$((steps - 1))
    done
    if xsession_alive "$ROW_PID"; then
        ROW_STATUS="still running"
        return
    fi
    wait "$ROW_PID"
    ROW_STATUS=$?
}

row_window() {
    local deadline=$((SECONDS + START_WAIT)) window
    while xsession_alive "$ROW_PID" && [ "$SECONDS" -lt "$deadline" ]; do
        window="$(xdotool search --onlyvisible --pid "$ROW_PID" 2>/dev/null | head -n 1)"
        if [ -n "$window" ] && window_is_framed "$window"; then
            echo "$window"
            return 0
        fi
        sleep 0.05
    done
    return 1
}

window_size_is() { [ "$(window_size "$1")" = "$2" ]; } # WINDOW "WIDTH HEIGHT"

# The size once it has stayed the same for half a second.
settled_size() { # WINDOW
    local size previous="" same=0
    while [ "$same" -lt 3 ]; do
        size="$(window_size "$1")"
        if [ "$size" = "$previous" ]; then same=$((same + 1)); else same=0; fi
        previous="$size"
        sleep 0.25
    done
    echo "$size"
}

stderr_lines() { grep -c . "$ROW_DIR/err"; }

check_status_line() { # NAME STATUS EXPECTED
    if [ "$2" = "$3" ]; then
        pass "$1: exit code $3"
    elif [[ "$2" =~ ^[0-9]+$ ]] && [ "$2" -gt 128 ]; then
        fail "$1: ended by signal $(($2 - 128)) (a core where allowed), expected exit code $3" "$(cat "$ROW_DIR/err")"
    else
        fail "$1: exit status $2, expected $3" "$(cat "$ROW_DIR/err")"
    fi
}

check_message() { # NAME REGEX MAX-LINES
    local lines
    lines="$(stderr_lines)"
    if ! grep -Eq -- "$2" "$ROW_DIR/err"; then
        fail "$1: stderr says /$2/" "$(cat "$ROW_DIR/err")"
    elif [ "$lines" -gt "$3" ]; then
        fail "$1: at most $3 line(s) on stderr, not $lines" "$(cat "$ROW_DIR/err")"
    else
        pass "$1: stderr says /$2/ in $lines line(s)"
    fi
}

run_failing_row() { # NAME REGEX
    row_exit "$START_WAIT"
    check_status_line "$1" "$ROW_STATUS" 1
    # The X library prints the server's refusal itself, before the program's line.
    check_message "$1" "$2" 2
}

run_running_row() { # NAME REGEX-OR-DASH
    local window
    if ! window="$(row_window)"; then
        fail "$1: the window appears" "$(cat "$ROW_DIR/err")"
        xsession_end_process "$ROW_PID"
        return
    fi
    # Once framed, the window fits its client area to the frame: the size settles then.
    if [ -z "$BASELINE_SIZE" ]; then
        BASELINE_SIZE="$(settled_size "$window")"
        pass "$1: the window appears ($BASELINE_SIZE)"
    elif xsession_poll 5 window_size_is "$window" "$BASELINE_SIZE"; then
        pass "$1: the window appears at factor 1 ($BASELINE_SIZE)"
    else
        fail "$1: the window is $(window_size "$window"), at factor 1 it is $BASELINE_SIZE"
    fi
    kill -TERM "$ROW_PID"
    row_exit "$END_WAIT"
    check_status_line "$1: SIGTERM ends it" "$ROW_STATUS" 0
    if [ "$2" = - ]; then
        local unexpected
        unexpected="$(grep -E 'Application Error|Warning|QThread' "$ROW_DIR/err")"
        if [ -z "$unexpected" ]; then pass "$1: no error or warning on stderr"; else fail "$1: no error or warning on stderr" "$unexpected"; fi
    else
        check_message "$1" "$2" 1
    fi
}

run_row() { # ROW
    local name user binary limits envs args outcome message reason
    read -r name user binary limits envs args outcome message <<<"$1"
    reason="$(skip_reason "$name")"
    if [ -n "$reason" ]; then
        echo "skip $name: $reason"
        return
    fi
    message="${message//@DEAD@/$DEAD}"
    message="${message//@OURS@/$XSESSION_DISPLAY}"
    launch_row "$user" "$binary" "$limits" "$envs" "$args"
    if [ "$outcome" = runs ]; then
        run_running_row "$name" "$message"
    else
        run_failing_row "$name" "$message"
    fi
    rm -rf "$ROW_DIR"
}

main() {
    xsession_start || { echo "FAIL could not start the X session"; exit 1; }
    prepare_work
    DEAD="$(xsession_dead_display)"
    [ "$(id -u)" = 0 ] && find_other_uid
    local row
    for row in "${ROWS[@]}"; do
        run_row "$row"
    done
    xsession_stop
    check_summary
}

main
