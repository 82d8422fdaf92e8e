// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// orvanta-cli methods: every calculation method, with its authority, the countries it serves and
// its parameters.
#include <algorithm>
#include <string>
#include <vector>

#include "calc/conventional.hpp"
#include "calc/official.hpp"
#include "cli.hpp"
#include "command.hpp"
#include "common/text.hpp"

namespace orv::cli {

namespace {

// Builds one list of records describing the calculation methods and prints it as JSON or as text
// lines. all_methods is the shared source: official_entry turns the rows of the official table
// into records, and other_entry covers the remaining methods, taking their authority from the
// table below. run prints that list, and method_option_help turns the same records into help text,
// so both show the same names and authorities. table_methods supplies the methods without repeats,
// both to all_methods and to method_names_text.
struct Described {
    Method method;
    const char* authority;
};
// The methods that are not authorities' timetables, with the body whose angles they take. A
// method of the table that has no row here is listed with an empty authority, which a test
// catches.
constexpr Described kOthers[] = {
    {Method::hybrid, "Orvanta: fixed angles blended into a measured angle table by latitude band"},
    {Method::MWL, "Muslim World League"},
    {Method::ISNA, "Islamic Society of North America"},
    {Method::Egypt, "Egyptian General Authority of Survey"},
    {Method::UmmalQura, "Umm al-Qura University, Makkah (angles only)"},
    {Method::Karachi, "University of Islamic Sciences, Karachi"},
    {Method::France, "Union des organisations islamiques de France"},
    {Method::Russia, "Spiritual Administration of the Muslims of Russia"},
    {Method::Diyanet, "Diyanet İşleri Başkanlığı (angles only, with temkin)"},
    {Method::MABIMS, "MABIMS (Brunei, Indonesia, Malaysia, Singapore)"},
    {Method::turktakvim, "Almanac: solar altitudes with a temkin in seconds"},
};

// Writes a whole number without a fraction: 18.0 becomes 18, while 17.5 stays as it is. The value
// must fit a long long, since the cast is undefined beyond that range.
Record number_value(double v) {
    return v == static_cast<double>(static_cast<long long>(v)) ? Record(static_cast<long long>(v))
                                                               : Record(v);
}

// The JSON type depends on the rule: an angle is a number, the other two rules are text. An
// interval of 90 with 120 for Ramadan reads "90 min after maghrib (120 in Ramadan)".
Record twilight_value(const TwilightParams& t) {
    switch (t.rule) {
        case TwilightRule::angle:
            return number_value(t.angle);
        case TwilightRule::interval: {
            std::string text = number_text(t.interval_min) + " min after maghrib";
            if (t.ramadan_interval_min > 0)
                text += " (" + number_text(t.ramadan_interval_min) + " in Ramadan)";
            return text;
        }
        case TwilightRule::seasonal:
            return "seasonal";
    }
    // Reached only by a rule value outside the cases above; it becomes a JSON null.
    return nullptr;
}

Record official_entry(const OfficialMethod& m) {
    Record countries = Record::array();
    std::string_view rest = m.countries;
    // Splits at single spaces. "AA BB" gives "AA" and leaves "BB"; the next search finds no space,
    // so the whole rest is taken and rest is emptied. Without the npos test, space + 1 would wrap
    // to 0 and the loop would never end.
    while (!rest.empty()) {
        const auto space = rest.find(' ');
        countries.push_back(std::string(rest.substr(0, space)));
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    const OfficialOffsets& o = m.offsets;
    Record offsets = Record::object();
    const std::pair<const char*, double> named[] = {{"fajr", o.fajr},       {"sunrise", o.sunrise},
                                                    {"zuhr", o.zuhr},       {"asr", o.asr},
                                                    {"maghrib", o.maghrib}, {"isha", o.isha}};
    // Zero offsets are left out, so a missing key means no shift for that time.
    for (const auto& [key, minutes] : named)
        if (minutes != 0) offsets[key] = number_value(minutes);
    Record params{{"fajr", twilight_value(m.fajr)},
                  {"isha", twilight_value(m.isha)},
                  {"maghrib_depression", number_value(m.maghrib_depression_deg)},
                  {"offsets_min", offsets},
                  {"asr_factor", number_value(m.asr_shadow)},
                  {"rounding", m.rounding == MinuteRounding::up ? "up" : "nearest"}};
    // This key and the next are present only where the method departs from the plain case, so a
    // reader must expect them to be missing.
    if (m.midpoint == NightMidpoint::sunset_to_fajr) params["midnight"] = "sunset to fajr";
    if (m.night_seventh_beyond_lat > 0)
        params["night_seventh_beyond_lat"] = number_value(m.night_seventh_beyond_lat);
    return Record{{"name", std::string(method_name(m.method))},
                  {"authority", std::string(m.authority)},
                  {"countries", countries},
                  {"official", true},
                  {"params", params}};
}

Record other_entry(Method m) {
    const char* authority = "";
    for (const Described& d : kOthers)
        if (d.method == m) authority = d.authority;
    Record params = Record::object();
    // These two methods keep an empty params object; the others are looked up by their name.
    if (m != Method::hybrid && m != Method::turktakvim) params = get_method_params(method_name(m));
    return Record{{"name", std::string(method_name(m))},
                  {"authority", authority},
                  {"countries", Record::array()},
                  {"official", false},
                  {"params", params}};
}

// The authorities' timetables first, as the wizard lists them, then the others in the table's
// order.
Record all_methods() {
    Record list = Record::array();
    for (const OfficialMethod& m : official_methods()) list.push_back(official_entry(m));
    // Official methods are skipped because their entries come from the loop above.
    for (const Method m : table_methods())
        if (!is_official_method(m)) list.push_back(other_entry(m));
    return list;
}

int run(const Args& args, std::ostream& out, std::ostream&) {
    const Record list = all_methods();
    if (args.flag("json")) {
        print_json(out, list);
        return kExitOk;
    }
    // The width counts bytes, which match screen columns as long as the method names are plain
    // ASCII.
    std::size_t width = 0;
    for (const auto& m : list) width = std::max(width, m["name"].get_ref<const std::string&>().size());
    for (const auto& m : list) {
        const auto& name = m["name"].get_ref<const std::string&>();
        out << name << std::string(width - name.size() + 2, ' ') << m["authority"].get<std::string>();
        // The entries from other_entry have an empty country list and so get no brackets.
        if (!m["countries"].empty()) {
            out << " [";
            for (std::size_t i = 0; i < m["countries"].size(); ++i)
                out << (i ? " " : "") << m["countries"][i].get<std::string>();
            out << ']';
        }
        out << '\n';
    }
    return kExitOk;
}

}  // namespace

// Several spellings can lead to the same method; the first one met fixes its place in the list.
// The order matters, as the listing and the help follow it.
std::vector<Method> table_methods() {
    std::vector<Method> list;
    for (const auto& row : method_spellings())
        if (std::find(list.begin(), list.end(), row.value) == list.end()) list.push_back(row.value);
    return list;
}

// Joins the names as in "A, B or C": with three names, index 1 is preceded by a comma and index 2,
// where i + 1 equals the size, by "or". A single name stands alone.
std::string method_names_text() {
    const std::vector<Method> all = table_methods();
    std::string text;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i) text += i + 1 == all.size() ? " or " : ", ";
        text += method_name(all[i]);
    }
    return text;
}

// Each method starts a new line, indented by six spaces under the option's first line.
std::string method_option_help() {
    std::string text = "one of (default hybrid):";
    for (const auto& m : all_methods())
        text += "\n      " + m["name"].get<std::string>() + ": " + m["authority"].get<std::string>();
    return text;
}

Command methods_command() {
    Command c;
    c.name = "methods";
    c.summary = "every calculation method: name, authority, the countries it serves, parameters";
    c.options = {};
    c.run = run;
    return c;
}

}  // namespace orv::cli
