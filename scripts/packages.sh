# Debian packages the project needs, and the one function that makes sure they are
# there. Sourced by the run, test and package commands.

BUILD_PACKAGES=(cmake make g++ qt6-base-dev fonts-dejavu-extra libfontconfig-dev libxcb1-dev libxcb-damage0-dev)
TEST_PACKAGES=(xvfb xauth openbox xdotool imagemagick x11-utils wmctrl valgrind)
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
