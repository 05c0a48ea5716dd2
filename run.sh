#!/usr/bin/env bash
# Installs what is missing, builds, and does the program's main job on a track: prints its
# statistics and draws its elevation profile into build/profile.png.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
track="${1:-tests/data/sample.plt}"
build/tessaro --stats "$track"
build/tessaro -C "$track" build/profile.png
echo "profile: build/profile.png"
