#!/usr/bin/env bash
# SPDX-FileCopyrightText: Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# fish's completion of orvanta-cli, asked as fish asks it on a Tab (complete -C), with the built
# orvanta-cli first on the PATH: after an option that takes a value come only its values (or
# nothing), never the options; the --times list is the one the program accepts.
# Usage: fish_completion_test.sh ORVANTA_CLI COMPLETION_FILE     (exit 77 without fish)
set -u
cli=$(readlink -f "${1:?usage: fish_completion_test.sh ORVANTA_CLI COMPLETION_FILE}")
completion=$(readlink -f "${2:?usage: fish_completion_test.sh ORVANTA_CLI COMPLETION_FILE}")
command -v fish >/dev/null 2>&1 || { echo "SKIP: fish is not installed (scripts/bootstrap installs it)"; exit 77; }
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
ln -s "$cli" "$bin/orvanta-cli"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The candidates for a command line, one a line, without their descriptions.
candidates() {
  PATH="$bin:$PATH" HOME="$bin" fish --no-config -c 'source $argv[1]; complete -C $argv[2]' "$completion" "$1" |
    cut -f1 | sort
}
# expect LINE WORD...: the candidates are exactly these words.
expect() {
  local line=$1; shift
  local got want
  got=$(candidates "$line" | tr '\n' ' ')
  want=""
  [[ $# -gt 0 ]] && want=$(printf '%s\n' "$@" | sort | tr '\n' ' ')
  [[ $got == "$want" ]] || fail "[$line] offers '$got', expected '$want'"
}
# expect_none_like LINE PATTERN: no candidate matches PATTERN (an option among values).
expect_none_like() {
  local got
  got=$(candidates "$1" | grep -E -- "$2" | tr '\n' ' ')
  [[ -z $got ]] || fail "[$1] offers '$got'"
}

expect "orvanta-cli next --format " text json waybar
expect "orvanta-cli next --format w" waybar
expect "orvanta-cli ical --zone " utc offset local
expect "orvanta-cli times --clock " 12 24
expect "orvanta-cli hijri --hijri-adjust " -2 -1 0 1 2
expect "orvanta-cli next --lang " tr en de ar
expect "orvanta-cli times --lang " tr en de ar
expect "orvanta-cli hijri --method " ummalqura basic diyanet
# The calculation methods: exactly those that `orvanta-cli methods` lists.
# shellcheck disable=SC2046
expect "orvanta-cli next --method " $("$cli" methods | awk '{print $1}')
expect "orvanta-cli calendar --method d" diyanet
expect "orvanta-cli ical --times fajr,su" fajr,sunrise
expect "orvanta-cli ical --times fajr,sunrise,ni" fajr,sunrise,night_first_third_start \
  fajr,sunrise,night_second_third_start fajr,sunrise,night_last_third_start fajr,sunrise,nisfu_leyl
# A free value: nothing to offer, and no option either.
expect "orvanta-cli next --date "
expect "orvanta-cli times --lat "
for line in "orvanta-cli next --format " "orvanta-cli ical --times " "orvanta-cli times --method " \
  "orvanta-cli next --lang " "orvanta-cli ical --zone " "orvanta-cli ical --alarm "; do
  expect_none_like "$line" '^-'
done
# The options still come where an option may stand, after a whole value too.
candidates "orvanta-cli next --format json --" | grep -qx -- --date || fail "no options after a value"
candidates "orvanta-cli ne" | grep -qx next || fail "no command names"

# Every prayer method the program lists, after --method of a command that calculates.
methods=$("$cli" methods | awk '{print $1}' | sort | tr '\n' ' ')
got=$(candidates "orvanta-cli times --method " | tr '\n' ' ')
[[ $got == "$methods" ]] || fail "times --method offers '$got', the program lists '$methods'"

# The --times names are the ones the program accepts, as its own message lists them.
accepted=$("$cli" ical --from 2025-01-01 --to 2025-01-01 --lat 41 --lon 29 --times '?' 2>&1 |
  sed -nE 's/.*the times are (.*)$/\1/p' | tr -d ' ' | tr ',' '\n' | sort | tr '\n' ' ')
[[ -n $accepted ]] || fail "orvanta-cli did not list the times it accepts"
got=$(candidates "orvanta-cli ical --times " | tr '\n' ' ')
[[ $got == "$accepted" ]] || fail "--times offers '$got', orvanta-cli accepts '$accepted'"

if [[ $failures -gt 0 ]]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "fish completes the commands, the options and only the values after an option"
