#!/usr/bin/env bash
# Installs the Debian packages the project needs.
#   tools/install-deps.sh --run   only what building and running the two programs needs
#   tools/install-deps.sh         that plus the tests, the benchmarks and the package checks
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

# Building and running tessaro and tessaro-cli.
run_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
  qt6-wayland
  # tessaro-clip, which holds derive --clip's password on the X11 or Wayland clipboard.
  libx11-dev libwayland-dev libwayland-bin libx11-6 libwayland-client0
)
# Tests, benchmarks, formatting and the package.
test_packages=(
  ccache git python3
  libgtest-dev libgmock-dev googletest libbenchmark-dev libssl-dev
  python3-cryptography-vectors
  clang-14 libclang-rt-14-dev
  xvfb xdotool xclip x11-utils imagemagick fonts-dejavu-core
  # A headless Wayland compositor with a seat, keys, clipboard and screenshots.
  sway wtype wl-clipboard grim
  clang-format-14
  dpkg-dev file lintian debootstrap
  mandoc desktop-file-utils appstream
  zsh fish
  procps
)

packages=("${run_packages[@]}")
if [ "${1:-}" != "--run" ]; then packages+=("${test_packages[@]}"); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
