#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# make_deb.sh CPACK-CONFIG OUT-DIR: builds the Debian package into OUT-DIR, leaving it
# the only .deb there.
set -euo pipefail
config="${1:?usage: $0 CPACK-CONFIG OUT-DIR}" out="${2:?usage: $0 CPACK-CONFIG OUT-DIR}"
rm -rf "$out"
cpack --config "$config" -G DEB -B "$out"
