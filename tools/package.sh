#!/usr/bin/env bash
# Builds the Debian package and prints its path.
#   bash tools/package.sh              builds the programs into build-package/, then the package
#   bash tools/package.sh BUILD_DIR    packages an existing build instead
#   bash tools/package.sh --arm64      cross-builds tessaro-cli and tessaro-clip for arm64 into
#                                      build-package-arm64/ (tools/build-arm64.sh's set-up), then
#                                      their package
#   bash tools/package.sh --windows    cross-builds tessaro.exe and tessaro-cli.exe into build-package-windows/
#                                      (tools/build-windows.sh), then prints the paths of a
#                                      portable zip and of a per-user installer (NSIS)
# Needs the full set of packages from tools/install-deps.sh (dpkg-shlibdeps computes Depends).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-}
if [ "$build" = --windows ]; then
  build=build-package-windows
  BUILD_DIR=$build BUILD_TYPE=Release bash tools/build-windows.sh -DTESSARO_BUILD_TESTS=OFF \
    -DTESSARO_BUILD_BENCH=OFF >/dev/null
  version=$(sed -n 's/^project(TessaroGenerator VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
  out=$PWD/$build/package
  stage=$out/tessaro-generator-$version-windows-x64
  rm -rf "$out"
  mkdir -p "$stage"
  cp "$build/win32/tessaro.exe" "$build/cli/tessaro-cli.exe" "$stage/"
  # Notepad and every other Windows editor read CR LF.
  sed 's/$/\r/' LICENSE >"$stage/LICENSE.txt"
  sed 's/$/\r/' packaging/README-windows.txt >"$stage/README.txt"
  # The same bytes from the same sources: the files' times from the last commit, no extra fields.
  stamp=$(git log -1 --format=%cd --date=format:%Y%m%d%H%M.%S 2>/dev/null || echo 202601010000)
  touch -t "$stamp" "$stage"/*
  (cd "$out" && zip -q -X -r "$(basename "$stage").zip" "$(basename "$stage")")
  makensis -V2 -DVERSION="$version" -DGUI_EXE="$stage/tessaro.exe" -DCLI_EXE="$stage/tessaro-cli.exe" \
    -DICON_FILE="$PWD/res/icons/tessaro.ico" \
    -DLICENSE_FILE="$stage/LICENSE.txt" -DREADME_FILE="$stage/README.txt" \
    -DOUTFILE="$out/tessaro-generator-$version-windows-x64-setup.exe" \
    packaging/windows-installer.nsi >/dev/null
  # The zip first, then the installer.
  echo "$out/$(basename "$stage").zip"
  echo "$out/tessaro-generator-$version-windows-x64-setup.exe"
  exit 0
fi
if [ "$build" = --arm64 ]; then
  build=build-package-arm64
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_HOST_ARCH=arm64
  export PKG_CONFIG_LIBDIR=/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig
  cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/arm64-toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DTESSARO_BUILD_UI=OFF -DTESSARO_BUILD_TESTS=OFF \
    -DTESSARO_BUILD_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" >/dev/null
  cmake --build "$build" -j "$(nproc)" >/dev/null
elif [ -z "$build" ]; then
  build=build-package
  # Debian's hardening flags (stack protector, fortified functions, read-only relocations bound
  # at start), as a Debian source build would use them.
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  BUILD_DIR=$build BUILD_TYPE=Release bash tools/build.sh -DTESSARO_BUILD_TESTS=OFF \
    -DTESSARO_BUILD_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
fi
rm -f "$build"/package/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$PWD/$build"/package/*.deb
