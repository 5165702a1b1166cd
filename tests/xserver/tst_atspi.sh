#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program as a screen reader reads it, through AT-SPI: a private X session, a
# private session bus on which the accessibility bus and its registry start on demand,
# and Qt's bridge to it turned on. Needs no display, no session and no settings of the
# caller's, and leaves none behind. Usage: tst_atspi.sh PATH-TO-schakelingen
set -uo pipefail

program="$(realpath "${1:?usage: $0 PATH-TO-schakelingen}")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=real_window.sh
source "$here/real_window.sh"

unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS NO_AT_BRIDGE

xsession_start || exit 1
private="$XSESSION_DIR/reader"
mkdir -m 0700 "$private" "$private/runtime" "$private/config"
# Settings live in memory only, so no run leaves any for the next one.
export XDG_RUNTIME_DIR="$private/runtime" XDG_CONFIG_HOME="$private/config" GSETTINGS_BACKEND=memory
# The bridge follows the desktop's accessibility setting only when it starts; this turns it on.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Debian's Python, which has the AT-SPI bindings.
dbus-run-session -- /usr/bin/python3 "$here/atspi_reader.py" "$program" &
reader=$!
xsession_at_stop "xsession_end_process $reader"
wait "$reader"
