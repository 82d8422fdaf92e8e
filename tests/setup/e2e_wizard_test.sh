#!/usr/bin/env bash
# End-to-end: a first start of the real orvanta binary under Xvfb with a window manager, in a
# throw-away home; the setup wizard is completed with the mouse and the keyboard (xdotool):
# welcome, the city "Ankara" typed into the city list's filter, the device's time zone, finish.
# Afterwards opts.ini holds "Kurulum" true, the chosen country and city and every "Seçenekler"
# key, and the day was calculated without an error.
#   e2e_wizard_test.sh ORVANTA_BINARY
# Exit code 77 (skipped) when Xvfb, openbox or xdotool are missing.
set -u
bin=${1:?usage: e2e_wizard_test.sh ORVANTA_BINARY}

if [ "${ORV_E2E_INNER:-}" != 1 ]; then
  for tool in xvfb-run openbox xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIP: $tool is not installed (scripts/bootstrap installs it)"
      exit 77
    fi
  done
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  ORV_E2E_INNER=1 ORV_E2E_WORK="$work" xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$bin"
  exit $?
fi

work=$ORV_E2E_WORK
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"

opts=$XDG_DATA_HOME/orvanta/opts.ini
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

openbox >/dev/null 2>&1 &
wm=$!
"$bin" >"$work/out" 2>"$work/err" &
app=$!
trap 'kill $app $wm 2>/dev/null' EXIT

wid=
for _ in $(seq 1 100); do
  # The visible one: Qt also keeps a 1 x 1 leader window of the same name.
  wid=$(xdotool search --onlyvisible --name '^Orvanta$' 2>/dev/null | head -1)
  [ -n "$wid" ] && break
  sleep 0.2
done
if [ -z "$wid" ]; then
  echo "FAIL: no window appeared"; cat "$work/err"; exit 1
fi
sleep 1.5  # the first frame, and the city list that follows the country one frame later

# The window opens at 360 x 640; its content is laid out for 540 x 960 and scaled by 2/3. The
# forward button of pages p1 to p3 lies at the bottom right, here in layout units; every page
# hands the focus to its main control when it appears.
shot() {  # with ORV_SCREENSHOT_DIR set, a PNG of the screen after each step
  [ -n "${ORV_SCREENSHOT_DIR:-}" ] || return 0
  mkdir -p "$ORV_SCREENSHOT_DIR" && import -window root "$ORV_SCREENSHOT_DIR/$1.png" 2>/dev/null
}
step=0
click() {  # click X Y (layout units)
  xdotool mousemove --window "$wid" $(($1 * 2 / 3)) $(($2 * 2 / 3)) click 1
  sleep 0.6
  step=$((step + 1)); shot "step$step"
}
next=(448 906)
key() {  # key NAME...
  xdotool key "$@"
  sleep 0.5
}

click "${next[@]}"                       # p1: "Başla"; p2 opens with the focus on the country list
key Tab                                  # the city list
key Return                               # open it; the filter field has the focus
xdotool type --delay 60 "Ankara"
sleep 0.4
key Return                               # pick the first city left by the filter
shot city_chosen
click "${next[@]}"                       # p2 -> p3
click "${next[@]}"                       # p3 (the device's zone) -> p4, "Bitir" in focus
key Return                               # finish
sleep 1

grep -qx 'ilk sefer' "$work/out" || fail "no 'ilk sefer' line: $(cat "$work/out")"
grep -q '^Kurulum = true' "$opts" || fail "setup not stored as complete: $(grep Kurulum "$opts")"
grep -qx 'ulke = "Türkiye"' "$opts" || fail "country not stored: $(grep -E '^(ulke|sehir)' "$opts")"
grep -qx 'sehir = "Ankara"' "$opts" || fail "city not stored: $(grep -E '^(ulke|sehir)' "$opts")"
grep -qx 'timezone_offset_hours = "cihaz"' "$opts" || fail "zone not stored as the device's"
for key in lat lon cihaz_zaman timezone_offset_hours altitude_m method_choice adim5 mid_angle_mode \
           apply_atmospheric apply_bias_cor adim1 adim2 adim3 adim4 nearest_mod midnight_style \
           asr_shadow_ratio temkin_mode fajr_angle isha_angle factor midnight_mode method hafta_son_gun; do
  grep -q "^$key = " "$opts" || fail "opts.ini lacks $key"
done
grep -Eqx 'altitude_m = 850(\.0)?' "$opts" || fail "Ankara's altitude not stored: $(grep altitude_m "$opts")"
grep -q '\[HATA\]' "$work/out" && fail "a calculation error: $(cat "$work/out")"
kill -0 "$app" 2>/dev/null || fail "the widget ended"
shot after_wizard

if [ "$failures" -gt 0 ]; then
  echo "--- opts.ini"; cat "$opts"
  echo "--- stdout"; cat "$work/out"
  echo "--- stderr"; cat "$work/err"
  echo "$failures failure(s)"; exit 1
fi
echo "e2e wizard: all checks passed"
