#!/usr/bin/env bash
# Measures the widget as a user runs it, under Xvfb with openbox, in a throw-away home:
#   - time from start to the first frame (the window mapped and painted, seen through xdotool),
#   - resident memory after start (VmRSS once the window is up and settled),
#   - CPU used while idle over 60 seconds (utime + stime from /proc, as % of one core).
#   bench/measure_app.sh [ORVANTA_BINARY] [IDLE_SECONDS]
# Default binary: build/release/src/app/orvanta. Needs xvfb-run, openbox, xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(readlink -f "${1:-build/release/src/app/orvanta}")
idle=${2:-60}

if [ "${ORV_BENCH_INNER:-}" != 1 ]; then
  for tool in xvfb-run openbox xdotool; do
    command -v "$tool" >/dev/null || { echo "measure_app: $tool is missing (scripts/bootstrap installs it)" >&2; exit 1; }
  done
  [ -x "$bin" ] || { echo "measure_app: no binary at $bin (cmake --build --preset release)" >&2; exit 1; }
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  ORV_BENCH_INNER=1 ORV_BENCH_WORK="$work" xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$bin" "$idle"
  exit $?
fi

work=$ORV_BENCH_WORK
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME/orvanta" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
# ORV_BENCH_QUICK_BACKEND=software compares the software renderer with the default one.
[ -n "${ORV_BENCH_QUICK_BACKEND:-}" ] && export QT_QUICK_BACKEND=$ORV_BENCH_QUICK_BACKEND
# A configured widget: setup complete, a city, so that the whole day is calculated at start.
cat >"$XDG_DATA_HOME/orvanta/opts.ini" <<'INI'
[Ayarlar]
Kurulum = true
[Seçenekler]
sehir = "İstanbul"
ulke = "Türkiye"
lat = 41.01384
lon = 28.94966
cihaz_zaman = false
timezone_offset_hours = 3
INI

openbox >/dev/null 2>&1 &
wm=$!
sleep 1

clk=$(getconf CLK_TCK)
t0=$(date +%s.%N)
"$bin" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid $wm 2>/dev/null' EXIT
xdotool search --sync --onlyvisible --name '^Orvanta$' >/dev/null
t1=$(date +%s.%N)
sleep 2
rss_kb=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")

cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
c0=$(cpu_ticks)
s0=$(date +%s.%N)
sleep "$idle"
c1=$(cpu_ticks)
s1=$(date +%s.%N)

awk -v t0="$t0" -v t1="$t1" -v rss="$rss_kb" -v c0="$c0" -v c1="$c1" -v s0="$s0" -v s1="$s1" -v clk="$clk" \
    -v idle="$idle" 'BEGIN {
  printf "start to first frame: %.0f ms\n", (t1 - t0) * 1000
  printf "resident memory after start: %.1f MiB\n", rss / 1024
  printf "CPU while idle over %d s: %.3f %% of one core (%d ticks of 1/%d s)\n", idle,
         100 * (c1 - c0) / clk / (s1 - s0), c1 - c0, clk
}'
