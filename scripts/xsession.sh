# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# A private X session for tests and screenshots: Xvfb plus the openbox window manager,
# needing no display of the caller. Source this file, then
#
#     xsession_start             # picks a free display, exports DISPLAY and XAUTHORITY
#     xsession_at_stop CMD...    # optional: runs CMD before the server goes down
#     xsession_stop              # also runs by itself on exit, error, Ctrl+C or SIGTERM
#
# The server and the window manager never outlive the script: a trap stops them on every
# way out the shell can see, and a watchdog stops them if the script is killed outright.
# Bash runs a trap only once the current foreground command has ended, so wait in short
# polls (or `sleep N & wait $!`), not in one long command.
#
# XSESSION_XVFB_ARGS adds server options, e.g. "-r" to turn key auto-repeat off.

XSESSION_SIZE="${XSESSION_SIZE:-1920x1200x24}"
XSESSION_FIRST_DISPLAY="${XSESSION_FIRST_DISPLAY:-90}"
XSESSION_LAST_DISPLAY="${XSESSION_LAST_DISPLAY:-199}"
XSESSION_TIMEOUT="${XSESSION_TIMEOUT:-10}"
XSESSION_XVFB_ARGS="${XSESSION_XVFB_ARGS:-}"

XSESSION_DIR=""
XSESSION_DISPLAY=""
XSESSION_XVFB_PID=""
XSESSION_WM_PID=""
XSESSION_WATCHDOG_PID=""
XSESSION_STOP_COMMANDS=()
XSESSION_CALLER_ENV=() # the caller's DISPLAY and XAUTHORITY, given back on stop

xsession_log() { echo "xsession: $*" >&2; }

# Polls COMMAND every 50 ms until it succeeds; fails after SECONDS.
xsession_poll() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.05
    done
}

# Polls COMMAND, quietly, until it succeeds or the session timeout passes.
xsession_wait_for() { xsession_poll "$XSESSION_TIMEOUT" "$@" >/dev/null 2>&1; }

# Reads the fields of /proc/PID/stat after the command name into XSESSION_STAT, the
# state (field 3) first.
XSESSION_STAT=()
xsession_read_stat() {
    local stat
    XSESSION_STAT=()
    [ -n "$1" ] && { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
    read -r -a XSESSION_STAT <<<"${stat##*) }"
}

# Whether PID is a process this script started and it still runs. Bash reaps a child as
# soon as it ends, and the kernel soon gives its pid to another process (on a busy machine
# the pids go round in a minute or two): a pid whose parent is not this shell names some
# other program's process, which must never be taken for ours, let alone be killed. One
# that has ended but is not yet reaped (a zombie) still answers kill -0, so read its state.
xsession_alive() {
    xsession_read_stat "$1" || return 1
    [ "${XSESSION_STAT[0]}" != Z ] && { [ "${XSESSION_STAT[1]}" = "$$" ] || [ "${XSESSION_STAT[1]}" = "$BASHPID" ]; }
}

# When process PID started, in clock ticks since boot (field 22 of its stat): with the
# pid, it names one process for good.
xsession_start_time() { xsession_read_stat "$1" && echo "${XSESSION_STAT[19]}"; }

# The lock file Xvfb writes holds its pid; ours being there means the display is ours and
# not a neighbour's that started on the same number a moment earlier.
xsession_lock_is_ours() {
    local lock="/tmp/.X$1-lock"
    [ -r "$lock" ] && [ "$(tr -d ' \n' <"$lock")" = "$XSESSION_XVFB_PID" ]
}

xsession_display_answers() {
    xsession_alive "$XSESSION_XVFB_PID" && xsession_lock_is_ours "$1" && xdpyinfo -display ":$1" >/dev/null 2>&1
}

xsession_write_openbox_config() {
    cat >"$XSESSION_DIR/rc.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><name>Clearlooks</name><titleLayout>NLIMC</titleLayout></theme>
  <desktops><number>1</number></desktops>
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy><center>yes</center></placement>
  <margins><top>0</top><bottom>0</bottom><left>0</left><right>0</right></margins>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
  <mouse>
    <context name="Client"><mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind></context>
    <context name="Titlebar"><mousebind button="Left" action="Drag"><action name="Move"/></mousebind></context>
  </mouse>
</openbox_config>
EOF
}

# Starts Xvfb on display N; fails if it does not come up as ours (number taken meanwhile).
xsession_try_display() {
    local n="$1"
    : >>"$XSESSION_DIR/Xauthority"
    xauth -q -f "$XSESSION_DIR/Xauthority" add ":$n" . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
    # An X server resets when its last client leaves, and drops a client that connects
    # while it does: without -noreset the window manager, coming right after the probe
    # below, finds no display on a busy machine.
    # shellcheck disable=SC2086 # the extra options are meant to split into words
    Xvfb ":$n" -screen 0 "$XSESSION_SIZE" -nolisten tcp -noreset -auth "$XSESSION_DIR/Xauthority" $XSESSION_XVFB_ARGS \
        </dev/null >"$XSESSION_DIR/xvfb.log" 2>&1 &
    XSESSION_XVFB_PID=$!
    export XAUTHORITY="$XSESSION_DIR/Xauthority"
    local deadline=$((SECONDS + XSESSION_TIMEOUT))
    until xsession_display_answers "$n"; do
        if ! xsession_alive "$XSESSION_XVFB_PID" || [ "$SECONDS" -ge "$deadline" ]; then
            xsession_end_process "$XSESSION_XVFB_PID"
            XSESSION_XVFB_PID=""
            return 1
        fi
        sleep 0.05
    done
    XSESSION_DISPLAY=":$n"
}

# Whether a server holds display N, or one that ended left its lock or socket behind.
xsession_display_taken() { [ -e "/tmp/.X$1-lock" ] || [ -e "/tmp/.X11-unix/X$1" ]; }

xsession_start_server() {
    local n
    for ((n = XSESSION_FIRST_DISPLAY; n <= XSESSION_LAST_DISPLAY; n++)); do
        xsession_display_taken "$n" && continue
        xsession_try_display "$n" && return 0
    done
    xsession_log "no free display between :$XSESSION_FIRST_DISPLAY and :$XSESSION_LAST_DISPLAY"
    return 1
}

xsession_wm_manages() {
    xsession_alive "$XSESSION_WM_PID" && [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *"window id"* ]]
}

xsession_start_wm() {
    xsession_write_openbox_config
    openbox --sm-disable --config-file "$XSESSION_DIR/rc.xml" </dev/null >"$XSESSION_DIR/openbox.log" 2>&1 &
    XSESSION_WM_PID=$!
    if ! xsession_wait_for xsession_wm_manages; then
        xsession_log "openbox did not start; its log:"
        cat "$XSESSION_DIR/openbox.log" >&2
        return 1
    fi
}

# Stops the session if the script that started it disappears without running its traps.
# By then the server and the window manager are orphans; each is signalled only while its
# pid still names the process started for the session.
xsession_start_watchdog() {
    local owner="$BASHPID" xvfb="$XSESSION_XVFB_PID" wm="$XSESSION_WM_PID" n="${XSESSION_DISPLAY#:}" dir="$XSESSION_DIR"
    local started=("$(xsession_start_time "$XSESSION_XVFB_PID")" "$(xsession_start_time "$XSESSION_WM_PID")")
    (
        trap - EXIT TERM HUP
        trap '' INT
        still_ours() { [ -n "$2" ] && [ "$(xsession_start_time "$1")" = "$2" ]; }
        signal_session() {
            if still_ours "$wm" "${started[1]}"; then kill "$1" "$wm"; fi
            if still_ours "$xvfb" "${started[0]}"; then kill "$1" "$xvfb"; fi
        }
        while kill -0 "$owner" 2>/dev/null; do sleep 1; done
        signal_session -TERM
        sleep 1
        signal_session -KILL
        XSESSION_XVFB_PID="$xvfb" xsession_remove_stale_lock "$n"
        rm -rf "$dir"
    ) </dev/null >/dev/null 2>&1 &
    XSESSION_WATCHDOG_PID=$!
}

xsession_install_traps() {
    trap 'xsession_stop' EXIT
    trap 'xsession_stop; trap - INT; kill -INT $$' INT
    trap 'xsession_stop; exit 143' TERM
    trap 'xsession_stop; exit 129' HUP
}

xsession_start() {
    if [ -n "$XSESSION_XVFB_PID" ]; then
        xsession_log "already running on $XSESSION_DISPLAY"
        return 1
    fi
    XSESSION_DIR="$(mktemp -d "${TMPDIR:-/tmp}/xsession.XXXXXX")"
    XSESSION_CALLER_ENV=("DISPLAY=${DISPLAY-}" "XAUTHORITY=${XAUTHORITY-}")
    [ -n "${DISPLAY+set}" ] || XSESSION_CALLER_ENV[0]=""
    [ -n "${XAUTHORITY+set}" ] || XSESSION_CALLER_ENV[1]=""
    xsession_install_traps
    xsession_start_server || { xsession_stop; return 1; }
    export DISPLAY="$XSESSION_DISPLAY"
    xsession_start_wm || { xsession_stop; return 1; }
    xsession_start_watchdog
}

xsession_at_stop() { XSESSION_STOP_COMMANDS+=("$*"); }

# Prints a display that no server answers, for a program that must find none: past the
# numbers the sessions take, so that none comes up there meanwhile.
xsession_dead_display() {
    local n
    for ((n = XSESSION_LAST_DISPLAY + 1; n <= XSESSION_LAST_DISPLAY + 100; n++)); do
        xsession_display_taken "$n" || {
            echo ":$n"
            return
        }
    done
}

# Sends SIGTERM, then SIGKILL to what is still there after a short grace period.
xsession_end_process() {
    local pid="$1" i
    xsession_alive "$pid" || return 0
    kill "$pid" 2>/dev/null || true
    for ((i = 0; i < 40; i++)); do
        xsession_alive "$pid" || break
        sleep 0.05
    done
    if xsession_alive "$pid"; then kill -9 "$pid" 2>/dev/null || true; fi
    wait "$pid" 2>/dev/null || true
}

# A server that had to be killed outright leaves its lock and socket behind.
xsession_remove_stale_lock() {
    local n="$1"
    if [ -n "$n" ] && xsession_lock_is_ours "$n"; then
        rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"
    fi
}

xsession_restore_caller_env() {
    [ ${#XSESSION_CALLER_ENV[@]} -eq 2 ] || return 0
    unset DISPLAY XAUTHORITY
    if [ -n "${XSESSION_CALLER_ENV[0]}" ]; then export "${XSESSION_CALLER_ENV[0]}"; fi
    if [ -n "${XSESSION_CALLER_ENV[1]}" ]; then export "${XSESSION_CALLER_ENV[1]}"; fi
    XSESSION_CALLER_ENV=()
}

xsession_stop() {
    local command n="${XSESSION_DISPLAY#:}"
    for command in "${XSESSION_STOP_COMMANDS[@]}"; do
        eval "$command" || true
    done
    XSESSION_STOP_COMMANDS=()
    xsession_end_process "$XSESSION_WATCHDOG_PID"
    xsession_end_process "$XSESSION_WM_PID"
    xsession_end_process "$XSESSION_XVFB_PID"
    xsession_remove_stale_lock "$n"
    if [ -n "$XSESSION_DIR" ]; then rm -rf "$XSESSION_DIR"; fi
    XSESSION_DIR="" XSESSION_DISPLAY="" XSESSION_XVFB_PID="" XSESSION_WM_PID="" XSESSION_WATCHDOG_PID=""
    xsession_restore_caller_env
    trap - EXIT INT TERM HUP
    return 0
}
