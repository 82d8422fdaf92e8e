#include "period_tracker.hpp"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "common/text.hpp"

namespace orv {

namespace {

PeriodTable build(const DayTimes& day, std::uint16_t groups) {
    PeriodTable table;
    for (const auto& t : time_catalogue())
        if (t.groups & groups)
            if (const auto m = day.shown_at(t.id)) table.push_back({t.id, t.period_name.data(), *m});
    return table;
}

// Far outside any minute of a day, so that the first candidate always wins.
constexpr double kNoPrevious = -100000.0;
constexpr double kNoNext = 100000.0;
constexpr double kMinutesPerDay = 1440.0;

}  // namespace

PeriodTable main_periods(const DayTimes& day) { return build(day, kMainPeriod); }
PeriodTable special_periods(const DayTimes& day) { return build(day, kSpecialPeriod); }
PeriodTable thirds_periods(const DayTimes& day) { return build(day, kThirds); }

bool is_main_period_name(const std::string& name) {
    for (const auto& t : time_catalogue())
        if ((t.groups & kMainPeriod) && name == t.period_name) return true;
    return false;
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
