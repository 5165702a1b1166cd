#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# make_stage.sh BUILD-DIR STAGE-DIR: installs the build, stripped, with prefix /usr
# into STAGE-DIR as a package would put it on a system, after emptying STAGE-DIR.
set -euo pipefail
build="${1:?usage: $0 BUILD-DIR STAGE-DIR}" stage="${2:?usage: $0 BUILD-DIR STAGE-DIR}"
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr --strip
