# Sourced by the end-to-end scripts: a private Xvfb server for the real program, a scratch folder,
# and clean-up of both whatever happens, and the steps the scripts drive the window with. Expects
# $artefacts and $failure_shot (the screenshot's file name when a check fails); provides $work,
# $app_pid and $main (set them when the program starts), fail() and the helpers below. The window is
# driven from the keyboard, by mnemonics and the tab order (window_keys.sh), as its users can.

for tool in Xvfb xdotool xclip import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (tools/install-deps.sh installs it)"
    exit 77
  fi
done

mkdir -p "$artefacts"
export LC_ALL=C.UTF-8
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ]; then import -window root "$artefacts/$failure_shot" 2>/dev/null || true; fi
  if [ -s "$work/tessaro.log" ]; then echo "program output:" >&2; cat "$work/tessaro.log" >&2; fi
  exit 1
}

# Xvfb picks a free display itself and writes its number to the descriptor it is given.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# shellcheck source=window_keys.sh
source "$(dirname "${BASH_SOURCE[0]}")/window_keys.sh"

visible_windows() {
  xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true
}
# Waits until the program shows exactly $1 windows (a message box would be one too many).
wait_for_windows() {
  for _ in $(seq 100); do
    [ "$(visible_windows | wc -l)" -eq "$1" ] && return 0
    sleep 0.1
  done
  fail "expected $1 visible windows, the program shows $(visible_windows | wc -l)"
}
# Waits until window $1 has the keyboard focus, so that typed keys reach it.
wait_for_focus() {
  for _ in $(seq 100); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.05
  done
  fail "window $1 did not get the keyboard focus"
}
# Sets X, Y, WIDTH and HEIGHT to window $1's place once it has stopped moving (a dialog is moved
# over the main window right after it is shown).
settle_geometry() {
  local before="" now
  for _ in $(seq 50); do
    now=$(xdotool getwindowgeometry --shell "$1")
    [ "$now" = "$before" ] && break
    before=$now
    sleep 0.1
  done
  eval "$now"
}
# Clicks the point ($3, $4) in dialog units of a window $1 x $2 units large whose place
# settle_geometry has set: the layout scales with the font, so points keep their place relative
# to the window's size.
click_at() {
  xdotool mousemove --sync $((X + WIDTH * $3 / $1)) $((Y + HEIGHT * $4 / $2)) click 1
  sleep 0.2
}
# Clicks the middle of the main window's control $1, placed as its layout table says. Only for
# what needs the mouse; everything else is driven from the keyboard.
click_control() {
  settle_geometry "$main"
  # shellcheck disable=SC2046
  click_at $(main_size) $(control_centre "$1")
  focus=$1
}
send_tab() {
  xdotool key Tab
  sleep 0.05
}
# Presses the mnemonic Alt+$1.
press_mnemonic() {
  xdotool key "alt+$1"
  sleep 0.2
}
# Tabs to the button $1 and presses it with Space.
press_button() {
  tab_to "$1"
  xdotool key space
  sleep 0.2
}
# Waits for the visible window called $1 and prints its id.
find_dialog() {
  timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1 || fail "no window '$1'"
}
# Saves the window whose place settle_geometry set last as the artefact $1.
screenshot() {
  import -window root "$work/root.png"
  convert "$work/root.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$artefacts/$1"
}
# Confirms the path typed into the file picker; the picker must then be gone and $1 windows left.
# Enter may first only close the path completer, so a second Enter is sent only while the picker
# is still shown.
confirm_picker() {
  xdotool key Return
  for _ in $(seq 20); do
    [ "$(visible_windows | wc -l)" -le "$1" ] && break
    sleep 0.1
  done
  [ "$(visible_windows | wc -l)" -le "$1" ] || xdotool key Return
  wait_for_windows "$1"
}
# Waits for the file picker just opened over window $1 to take the keyboard focus; prints its id.
wait_for_picker() {
  local picker=""
  for _ in $(seq 100); do
    picker=$(visible_windows | grep -vx -e "$main" -e "$1" | head -n1)
    [ -n "$picker" ] && break
    sleep 0.1
  done
  [ -n "$picker" ] || fail "no file picker"
  wait_for_focus "$picker"
  echo "$picker"
}
# Presses Copy (or runs the command given, a key that copies) and sets $copied to the desktop
# clipboard once the program has taken it over. A marker is put on the clipboard first, so a
# clipboard read before the click is handled is never mistaken for the new password. (Not in a
# subshell: it moves the focus.)
copy_password() {
  local text=""
  printf '%s' "not copied yet" | xclip -selection clipboard -i >/dev/null 2>&1
  for _ in $(seq 50); do
    text=$(timeout 5 xclip -selection clipboard -o 2>/dev/null) || text=""
    [ "$text" = "not copied yet" ] && break
    sleep 0.1
  done
  [ "$text" = "not copied yet" ] || fail "could not put a marker on the clipboard"
  if [ "$#" -gt 0 ]; then "$@"; else press_button buttonCopy; fi
  for _ in $(seq 50); do
    text=$(timeout 5 xclip -selection clipboard -o 2>/dev/null) || text=""
    [ -n "$text" ] && [ "$text" != "not copied yet" ] && break
    sleep 0.1
  done
  if [ -z "$text" ] || [ "$text" = "not copied yet" ]; then fail "Copy put nothing on the clipboard"; fi
  copied=$text
}
# Chooses the keyfile $1 with Browse..., typing its path into the file picker.
browse_keyfile() {
  press_mnemonic b
  wait_for_windows 2
  wait_for_picker "" >/dev/null
  xdotool type --delay 20 "$1"
  sleep 0.2
  confirm_picker 1
  wait_for_focus "$main"
}
# Types $1 as the site name: Tab into the field selects its text, so typing replaces it.
type_site_name() {
  tab_to editSiteName
  xdotool type --delay 30 "$1"
  sleep 0.2
}
# Presses Exit; the program must then end, and end well.
expect_exit_ends_program() {
  press_mnemonic x
  for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app_pid" 2>/dev/null; then fail "Exit did not end the program"; fi
  wait "$app_pid" || fail "the program ended with status $?"
  app_pid=""
}
