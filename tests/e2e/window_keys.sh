# Sourced by the end-to-end scripts: the main window's controls in their tab order, read from the
# window's layout table (the one place that defines them), and moving the keyboard focus among
# them with Tab as a user does. Expects send_tab (one Tab key). $focus names the control that has
# the focus; the scripts keep it current. A mnemonic presses its button without moving the focus
# (one shared by two buttons moves it instead, and presses nothing), and when a picker or dialog
# closes the focus goes back where it was.

layouts="$(dirname "${BASH_SOURCE[0]}")/../../app/dialog_layout.cpp"
# The main window's part of that file: its size and its table.
main_template=$(sed -n '/^constexpr int kMainWidth/,/^}};$/p' "$layouts")
# Rows with an id are controls, in tab order; texts (id -1) take no focus.
mapfile -t main_tab_order < <(sed -n 's/^ *{kId[A-Za-z]*, K::[A-Za-z]*, .*"\([A-Za-z]*\)"},$/\1/p' <<<"$main_template")
[ "${#main_tab_order[@]}" -ge 10 ] || { echo "FAIL: no tab order in $layouts" >&2; exit 1; }
focus=${main_tab_order[0]}  # the first field has the focus when the window opens

tab_index() {
  local i
  for i in "${!main_tab_order[@]}"; do
    [ "${main_tab_order[$i]}" = "$1" ] && { echo "$i"; return 0; }
  done
  echo "FAIL: no control $1 in the tab order" >&2
  exit 1
}
# Moves the focus forward from $focus to the control $1.
tab_to() {
  local from to count
  from=$(tab_index "$focus")
  to=$(tab_index "$1")
  count=$(((to - from + ${#main_tab_order[@]}) % ${#main_tab_order[@]}))
  for _ in $(seq "$count"); do send_tab; done
  focus=$1
}

# The centre of the control $1 in the window's dialog units, "X Y", from the same table.
control_centre() {
  sed -n "s/^ *{kId[A-Za-z]*, K::[A-Za-z]*, .*, \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\), \"$1\"},\$/\1 \2 \3 \4/p" <<<"$main_template" |
    { read -r x y w h && echo "$((x + w / 2)) $((y + h / 2))"; }
}
# The window's size in dialog units, "WIDTH HEIGHT".
main_size() {
  echo "$(sed -n 's/^constexpr int kMainWidth = \([0-9]*\);$/\1/p' <<<"$main_template")" \
    "$(sed -n 's/^constexpr int kMainHeight = \([0-9]*\);$/\1/p' <<<"$main_template")"
}
