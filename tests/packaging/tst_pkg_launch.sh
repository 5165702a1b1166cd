#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program installed into a staged tree, started as the desktop's menu starts it:
# by the Exec line of its desktop entry, found on PATH, in a private X server with a
# window manager. Its window must carry the class the entry promises and an icon, the
# entry's icon must be in the theme, and SIGTERM must end it with exit code 0.
# Usage: tst_pkg_launch.sh STAGE-DIR
set -uo pipefail
stage="$(realpath "${1:?usage: $0 STAGE-DIR}")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source-path=SCRIPTDIR
# shellcheck source=../../scripts/xsession.sh
source "$here/../../scripts/xsession.sh"
# shellcheck source=../../scripts/program_driver.sh
source "$here/../../scripts/program_driver.sh"
# shellcheck source-path=SCRIPTDIR
source "$here/checks.sh"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR

desktop="$(only_file "$stage"/usr/share/applications/*.desktop)" || exit 1
command="$(desktop_key "$desktop" Exec)"
icon="$(desktop_key "$desktop" Icon)"
wm_class="$(desktop_key "$desktop" StartupWMClass)"

# A plain command: no arguments, no field codes, no path.
verdict "Exec is one bare command ($command)" grep -Eq '^[A-Za-z0-9_.-]+$' <<<"$command"
for size in 16 32 48 64 128 256; do
    verdict "icon $icon in the hicolor theme at ${size}x$size" \
        test -f "$stage/usr/share/icons/hicolor/${size}x$size/apps/$icon.png"
done

window_class() { xprop -id "$PROGRAM_WINDOW" WM_CLASS | sed -n 's/^[^=]*= "[^"]*", "\(.*\)"$/\1/p'; }
window_icon_sizes() { xprop -id "$PROGRAM_WINDOW" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' '; }

if ! xsession_start; then
    verdict "private X server and window manager start" false
    check_summary
    exit 1
fi
export PATH="$stage/usr/bin:$PATH"
if program_start "$command"; then
    verdict "window of '$command' shows, framed and active" true
    verdict "the staged program runs" same "$(readlink "/proc/$PROGRAM_PID/exe")" "$stage/usr/bin/$command"
    verdict "WM_CLASS class is StartupWMClass" same "$(window_class)" "$wm_class"
    verdict "window has an icon ($(window_icon_sizes))" test -n "$(window_icon_sizes)"
    kill -TERM "$PROGRAM_PID"
    program_wait_exit 10
    verdict "SIGTERM ends it with exit code 0" same "$PROGRAM_EXIT" 0
else
    verdict "window of '$command' shows, framed and active" false
    echo "stderr: $(cat "$PROGRAM_ERR")"
fi
xsession_stop
check_summary
