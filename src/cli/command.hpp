// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A subcommand of orvanta-cli: its options, how it computes its record and how the record reads
// as a table. Every subcommand also answers --help and --json, which the runner adds.
#include <ostream>
#include <string>
#include <vector>

#include "args.hpp"
#include "calc/calc_settings.hpp"
#include "common/record.hpp"
#include "calc/warning_sink.hpp"
#include "output.hpp"

namespace orv {
class PrayerCalc;
}

namespace orv::cli {

struct Command {
    std::string name;
    std::string summary;
    std::vector<OptionDef> options;
    // The result record; a record holding only `error` is printed and exits 1. Bad input throws
    // UsageError.
    Record (*compute)(const Args& args) = nullptr;
    // The table form of a result that is not an error.
    void (*print)(std::ostream& out, const Record& result) = nullptr;
    // For commands whose output is more than one record (timetables, lists): when set, it runs
    // the command in place of compute and print, writes results to `out` and warnings to `err`,
    // and returns the exit code. Bad input throws UsageError.
    int (*run)(const Args& args, std::ostream& out, std::ostream& err) = nullptr;
    // For commands that take --lang: the table form in the language `lang` ("tr", "en", "de", "ar"), in
    // place of print. The runner checks --lang before it computes, with --json too.
    void (*print_in)(std::ostream& out, const Record& result, const std::string& lang) = nullptr;
};

// Every subcommand, in the order of the top-level help.
const std::vector<Command>& commands();

// The subcommands, one per file.
Command suntimes_command();
Command qibla_command();
Command sun_command();

Command times_command();
// The calculation options of `times`: the default settings with --tz (`tz`), --alt and --method,
// then each --set KEY=JSON and --unset KEY. An unknown method name is warned about on `err`.
CalcOptions times_options(const Args& args, double tz);
Command nearest_command();
Command cities_command();
// From the widget's settings: the period in force and the next time; the timetable as iCalendar.
Command next_command();
Command ical_command();
Command methods_command();
// The help of --method: every method's name with its authority, one a line.
std::string method_option_help();
// Every method of the core's method table once, in the table's order.
std::vector<Method> table_methods();
// Their names as --method takes them: "hybrid, MWL, ... or MoonsightingCommittee".
std::string method_names_text();
Command chart_command();  // the year chart as a file

// Where the calculators of the command line send their warnings: standard error, as
// "orvanta-cli: warning: ...", each line once per run.
const WarningSink& cli_warnings();

// The calculator with the shipped angle table and city directory, loaded on first use; the
// load's problems go to `err` once, as "Load warnings:" and one line per problem.
const PrayerCalc& shipped_calc(std::ostream& err);
// When the shipped directory holds no place (its file is missing or damaged): says so on `err`
// for `command` and gives the exit code of a data failure.
int no_city_directory(std::ostream& err, const std::string& command);
// A calculator with the angle table alone, or with no data at all: the times need no more.
const PrayerCalc& angle_table_calc(std::ostream& err);
const PrayerCalc& bare_calc();

// The calendar's subcommands, in their help order.
std::vector<Command> calendar_commands();

// Option definitions that several subcommands share.
OptionDef lat_option();
OptionDef lon_option();
OptionDef tz_option();
OptionDef date_option();
// --hijri-adjust N: days added to the Hijri date, -2..2 ("+1" too).
OptionDef hijri_adjust_option();
// The adjustment of a run: --hijri-adjust, else the widget's (widget_settings.hpp). Bad input is a
// UsageError.
int hijri_adjustment(const Args& args);
// --clock 12|24: the clock of the readable output.
OptionDef clock_option();
// The readable clock of a run in the output language `lang`: --clock, else the widget's.
ClockStyle output_clock(const Args& args, const std::string& lang);

// --lang: the language of the words in the readable output (the names of the times, the names of
// places); the JSON output is the same in every language.
OptionDef lang_option();
// The language --lang gives, "tr" without it; a language the output has no words for is a
// UsageError naming the ones it has.
std::string output_language(const Args& args);

// --date, or today's date in the offset `tz_hours` when it is absent.
DateRecord date_or_today(const Args& args, double tz_hours);

}  // namespace orv::cli
