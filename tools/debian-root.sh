#!/usr/bin/env bash
# Makes a clean Debian 12 root to try the package in, and caches it so that later runs only copy
# it. Prints the cached root's path.
# usage: tools/debian-root.sh [CACHE_DIR]    (default /var/cache/tessaro-test-root)
# Needs root, debootstrap and the machine's own APT sources for bookworm (or TESSARO_DEBIAN_MIRROR);
# exits 77 when the machine cannot make the root.
set -euo pipefail
. "$(dirname "$0")/apt-sources.sh"
cache=${1:-${TESSARO_ROOT_CACHE:-/var/cache/tessaro-test-root}}
root="$cache/bookworm"
mirror=${TESSARO_DEBIAN_MIRROR:-$(apt_source_uri bookworm)}
security=$(apt_source_uri bookworm-security)

if [ -f "$root/.complete" ]; then
  echo "$root"
  exit 0
fi
if [ "$(id -u)" -ne 0 ] || ! command -v debootstrap >/dev/null; then
  echo "debian-root: needs root and debootstrap" >&2
  exit 77
fi
if [ -z "$mirror" ]; then
  echo "debian-root: the machine's APT sources name no archive for bookworm" >&2
  exit 77
fi
# Removes a root that a run left half-made, never crossing into what is mounted inside it.
remove_root() {
  [ -d "$1" ] || return 0
  awk -v p="$1/" 'index($2, p) == 1 { print $2 }' /proc/mounts | sort -r | xargs -r umount -l
  rm -rf --one-file-system "$1"
}
mkdir -p "$cache"
remove_root "$root.tmp"
if ! debootstrap --variant=minbase bookworm "$root.tmp" "$mirror" >"$cache/debootstrap.log" 2>&1; then
  echo "debian-root: debootstrap failed (see $cache/debootstrap.log)" >&2
  remove_root "$root.tmp"
  exit 77
fi
{
  echo "deb $mirror bookworm main"
  echo "deb $mirror bookworm-updates main"
  if [ -n "$security" ]; then echo "deb $security bookworm-security main"; fi
} >"$root.tmp/etc/apt/sources.list"
rm -f "$root.tmp/var/cache/apt/archives/"*.deb
touch "$root.tmp/.complete"
remove_root "$root"
mv "$root.tmp" "$root"
echo "$root"
