#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program at five screen densities for real: Xvfb and openbox with Xft.dpi set
# through xrdb to 96, 120, 144, 168 and 192 (factors 1 to 2). At each the frame must take
# its stored place and size in device pixels, and the content, maximised so that all of
# it shows, must pass density_check: every outline closed, every indicator on its wire,
# every wire unbroken and one width. Usage: tst_xdensity.sh PROGRAM DENSITY_CHECK
set -uo pipefail

program="$(realpath "${1:?usage: $0 PROGRAM DENSITY_CHECK}")"
density_check="$(realpath "${2:?usage: $0 PROGRAM DENSITY_CHECK}")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=real_window.sh
source "$here/real_window.sh"

# The density comes from the X resources alone, as on a desktop set to that scaling.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
unset QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR_ROUNDING_POLICY
WAIT=10

frame_geometry() { # prints "X,Y WIDTHxHEIGHT" of the program window's frame
    local frame x y w h
    frame="$(frame_window "$PROGRAM_WINDOW")"
    read -r x y < <(window_origin "$frame")
    read -r w h < <(window_size "$frame")
    echo "$x,$y ${w}x$h"
}

# The content checked on a fresh screenshot; a repaint may still be on its way.
content_passes() { # FACTOR
    capture_client "$SHOT" && "$density_check" "$SHOT" "$1" >"$XSESSION_DIR/check.out"
}

check_density() { # DPI FACTOR
    local dpi="$1" factor="$2"
    echo "Xft.dpi: $dpi" | xrdb -merge
    if ! program_start "$program"; then
        fail "at $dpi dpi: window shows" "stderr: $(tr '\n' ' ' <"$PROGRAM_ERR")"
        return
    fi
    verdict_equal "at $dpi dpi (factor $factor): frame at 521,288, 999x675 device pixels" \
        "$(frame_geometry)" "521,288 999x675"
    wmctrl -i -r "$PROGRAM_WINDOW" -b add,maximized_vert,maximized_horz
    if ! xsession_poll "$WAIT" window_is_maximised 1800 1100; then
        fail "at $dpi dpi: window maximised"
    elif xsession_poll "$WAIT" content_passes "$factor"; then
        pass "at $dpi dpi: maximised, all the content shows; outlines closed, indicators on their wires, $(tail -n 1 "$XSESSION_DIR/check.out")"
    else
        fail "at $dpi dpi: maximised content" "$(tr '\n' ';' <"$XSESSION_DIR/check.out")"
    fi
    kill -TERM "$PROGRAM_PID"
    expect_exit_0 "at $dpi dpi: SIGTERM ends the program with exit code 0"
}

main() {
    real_window_session
    check_density 96 1
    check_density 120 1.25
    check_density 144 1.5
    check_density 168 1.75
    check_density 192 2
    xsession_stop
    check_summary
}

main
