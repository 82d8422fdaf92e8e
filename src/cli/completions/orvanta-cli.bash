# SPDX-FileCopyrightText: Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# bash completion for orvanta-cli. The commands and their options come from orvanta-cli's own
# --help and the calculation methods from `orvanta-cli methods`, so that the completion never
# falls behind the program.
_orvanta_cli() {
    local cur prev cmd words
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    if [[ $COMP_CWORD -eq 1 ]]; then
        words=$("${COMP_WORDS[0]}" --help 2>/dev/null | awk '/^Commands:/{on=1; next} on && /^  [a-z]/{print $1} on && /^$/{on=0}')
        COMPREPLY=($(compgen -W "$words --help" -- "$cur"))
        return
    fi
    cmd=${COMP_WORDS[1]}
    case $prev in
        --format) COMPREPLY=($(compgen -W "text json waybar" -- "$cur")); return ;;
        --lang) COMPREPLY=($(compgen -W "tr en de ar" -- "$cur")); return ;;
        --zone) COMPREPLY=($(compgen -W "local offset utc" -- "$cur")); return ;;
        --clock) COMPREPLY=($(compgen -W "12 24" -- "$cur")); return ;;
        --hijri-adjust) COMPREPLY=($(compgen -W "-2 -1 0 1 2" -- "$cur")); return ;;
        --method)
            if [[ $cmd == hijri || $cmd == calendar || $cmd == events ]]; then
                COMPREPLY=($(compgen -W "ummalqura basic diyanet" -- "$cur"))
            else
                words=$("${COMP_WORDS[0]}" methods 2>/dev/null | awk '{print $1}')
                COMPREPLY=($(compgen -W "$words" -- "$cur"))
            fi
            return ;;
        --times)
            local done=${cur%,*} last=${cur##*,}
            [[ $cur == *,* ]] && done="$done," || done=""
            # The names that ical's help lists, as the program accepts them.
            words=$("${COMP_WORDS[0]}" ical --help 2>/dev/null |
                sed -n 's/^  --times LIST .*any of: \(.*\) (default.*/\1/p' | tr -d ',')
            COMPREPLY=($(compgen -P "$done" -W "$words" -- "$last"))
            compopt -o nospace 2>/dev/null
            return ;;
        --settings|--output|-o|--data-dir) COMPREPLY=($(compgen -f -- "$cur")); return ;;
    esac
    words=$("${COMP_WORDS[0]}" "$cmd" --help 2>/dev/null | grep -oE '^  (-[a-z], )?--[a-z-]+' | sed 's/^ *//; s/, / /')
    COMPREPLY=($(compgen -W "$words" -- "$cur"))
}
complete -F _orvanta_cli orvanta-cli
