#include "angle_table.hpp"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <initializer_list>
#include <cmath>
#include <limits>
#include <string>

#include "common/date.hpp"
#include "data_text.hpp"

namespace orv {

namespace {

// Header-mode angle cells above this many degrees are written in thousandths.
constexpr double kThousandthsThreshold = 50.0;
// The dynamic nearest-latitude search starts here: below it the table's angles serve directly.
constexpr double kDynamicSearchMinLat = 40.0;
// The polar fallback looks no higher than this.
constexpr double kPolarSearchCapLat = 70.0;
constexpr double kBiasLimitDeg = 0.5;
constexpr double kBiasStepDeg = 0.5;
constexpr const char* kTableName = "global_fajr_0.5deg_monthly.csv";

using namespace data_text;

int sign_of(double v) { return (v > 0) - (v < 0); }

}  // namespace

double latitude_key(double lat) { return std::round(lat * 2.0) / 2.0; }

MonthBlend month_blend(int year, int month, int day) {
    constexpr int kRowDay = 15;
    int y0 = year, m0 = month;
    if (day < kRowDay && --m0 == 0) {
        m0 = 12;
        --y0;
    }
    const int y1 = m0 == 12 ? y0 + 1 : y0;
    const int m1 = m0 == 12 ? 1 : m0 + 1;
    const std::int64_t from = days_from_civil(DateRecord{y0, m0, kRowDay});
    const std::int64_t to = days_from_civil(DateRecord{y1, m1, kRowDay});
    const std::int64_t today = days_from_civil(DateRecord{year, month, day});
    return {m0, m1, static_cast<double>(today - from) / static_cast<double>(to - from)};
}

Twilight twilight_of(std::string_view angle_type) {
    return angle_type == "isha" ? Twilight::isha : Twilight::fajr;
}

AngleTable::LatitudeRow& AngleTable::row_for(double key) {
    const auto [it, added] = row_index_.try_emplace(key, rows_.size());
    if (added) rows_.push_back({key, {}});
    return rows_[it->second];
}

void AngleTable::store_row(double lat, int month, const AngleEntry& entry) {
    row_for(latitude_key(lat)).months[month] = entry;
}

void AngleTable::read_angle_table(std::string_view text) {
    bool header_seen = false;
    bool header_mode = false;
    int col_lat = -1, col_month = -1, col_fajr = -1, col_isha = -1, col_midnight = -1;

    std::size_t used = 0, left_out = 0;  // data lines, for the warning
    const auto numeric = [](std::string_view cell) {
        cell = trim(cell);
        if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
        double v = 0;
        const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
        return ec == std::errc() && end == cell.data() + cell.size() && std::isfinite(v);
    };
    const auto count = [&](std::initializer_list<std::string_view> cells, int month) {
        const bool ok = month >= 1 && month <= 12 && std::all_of(cells.begin(), cells.end(), numeric);
        ++(ok ? used : left_out);
    };

    size_t pos = 0;
    while (pos <= text.size()) {
        const size_t nl = text.find('\n', pos);
        std::string_view raw =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;

        std::string line;
        line.reserve(raw.size());
        for (char c : raw)
            if (c != '\r') line.push_back(c);
        const std::string_view trimmed = trim(line);
        if (trimmed.empty()) continue;
        const auto cells = split_cells(trimmed);

        if (!header_seen) {
            header_seen = true;
            for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
                const std::string name = lower_ascii(trim(cells[i]));
                if (name == "lat" || name == "latitude")
                    col_lat = i;
                else if (name == "month")
                    col_month = i;
                else if (name == "fajr")
                    col_fajr = i;
                else if (name == "isha")
                    col_isha = i;
                else if (name == "midnight_alt_deg")
                    col_midnight = i;
            }
            header_mode = col_lat >= 0 && col_month >= 0 && col_fajr >= 0 && col_isha >= 0;
            continue;
        }

        const int n = static_cast<int>(cells.size());
        if (header_mode) {
            if (n <= std::max({col_lat, col_month, col_fajr, col_isha})) {
                ++left_out;
                continue;
            }
            count({cells[col_lat], cells[col_fajr], cells[col_isha]}, cell_month(cells[col_month]));
            AngleEntry e;
            e.fajr = cell_number(cells[col_fajr]);
            e.isha = cell_number(cells[col_isha]);
            if (e.fajr > kThousandthsThreshold) e.fajr /= 1000.0;
            if (e.isha > kThousandthsThreshold) e.isha /= 1000.0;
            if (col_midnight >= 0 && col_midnight < n) e.midnight_alt_deg = cell_number(cells[col_midnight]);
            store_row(cell_number(cells[col_lat]), cell_month(cells[col_month]), e);
        } else {
            if (n < 4) {
                ++left_out;
                continue;
            }
            count({cells[0], cells[2], cells[3]}, cell_month(cells[1]));
            store_row(cell_number(cells[0]), cell_month(cells[1]),
                      {cell_number(cells[2]), cell_number(cells[3]), 0.0});
        }
    }
    build_month_index();
    // A table that reads as nothing usable would otherwise only show as angles that never come.
    if (used == 0)
        warn_(std::string("[WARN] ") + kTableName + ": no row with a latitude, a month 1..12 and fajr and isha angles");
    else if (left_out > 0)
        warn_(std::string("[WARN] ") + kTableName + ": rows left out (too few cells, or cells that are not numbers): " +
              std::to_string(left_out));
}

namespace {
std::uint64_t next_table_version() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}
}  // namespace

void AngleTable::build_month_index() {
    for (auto& list : by_month_) list.clear();
    // Lookups clamp the month into 1..12, so rows of other months never serve an interpolation.
    for (const auto& row : rows_)
        for (const auto& [month, entry] : row.months)
            if (month >= 1 && month <= 12)
                by_month_[static_cast<std::size_t>(month)].emplace_back(row.key, entry);
    for (auto& list : by_month_)
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    version_ = next_table_version();
}

double AngleTable::entry_angle(const AngleEntry& e, Twilight angle) {
    return angle == Twilight::isha ? e.isha : e.fajr;
}

std::vector<double> AngleTable::latitude_keys() const {
    std::vector<double> keys;
    keys.reserve(rows_.size());
    for (const auto& row : rows_) keys.push_back(row.key);
    return keys;
}

std::optional<double> AngleTable::lookup_csv_angle(double lat, int month, Twilight angle) const {
    if (rows_.empty()) {
        warn_("[WARN] CSV data not loaded.");
        return std::nullopt;
    }
    month = std::clamp(month, 1, 12);
    const auto& list = by_month_[static_cast<std::size_t>(month)];
    if (list.empty()) return std::nullopt;

    // upper: the smallest key >= lat; lower: the largest key <= lat.
    auto up =
        std::lower_bound(list.begin(), list.end(), lat, [](const auto& e, double v) { return e.first < v; });
    if (up == list.end()) return entry_angle(list.back().second, angle);
    if (up->first == lat || up == list.begin()) return entry_angle(up->second, angle);
    const auto low = std::prev(up);
    const double t = (lat - low->first) / (up->first - low->first);
    return entry_angle(low->second, angle) * (1 - t) + entry_angle(up->second, angle) * t;
}

std::optional<double> AngleTable::nearest_latitude_method(double lat, int month, Twilight angle,
                                                          Nearest mod) const {
    std::optional<double> key;
    if (mod == Nearest::geographic) {
        double best = std::numeric_limits<double>::infinity();
        for (const auto& row : rows_) {
            if (!row.months.contains(month)) continue;
            const double d = std::abs(row.key - lat);
            if (!key || d < best) {
                best = d;
                key = row.key;
            }
        }
    } else {
        key = find_dynamic_nearest_latitude(lat, month, angle, false);
    }
    if (!key) return std::nullopt;
    return lookup_csv_angle(*key, month, angle);
}

std::optional<double> AngleTable::find_dynamic_nearest_latitude(double target_lat, int month, Twilight angle,
                                                                bool polar) const {
    const double limit = polar ? std::min(std::abs(target_lat), kPolarSearchCapLat) : std::abs(target_lat);
    const int target_sign = sign_of(target_lat);
    std::optional<double> best;
    for (const auto& row : rows_) {
        const double a = std::abs(row.key);
        if (sign_of(row.key) != target_sign || a > limit || a < kDynamicSearchMinLat) continue;
        const auto entry = row.months.find(month);
        if (entry == row.months.end()) continue;
        // The sun must sink at midnight at least as far as the twilight angle.
        if (entry->second.midnight_alt_deg / 1000.0 > -entry_angle(entry->second, angle)) continue;
        if (!best || a > std::abs(*best)) best = row.key;
    }
    return best;
}

double AngleTable::adaptive_region_bias(double lat, int month, Twilight angle) const {
    if (rows_.empty()) return 0.0;
    const auto base = lookup_csv_angle(lat, month, angle);
    if (!base) return 0.0;
    double sum = 0.0;
    int count = 0;
    for (const double offset : {-kBiasStepDeg, kBiasStepDeg}) {
        if (const auto n = lookup_csv_angle(lat + offset, month, angle)) {
            sum += *n - *base;
            ++count;
        }
    }
    if (count == 0) return 0.0;
    return std::clamp(sum / count, -kBiasLimitDeg, kBiasLimitDeg);
}

}  // namespace orv
