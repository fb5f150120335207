#!/usr/bin/env bash
# Installs every Debian package the build, the program, the tests and the benchmarks need.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
packages=(
  build-essential cmake ninja-build ccache pkg-config git python3
  libgtest-dev libgmock-dev googletest libbenchmark-dev libssl-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
  python3-cryptography-vectors
  clang-14 libclang-rt-14-dev
  qt6-wayland
  xvfb xdotool xclip x11-utils imagemagick fonts-dejavu-core
  # Only for the tests: a headless Wayland compositor with a seat, keys, clipboard and screenshots.
  sway wtype wl-clipboard grim
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
