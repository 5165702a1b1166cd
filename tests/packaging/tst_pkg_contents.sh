#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package's control fields and files: what apt and the desktop rely on.
# Usage: tst_pkg_contents.sh DEB-DIR SOURCE-DIR BUILD-DIR
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source-path=SCRIPTDIR
source "$here/checks.sh"
usage="usage: $0 DEB-DIR SOURCE-DIR BUILD-DIR"
deb="$(only_file "${1:?$usage}"/*.deb)" || exit 1
source_dir="$(realpath "${2:?$usage}")"
build_dir="$(realpath "${3:?$usage}")"

field() { dpkg-deb -f "$deb" "$1"; }

verdict "Package is schakelingen" same "$(field Package)" schakelingen
verdict "Architecture is this machine's" same "$(field Architecture)" "$(dpkg --print-architecture)"
verdict "Section is education" same "$(field Section)" education
verdict "Priority is optional" same "$(field Priority)" optional
verdict "Recommends is qt6-wayland" same "$(field Recommends)" qt6-wayland
verdict "Maintainer is a name and an address ($(field Maintainer))" grep -Eq '^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$' <<<"$(field Maintainer)"

depends="$(field Depends)"
depends_names="$(tr ',|' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')"
for library in libqt6core6 libqt6gui6 libqt6widgets6 libc6 libstdc++6; do
    verdict "Depends names $library" grep -Fqx "$library" <<<"$depends_names"
done
verdict "Depends names no -dev package ($depends)" same "$(grep -- '-dev$' <<<"$depends_names")" ""

description="$(field Description)"
verdict "Description has a synopsis" grep -Eq '^[a-z].{9,79}$' <<<"$(head -n 1 <<<"$description")"
verdict "Description has a long text of several lines" test "$(tail -n +2 <<<"$description" | grep -c '[a-z]')" -ge 4

# The version: from the project's own line, in every place that shows it.
version="$(sed -n 's/^project([^)]* VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")"
verdict "project version is three numbers ($version)" grep -Eq '^[0-9]+\.[0-9]+\.[0-9]+$' <<<"$version"
verdict "package version is the project's, revision 1" same "$(field Version)" "$version-1"

contents="$(mktemp -d)"
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
doc="$contents/usr/share/doc/schakelingen"
verdict "AppStream release is the project's version" \
    grep -q "<release version=\"$version\"" "$contents"/usr/share/metainfo/*.metainfo.xml
verdict "manual page shows the project's version" \
    grep -q "^\.TH SCHAKELINGEN 1 .* \"schakelingen $version\"" <(zcat "$contents/usr/share/man/man1/schakelingen.1.gz")
verdict "changelog.Debian.gz starts with this version" \
    grep -q "^schakelingen ($version-1) " <(zcat "$doc/changelog.Debian.gz" | head -n 1)
verdict "copyright is in Debian's machine-readable format" \
    same "$(head -n 1 "$doc/copyright")" "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
verdict "copyright names the program's licence, GPL-3+" grep -q '^License: GPL-3+$' "$doc/copyright"
verdict "copyright names the built-in font's licence" grep -q '^License: bitstream-vera$' "$doc/copyright"

# Every file at its path, and nothing else.
expected_files="$(sort <<'FILES'
./usr/bin/schakelingen
./usr/share/applications/nl.tavrik.schakelingen.desktop
./usr/share/doc/schakelingen/changelog.Debian.gz
./usr/share/doc/schakelingen/copyright
./usr/share/icons/hicolor/16x16/apps/nl.tavrik.schakelingen.png
./usr/share/icons/hicolor/32x32/apps/nl.tavrik.schakelingen.png
./usr/share/icons/hicolor/48x48/apps/nl.tavrik.schakelingen.png
./usr/share/icons/hicolor/64x64/apps/nl.tavrik.schakelingen.png
./usr/share/icons/hicolor/128x128/apps/nl.tavrik.schakelingen.png
./usr/share/icons/hicolor/256x256/apps/nl.tavrik.schakelingen.png
./usr/share/man/man1/schakelingen.1.gz
./usr/share/metainfo/nl.tavrik.schakelingen.metainfo.xml
FILES
)"
listing="$(dpkg-deb -c "$deb")"
verdict "the package holds exactly these files" \
    diff <(echo "$expected_files") <(awk '$1 !~ /^d/ {print $6}' <<<"$listing" | sort)
verdict "every entry is owned by root" same "$(awk '$2 != "root/root"' <<<"$listing")" ""
verdict "directories and the program are rwxr-xr-x, other files rw-r--r--" same "$(awk '
    ($1 ~ /^d/ || $6 == "./usr/bin/schakelingen") && $1 !~ /^.rwxr-xr-x$/ ||
    $1 !~ /^d/ && $6 != "./usr/bin/schakelingen" && $1 != "-rw-r--r--"' <<<"$listing")" ""
verdict "control archive has md5sums" grep -qx './md5sums' <(dpkg-deb --ctrl-tarfile "$deb" | tar -t)

program="$contents/usr/bin/schakelingen"
verdict "the program is stripped" grep -q ', stripped$' <(file -b "$program")
verdict "the program has no RPATH or RUNPATH" same "$(readelf -d "$program" | grep -E 'RPATH|RUNPATH')" ""
verdict "the program holds no path of the source or build folder" \
    same "$(strings -a "$program" | grep -F -e "$source_dir" -e "$build_dir")" ""

check_summary
