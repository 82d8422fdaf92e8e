#include "text.hpp"

#include <cmath>
#include <cstdio>

namespace orv {

std::string number_text(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", value);
    std::string s(buf);
    const auto dot = s.find('.');
    if (dot != std::string::npos) {
        auto last = s.find_last_not_of('0');
        if (last == dot) --last;  // drop the decimal point with the zeros
        s.erase(last + 1);
    }
    if (s == "-0") s = "0";
    return s;
}

std::string two_digits(int value) {
    if (value >= 0 && value < 100)
        return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", value);
    return buf;
}

std::string minutes_to_hhmm(std::optional<double> mins) {
    if (!mins || !std::isfinite(*mins)) return "\u2014";
    constexpr long long kMinutesPerDay = 1440;
    long long whole = std::llround(*mins);  // halves away from zero
    whole %= kMinutesPerDay;
    if (whole < 0) whole += kMinutesPerDay;
    const int hh = static_cast<int>(whole / 60);
    const int mm = static_cast<int>(whole - 60 * hh);
    return {static_cast<char>('0' + hh / 10), static_cast<char>('0' + hh % 10), ':',
            static_cast<char>('0' + mm / 10), static_cast<char>('0' + mm % 10)};
}

}  // namespace orv
