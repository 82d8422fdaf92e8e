# SPDX-FileCopyrightText: Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# fish completion for orvanta-cli: the commands and their options from orvanta-cli's own --help,
# the calculation methods from `orvanta-cli methods`, and after an option that takes a value only
# its values (or nothing, where the value is free: a date, a number), never the options.
function __orvanta_cli_commands
    orvanta-cli --help 2>/dev/null | awk '/^Commands:/{on=1; next} on && /^  [a-z]/{c=$1; $1=""; sub(/^ +/, ""); print c "\t" $0} on && /^$/{on=0}'
end
function __orvanta_cli_command
    set -l words (commandline -opc)
    set -q words[2]; and echo $words[2]
end
# The command's options that take a value, each with its value's name: "--format text|json|waybar".
function __orvanta_cli_value_options
    orvanta-cli (__orvanta_cli_command) --help 2>/dev/null | sed -nE 's/^  (-[a-z]), (--[a-z-]+) ([^ ]+) .*$/\1 \3\n\2 \3/p; s/^  (--[a-z-]+) ([^ ]+) .*$/\1 \2/p'
end
# The value's name of the option just before the cursor, when that option takes one.
function __orvanta_cli_pending_value
    set -l prev (commandline -opc)[-1]
    string match -q -- '-*' $prev; or return 1
    for line in (__orvanta_cli_value_options)
        set -l parts (string split ' ' -- $line)
        if test "$parts[1]" = "$prev"
            echo $parts[2]
            return 0
        end
    end
    return 1
end
function __orvanta_cli_wants_option
    not __fish_use_subcommand; and not __orvanta_cli_pending_value >/dev/null
end
function __orvanta_cli_options
    orvanta-cli (__orvanta_cli_command) --help 2>/dev/null | sed -nE 's/^  (-[a-z], )?(--[a-z-]+)( [^ ]+)? +(.*)$/\2\t\4/p'
end
# The values of the option before the cursor.
function __orvanta_cli_values
    set -l meta (__orvanta_cli_pending_value); or return
    set -l option (commandline -opc)[-1]
    switch $option
        case --method
            switch (__orvanta_cli_command)
                case hijri calendar events
                    printf '%s\t%s\n' ummalqura 'Umm al-Qura tables (default)' basic 'arithmetic calendar' diyanet "Diyanet's months, by the crescent"
                case '*'
                    orvanta-cli methods 2>/dev/null | sed -nE 's/^([A-Za-z]+) +(.*)$/\1\t\2/p'
            end
        case --lang
            printf '%s\t%s\n' tr Türkçe en English de Deutsch ar العربية
        case --hijri-adjust
            for days in -2 -1 0 1 2
                echo $days
            end
        case --times
            # A comma-separated list: the names after the words already written.
            set -l token (commandline -ct)
            set -l done (string replace -r '[^,]*$' '' -- $token)
            # The names that ical's help lists, as the program accepts them.
            set -l help (orvanta-cli ical --help 2>/dev/null | string match -r '^  --times LIST .*')
            for name in (string replace -r '.*any of: (.*) \(default.*' '$1' -- $help | string split ', ')
                echo $done$name
            end
        case '*'
            # An option whose value's name lists its few values: "text|json|waybar", "utc|offset".
            if string match -qr '^[a-z0-9]+(\|[a-z0-9]+)+$' -- $meta
                string split '|' -- $meta
            end
    end
end
complete -c orvanta-cli -f
complete -c orvanta-cli -n __fish_use_subcommand -a '(__orvanta_cli_commands)'
complete -c orvanta-cli -n __orvanta_cli_wants_option -a '(__orvanta_cli_options)'
complete -c orvanta-cli -n '__orvanta_cli_pending_value >/dev/null' -a '(__orvanta_cli_values)'
complete -c orvanta-cli -n '__fish_prev_arg_in --settings --output -o --data-dir' -F
