#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing,
# so a second run costs nothing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  proj-bin
  libpng-dev zlib1g-dev
  libcurl4-openssl-dev
  qt6-base-dev libgl-dev
  libqt6opengl6-dev libglu1-mesa-dev libgl1-mesa-dri
  libxcb1-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-liberation
  gpsbabel
  libimage-exiftool-perl
  locales
  xvfb x11-utils imagemagick
  chromium
)

# A comma-decimal locale, so the tests can check that files keep the C locale's numbers;
# they fail without it, so the set-up fails too when it cannot be made.
has_comma_locale() {
  locale -a 2>/dev/null | grep -qi '^es_ES\.utf-\?8$'
}
ensure_comma_locale() {
  has_comma_locale && return 0
  # localedef -c may exit non-zero over mere warnings: whether the locale exists decides.
  "${as_root[@]}" localedef -i es_ES -c -f UTF-8 es_ES.UTF-8 || true
  if ! has_comma_locale; then
    echo "error: could not build the locale es_ES.UTF-8, which the tests need" >&2
    exit 1
  fi
}

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
ensure_comma_locale
