#!/usr/bin/env bash
# SPDX-FileCopyrightText: Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# bash's and zsh's completion of --method offer exactly the methods that `orvanta-cli methods`
# lists (which a unit test holds to the core's method table), for every command that takes one,
# and the Hijri calendars for the calendar's commands; that of --times the times that ical's help
# lists. bash runs the completion function as it
# does on a Tab; zsh sources its script with the completion system's few builtins replaced by
# functions that print their candidates (zsh is skipped where it is not installed).
# Usage: shell_completion_test.sh ORVANTA_CLI BASH_FILE ZSH_FILE
set -u
cli=$(readlink -f "${1:?usage: shell_completion_test.sh ORVANTA_CLI BASH_FILE ZSH_FILE}")
bash_file=$(readlink -f "${2:?usage}")
zsh_file=$(readlink -f "${3:?usage}")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

methods=$("$cli" methods | awk '{print $1}' | sort | tr '\n' ' ')
[[ $(wc -w <<<"$methods") -gt 1 ]] || fail "orvanta-cli methods lists '$methods'"
hijri="basic diyanet ummalqura "
# The times that ical's help lists (built from the catalogue of the day's times).
times=$("$cli" ical --help | sed -n 's/^  --times LIST .*any of: \(.*\) (default.*/\1/p' | tr -d ',' | tr ' ' '\n' |
  sort | tr '\n' ' ')
[[ $(wc -w <<<"$times") -gt 15 ]] || fail "ical --help lists the times '$times'"

# bash: the candidates after "orvanta-cli WORD... CUR", sorted, one line.
bash_offers() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _orvanta_cli
           printf "%s\n" "${COMPREPLY[@]}"' _ "$bash_file" "$cli" "$@" | sort | tr '\n' ' '
}
# zsh: the same, with _describe, _values and compadd printing what they would offer.
zsh_offers() {
  zsh -f -c 'source "$1" 2>/dev/null  # its own last line runs once, with no command line
    _describe() { local -a list; list=("${(@P)${@[-1]}}"); print -l -- "${(@)list%%:*}"; }
    _values() { [[ $1 == -s ]] && shift 2; shift; print -l -- "$@"; }
    compadd() { [[ $1 == -- ]] && shift; print -l -- "$@"; }
    _files() { }
    shift; words=("$@"); CURRENT=$#; _orvanta-cli' _ "$zsh_file" "$cli" "$@" | sort | tr '\n' ' '
}

for command in times next ical chart; do
  got=$(bash_offers "$command" --method "")
  [[ $got == "$methods" ]] || fail "bash: $command --method offers '$got', expected '$methods'"
done
got=$(bash_offers times --method Diy)
[[ $got == "Diyanet DiyanetOfficial " ]] || fail "bash: times --method Diy offers '$got'"
got=$(bash_offers hijri --method "")
[[ $got == "$hijri" ]] || fail "bash: hijri --method offers '$got'"
got=$(bash_offers ical --times "")
[[ $got == "$times" ]] || fail "bash: ical --times offers '$got', expected '$times'"
got=$(bash_offers ical --times "fajr,zu")
[[ $got == "fajr,zuhr " ]] || fail "bash: ical --times fajr,zu offers '$got'"

if command -v zsh >/dev/null 2>&1; then
  for command in times next ical chart; do
    got=$(zsh_offers "$command" --method "")
    [[ $got == "$methods" ]] || fail "zsh: $command --method offers '$got', expected '$methods'"
  done
  got=$(zsh_offers calendar --method "")
  [[ $got == "$hijri" ]] || fail "zsh: calendar --method offers '$got'"
  got=$(zsh_offers ical --times "")
  [[ $got == "$times" ]] || fail "zsh: ical --times offers '$got', expected '$times'"
else
  echo "SKIP: zsh is not installed; only bash's completion was asked"
fi

[[ $failures -eq 0 ]] && echo "bash and zsh offer the table's methods and the catalogue's times"
exit $((failures > 0))
