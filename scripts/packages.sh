# SPDX-License-Identifier: GPL-3.0-or-later
# Debian packages the project needs, and the one function that makes sure they are
# there. Sourced by the run, test, benchmark and package commands, which read the lists.
# shellcheck shell=bash disable=SC2034

# qt6-base-private-dev: the accessibility tests turn Qt's accessibility on without a reader,
# and the form places its platform window in device pixels. libxcb1-dev: the form's X11 part.
BUILD_PACKAGES=(cmake make g++ qt6-base-dev qt6-base-private-dev fonts-dejavu-extra libfontconfig-dev libxcb1-dev)
# python3-pyatspi, at-spi2-core, dbus-daemon: the program read through AT-SPI as a screen reader reads it.
# x11-xserver-utils (xrdb): the density tests set Xft.dpi; weston, qt6-wayland: the Wayland test.
# xautomation (xte): the soak moves the pointer as a mouse does, through XTEST, not by warping it.
TEST_PACKAGES=(xvfb xauth openbox xdotool xautomation imagemagick x11-utils x11-xserver-utils wmctrl valgrind weston qt6-wayland
               python3-pyatspi at-spi2-core dbus-daemon)
# What the program needs to show its window: X11 is in Qt itself, Wayland is a plugin.
RUN_PACKAGES=(qt6-wayland)
# The benchmarks talk to the X server themselves.
BENCH_PACKAGES=(libxcb1-dev libxcb-damage0-dev)
# The test command's checks of the sources: formatting and the shell scripts.
LINT_PACKAGES=(clang-format shellcheck)
# The Debian package: CPack's dependency list, lintian and the desktop files' validators.
PACKAGE_PACKAGES=(dpkg-dev file lintian man-db desktop-file-utils appstream)

# Installs what is missing: as root through apt-get, otherwise it prints the one
# command that would do it and stops.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
    else
        echo "These Debian packages are needed first:" >&2
        echo "    sudo apt-get update && sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
}

# Parallel build jobs: all cores, as the machine allows.
build_jobs() { nproc 2>/dev/null || echo 2; }
