#include "period_tracker.hpp"

#include <array>
#include <cmath>
#include <string_view>

#include "common/text.hpp"

namespace orv {

namespace {

struct Source {
    const char* name;
    const char* key;
};

// QT_TRANSLATE_NOOP("Period", ...) markers live in the screen's translation list; here the
// names are plain data.
constexpr std::array<Source, 8> kMain{{{"Fecr", "fajr_min"},
                                       {"Güneş", "tulu_min"},
                                       {"Kuşluk", "ishrak_min"},
                                       {"Zeval", "zeval_min"},
                                       {"Öğle", "zuhr_min"},
                                       {"İkindi", "asr_min"},
                                       {"Akşam", "maghrib_min"},
                                       {"Yatsı", "isha_min"}}};

constexpr std::array<Source, 12> kSpecial{{{"Fecr", "fajr_min"},
                                           {"Güneş", "tulu_min"},
                                           {"Kuşluk", "ishrak_min"},
                                           {"Zeval", "zeval_min"},
                                           {"Öğle", "zuhr_min"},
                                           {"İkindi", "asr_min"},
                                           {"İkindi Kerahat", "ikindi_ker_min"},
                                           {"Akşam", "maghrib_min"},
                                           {"Akşam Kerahat", "aksam_kerahat_min"},
                                           {"Yatsı", "isha_min"},
                                           {"Teheccüd", "teheccud_start_min"},
                                           {"Seher", "seher_start_min"}}};

constexpr std::array<Source, 6> kThirds{{{"Gün İlk Üçte Bir", "day_morning_third_start_min"},
                                         {"Gün İkinci Üçte Bir", "day_noon_third_start_min"},
                                         {"Gün Son Üçte Bir", "day_evening_third_start_min"},
                                         {"Gece İlk Üçte Bir", "night_first_third_start_min"},
                                         {"Gece İkinci Üçte Bir", "night_second_third_start_min"},
                                         {"Gece Son Üçte Bir", "night_last_third_start_min"}}};

template <std::size_t N>
PeriodTable build(const Record& times, const std::array<Source, N>& sources) {
    PeriodTable table;
    if (!times.is_object()) return table;
    for (const auto& s : sources) {
        const auto it = times.find(s.key);
        if (it != times.end() && it->is_number()) table.push_back({s.name, it->template get<double>()});
    }
    return table;
}

// Far outside any minute of a day, so that the first candidate always wins.
constexpr double kNoPrevious = -100000.0;
constexpr double kNoNext = 100000.0;
constexpr double kMinutesPerDay = 1440.0;

}  // namespace

PeriodTable main_periods(const Record& times) { return build(times, kMain); }
PeriodTable special_periods(const Record& times) { return build(times, kSpecial); }
PeriodTable thirds_periods(const Record& times) { return build(times, kThirds); }

bool is_main_period_name(const std::string& name) {
    for (const auto& s : kMain)
        if (name == s.name) return true;
    return false;
}

void remove_null_minutes(Record& times) {
    if (!times.is_object()) return;
    for (auto it = times.begin(); it != times.end();) {
        const std::string_view key = it.key();
        const bool null_minute = it->is_null() && key.size() >= 4 && key.substr(key.size() - 4) == "_min";
        it = null_minute ? times.erase(it) : std::next(it);
    }
}

Record the_vakit_x(const PeriodTable& table, double xx, bool fark) {
    double previous = kNoPrevious;
    double next = kNoNext;
    const char* previous_name = nullptr;
    for (const auto& entry : table) {
        for (const double offset : {-kMinutesPerDay, 0.0, kMinutesPerDay}) {
            const double t = entry.minute + offset;
            if (t <= xx && t > previous) {
                previous = t;
                previous_name = entry.name;
            }
            if (t > xx && t < next) next = t;
        }
    }
    if (!fark) return previous_name ? Record(previous_name) : Record(nullptr);
    if (next == kNoNext) return nullptr;
    const auto left = static_cast<long long>(std::round(next - xx));  // std::round: halves away from zero
    Record r = Record::object();
    r["hour"] = two_digits(static_cast<int>(left / 60));
    r["minute"] = two_digits(static_cast<int>(left % 60));
    return r;
}

}  // namespace orv
