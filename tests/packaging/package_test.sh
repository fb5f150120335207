#!/usr/bin/env bash
# Checks the Debian package, then installs it with apt into a clean Debian 12 root and runs the
# programs there.
# usage: package_test.sh DEB TESSARO_CLI
#   TESSARO_CLI is a build of tessaro-cli outside the root; its password for a test keyfile is the
#   one the installed program must give.
# The install part needs root, debootstrap and a Debian mirror; where the machine has none, it
# says plainly that it was skipped and exits 77.
set -euo pipefail
deb=$(realpath "$1")
cli=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
fail() { echo "package test: $*" >&2; exit 1; }

# --- The package itself ---------------------------------------------------------------------
version=$("$cli" --version | cut -d' ' -f1)
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
# The libraries the programs link (from dpkg-shlibdeps), and the platform plugins: X11's ships in
# libqt6gui6, Wayland's in qt6-wayland.
depends_names=$(sed 's/([^)]*)//g; s/ //g' <<<"$depends" | tr ',' '\n')
for dep in libc6 libstdc++6 libqt6widgets6 libqt6gui6 qt6-wayland libx11-6 libwayland-client0; do
  grep -qxF "$dep" <<<"$depends_names" || fail "Depends lacks $dep: $depends"
done
contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for path in ./usr/bin/tessaro ./usr/bin/tessaro-cli ./usr/libexec/tessaro/tessaro-clip \
  ./usr/share/man/man1/tessaro.1.gz ./usr/share/man/man1/tessaro-cli.1.gz \
  ./usr/share/applications/org.tessaro_generator.Tessaro.desktop \
  ./usr/share/metainfo/org.tessaro_generator.Tessaro.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/tessaro.svg \
  ./usr/share/icons/hicolor/256x256/apps/tessaro.png \
  ./usr/share/bash-completion/completions/tessaro-cli \
  ./usr/share/zsh/vendor-completions/_tessaro-cli \
  ./usr/share/fish/vendor_completions.d/tessaro-cli.fish \
  ./usr/share/doc/tessaro-generator/copyright ./usr/share/doc/tessaro-generator/changelog.gz; do
  grep -qx "$path" <<<"$contents" || fail "$path is not in the package"
done
# The window's eight languages.
for language in de fr es it pt_BR ru zh_CN ja; do
  path=./usr/share/tessaro/translations/tessaro_$language.qm
  grep -qx "$path" <<<"$contents" || fail "$path is not in the package"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-translations-l10n ] || fail "Recommends is not qt6-translations-l10n"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
for program in bin/tessaro bin/tessaro-cli libexec/tessaro/tessaro-clip; do
  file "$unpacked/usr/$program" | grep -q ", stripped" || fail "$program is not stripped"
done
grep -q '^License: Expat' "$unpacked/usr/share/doc/tessaro-generator/copyright" ||
  fail "copyright names no MIT (Expat) licence"

# lintian: no errors; its warnings and notes are shown.
if command -v lintian >/dev/null; then
  # The default maintainer address is a reserved .invalid one on purpose (the project has no mail
  # host, and names no one else's); a packager sets TESSARO_PACKAGE_CONTACT. lintian rightly calls
  # that address bogus, and only that is let pass.
  report=$(lintian --tag-display-limit 0 \
    --suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog "$deb" 2>/dev/null || true)
  [ -z "$report" ] || echo "$report"
  if grep -q '^E:' <<<"$report"; then fail "lintian reports errors"; fi
else
  echo "lintian is not installed: lintian check skipped"
fi

# --- Installed in a clean root --------------------------------------------------------------
if ! cache_root=$(bash "$repo/tools/debian-root.sh"); then
  echo "SKIPPED: the package was not installed into a clean Debian 12 root (this machine cannot make one: needs root, debootstrap and a Debian mirror)"
  exit 77
fi
cache=$(dirname "$cache_root")
root=$(mktemp -d /var/tmp/tessaro-root.XXXXXX)
archives="$cache/archives"
mkdir -p "$archives/partial"
cleanup() {
  awk -v p="$root/" 'index($2, p) == 1 { print $2 }' /proc/mounts | sort -r | xargs -r umount -l
  rm -rf --one-file-system "$root" "$unpacked"
}
trap cleanup EXIT
cp -a "$cache_root/." "$root/"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# Services that packages bring along are not started in the root.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"
mount -t proc proc "$root/proc"
# Downloaded packages are kept between runs, so a repeated run fetches nothing new.
mount --bind "$archives" "$root/var/cache/apt/archives"
cp "$deb" "$root/tmp/"
# A keyfile of fixed bytes, and the password the build outside gives for it.
python3 -c "import sys; sys.stdout.buffer.write(bytes((i * 7919 + i // 251) % 256 for i in range(60000)))" \
  >"$root/tmp/keyfile.bin"
want=$("$cli" derive --keyfile "$root/tmp/keyfile.bin" --site example.org --username alice)

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
log="$cache/install.log"
if ! { in_root apt-get update -qq &&
  in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "./tmp/$(basename "$deb")"; } >"$log" 2>&1; then
  cat "$log"
  fail "apt-get install of the package failed in the clean root"
fi
for program in bin/tessaro bin/tessaro-cli libexec/tessaro/tessaro-clip; do
  if in_root ldd "/usr/$program" | grep 'not found'; then fail "$program lacks a library"; fi
done
[ "$(in_root tessaro-cli --version | cut -d' ' -f1)" = "$version" ] || fail "installed tessaro-cli --version"
got=$(in_root tessaro-cli derive --keyfile /tmp/keyfile.bin --site example.org --username alice)
[ "$got" = "$want" ] || fail "installed tessaro-cli derive gave '$got', the build gives '$want'"
# derive --clip finds its helper in the package's libexec folder (the root has no display, so the
# helper itself then refuses).
clip_err=$(in_root tessaro-cli derive --keyfile /tmp/keyfile.bin --site example.org --clip 2>&1 || true)
grep -q "was not found" <<<"$clip_err" && fail "installed tessaro-cli does not find tessaro-clip: $clip_err"
# The window starts (offscreen: the root has no display) and keeps running until it is stopped.
status=0
in_root env QT_QPA_PLATFORM=offscreen timeout 3 tessaro >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "installed tessaro did not start (exit status $status)"
# The platform plugins the window needs, installed through Depends.
for plugin in libqxcb.so libqwayland-generic.so; do
  [ -e "$root/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/$plugin" ] ||
    [ -n "$(find "$root/usr/lib" -path "*/qt6/plugins/platforms/$plugin" -print -quit)" ] ||
    fail "the Qt platform plugin $plugin was not installed"
done
# No display in the root: --help must answer before the window system is touched.
help=$(in_root tessaro --help) || fail "installed tessaro --help failed"
grep -q tessaro <<<"$help" || fail "tessaro --help printed no usage"
# ... and in the desktop's language, from the installed translations.
help=$(in_root env LANG=de_DE.UTF-8 tessaro --help) || fail "installed tessaro --help under German failed"
grep -q '^Aufruf: tessaro' <<<"$help" || fail "tessaro --help under LANG=de_DE.UTF-8 is not German: $help"
echo "package test: $(basename "$deb") installs in a clean Debian 12 root; tessaro-cli and tessaro run there"
