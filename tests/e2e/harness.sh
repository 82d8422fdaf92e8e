# SPDX-FileCopyrightText: Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The end-to-end harness, sourced by every end-to-end test: the real orvanta binary in a
# throw-away home, on Xvfb with openbox, on a private session bus with a real notification
# server (dunst) that records every notice it receives, on a clock that the test sets and moves.
#
#   . "$(dirname "$0")/../e2e/harness.sh"
#   e2e_require xdotool ...      # the tools this test needs beyond the harness's own (else exit 77)
#   e2e_enter "$@"               # runs this script again inside Xvfb and a session bus; returns there
#   e2e_start_wm                 # openbox
#   e2e_start_notifications      # dunst, recording into $E2E_RECEIVED
#   e2e_set_clock "2027-01-02 14:49:35"   # the fake clock (UTC) of everything started after it
#   e2e_start_widget [ARGS]      # the widget, once its window is up; $E2E_PID
#   e2e_wait_notice PATTERN DUE  # the first notice matching PATTERN must arrive at DUE (epoch), not before
#   e2e_close_widget             # a close request from the window manager; $code holds the exit code
#   e2e_finish                   # the summary and the exit code
#
# The clock: libfaketime reads an offset from a file that every process started here shares (the
# widget, dunst and the recorder, the harness's own `e2e_now`), so a notice's arrival time is on the
# widget's clock. Only the wall clock is moved; the monotonic clock that Qt's timers run on is not,
# as after a suspend or a clock change on a real desktop.

E2E_BIN=${E2E_BIN:-}
e2e_failures=0
E2E_LATE_S=${E2E_LATE_S:-8}  # how late a notice may arrive: the next beat, on a busy machine

e2e_fail() { echo "FAIL: $*"; e2e_failures=$((e2e_failures + 1)); }

# Exit 77 (CTest's skip) when a tool the harness or the test needs is missing.
e2e_require() {
  local tool
  for tool in xvfb-run openbox dbus-run-session "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIP: $tool is not installed (scripts/bootstrap installs it)"
      exit 77
    fi
  done
}

# Outside: makes the throw-away work folder and runs this script again inside Xvfb (a screen of
# E2E_SCREEN, default 1280x1024) and a private session bus, then exits with its code. Inside: sets
# up the home and returns.
e2e_enter() {
  if [ "${ORV_E2E_INNER:-}" != 1 ]; then
    local work code
    work=$(mktemp -d)
    ORV_E2E_INNER=1 ORV_E2E_WORK="$work" xvfb-run -a -s "-screen 0 ${E2E_SCREEN:-1280x1024}x24" \
      dbus-run-session -- bash "$0" "$@"
    code=$?
    rm -rf "$work"
    exit "$code"
  fi
  E2E_WORK=$ORV_E2E_WORK
  export HOME=$E2E_WORK/home XDG_CONFIG_HOME=$E2E_WORK/config XDG_DATA_HOME=$E2E_WORK/data
  export XDG_CACHE_HOME=$E2E_WORK/cache XDG_RUNTIME_DIR=$E2E_WORK/run
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME/orvanta" && chmod 700 "$XDG_RUNTIME_DIR"
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
  # Leaks of the platform libraries at exit are not these tests' subject; libfaketime comes
  # before the sanitizer's runtime in the preload list.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0:verify_asan_link_order=0"
  E2E_OPTS=$XDG_DATA_HOME/orvanta/opts.ini
  E2E_OUT=$E2E_WORK/out
  E2E_ERR=$E2E_WORK/err
  E2E_RECEIVED=$E2E_WORK/received
  E2E_CLOCK_FILE=$E2E_WORK/clock
  : >"$E2E_RECEIVED"
  E2E_PIDS=()
  trap 'e2e_cleanup' EXIT
}

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
}

e2e_start_wm() {
  openbox >/dev/null 2>&1 &
  E2E_PIDS+=($!)
}

# The fake clock, UTC: "YYYY-MM-DD HH:MM:SS". Processes started afterwards (and those already
# running on it) see the new time within a second.
e2e_set_clock() {
  local target real
  target=$(date -u -d "$1" +%s) || { e2e_fail "bad clock $1"; return 1; }
  real=$(env -u LD_PRELOAD date -u +%s)
  echo "+$((target - real))" | sed 's/^+-/-/' >"$E2E_CLOCK_FILE"
  if [ -z "${E2E_FAKETIME_LIB:-}" ]; then
    local lib
    for lib in /usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1 /usr/lib/*/faketime/libfaketimeMT.so.1; do
      [ -f "$lib" ] && E2E_FAKETIME_LIB=$lib && break
    done
    [ -n "${E2E_FAKETIME_LIB:-}" ] || { echo "SKIP: libfaketime is not installed"; exit 77; }
  fi
  export LD_PRELOAD=$E2E_FAKETIME_LIB FAKETIME_TIMESTAMP_FILE=$E2E_CLOCK_FILE
  export FAKETIME_DONT_FAKE_MONOTONIC=1 FAKETIME_CACHE_DURATION=1
}

# Moves the fake clock by $1 seconds (negative: back), as a resume from a suspend or a clock
# change does; the running processes see it within a second.
e2e_move_clock() {
  local offset
  offset=$(tr -d '+' <"$E2E_CLOCK_FILE")
  echo "+$((offset + $1))" | sed 's/^+-/-/' >"$E2E_CLOCK_FILE"
}

e2e_now() { date -u +%s; }

# The "Seçenekler" lines of İstanbul at a fixed offset ($1, default +3), for a test's opts.ini.
e2e_istanbul_lines() {
  cat <<INI
[Seçenekler]
sehir = "İstanbul"
ulke = "Türkiye"
lat = 41.01384
lon = 28.94966
cihaz_zaman = false
timezone_offset_hours = ${1:-3}
INI
}
# The widget's minute of a time today, "HH:MM", as the command-line tool computes it from the
# widget's own settings file at the fake clock's instant: $1 is the time's id (fajr, maghrib, ...),
# $2 (optional) another date than today, YYYY-MM-DD.
e2e_time_of() {
  "$E2E_CLI" next --format json ${2:+--date "$2"} | python3 -c '
import json, sys
day = json.load(sys.stdin)
print(next(t["time"] for t in day["times"] if t["id"] == sys.argv[1]))' "$1"
}
# Epoch seconds of a UTC "YYYY-MM-DD HH:MM[:SS]".
e2e_epoch() { date -u -d "$1" +%s; }

# dunst with one rule that runs the recorder for every notice: "EPOCH<TAB>SUMMARY<TAB>BODY" per
# line, on the fake clock. Waits until the server owns its bus name.
#
# The server and the recorder run on the real clock, and the recorder adds the fake clock's offset
# from its file: libfaketime in a process that dunst forks finds the shared clock of its parent
# gone now and then ("sem_open failed") and ends the process, and with it the notice's record.
e2e_start_notifications() {
  local recorder=$E2E_WORK/record.sh config=$E2E_WORK/dunstrc i
  cat >"$recorder" <<EOF
#!/bin/sh
offset=0
[ -f "$E2E_CLOCK_FILE" ] && offset=\$(tr -d '+' <"$E2E_CLOCK_FILE")
printf '%s\t%s\t%s\n' "\$((\$(date -u +%s) + offset))" "\$DUNST_SUMMARY" "\$DUNST_BODY" >>"$E2E_RECEIVED"
EOF
  chmod +x "$recorder"
  cat >"$config" <<EOF
[global]
    monitor = 0
    follow = none
    font = Sans 9
[record]
    summary = "*"
    script = $recorder
EOF
  env -u LD_PRELOAD -u FAKETIME_TIMESTAMP_FILE -u FAKETIME_SHARED dunst -config "$config" -verbosity info \
    >"$E2E_WORK/dunst.log" 2>&1 &
  E2E_PIDS+=($!)
  # Every call to the notification server, stamped on the fake clock, for the report of a failure:
  # a notice that was never sent reads differently from one the server received and did not show.
  dbus-monitor --session "type='method_call',interface='org.freedesktop.Notifications'" \
    >"$E2E_WORK/bus.log" 2>&1 &
  E2E_PIDS+=($!)
  for i in $(seq 1 50); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
      string:org.freedesktop.Notifications 2>/dev/null | grep -q 'boolean true' && return 0
    sleep 0.1
  done
  e2e_fail "the notification server did not start: $(cat "$E2E_WORK/dunst.log")"
}

# The notices the widget sent to the notification server, "EPOCH MEMBER SUMMARY | BODY" each, on
# the fake clock (the bus monitor's stamp), for a failure's report.
e2e_bus_calls() {
  [ -f "$E2E_WORK/bus.log" ] || return 0
  awk '/^method call/ { match($0, /time=[0-9.]+/); at = substr($0, RSTART + 5, RLENGTH - 5); member = $0
         sub(/.*member=/, "", member); n = 0; next }
       at != "" && /^   string / { n++; sub(/^   string /, ""); if (n == 3) summary = $0
         if (n == 4) { printf "%s %s %s | %s\n", at, member, summary, $0; at = "" } }' \
    "$E2E_WORK/bus.log"
}

# The widget's visible window id (Qt also keeps a 1 x 1 leader window of the same name).
e2e_window() { xdotool search --onlyvisible --name '^Orvanta$' 2>/dev/null | tail -1; }

# Starts the widget and waits for its window; E2E_PID is its process.
e2e_start_widget() {
  "$E2E_BIN" "$@" >"$E2E_OUT" 2>"$E2E_ERR" &
  E2E_PID=$!
  E2E_PIDS+=("$E2E_PID")
  local i
  for i in $(seq 1 150); do
    [ -n "$(e2e_window)" ] && return 0
    kill -0 "$E2E_PID" 2>/dev/null || break
    sleep 0.2
  done
  e2e_fail "no window appeared"
  cat "$E2E_ERR"
  return 1
}

# Asks the window manager to close the widget and waits for its exit; $code is its exit code.
e2e_close_widget() {
  local i
  wmctrl -c Orvanta 2>/dev/null || xdotool search --name '^Orvanta$' windowclose 2>/dev/null
  for i in $(seq 1 50); do
    kill -0 "$E2E_PID" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$E2E_PID" 2>/dev/null; then
    e2e_fail "still running after the close request"
    kill -9 "$E2E_PID"
  fi
  wait "$E2E_PID"
  code=$?
}

# The first recorded notice whose "SUMMARY | BODY" matches the extended regular expression $1
# must arrive at epoch $2 (on the fake clock), at most E2E_LATE_S late and never early.
e2e_wait_notice() {
  local pattern=$1 due=$2 deadline line at
  deadline=$((due + E2E_LATE_S))
  while :; do
    line=$(awk -F'\t' -v p="$pattern" '($2 " | " $3) ~ p { print; exit }' "$E2E_RECEIVED")
    [ -n "$line" ] && break
    if [ "$(e2e_now)" -gt "$deadline" ]; then
      e2e_fail "no notice like '$pattern' by $(date -u -d "@$deadline" +%T) (due $(date -u -d "@$due" +%T)); received: $(cat "$E2E_RECEIVED")"
      return 1
    fi
    sleep 0.3
  done
  at=${line%%$'\t'*}
  if [ "$at" -lt "$due" ]; then
    e2e_fail "'$pattern' arrived $((due - at)) s early"
  else
    echo "ok: '$pattern' arrived $((at - due)) s after it was due"
  fi
}

# No notice matching $1 has arrived.
e2e_no_notice() {
  if awk -F'\t' -v p="$1" '($2 " | " $3) ~ p { found = 1 } END { exit !found }' "$E2E_RECEIVED"; then
    e2e_fail "an unexpected notice like '$1': $(cat "$E2E_RECEIVED")"
  fi
}

# How many notices match $1.
e2e_count_notices() { awk -F'\t' -v p="$1" '($2 " | " $3) ~ p { n++ } END { print n + 0 }' "$E2E_RECEIVED"; }

e2e_finish() {
  if [ "$e2e_failures" -gt 0 ]; then
    echo "--- stdout of the widget"; cat "$E2E_OUT" 2>/dev/null
    echo "--- stderr of the widget"; tail -n 40 "$E2E_ERR" 2>/dev/null
    echo "--- notices received"; cat "$E2E_RECEIVED" 2>/dev/null
    echo "--- notices sent to the notification server"; e2e_bus_calls
    echo "--- the notification server's log"; tail -n 40 "$E2E_WORK/dunst.log" 2>/dev/null
    echo "$e2e_failures failure(s)"
    exit 1
  fi
  echo "e2e: all checks passed"
  exit 0
}
