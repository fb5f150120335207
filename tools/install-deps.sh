#!/usr/bin/env bash
# Installs the Debian packages the project needs.
#   tools/install-deps.sh --run   only what building and running the two programs needs
#   tools/install-deps.sh         that plus the tests, the benchmarks and the package checks
set -euo pipefail
. "$(dirname "$0")/apt-sources.sh"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

# Building and running tessaro and tessaro-cli.
run_packages=(
  build-essential cmake ninja-build pkg-config
  # The message catalogue's tables are made from the translations by a Python script at build time.
  python3
  qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
  qt6-wayland
  # The window's translations: lupdate/lrelease at build time, Qt's own texts (standard buttons,
  # file pickers) in the user's language at run time.
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # tessaro-clip, which holds derive --clip's password on the X11 or Wayland clipboard.
  libx11-dev libwayland-dev libwayland-bin libx11-6 libwayland-client0
)
# Tests, benchmarks, formatting and the package.
test_packages=(
  ccache git
  libgtest-dev libgmock-dev googletest libbenchmark-dev libssl-dev
  python3-cryptography-vectors
  clang-14 libclang-rt-14-dev
  xvfb xdotool xclip x11-utils imagemagick fonts-dejavu-core
  # Chinese and Japanese glyphs, for the translated window's width checks and screenshots, and
  # the locale data its tests start it under.
  fonts-noto-cjk locales
  # A headless Wayland compositor with a seat, keys, clipboard and screenshots.
  sway wtype wl-clipboard grim
  clang-format-14
  dpkg-dev file lintian debootstrap
  mandoc desktop-file-utils appstream
  zsh fish
  procps
  # The arm64 build and its run under QEMU (tools/build-arm64.sh, tools/test-arm64.sh).
  g++-aarch64-linux-gnu
  libgtest-dev:arm64 libssl-dev:arm64 libx11-dev:arm64 libwayland-dev:arm64
  # What dpkg-shlibdeps reads for the arm64 package (tools/package.sh --arm64).
  libstdc++6:arm64
  # The Windows build, its tests under Wine and its zip and installer (tools/build-windows.sh,
  # tools/test-windows.sh, tools/package.sh --windows); GoogleTest for Windows is built from the
  # googletest sources above. fonts-wine carries the font Wine's dialogs ask for.
  g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 fonts-wine nsis zip unzip
)

packages=("${run_packages[@]}")
if [ "${1:-}" != "--run" ]; then
  packages+=("${test_packages[@]}")
  # The arm64 libraries install beside the native ones.
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $SUDO dpkg --add-architecture arm64
  fi
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The window's tests start it under a German and a Japanese desktop, which glibc accepts only once
# those locales are generated.
if [ "${1:-}" != "--run" ]; then
  for locale in de_DE ja_JP; do
    locale -a 2>/dev/null | grep -qix "$locale.utf8" || $SUDO localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
  done
fi

# The VAES path of the AES code is checked under QEMU's user-mode emulator, which emulates VAES
# correctly from version 8 on (7.2, Debian 12's own, gets VAESDEC wrong). On Debian 12 it comes
# from bookworm-backports, whose packages apt installs only when asked for by name.
qemu_major() {
  { qemu-x86_64 --version 2>/dev/null || true; } |
    sed -n 's/^qemu-x86_64 version \([0-9]*\)\..*/\1/p'
}
if [ "${1:-}" != "--run" ]; then
  major="$(qemu_major)"
  if [ "${major:-0}" -lt 8 ]; then
    . /etc/os-release
    if [ "${VERSION_CODENAME:-}" = bookworm ]; then
      if [ -z "$(apt_source_uri bookworm-backports)" ]; then
        # Backports come from the same archive as the machine's own packages.
        archive="$(apt_source_uri bookworm)"
        if [ -z "$archive" ]; then
          echo "install-deps: no APT source for bookworm to take bookworm-backports from" >&2
          exit 1
        fi
        printf '%s\n' "Types: deb" "URIs: $archive" \
          "Suites: bookworm-backports" "Components: main" \
          "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
          $SUDO tee /etc/apt/sources.list.d/bookworm-backports.sources >/dev/null
      fi
      $SUDO apt-get update -qq
      $SUDO apt-get install -y -qq --no-install-recommends -t bookworm-backports qemu-user
    else
      $SUDO apt-get install -y -qq --no-install-recommends qemu-user
    fi
  fi
fi
