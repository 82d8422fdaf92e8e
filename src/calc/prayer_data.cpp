/*
 * Loads two data files, a table of twilight angles by latitude and month and a directory of cities
 * by country, and answers lookups on both. The angle text becomes rows on a half-degree latitude
 * grid, which are then copied into a per-month index sorted by latitude; interpolation runs on
 * that index, while the nearest-latitude searches walk the rows. City searches run on a flat index
 * that is built from the directory at the first search after its stale flag is raised. Loading
 * therefore has to come before the lookups, which otherwise return no value, a zero bias or an
 * empty city record.
 */
#include "prayer_data.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>

#include "angles.hpp"
#include "common/data_dir.hpp"
#include "common/json_read.hpp"

namespace orv {

namespace {

constexpr double kEarthRadiusKm = 6371.0;
// A NearestCity's distance when no city was found.
constexpr double kNoCityDistanceKm = 1000000000.0;
// Header-mode angle cells above this many degrees are written in thousandths.
constexpr double kThousandthsThreshold = 50.0;
// The dynamic nearest-latitude search starts here: below it the table's angles serve directly.
constexpr double kDynamicSearchMinLat = 40.0;
// The polar fallback looks no higher than this.
constexpr double kPolarSearchCapLat = 70.0;
// The bias is held within this many degrees on either side of zero.
constexpr double kBiasLimitDeg = 0.5;
// Equal to the grid step of latitude_key, so from a latitude on the grid the two neighbours are
// the adjacent keys.
constexpr double kBiasStepDeg = 0.5;

constexpr std::string_view kCsvFile = "global_fajr_0.5deg_monthly.csv";
constexpr std::string_view kJsonFile = "worldcities_by_country.json";

// The result is a view into the caller's text and lives no longer than that text; input of nothing
// but whitespace gives an empty view.
std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n\f\v");
    return s.substr(first, last - first + 1);
}

// A cell as a decimal number; anything that is not wholly a number reads as 0.
double cell_number(std::string_view cell) {
    cell = trim(cell);
    // from_chars accepts no leading plus sign, so "+5" would otherwise read as 0.
    if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The end check turns "12abc" into 0 instead of 12, and the finite check does the same for
    // "inf" and "nan", which from_chars accepts.
    if (ec != std::errc() || end != cell.data() + cell.size() || !std::isfinite(value)) return 0.0;
    return value;
}

// The month: the whole number before any decimal point.
int cell_month(std::string_view cell) {
    const double v = std::trunc(cell_number(cell));
    // Casting a double outside the int range is undefined behaviour, so the range is tested first.
    // An unreadable month ends as 0, which lookup_csv_angle never asks for because it clamps to
    // 1..12.
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return 0;
    return static_cast<int>(v);
}

// Empty cells are kept, so "a,,b" gives three cells and the column numbers stay aligned. Quotes
// have no special meaning: a comma inside them still splits. The cells are views into `line`.
std::vector<std::string_view> split_cells(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        cells.push_back(
            line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return cells;
        start = comma + 1;
    }
}

// Only A to Z change; other bytes pass through, so the locale has no influence on header matching.
std::string lower_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Gives 1, -1 or 0; zero is a sign of its own, so the equator matches neither hemisphere.
int sign_of(double v) { return (v > 0) - (v < 0); }

// A missing file and one that cannot be opened or read are kept apart because load_data reports
// them with different texts.
enum class ReadStatus { ok, missing, open_error };

// Reads a whole file; on failure `error_code` holds the system's errno.
ReadStatus read_file(const std::filesystem::path& path, std::string& text, int& error_code) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return ReadStatus::missing;
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        error_code = errno;
        return ReadStatus::open_error;
    }
    text.clear();
    char buf[1 << 16];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    const bool failed = std::ferror(f) != 0;
    // errno is copied before fclose, which may overwrite it.
    error_code = errno;
    std::fclose(f);
    return failed ? ReadStatus::open_error : ReadStatus::ok;
}

}  // namespace

// Great-circle distance by the haversine formula, in kilometres from degrees. One degree along a
// meridian gives 6371 * pi / 180, about 111.2 km.
double haversine_km(double lat1, double lon1, double lat2, double lon2) {
    const double dlat = (lat2 - lat1) * deg::kToRad;
    const double dlon = (lon2 - lon1) * deg::kToRad;
    const double s_lat = std::sin(dlat / 2);
    const double s_lon = std::sin(dlon / 2);
    const double a =
        s_lat * s_lat + std::cos(lat1 * deg::kToRad) * std::cos(lat2 * deg::kToRad) * s_lon * s_lon;
    return kEarthRadiusKm * 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

// Rounds to the nearest half degree, halves away from zero: 41.2 gives 41.0, 41.25 gives 41.5 and
// -41.25 gives -41.5. Multiples of 0.5 are exact in binary, which is why row_for may compare keys
// with ==.
double latitude_key(double lat) { return std::round(lat * 2.0) / 2.0; }

Record PrayerData::load_data() {
    const auto dir = data_dir();
    return load_data(dir / kCsvFile, dir / kJsonFile);
}

// The two files are independent: a failure in one is added to `errors` and the other is still
// read. "csv" set to true means the file was read, not that it held usable rows.
Record PrayerData::load_data(const std::filesystem::path& csv_path, const std::filesystem::path& json_path) {
    Record result = {{"csv", false}, {"json", false}, {"errors", Record::array()}};
    // All three keys exist from the start, so the later assignments insert nothing and this
    // reference into the record stays valid.
    auto& errors = result["errors"];
    std::string text;
    int code = 0;

    switch (read_file(csv_path, text, code)) {
        case ReadStatus::missing:
            errors.push_back("CSV not found: " + csv_path.string());
            break;
        case ReadStatus::open_error:
            errors.push_back("CSV open error: " + std::to_string(code));
            break;
        case ReadStatus::ok:
            read_angle_table(text);
            result["csv"] = true;
            break;
    }

    switch (read_file(json_path, text, code)) {
        case ReadStatus::missing:
            errors.push_back("JSON not found: " + json_path.string());
            break;
        case ReadStatus::open_error:
            errors.push_back("JSON open error: " + std::to_string(code));
            break;
        case ReadStatus::ok:
            if (auto problem = read_city_directory(text)) {
                errors.push_back(std::move(*problem));
            } else {
                result["json"] = true;
            }
            break;
    }
    return result;
}

// Returns the error text, or nothing on success. A text that fails leaves the earlier directory
// and its index in place.
std::optional<std::string> PrayerData::read_city_directory(std::string_view text) {
    std::string message;
    auto root = parse_json_ordered(text, message);
    if (!root) return "JSON parse error: " + message;
    // The directory is an object of countries; any other root would leave every walk over it
    // meaningless, so it counts as a file that did not parse.
    if (!root->is_object()) return std::string("JSON parse error: the root is not an object of countries");
    cities_ = std::move(*root);
    // The index holds pointers to key strings inside the replaced directory, so it must be rebuilt
    // before its next use.
    city_index_stale_ = true;
    return std::nullopt;
}

// Finds or appends the row, so rows keep the order in which their latitudes first appeared. Use
// the reference at once, since a later call may append and move the rows.
PrayerData::LatitudeRow& PrayerData::row_for(double key) {
    for (auto& row : rows_)
        if (row.key == key) return row;
    rows_.push_back({key, {}});
    return rows_.back();
}

// Latitudes that round to the same key share a row, and a later entry for the same month replaces
// the earlier one.
void PrayerData::store_row(double lat, int month, const AngleEntry& entry) {
    row_for(latitude_key(lat)).months[month] = entry;
}

// Adds to the rows already held, so a second load merges into the first. The first non-empty line
// is consumed as the header whatever it contains; if it lacks one of the four needed names, later
// lines are read by position as latitude, month, fajr, isha.
void PrayerData::read_angle_table(std::string_view text) {
    bool header_seen = false;
    bool header_mode = false;
    int col_lat = -1, col_month = -1, col_fajr = -1, col_isha = -1, col_midnight = -1;

    size_t pos = 0;
    // With no newline left, pos moves to size + 1, which ends the loop after the last line has
    // been handled, even one without a line end.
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
        // The cells point into `line`, which is local to this pass, so the numbers must be
        // extracted before the next one.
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
            // The midnight column is optional; without it entries keep their default midnight
            // altitude.
            header_mode = col_lat >= 0 && col_month >= 0 && col_fajr >= 0 && col_isha >= 0;
            continue;
        }

        const int n = static_cast<int>(cells.size());
        if (header_mode) {
            // Short lines are skipped whole, but a line lacking only the midnight cell is kept.
            if (n <= std::max({col_lat, col_month, col_fajr, col_isha})) continue;
            AngleEntry e;
            e.fajr = cell_number(cells[col_fajr]);
            e.isha = cell_number(cells[col_isha]);
            // A cell of 18500 becomes 18.5, while 18.5 stays as it is. The midnight altitude is
            // stored unscaled and divided by 1000 in find_dynamic_nearest_latitude.
            if (e.fajr > kThousandthsThreshold) e.fajr /= 1000.0;
            if (e.isha > kThousandthsThreshold) e.isha /= 1000.0;
            if (col_midnight >= 0 && col_midnight < n) e.midnight_alt_deg = cell_number(cells[col_midnight]);
            store_row(cell_number(cells[col_lat]), cell_month(cells[col_month]), e);
        } else {
            if (n < 4) continue;
            store_row(cell_number(cells[0]), cell_month(cells[1]),
                      {cell_number(cells[2]), cell_number(cells[3]), 0.0});
        }
    }
    // The index holds copies of the entries, so it has to be rebuilt once the rows have changed.
    build_month_index();
}

// Rebuilds from scratch. The sort is what lets lookup_csv_angle use a binary search.
void PrayerData::build_month_index() {
    by_month_.clear();
    for (const auto& row : rows_)
        for (const auto& [month, entry] : row.months) by_month_[month].emplace_back(row.key, entry);
    for (auto& [month, list] : by_month_)
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

// Any type other than "isha" is answered with the fajr angle.
double PrayerData::entry_angle(const AngleEntry& e, std::string_view angle_type) {
    return angle_type == "isha" ? e.isha : e.fajr;
}

std::vector<double> PrayerData::latitude_keys() const {
    std::vector<double> keys;
    keys.reserve(rows_.size());
    for (const auto& row : rows_) keys.push_back(row.key);
    return keys;
}

// Interpolates linearly between the two keys around `lat`. For 41.2 between 41.0 (18 degrees) and
// 41.5 (17 degrees), t is 0.4 and the result 17.6. Beyond either end of the month's list the end
// row's angle is returned, not an extrapolation.
std::optional<double> PrayerData::lookup_csv_angle(double lat, int month, std::string_view angle_type) const {
    if (rows_.empty()) {
        std::cout << "[WARN] CSV data not loaded." << std::endl;
        return std::nullopt;
    }
    month = std::clamp(month, 1, 12);
    const auto found = by_month_.find(month);
    if (found == by_month_.end() || found->second.empty()) return std::nullopt;
    const auto& list = found->second;

    // upper: the smallest key >= lat; lower: the largest key <= lat.
    auto up =
        std::lower_bound(list.begin(), list.end(), lat, [](const auto& e, double v) { return e.first < v; });
    if (up == list.end()) return entry_angle(list.back().second, angle_type);
    // The test for the first element also protects std::prev below, which needs a predecessor.
    if (up->first == lat || up == list.begin()) return entry_angle(up->second, angle_type);
    const auto low = std::prev(up);
    const double t = (lat - low->first) / (up->first - low->first);
    return entry_angle(low->second, angle_type) * (1 - t) + entry_angle(up->second, angle_type) * t;
}

std::optional<double> PrayerData::nearest_latitude_method(double lat, int month, std::string_view angle_type,
                                                          std::string_view mod) const {
    std::optional<double> key;
    // In this mode the closest row holding the month wins, on either side of `lat`. The strict
    // comparison keeps the earlier row on a tie: 41.25 lies as far from 41.0 as from 41.5.
    if (mod == "cografi") {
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
        key = find_dynamic_nearest_latitude(lat, month, angle_type, false);
    }
    if (!key) return std::nullopt;
    // The key is one of the grid latitudes with data for this month, so the lookup hits it exactly
    // and nothing is blended.
    return lookup_csv_angle(*key, month, angle_type);
}

// Picks the row farthest from the equator that is in the target's hemisphere, not beyond the
// target, at 40 degrees or more, and dark enough at midnight. With an angle of 18, a stored
// midnight altitude of -17500 is rejected (-17.5 > -18) and -18500 accepted. An altitude of 0
// fails for any positive angle, so tables without the midnight column yield no result.
std::optional<double> PrayerData::find_dynamic_nearest_latitude(double target_lat, int month,
                                                                std::string_view angle_type,
                                                                bool polar) const {
    // For a target of 72 the polar search stops at 70, the other one at 72.
    const double limit = polar ? std::min(std::abs(target_lat), kPolarSearchCapLat) : std::abs(target_lat);
    const int target_sign = sign_of(target_lat);
    std::optional<double> best;
    for (const auto& row : rows_) {
        const double a = std::abs(row.key);
        if (sign_of(row.key) != target_sign || a > limit || a < kDynamicSearchMinLat) continue;
        const auto entry = row.months.find(month);
        if (entry == row.months.end()) continue;
        // The sun must sink at midnight at least as far as the twilight angle.
        if (entry->second.midnight_alt_deg / 1000.0 > -entry_angle(entry->second, angle_type)) continue;
        if (!best || a > std::abs(*best)) best = row.key;
    }
    return best;
}

// The mean difference between the angles half a degree to each side and the angle at `lat`. With
// 18.0 here and 18.2 and 17.6 beside it, the result is (0.2 - 0.4) / 2 = -0.1. On an even slope
// the two differences cancel to zero.
double PrayerData::adaptive_region_bias(double lat, int month, std::string_view angle_type) const {
    // Returning here keeps lookup_csv_angle from printing its warning when no table is loaded.
    if (rows_.empty()) return 0.0;
    const auto base = lookup_csv_angle(lat, month, angle_type);
    if (!base) return 0.0;
    double sum = 0.0;
    int count = 0;
    for (const double offset : {-kBiasStepDeg, kBiasStepDeg}) {
        if (const auto n = lookup_csv_angle(lat + offset, month, angle_type)) {
            sum += *n - *base;
            ++count;
        }
    }
    if (count == 0) return 0.0;
    return std::clamp(sum / count, -kBiasLimitDeg, kBiasLimitDeg);
}

// The caller may change the directory through the reference, so the index is marked stale on each
// call. Fetch the reference again for later changes; a search in between has cleared the mark.
Record& PrayerData::cities_by_country() {
    city_index_stale_ = true;
    return cities_;
}

// Flattens the directory and stores the cosine of each latitude, sparing the search that work. The
// names are pointers to the directory's own keys, so entries are valid only while those keys stay
// where they are.
void PrayerData::build_city_index() const {
    city_index_.clear();
    city_index_stale_ = false;
    for (auto country = cities_.cbegin(); country != cities_.cend(); ++country) {
        if (!country->is_object()) continue;
        const auto cities = country->find("cities");
        if (cities == country->end() || !cities->is_object()) continue;
        for (auto city = cities->cbegin(); city != cities->cend(); ++city) {
            if (!city->is_object()) continue;
            const auto lat = city->find("lat");
            const auto lon = city->find("lon");
            // A city without numeric coordinates cannot be measured; the search passes it by.
            if (lat == city->end() || lon == city->end() || !lat->is_number() || !lon->is_number()) continue;
            const double la = lat->get<double>();
            city_index_.push_back(
                {la, lon->get<double>(), std::cos(la * deg::kToRad), &country.key(), &city.key()});
        }
    }
}

Record PrayerData::find_nearest_city(double lat, double lon) const {
    if (city_index_stale_) build_city_index();
    const CityPoint* best = nullptr;
    double best_dist = kNoCityDistanceKm;
    // The haversine term a grows with the distance, so a city whose a is not smaller than the
    // best one's cannot be nearer; the distance itself is taken only for the few that are.
    double best_a = std::numeric_limits<double>::infinity();
    const double cos_lat = std::cos(lat * deg::kToRad);
    for (const auto& c : city_index_) {
        const double s_lat = std::sin((c.lat - lat) * deg::kToRad / 2);
        double a = s_lat * s_lat;
        // The latitude part alone is a lower bound of the full term, so most of the trigonometry
        // is skipped for cities too far north or south.
        if (a >= best_a) continue;
        // The squared sine of half the difference repeats every 360 degrees, so 179 and -179 count
        // as two degrees apart without any wrapping.
        const double s_lon = std::sin((c.lon - lon) * deg::kToRad / 2);
        a += cos_lat * c.cos_lat * s_lon * s_lon;
        if (a >= best_a) continue;
        const double d = haversine_km(lat, lon, c.lat, c.lon);
        if (d < best_dist) {
            best_dist = d;
            best_a = a;
            best = &c;
        }
    }
    if (best == nullptr)
        return {
            {"country", nullptr}, {"city", nullptr}, {"lat", 0.0}, {"lon", 0.0}, {"dist", kNoCityDistanceKm}};
    return {{"country", *best->country},
            {"city", *best->city},
            {"lat", best->lat},
            {"lon", best->lon},
            {"dist", best_dist}};
}

// Names must match the directory's keys exactly; an unknown country or city gives null. The
// pointer leads into the directory itself, so changes through it are kept, and it must not be used
// after a reload.
Record* PrayerData::get_city_coords(std::string_view country, std::string_view city) {
    const auto c = cities_.find(country);
    if (c == cities_.end() || !c->is_object()) return nullptr;
    const auto cities = c->find("cities");
    if (cities == c->end() || !cities->is_object()) return nullptr;
    const auto entry = cities->find(city);
    if (entry == cities->end()) return nullptr;
    // The default offset is written into the directory, so it also shows up in later reads. Adding
    // it leaves the city and country keys alone, so the index needs no rebuild.
    if (entry->is_object() && !entry->contains("tz")) (*entry)["tz"] = 0.0;
    return &*entry;
}

}  // namespace orv
