#!/usr/bin/env bash
# Installs what is missing, builds, runs every test, then starts the desktop program under
# a virtual display and checks that its window shows (scripts/smoke-gui.sh).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
(cd build && ctest --output-on-failure -j"$(nproc)")
scripts/smoke-gui.sh
