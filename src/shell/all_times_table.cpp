/*
 * Turns one day's computed results into label and value rows and renders those rows as an HTML
 * table. tum_vakitleri_yaz rebuilds the list from the date, place and result records, and html
 * reads only that list, so the fill has to come first. Rows pass through _rt_satir, which keeps
 * the striping in step, while time_row decides whether a time deserves a row at all. Missing data
 * never stops the fill: a time is left out, other values show a dash.
 */
#include "all_times_table.hpp"

#include <QCoreApplication>
#include <cmath>

#include "common/text.hpp"

namespace orv {

namespace {

// Translates at fill time. The context must equal the one in the QT_TRANSLATE_NOOP marks, or the
// lookup finds nothing and the Turkish source text is shown.
QString label_text(const char* text) { return QCoreApplication::translate("AllTimesPop", text); }

QString number(double v) { return QString::fromStdString(number_text(v)); }

// The object check lets callers pass a null record, for example when no nearest city was found.
// Values that are neither text nor number appear as their JSON form, so true reads "true".
QString text_of(const Record& r, const char* key) {
    if (!r.is_object()) return QStringLiteral("—");
    const auto it = r.find(key);
    if (it == r.end() || it->is_null()) return QStringLiteral("—");
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    if (it->is_number()) return number(it->get<double>());
    return QString::fromStdString(it->dump());
}

// NaN stands for a missing value, which keeps it apart from a real 0; degrees_text turns it into a
// dash.
double number_of(const Record& r, const char* key) {
    if (!r.is_object()) return std::nan("");
    const auto it = r.find(key);
    return it != r.end() && it->is_number() ? it->get<double>() : std::nan("");
}

struct TimeRow {
    const char* label;
    const char* key;
};

// The array order is the order of the rows on screen.
constexpr TimeRow kSpecialTimes[] = {
    {QT_TRANSLATE_NOOP("AllTimesPop", "İmsak"), "fajr_min_hhmm"},
    {QT_TRANSLATE_NOOP("AllTimesPop", "Güneş"), "tulu_min_hhmm"},
    {QT_TRANSLATE_NOOP("AllTimesPop", "Kuşluk"), "ishrak_min_hhmm"},
    {QT_TRANSLATE_NOOP("AllTimesPop", "İşrak Vakti Sonu"), "duha_min_hhmm"},
    {QT_TRANSLATE_NOOP("AllTimesPop", "Zeval"), "zeval_min_hhmm"},
    {QT_TRANSLATE_NOOP("AllTimesPop", "Öğle"), "zuhr_min_hhmm"},
    {QT_TRANSLATE_NOOP("AllTimesPop", "İkindi"), "asr_min_hhmm"},
    {QT_TRANSLATE_NOOP("AllTimesPop", "İkindi Kerâhet"), "ikindi_ker_min_hhmm"},
    {QT_TRANSLATE_NOOP("AllTimesPop", "Akşam"), "maghrib_min_hhmm"},
    {QT_TRANSLATE_NOOP("AllTimesPop", "Akşam Kerâhet"), "aksam_kerahat_min_hhmm"},
    {QT_TRANSLATE_NOOP("AllTimesPop", "Yatsı"), "isha_min_hhmm"},
    {QT_TRANSLATE_NOOP("AllTimesPop", "Teheccüd"), "teheccud_start_min_hhmm"},
    {QT_TRANSLATE_NOOP("AllTimesPop", "Seher"), "seher_start_min_hhmm"},
};

constexpr TimeRow kThirds[] = {
    {QT_TRANSLATE_NOOP("AllTimesPop", "Gece İlk Üçte Bir"), "night_first_third_start_min_hhmm"},
    {QT_TRANSLATE_NOOP("AllTimesPop", "Gece İkinci Üçte Bir"), "night_second_third_start_min_hhmm"},
    {QT_TRANSLATE_NOOP("AllTimesPop", "Gece Son Üçte Bir"), "night_last_third_start_min_hhmm"},
    {QT_TRANSLATE_NOOP("AllTimesPop", "Gün İlk Üçte Bir"), "day_morning_third_start_min_hhmm"},
    {QT_TRANSLATE_NOOP("AllTimesPop", "Gün İkinci Üçte Bir"), "day_noon_third_start_min_hhmm"},
    {QT_TRANSLATE_NOOP("AllTimesPop", "Gün Son Üçte Bir"), "day_evening_third_start_min_hhmm"},
};

// The grey of every other row: (0.65, 0.65, 0.65).
constexpr const char* kStripeGrey = "#a6a6a6";

}  // namespace

// Rounds to hundredths with ties going upward: 151.6789 gives 151.68, and -0.125 gives -0.12 where
// std::round would lead to -0.13.
QString degrees_text(double value) {
    if (!std::isfinite(value)) return QStringLiteral("—");
    constexpr double kStep = 0.01;
    return number(std::floor(value / kStep + 0.5) * kStep) + QStringLiteral("°");
}

// Blank rows take their turn in the striping too; skipped times never get here, so the alternation
// has no gaps.
void AllTimesTable::_rt_satir(const QString& label, const QString& value) {
    rows_.push_back({label, value, stripe_ == 0});
    stripe_ = 1 - stripe_;
}

void AllTimesTable::blank_row() { _rt_satir(QStringLiteral(" "), QStringLiteral(" ")); }

// A missing, null or blank time adds no row, unlike text_of, which would show a dash.
void AllTimesTable::time_row(const char* label, const Record& res, const char* key) {
    const auto it = res.find(key);
    if (it == res.end() || it->is_null()) return;
    const QString value =
        it->is_string() ? QString::fromStdString(it->get<std::string>()) : text_of(res, key);
    if (value.trimmed().isEmpty()) return;
    _rt_satir(label_text(label), value);
}

// res is not const because the qibla time may be copied into it at the end.
void AllTimesTable::tum_vakitleri_yaz(const DateRecord& date, const Record& nearest, double lat, double lon,
                                      Record& res, const Record& qib, const Record& deg,
                                      const std::array<bool, 3>& vakit_goster) {
    rows_.clear();
    // Day and month are not padded: 5 March 2025 reads 5.3.2025.
    _rt_satir(label_text(QT_TRANSLATE_NOOP("AllTimesPop", "📅Tarih")),
              QStringLiteral("%1.%2.%3").arg(date.day).arg(date.month).arg(date.year));
    _rt_satir(label_text(QT_TRANSLATE_NOOP("AllTimesPop", "📍Konum")),
              text_of(nearest, "country") + QStringLiteral(", ") + text_of(nearest, "city"));
    _rt_satir(label_text(QT_TRANSLATE_NOOP("AllTimesPop", "📍Koordinatlar")),
              number(lat) + QStringLiteral(", ") + number(lon));
    blank_row();

    // Without results the table still keeps its date, place, coordinates and blank row.
    if (!res.is_object()) return;
    if (vakit_goster[0]) {
        for (const auto& r : kSpecialTimes) time_row(r.label, res, r.key);
        blank_row();
    }
    if (vakit_goster[1]) {
        for (const auto& r : kThirds) time_row(r.label, res, r.key);
        blank_row();
    }
    if (vakit_goster[2]) {
        time_row(QT_TRANSLATE_NOOP("AllTimesPop", "Dahve-i Kübra"), res, "dahve_min_hhmm");
        time_row(QT_TRANSLATE_NOOP("AllTimesPop", "Gece Yarısı"), res, "nisfu_leyl_min_hhmm");
        blank_row();
        _rt_satir(label_text(QT_TRANSLATE_NOOP("AllTimesPop", "Kıble Açısı")),
                  degrees_text(number_of(res, "qibla_azimuth_deg")));
        _rt_satir(label_text(QT_TRANSLATE_NOOP("AllTimesPop", "Güneş Yüksekliği")),
                  degrees_text(number_of(deg, "altitude_deg")));
        _rt_satir(label_text(QT_TRANSLATE_NOOP("AllTimesPop", "Güneş Yönü (Azimut)")),
                  degrees_text(number_of(deg, "azimuth_deg")));
        blank_row();
        if (qib.is_object() && !qib.contains("error")) {
            _rt_satir(label_text(QT_TRANSLATE_NOOP("AllTimesPop", "Kıble Saati")),
                      text_of(qib, "qibla_time_hhmm"));
            // Happens only while the third group is shown. The contains check must come first,
            // since [] on a const record cannot add an absent key.
            if (qib.contains("qibla_time_min")) res["qibla_time_min"] = qib["qibla_time_min"];
        }
    }
}

QString AllTimesTable::html() const {
    QString out = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">");
    for (const auto& row : rows_) {
        const QString font = row.grey ? QStringLiteral("<font color=\"%1\">").arg(kStripeGrey) : QString();
        const QString end = row.grey ? QStringLiteral("</font>") : QString();
        // One arg call with four strings substitutes in a single pass, so a "%1" inside a label or
        // value stays literal. Only the texts are escaped; the font tags must remain markup.
        out += QStringLiteral(
                   "<tr><td width=\"60%\" align=\"left\"><b>%1%2%3</b></td>"
                   "<td width=\"40%\" align=\"right\"><b>%1%4%3</b></td></tr>")
                   .arg(font, row.label.toHtmlEscaped(), end, row.value.toHtmlEscaped());
    }
    out += QStringLiteral("</table>");
    return out;
}

}  // namespace orv
