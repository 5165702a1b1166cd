# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# What the package tests share: the check reporting (verdict NAME COMMAND..., same,
# silent, check_summary) and two readers of the package's files.
# shellcheck source=../../scripts/check_report.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/check_report.sh"

# The value of KEY in a desktop entry (one group, as ours has).
desktop_key() { sed -n "s/^$2=//p" "$1" | head -n 1; }

# The only file matching the pattern, or a failure.
only_file() {
    local files=("$@")
    if [ ${#files[@]} -ne 1 ] || [ ! -f "${files[0]}" ]; then
        echo "not exactly one file: ${files[*]}" >&2
        return 1
    fi
    echo "${files[0]}"
}
