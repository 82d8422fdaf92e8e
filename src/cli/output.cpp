#include "output.hpp"

#include <cstdio>

#include "common/text.hpp"

namespace orv::cli {

namespace {
std::string fixed2(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s(buf);
    if (s == "-0.00") s = "0.00";
    return s;
}

}  // namespace

void print_json(std::ostream& out, const Record& record) { out << record.dump() << '\n'; }

std::size_t display_width(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string shown_text(const Record& value, Shown shown) {
    if (value.is_null()) return "\u2014";
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (!value.is_number()) return value.dump();
    const double v = value.get<double>();
    switch (shown) {
        case Shown::Clock:
            return minutes_to_hhmm(v);
        case Shown::HoursClock:
            return minutes_to_hhmm(v * 60.0);
        case Shown::Angle:
            return fixed2(v) + "\u00B0";
        case Shown::Minutes:
            return fixed2(v) + " min";
        case Shown::Plain:
            break;
    }
    return number_text(v);
}

void print_table(std::ostream& out, const Record& record, const std::vector<Field>& fields) {
    std::size_t width = 0;
    for (const auto& f : fields) width = std::max(width, display_width(f.key));
    for (const auto& f : fields) {
        const auto it = record.find(f.key);
        const std::string text = it == record.end() ? "\u2014" : shown_text(*it, f.shown);
        out << f.key << std::string(width - display_width(f.key) + 2, ' ') << text << '\n';
    }
}

}  // namespace orv::cli
