#include "times_record.hpp"

#include <charconv>
#include <cmath>
#include <vector>

#include "common/text.hpp"

namespace orv {

namespace {

bool ends_with(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

const Record* find_option(const Record& opts, std::string_view key) {
    if (!opts.is_object()) return nullptr;
    const auto it = opts.find(key);
    if (it == opts.end() || it->is_null()) return nullptr;
    return &*it;
}

constexpr double kMinutesPerDay = 1440.0;

}  // namespace

bool has_option(const Record& opts, std::string_view key) { return find_option(opts, key) != nullptr; }

double option_number(const Record& opts, std::string_view key, double fallback) {
    const Record* v = find_option(opts, key);
    if (!v) return fallback;
    if (v->is_number()) return v->get<double>();
    if (v->is_boolean()) return v->get<bool>() ? 1.0 : 0.0;
    if (v->is_string()) {
        const auto& s = v->get_ref<const std::string&>();
        double out = 0;
        const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        if (ec == std::errc() && ptr == s.data() + s.size()) return out;
    }
    return fallback;
}

std::string option_text(const Record& opts, std::string_view key, std::string_view fallback) {
    const Record* v = find_option(opts, key);
    if (!v) return std::string(fallback);
    return v->is_string() ? v->get<std::string>() : v->dump();
}

bool option_bool(const Record& opts, std::string_view key, bool fallback) {
    const Record* v = find_option(opts, key);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number()) return v->get<double>() != 0.0;
    return !v->empty() && !(v->is_string() && v->get_ref<const std::string&>().empty());
}

const Record& default_temkin_factors() {
    static const Record table{{"fajr_min", -1},       {"ishrak_min", 1},  {"tulu_min", -1},
                              {"zeval_min", -1},      {"zuhr_min", 2},    {"asr_min", 1},
                              {"ikindi_ker_min", -1}, {"maghrib_min", 1}, {"isha_min", 1}};
    return table;
}

const Record& temkin_factor_table(const Record& opts, const Record& defaults) {
    const Record* given = find_option(opts, "temkin_factors");
    return given && given->is_object() ? *given : defaults;
}

void apply_temkin(Record& times, const Record& factors, double temkin_minutes) {
    for (const auto& [key, factor] : factors.items()) {
        if (!factor.is_number()) continue;
        const double f = factor.get<double>();
        const auto it = times.find(key);
        if (f == 0.0 || it == times.end() || !it->is_number()) continue;
        *it = it->get<double>() + f * temkin_minutes;
    }
}

void normalise_minutes(Record& times) {
    for (auto& [key, value] : times.items())
        if (ends_with(key, "_min") && value.is_number())
            value = std::fmod(value.get<double>() + kMinutesPerDay, kMinutesPerDay);
}

void add_hhmm_texts(Record& times) {
    std::vector<std::pair<std::string, std::string>> texts;
    texts.reserve(times.size());
    for (const auto& [key, value] : times.items()) {
        if (!ends_with(key, "_min")) continue;
        texts.emplace_back(
            key + "_hhmm",
            minutes_to_hhmm(value.is_number() ? std::optional<double>(value.get<double>()) : std::nullopt));
    }
    auto& members = times.get_ref<Record::object_t&>();
    for (auto& [key, text] : texts) {
        const auto it = times.find(key);
        if (it != times.end()) {
            *it = std::move(text);
        } else {
            // A new key: appended without the map's own search for it.
            members.Container::emplace_back(std::move(key), std::move(text));
        }
    }
}

Record error_record(std::string_view text) { return Record{{"error", std::string(text)}}; }

bool is_error(const Record& r) { return r.is_object() && r.contains("error"); }

}  // namespace orv
