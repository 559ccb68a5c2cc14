#!/usr/bin/env bash
# The monitor tools in the real KovDOK.exe: a first run shows the clock, the memory gauges and the
# processor gauge; the processor figure follows the load the system reports while a program keeps every
# processor it may use busy and afterwards; the configuration refuses a period of 100 and takes 1000; with numbers instead of gauges a launch turns
# the clock red for a moment; the memory tool's task list offers notepad and switches to it.
. "$(dirname "$0")/lib.sh" "$1"

bar_title='KovDOK V6.01'
answer() { wine "$KOV_BIN/app_answer.exe" click "$@" </dev/null >/dev/null 2>&1 || fail "could not answer '$1' with '$2'"; }
probe() { wine "$KOV_BIN/tools_probe.exe" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
# "x y width height" of the bar's cell N (0: the clock, 1: the memory tool, 2: preferences, 3 ...: items).
cell() { probe cells | sed -n "$(($1 + 1))p"; }
centre() { local x y w h; read -r x y w h <<<"$1"; echo "$((x + w / 2)) $((y + h / 2))"; }
# The share of pixels of one colour ("#RRGGBB") in a screen rectangle "x y width height", 0 to 1.
colour_share() {
  local x y w h file=$KOV_SHOTS/tools_now.png
  read -r x y w h <<<"$1"
  import -window root "$file"
  convert "$file" -crop "${w}x${h}+${x}+${y}" +repage -format %c histogram:info:- |
    awk -v c="$2" -v n="$((w * h))" 'toupper($0) ~ " " toupper(c) " " { s += $1 } END { print s / n }'
}
red_share() { colour_share "$1" '#FF0000'; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
# The inside of the processor gauge's bar (its outline rows and columns are white and grey).
gauge_of() { local x y w h; read -r x y w h <<<"$1"; echo "$((x + 4)) $((y + 8)) $((w - 8)) 6"; }

close_bar() {
  wine "$KOV_BIN/app_answer.exe" close "$bar_title" </dev/null >/dev/null 2>&1 || fail "the bar is not there to close"
  answer KovDOK Yes
  wait_exit
}

wait_cells() {
  for _ in $(seq 200); do
    [ "$(probe cells | wc -l)" -ge 5 ] && return 0
    sleep 0.1
  done
  fail "the bar's cells did not appear"
}

kov_first_run
wait_cells
clock=$(cell 0) memory=$(cell 1) perf=$(cell 3)
gauge=$(gauge_of "$perf")

# The clock's text is black on grey, the memory rows have blue (free) parts, the processor gauge
# is red and blue (its grid takes a tenth of the bar). The first paint may take a moment.
share_between() { above "$(colour_share "$1" "$2")" "$3" && above "$4" "$(colour_share "$1" "$2")"; }
gauge_full() { above "$(awk -v b="$(colour_share "$gauge" '#0000FF')" -v r="$(red_share "$gauge")" 'BEGIN { print b + r }')" 0.85; }
wait_for() { for _ in $(seq 100); do "$@" && return 0; sleep 0.2; done; return 1; }
wait_for share_between "$clock" '#C0C0C0' 0.4 0.98 || fail "the clock cell $clock is not painted"
share_between "$clock" '#000000' 0.02 0.6 || fail "no clock text in $clock"
wait_for share_between "$memory" '#0000FF' 0.05 1 || fail "no memory gauges in $memory"
wait_for gauge_full || fail "no processor gauge in $gauge"
shot tools_graphical

# Load: every processor busy for a while, then idle again. The figure comes from the system's
# processor times here (the performance data of Wine has no Process object), so it is the whole
# machine's load, and our busy program may not be able to change it: pinned to a few of many
# processors, or beside other work that already keeps them busy. So the gauge is checked against
# what the system itself reports over the same interval: the probe reads the gauge's figure (its red
# part of the bar) four times a second and brackets it with the least and most busy share of every
# window of the tool's period (2 s) its last sample can have covered. Where the busy program did
# move the machine's load, the gauge must have moved with it.
# Each phase goes on until it has the readings the checks below need, however slow the machine.
follow() { probe follow $gauge 2000 "$1" 24; }
# "checks agreeing gauge_mean system_mean" of follow's lines.
agreement() {
  # The tolerance is a little more than two of the gauge's pixel columns (its grid takes some).
  awk '{ n++; if ($1 >= $2 - 0.08 && $1 <= $3 + 0.08) ok++; g += $1; s += ($2 + $3) / 2 }
       END { if (n) printf "%d %d %.3f %.3f\n", n, ok, g / n, s / n; else print "0 0 0 0" }' <<<"$1"
}
wine "$KOV_BIN/tools_busy.exe" 22 </dev/null >/dev/null 2>&1 &
busy=$!
during=$(follow 20)
shot tools_busy
wait "$busy" || true
after=$(follow 12)
read -r n_busy ok_busy g_busy s_busy <<<"$(agreement "$during")"
read -r n_idle ok_idle g_idle s_idle <<<"$(agreement "$after")"
for phase in busy idle; do
  n=n_$phase ok=ok_$phase
  [ "${!n}" -ge 20 ] || fail "only ${!n} readings of the processor gauge while $phase"
  # A reading or two may fall in a moment the machine stalled the bar's timer.
  [ $((${!ok} * 10)) -ge $((${!n} * 9)) ] ||
    fail "the processor gauge disagreed with the system while $phase: ${!ok} of ${!n} agree (gauge $(eval echo \$g_$phase), system $(eval echo \$s_$phase))"
done
if above "$(awk -v a="$s_busy" -v b="$s_idle" 'BEGIN { print a - b }')" 0.3; then
  above "$(awk -v a="$g_busy" -v b="$g_idle" 'BEGIN { print a - b }')" 0.2 ||
    fail "the system's load fell from $s_busy to $s_idle but the gauge went from $g_busy to $g_idle"
fi
echo "processor gauge: $g_busy busy ($ok_busy of $n_busy as the system's $s_busy), $g_idle after ($ok_idle of $n_idle as $s_idle)"

# The configuration: 100 is refused with the range message, 1000 is taken and saved.
read -r px py <<<"$(centre "$perf")"
xdotool mousemove "$px" "$py" click 3
wait_window 'Performance Tool Configuration' 150 >/dev/null || fail "no configuration dialog"
shot tools_perf_config
answer 'Performance Tool Configuration' OK 100
wait_window KovDOK 100 >/dev/null || fail "100 was not refused"
refusal=$(probe text KovDOK)
[ "$refusal" = 'Please enter an integer between 500 and 60000.' ] || fail "the refusal said '$refusal'"
answer KovDOK OK
wait_window 'Performance Tool Configuration' 50 >/dev/null || fail "the dialog closed after a refused period"
answer 'Performance Tool Configuration' OK 1000
for _ in $(seq 100); do [ "$(reg_value PerfTimer)" = 0x3e8 ] && break; sleep 0.1; done
[ "$(reg_value PerfTimer)" = 0x3e8 ] || fail "PerfTimer is '$(reg_value PerfTimer)' after OK with 1000"
close_bar

# Numbers instead of gauges, a notepad button in the main group, and the bar away from where
# notepad's window will open.
wine reg add "$KOV_KEY" /v MemToolIsGraph /d No /f >/dev/null 2>&1
wine reg add "$KOV_KEY" /v PerfDisplay /d Numerical /f >/dev/null 2>&1
wine reg add "$KOV_KEY" /v MainLeft /d MainLeft=1100 /f >/dev/null 2>&1
wine reg add "$KOV_KEY" /v APP1 /d 'ICON=NOTEPAD.EXE,,,NOTEPAD.EXE,0,NotePad,{=},#0@0| {ICF}-1' /f >/dev/null 2>&1
kov_start
wait_window "$bar_title" 150 >/dev/null || fail "the bar did not come back"
wait_cells
clock=$(cell 0) memory=$(cell 1)
wait_for share_between "$clock" '#C0C0C0' 0.4 0.98 || fail "the clock cell $clock is not painted"
wait_for share_between "$memory" '#0000FF' 0.01 0.5 || fail "no free-memory figure in $memory"
shot tools_numeric
above "$(red_share "$clock")" 0 && fail "the clock is red before any launch"

# A launch: the clock is red while the indicator is on, black again afterwards.
read -r nx ny <<<"$(centre "$(cell 4)")"
xdotool mousemove "$nx" "$ny" click --repeat 2 --delay 80 1
red=""
for _ in $(seq 100); do
  if above "$(red_share "$clock")" 0.01; then red=yes; break; fi
  sleep 0.05
done
[ -n "$red" ] || fail "the clock did not turn red after the launch"
shot tools_clock_red
black=""
for _ in $(seq 200); do
  if ! above "$(red_share "$clock")" 0; then black=yes; break; fi
  sleep 0.1
done
[ -n "$black" ] || fail "the clock stayed red"

# The task list offers notepad; choosing it brings notepad to the front.
wait_window 'Untitled - Notepad' 150 >/dev/null || fail "notepad did not start"
read -r nx _ <<<"$(cell 0)"
[ "$nx" -ge 1100 ] || fail "the bar is not where it was placed: $(cell 0)"
read -r mx my <<<"$(centre "$memory")"
xdotool mousemove "$mx" "$my" click 3
entries=$(probe tasks) || fail "no task list"
shot tools_task_list
entry=$(grep ' Untitled - Notepad$' <<<"$entries") || fail "the task list did not offer notepad: $entries"
read -r ex ey _ <<<"$entry"
xdotool mousemove "$ex" "$ey" click 1
front=""
for _ in $(seq 100); do
  front=$(probe foreground)
  [ "$front" = 'Untitled - Notepad' ] && break
  sleep 0.1
done
[ "$front" = 'Untitled - Notepad' ] || fail "the foreground window is '$front' after choosing notepad"
wine "$KOV_BIN/app_answer.exe" close 'Untitled - Notepad' </dev/null >/dev/null 2>&1 || true
close_bar
echo "monitor tools: gauges and numbers shown, load followed, period checked, red clock, task switch"
