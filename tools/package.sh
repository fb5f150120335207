#!/usr/bin/env bash
# Builds the Debian package and prints its path.
#   bash tools/package.sh              builds the programs into build-package/, then the package
#   bash tools/package.sh BUILD_DIR    packages an existing build instead
# Needs the full set of packages from tools/install-deps.sh (dpkg-shlibdeps computes Depends).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-}
if [ -z "$build" ]; then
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
