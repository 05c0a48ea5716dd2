#!/usr/bin/env bash
# Installs what is missing, builds, and shows the program at work on a track. With a display
# (DISPLAY or WAYLAND_DISPLAY set) it opens the main window on the track; without one it
# prints the track's statistics and draws its elevation profile into build/profile.png.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
track="${1:-tests/data/sample.gpx}"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/tessaro "$track"
fi
build/tessaro --stats "$track"
build/tessaro -C "$track" build/profile.png
echo "profile: build/profile.png"
