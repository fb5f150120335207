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
  BUILD_DIR=$build BUILD_TYPE=Release bash tools/build.sh -DTESSARO_BUILD_TESTS=OFF \
    -DTESSARO_BUILD_BENCH=OFF
fi
rm -f "$build"/package/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$PWD/$build"/package/*.deb
