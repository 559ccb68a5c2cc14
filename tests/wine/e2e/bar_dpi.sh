#!/usr/bin/env bash
# The real KovDOK.exe at 144 DPI: on the first run and on the second start every cell lies inside the
# bar and is large enough for its whole icon, and the icon size the first run chose is the one the
# second start reads back and writes again. The Wine world's DPI is put back afterwards.
. "$(dirname "$0")/lib.sh" "$1"

bar_title='KovDOK V6.01'
answer() { wine "$KOV_BIN/app_answer.exe" click "$@" </dev/null >/dev/null 2>&1 || fail "could not answer '$1' with '$2'"; }
probe() { wine "$KOV_BIN/tools_probe.exe" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
kov_set_dpi 144

close_bar() {
  wine "$KOV_BIN/app_answer.exe" close "$bar_title" </dev/null >/dev/null 2>&1 || fail "the bar is not there to close"
  answer KovDOK Yes
  wait_exit
  [ "$KOV_EXIT" = 1 ] || fail "the program ended with exit code $KOV_EXIT, not 1"
}

# Every cell of the bar within its client area, and every whole cell (all but the half-height
# preferences button) at least the icon and its 2-pixel frame and bevel on each side.
check_cells() {
  local when=$1 icon=$2 cx cy cw ch dpi x y w h count=0
  read -r cx cy cw ch dpi <<<"$(probe client)"
  [ "$dpi" = 144 ] || fail "$when: the screen has $dpi DPI, not 144"
  while read -r x y w h; do
    [ -n "$x" ] || continue
    count=$((count + 1))
    [ "$x" -ge "$cx" ] && [ "$y" -ge "$cy" ] && [ $((x + w)) -le $((cx + cw)) ] && [ $((y + h)) -le $((cy + ch)) ] ||
      fail "$when: cell $count ($x $y $w $h) is not inside the bar's client area ($cx $cy $cw $ch)"
    if [ "$h" -ge "$w" ]; then
      [ "$w" -ge $((icon + 6)) ] && [ "$h" -ge $((icon + 6)) ] ||
        fail "$when: cell $count is $w by $h, too small for a $icon-pixel icon"
    fi
  done <<<"$(probe cells)"
  [ "$count" -ge 10 ] || fail "$when: only $count cells"
}

# Looks at the bar of one start and closes it: its cells, then the icon size it wrote.
check_start() {
  local when=$1
  wait_window "$bar_title" >/dev/null || fail "$when: no bar"
  wait_for test "$(probe cells | wc -l)" -ge 10 || fail "$when: the cells did not come"
  shot "bar_dpi_${when// /_}"
  check_cells "$when" 48
  close_bar
  [ "$(reg_value IconSize)" = 0x30 ] || fail "$when: IconSize '$(reg_value IconSize)' was written, not 48"
}

kov_first_run
check_start "first run"
kov_start
check_start "second start"
echo "at 144 DPI the first run and the second start show every cell whole with 48-pixel icons"
