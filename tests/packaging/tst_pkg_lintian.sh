#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# lintian on the Debian package: no error, and every warning it still gives explained
# in the README. Usage: tst_pkg_lintian.sh DEB-DIR README
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source-path=SCRIPTDIR
source "$here/checks.sh"
deb="$(only_file "${1:?usage: $0 DEB-DIR README}"/*.deb)" || exit 1
readme="${2:?usage: $0 DEB-DIR README}"

report="$(lintian --tag-display-limit 0 "$deb" 2>&1)"
status=$?
echo "$report"
verdict "lintian reports no error" test "$(grep -c '^E: ' <<<"$report")" -eq 0
verdict "lintian exits with 0 (status $status)" test "$status" -eq 0
while read -r tag; do
    [ -n "$tag" ] && verdict "warning $tag is explained in the README" grep -qF "$tag" "$readme"
done < <(sed -n 's/^W: [^ ]* \([a-z0-9-]*\).*/\1/p' <<<"$report" | sort -u)
check_summary
