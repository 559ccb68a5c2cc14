#!/usr/bin/env bash
# Drive tools in the real KovDOK.exe: a tool for C: added to the stored items shows on the bar, and the
# bar's "Disk Information" command opens on C: with the free space the prefix's drive folder really has.
. "$(dirname "$0")/lib.sh" "$1"

bar_title='KovDOK V6.01'
answer() { wine "$KOV_BIN/app_answer.exe" click "$@" </dev/null >/dev/null 2>&1 || fail "could not answer '$1' with '$2'"; }
drive() { wine "$KOV_BIN/ui_driver.exe" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
visible() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
hidden() { ! visible "$1"; }
gone() { wait_for hidden "$1"; }
# What the prefix's drive folder has free, in thousands of bytes.
df_free_kb() { echo $(( $(df -B1 --output=avail "$WINEPREFIX/drive_c" | tail -n 1) / 1000 )); }
close_bar() {
  wine "$KOV_BIN/app_answer.exe" close "$bar_title" </dev/null >/dev/null 2>&1 || fail "the bar is not there to close"
  answer KovDOK Yes
  wait_exit
}

# A first run makes the key; then a drive tool for c: joins the stored items.
kov_first_run
close_bar

count=$(reg_value NumApps)
type=$(wine reg query "$KOV_KEY" /v NumApps | tr -d '\r' | sed -n -E 's/^ +NumApps +(REG_[A-Z_]+) .*/\1/p')
wine reg add "$KOV_KEY" /v "APP$count" /t REG_SZ /d 'ICON=KOVDRIVE,,c:\,KOVDRIVE,0,Disk Tool,{=},#0@0| {ICF}-1' /f >/dev/null
wine reg add "$KOV_KEY" /v NumApps /t "$type" /d $((count + 1)) /f >/dev/null

kov_start
bar=$(wait_window "$bar_title" 150) || fail "the bar did not start"
sleep 1
shot tools_drives_bar

# Other builds on this disk write and remove files all the while: the figure shown must lie within
# what the disk had free before the dialog opened and after it was read. A build can make and drop a
# large file in between, so a figure outside is read again from a new dialog, a few times at most:
# a wrong figure (other units, a truncated count, another drive) is outside every time.
df_size_kb=$(( $(df -B1 --output=size "$WINEPREFIX/drive_c" | tail -n 1) / 1000 ))
within=""
for attempt in 1 2 3 4 5; do
  df_before=$(df_free_kb)
  drive command "$bar_title" 40036
  wait_window 'Disk Information' >/dev/null || fail "Disk Information did not open"
  [ "$attempt" = 1 ] && shot tools_drives_diskinfo
  [ "$(drive text 'Disk Information' 1621)" = 'Drive: C' ] || fail "the dialog opened on '$(drive text 'Disk Information' 1621)'"
  free_text=$(drive text 'Disk Information' 1623)
  total_text=$(drive text 'Disk Information' 1622)
  df_after=$(df_free_kb)
  case "$free_text" in 'Free (KB): '[0-9]*) ;; *) fail "free space shows '$free_text'" ;; esac
  case "$total_text" in 'Total (KB): '[0-9]*) ;; *) fail "total shows '$total_text'" ;; esac
  [ "${total_text#Total (KB): }" = "$df_size_kb" ] || fail "total ${total_text} is not df's ${df_size_kb} KB"
  shown_kb=${free_text#Free (KB): }
  low=$(( df_before < df_after ? df_before : df_after )); high=$(( df_before > df_after ? df_before : df_after ))
  echo "free: shown ${shown_kb} KB, df ${df_before}..${df_after} KB; total: shown ${total_text#Total (KB): } KB, df ${df_size_kb} KB"
  answer 'Disk Information' Close
  gone 'Disk Information' || fail "Disk Information did not close"
  if [ "$shown_kb" -ge $(( low - 262144 )) ] && [ "$shown_kb" -le $(( high + 262144 )) ]; then within=yes; break; fi
done
[ -n "$within" ] || fail "free space ${shown_kb} KB was far from df's ${df_before}..${df_after} KB in every reading"
close_bar
# Written back by the close, whose icon cache gives a drive tool the index 0.
[ "$(reg_value "APP$count")" = 'ICON=KOVDRIVE,,C:\,KOVDRIVE,0,Disk Tool,{=},#0@0| {ICF}0' ] ||
  fail "the drive item came back as '$(reg_value "APP$count")'"
echo "drive tools: ok"
