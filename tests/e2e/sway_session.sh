# Sourced by end-to-end scripts that need a real Wayland desktop: a private headless sway (with a
# seat, the virtual-keyboard protocol for wtype, data control for wl-copy/wl-paste, screenshots
# with grim), a scratch folder, and clean-up of both whatever happens. sway refuses to run as
# root, so under root everything runs as an unprivileged user made for the purpose; otherwise as
# the current user.
#
# Expects $artefacts and $failure_shot (the screenshot's file name when a check fails), and
# $session_needs_qt=no from a script that starts no Qt program. Provides:
#   $work             scratch folder the session's user owns (copy programs and files there: the
#                     user may not be able to read the build tree)
#   as_user CMD...    runs CMD as the session's user, in the session (WAYLAND_DISPLAY, runtime
#                     folder, HOME=$work/home), with no X11 display
#   start_as_user PIDFILE CMD...  the same in the background; the command's own process id goes
#                     to PIDFILE, for stop_pid
#   stop_pid PIDFILE  ends that process (and waits a moment for it)
#   send_keys ARGS... wtype arguments (-k Tab, -M alt -k b -m alt, ...)
#   send_text TEXT    types TEXT
#   app_windows ID    how many windows the program with app id ID shows
#   wait_for_windows ID N
#   screenshot NAME   the whole output, as the artefact NAME
#   fail MESSAGE      screenshot, the logs, exit 1
# Scripts may set $app_log to a file whose content fail() prints.

skip() {
  echo "SKIP: $*"
  exit 77
}
for tool in sway swaymsg wtype wl-copy wl-paste grim; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (tools/install-deps.sh installs it)"
done
# Scripts that start no Qt program set session_needs_qt=no.
if [ "${session_needs_qt:-yes}" != no ]; then
  qt_wayland=$(find /usr/lib /usr/lib64 -path '*qt6/plugins/platforms/libqwayland-generic.so' 2>/dev/null | head -n1)
  [ -n "$qt_wayland" ] || skip "Qt's Wayland plugin is not installed (qt6-wayland)"
fi

mkdir -p "$artefacts"
export LC_ALL=C.UTF-8
session_user=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  command -v runuser >/dev/null && command -v useradd >/dev/null ||
    skip "running as root without runuser/useradd to run sway as another user"
  session_user=tessaro-e2e
  if ! id "$session_user" >/dev/null 2>&1; then
    useradd --system --no-create-home --shell /usr/sbin/nologin "$session_user" ||
      skip "cannot create the test user $session_user"
  fi
fi
work=$(mktemp -d)
chmod 755 "$work"
mkdir -m 700 "$work/runtime" "$work/home"
if [ "$session_user" != "$(id -un)" ]; then chown "$session_user" "$work" "$work/runtime" "$work/home"; fi
wayland_socket=wayland-tessaro
sway_ipc=""
app_log=""
sway_pidfile="$work/sway.pid"

as_user() {
  local env_args=(env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_SOCKET
    XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY="$wayland_socket" HOME="$work/home"
    XDG_CONFIG_HOME="$work/home/.config" SWAYSOCK="$sway_ipc" LC_ALL=C.UTF-8)
  if [ "$session_user" = "$(id -un)" ]; then
    "${env_args[@]}" "$@"
  else
    runuser -u "$session_user" -- "${env_args[@]}" "$@"
  fi
}
start_as_user() {
  local pidfile=$1
  shift
  # The shell replaces itself with the command, so the recorded id is the command's own.
  as_user sh -c 'echo $$ >"$0"; exec "$@"' "$pidfile" "$@" &
}
stop_pid() {
  [ -s "$1" ] || return 0
  local pid
  pid=$(cat "$1")
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
  rm -f "$1"
}
session_cleanup() {
  for pidfile in "$work"/*.pid; do [ -e "$pidfile" ] && [ "$pidfile" != "$sway_pidfile" ] && stop_pid "$pidfile"; done
  stop_pid "$sway_pidfile"
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap session_cleanup EXIT

screenshot() {
  as_user grim "$work/shot.png" 2>/dev/null && cp "$work/shot.png" "$artefacts/$1"
}
fail() {
  echo "FAIL: $*" >&2
  screenshot "$failure_shot" || true
  if [ -n "$app_log" ] && [ -s "$app_log" ]; then echo "program output:" >&2; cat "$app_log" >&2; fi
  exit 1
}

# Each wtype brings its own keymap, made of the keys it sends, and the program can lose the key
# that brings a new keymap (seen with Qt 6.4 under sway 1.7); a modifier sent before it belongs to
# the old keymap. So each starts with a Shift on its own, which does nothing itself.
send_keys() {
  as_user wtype -k Shift_L -s 100 "$@" || fail "wtype $*"
  sleep 0.15
}
send_text() {
  as_user wtype -k Shift_L -s 100 -d 15 -- "$1" || fail "wtype could not type '$1'"
  sleep 0.2
}
app_windows() {
  as_user swaymsg -t get_tree 2>/dev/null | grep -c "\"app_id\": \"$1\"" || true
}
wait_for_windows() {
  for _ in $(seq 100); do
    [ "$(app_windows "$1")" -eq "$2" ] && return 0
    sleep 0.1
  done
  fail "expected $2 windows of $1, there are $(app_windows "$1")"
}

# Headless, with no input devices of its own and software rendering: the seat still offers a
# keyboard to virtual-keyboard clients. No X11 server either, so every client runs natively.
cat >"$work/sway.conf" <<'CONF'
xwayland disable
output HEADLESS-1 resolution 1280x800
default_border normal
CONF
chmod 644 "$work/sway.conf"
start_as_user "$sway_pidfile" env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
  WLR_RENDERER=pixman WAYLAND_DISPLAY= sway --config "$work/sway.conf" >"$work/sway.log" 2>&1
for _ in $(seq 100); do
  [ -S "$work/runtime/wayland-1" ] || [ -S "$work/runtime/wayland-0" ] && break
  sleep 0.1
done
socket=$(find "$work/runtime" -maxdepth 1 -name 'wayland-[0-9]*' -type s | head -n1)
if [ -z "$socket" ]; then
  echo "sway output:"
  cat "$work/sway.log"
  skip "sway could not start a headless session on this machine"
fi
wayland_socket=$(basename "$socket")
for _ in $(seq 50); do
  sway_ipc=$(find "$work/runtime" -maxdepth 1 -name 'sway-ipc.*.sock' -type s | head -n1)
  [ -n "$sway_ipc" ] && as_user swaymsg -t get_version >/dev/null 2>&1 && break
  sleep 0.1
done
as_user swaymsg -t get_version >/dev/null 2>&1 || fail "sway does not answer: $(cat "$work/sway.log")"
