#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry, the AppStream metainfo and the manual page as installed into a
# staged tree, checked by the tools a desktop and a distribution check them with.
# Usage: tst_pkg_desktopfiles.sh STAGE-DIR
set -uo pipefail
stage="${1:?usage: $0 STAGE-DIR}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source-path=SCRIPTDIR
source "$here/checks.sh"

share="$stage/usr/share"
desktop="$(only_file "$share"/applications/*.desktop)" || exit 1
metainfo="$(only_file "$share"/metainfo/*.metainfo.xml)" || exit 1
manpage="$share/man/man1/schakelingen.1.gz"
id="$(basename "$desktop" .desktop)"

verdict "desktop-file-validate: nothing to report on $(basename "$desktop")" silent desktop-file-validate "$desktop"
for key in Name 'Name\[nl\]' Comment 'Comment\[nl\]' Icon Exec StartupWMClass Categories; do
    verdict "desktop entry has ${key//\\/}" test -n "$(desktop_key "$desktop" "$key")"
done
verdict "desktop entry is in the Education menu" grep -q '^Categories=.*Education;' "$desktop"

appstream_clean() { # validation passes with no issue reported, not even a pedantic one
    local output
    output="$(appstreamcli validate --no-net --pedantic "$1" 2>&1)" || { echo "$output"; return 1; }
    ! grep -E '^[EWIP]: ' <<<"$output"
}
verdict "appstreamcli validate --no-net --pedantic: nothing to report" appstream_clean "$metainfo"

# The metainfo's facts that tie it to the other installed files.
xml_values() { # PATH-EXPRESSION: the text of each matching element, one a line
    /usr/bin/python3 -c '
import sys, xml.etree.ElementTree as T
for e in T.parse(sys.argv[1]).getroot().findall(sys.argv[2]):
    print((e.text or "").strip() + ("@" + e.get("{http://www.w3.org/XML/1998/namespace}lang") if e.get("{http://www.w3.org/XML/1998/namespace}lang") else ""))
' "$metainfo" "$1"
}
verdict "metainfo id is the desktop file's name" same "$(xml_values id)" "$id"
verdict "metainfo launches the desktop file" same "$(xml_values "launchable[@type='desktop-id']")" "$id.desktop"
binary="$(xml_values provides/binary)"
verdict "metainfo's binary $binary is installed in usr/bin" test -x "$stage/usr/bin/$binary"
verdict "metainfo has an English and a Dutch summary" same "$(xml_values summary | sed 's/.*@/@/; /@/!s/.*/en/' | sort | tr '\n' ' ')" "@nl en "
verdict "metainfo has a Dutch description" grep -q '<p xml:lang="nl">' "$metainfo"
verdict "metainfo has a screenshot with a caption" test -n "$(xml_values screenshots/screenshot/caption)"
verdict "metainfo names the licences" same "$(xml_values project_license) $(xml_values metadata_license)" "GPL-3.0-or-later CC0-1.0"
verdict "metainfo has an OARS content rating" grep -q '<content_rating type="oars-1.1"' "$metainfo"

# shellcheck disable=SC2069 # the warnings come on stderr; the page itself is not wanted
man_clean() { LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null; }
verdict "man --warnings: nothing to report on $(basename "$manpage")" silent man_clean "$manpage"
man_sections="$(zcat "$manpage" | sed -n 's/^\.SH //p' | tr -d '"' | tr '\n' ',')"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS 'EXIT STATUS' ENVIRONMENT; do
    verdict "manual page has the section $section" grep -q ",$section," <<<",$man_sections"
done
verdict "manual page names exit statuses 0 and 1" test "$(zcat "$manpage" | grep -Ec '^\.B [01]$')" -eq 2
verdict "manual page names QT_SCALE_FACTOR" grep -q '^\.B QT_SCALE_FACTOR$' <(zcat "$manpage")

check_summary
