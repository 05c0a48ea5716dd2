#!/usr/bin/env bash
# Installs what is missing, builds, and shows the program's main job on a sample track.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
track="${1:-tests/data/sample.plt}"
exec build/tessaro --stats "$track"
