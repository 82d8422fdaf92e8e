#pragma once
// Command-line options of orvanta-cli: one parser for every subcommand, driven by a table of
// option definitions, and typed readers that turn bad input into one clear UsageError.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/date.hpp"

namespace orv::cli {

// Bad input: the message names the option and the accepted form. Exit code 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct OptionDef {
    std::string name;        // without the leading "--"
    std::string value_name;  // empty for a flag
    std::string help;
    bool required = false;
    bool repeatable = false;
    char short_name = '\0';  // "-o" for --output; none when '\0'
};

class Args {
public:
    // Accepts "--name value" and "--name=value"; a value may start with "-" (negative numbers).
    Args(const std::vector<std::string>& argv, const std::vector<OptionDef>& defs);

    bool has(const std::string& name) const { return values_.count(name) != 0; }
    bool flag(const std::string& name) const { return has(name); }
    std::optional<std::string> value(const std::string& name) const;
    std::vector<std::string> values(const std::string& name) const;

    // Typed readers. Each throws UsageError naming the option on malformed or out-of-range input.
    std::optional<double> number(const std::string& name, double lo, double hi) const;
    std::optional<int> integer(const std::string& name, int lo, int hi) const;
    std::optional<DateRecord> date(const std::string& name) const;

    double latitude() const;   // --lat, required, -90..90
    double longitude() const;  // --lon, required, -180..180
    double timezone() const;   // --tz, -14..14 hours, default: the device's present offset

private:
    std::map<std::string, std::vector<std::string>> values_;
};

// The local clock "HH:MM:SS" (or "HH:MM") of --name.
struct ClockTime {
    int hour = 0, minute = 0, second = 0;
};
std::optional<ClockTime> parse_clock_time(const std::string& text);

}  // namespace orv::cli
