#include "ummalqura_tables.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/record.hpp"

namespace orv {

namespace {

using Json = nlohmann::json;

// What a JSON container stands for while a table is read. A value in a place the table format
// has no use for is skipped whole, and the entry it sits under is dropped, as a look-up of it
// would find nothing usable either.
enum class Frame { Top, Year, Month, Entry, Skip };

// The decimal key text of a day number leaf; nullopt for a value that is no whole number.
std::optional<std::string> whole_number_text(double v) {
    if (!std::isfinite(v) || std::floor(v) != v) return std::nullopt;
    constexpr double kInt64Limit = 9.2e18;
    if (std::fabs(v) < kInt64Limit) return std::to_string(static_cast<std::int64_t>(v));
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return std::string(buf);
}

// SAX reader shared by both table shapes: it keeps a stack of frames and hands every value to
// the shape's own handling with the frame and key it belongs to.
class TableReader : public nlohmann::json_sax<Json> {
public:
    bool null() override { return scalar(std::nullopt); }
    bool boolean(bool) override { return scalar(std::nullopt); }
    bool number_integer(number_integer_t v) override { return scalar(std::to_string(v)); }
    bool number_unsigned(number_unsigned_t v) override { return scalar(std::to_string(v)); }
    bool number_float(number_float_t v, const string_t&) override { return scalar(whole_number_text(v)); }
    bool string(string_t& v) override {
        text_leaf_ = true;
        const bool ok = scalar(std::move(v));
        text_leaf_ = false;
        return ok;
    }
    bool binary(binary_t&) override { return scalar(std::nullopt); }

    bool start_object(std::size_t) override {
        if (frames_.empty()) {
            frames_.push_back({Frame::Top, {}});
            return true;
        }
        const auto& parent = frames_.back();
        frames_.push_back({parent.kind == Frame::Skip ? Frame::Skip : open_object(parent), {}});
        return true;
    }
    bool key(string_t& k) override {
        frames_.back().key = std::move(k);
        return true;
    }
    bool end_object() override {
        frames_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        if (frames_.empty()) return false;  // the top-level value must be an object
        if (frames_.back().kind != Frame::Skip) drop(frames_.back());
        frames_.push_back({Frame::Skip, {}});
        return true;
    }
    bool end_array() override {
        frames_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

protected:
    struct Open {
        Frame kind;
        std::string key;
    };

    // An object opens under `parent`'s current key; returns what it stands for.
    virtual Frame open_object(const Open& parent) = 0;
    // A scalar or array sits under `parent`'s current key where the format wants something else.
    virtual void drop(const Open& parent) = 0;
    // A scalar under `parent`'s current key; `text` is its key text (nullopt: not usable).
    virtual void leaf(const Open& parent, std::optional<std::string> text) = 0;

    bool text_leaf() const { return text_leaf_; }

private:
    bool scalar(std::optional<std::string> text) {
        if (frames_.empty()) return false;  // a bare scalar is no table
        if (frames_.back().kind != Frame::Skip) leaf(frames_.back(), std::move(text));
        return true;
    }

    std::vector<Open> frames_;
    bool text_leaf_ = false;
};

// Room made in advance, so that the maps are not rehashed while a table is read.
constexpr std::size_t kMonthsPerYear = 12;
constexpr std::size_t kMostDaysPerMonth = 31;
constexpr std::size_t kBytesPerDayEntry =
    40;  // {"2460381":{"h":"1445-9-1","g":"2024-3-11"}} and a line break

class DateTableReader final : public TableReader {
public:
    DateTable table;
    void reserve_for(std::size_t) {}

private:
    Frame open_object(const Open& parent) override {
        switch (parent.kind) {
            case Frame::Top:
                year_ = &(table[parent.key] = {});
                year_->reserve(kMonthsPerYear);
                return Frame::Year;
            case Frame::Year:
                month_ = &((*year_)[parent.key] = {});
                month_->reserve(kMostDaysPerMonth);
                return Frame::Month;
            default:
                drop(parent);
                return Frame::Skip;
        }
    }
    void drop(const Open& parent) override {
        switch (parent.kind) {
            case Frame::Top:
                table.erase(parent.key);
                break;
            case Frame::Year:
                year_->erase(parent.key);
                break;
            case Frame::Month:
                month_->erase(parent.key);
                break;
            default:
                break;
        }
    }
    void leaf(const Open& parent, std::optional<std::string> text) override {
        if (parent.kind == Frame::Month && text) {
            (*month_)[parent.key] = std::move(*text);
        } else {
            drop(parent);
        }
    }

    TextMap<TextMap<std::string>>* year_ = nullptr;
    TextMap<std::string>* month_ = nullptr;
};

class DayTableReader final : public TableReader {
public:
    DayTable table;
    void reserve_for(std::size_t text_size) { table.reserve(text_size / kBytesPerDayEntry); }

private:
    Frame open_object(const Open& parent) override {
        if (parent.kind == Frame::Top) {
            entry_ = &(table[parent.key] = {});
            return Frame::Entry;
        }
        drop(parent);
        return Frame::Skip;
    }
    void drop(const Open& parent) override {
        if (parent.kind == Frame::Top) {
            table.erase(parent.key);
        } else if (parent.kind == Frame::Entry) {
            if (auto* date = date_of(parent.key)) date->reset();
        }
    }
    void leaf(const Open& parent, std::optional<std::string> text) override {
        auto* date = parent.kind == Frame::Entry ? date_of(parent.key) : nullptr;
        if (!date) {
            drop(parent);
            return;
        }
        *date = text && text_leaf() ? parse_table_date(*text) : std::nullopt;
    }

    std::optional<TableDate>* date_of(std::string_view key) {
        if (key == "h") return &entry_->hijri;
        if (key == "g") return &entry_->gregorian;
        return nullptr;
    }

    DayEntry* entry_ = nullptr;
};

template <class Reader>
auto read_table(std::string_view json_text) -> std::optional<decltype(Reader::table)> {
    Reader reader;
    reader.reserve_for(json_text.size());
    if (!Json::sax_parse(json_text.begin(), json_text.end(), &reader)) return std::nullopt;
    return std::move(reader.table);
}

template <class Int>
bool parse_whole(std::string_view text, Int& out) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<DateTable> parse_date_table(std::string_view json_text) {
    return read_table<DateTableReader>(json_text);
}

std::optional<DayTable> parse_day_table(std::string_view json_text) {
    return read_table<DayTableReader>(json_text);
}

std::optional<TableDate> parse_table_date(std::string_view text) {
    const auto first = text.find('-');
    if (first == std::string_view::npos) return std::nullopt;
    const auto second = text.find('-', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    TableDate date;
    if (!parse_whole(text.substr(0, first), date.year) ||
        !parse_whole(text.substr(first + 1, second - first - 1), date.month) ||
        !parse_whole(text.substr(second + 1), date.day))
        return std::nullopt;
    if (date.month < 1 || date.month > 12) return std::nullopt;
    return date;
}

}  // namespace orv
