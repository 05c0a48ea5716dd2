#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and the address and undefined-behaviour
# sanitizers, and runs each for a while, seeded with the test fixtures.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     e.g. scripts/fuzz.sh 600 XmlFuzz GpxFuzz
# Corpora and crash files go to /tmp/tessaro-fuzz/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true

for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
    { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$p"; }
done
scripts/install-deps.sh

[ -f build-fuzz/CMakeCache.txt ] ||
  cmake -S . -B build-fuzz -DTESSARO_FUZZ=ON -DTESSARO_BENCH=OFF -DTESSARO_WERROR=OFF \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz -j"$(nproc)"

targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=($(cd fuzz && ls *Fuzz.cpp | sed 's/\.cpp$//'))

declare -A extensions=([XmlFuzz]="gpx kml tcx" [XmlStreamFuzz]="gpx kml tcx" [GpxFuzz]=gpx [KmlFuzz]=kml [TcxFuzz]=tcx
                       [TrkFuzz]=trk [PltFuzz]=plt [FitFuzz]=fit [WptFuzz]=wpt
                       [CacheFuzz]=cache [ExifFuzz]="jpg tiff")
for target in "${targets[@]}"; do
  corpus=/tmp/tessaro-fuzz/$target
  mkdir -p "$corpus/crashes"
  for ext in ${extensions[$target]:-}; do
    find tests/data -name "*.$ext" -exec cp {} "$corpus/" \; 2>/dev/null || true
  done
  echo "== $target for ${seconds}s"
  build-fuzz/fuzz/"$target" "$corpus" -max_total_time="$seconds" -max_len=65536 \
    -artifact_prefix="$corpus/crashes/" -print_final_stats=1 2>&1 | tail -n 25
done
