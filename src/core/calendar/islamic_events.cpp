// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "islamic_events.hpp"

#include <string>

#include "calendar/record_building.hpp"
#include "common/text_catalogue.hpp"

// The texts are Turkish; the calendar window looks up their English in the "Observance" context
// of its catalogue, which the translation tools build from the markers in this file.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace orv {

namespace {

// Hijri months that the rules name.
constexpr int kMuharrem = 1;
// These numbers are compared with the 1-based Hijri month passed to IslamicEvents::events. A month
// without a constant here, such as 2 or 4, has no rule of its own, but the rules for days 13 to 15
// and for weekdays still apply to it.
constexpr int kRebiulevvel = 3;
constexpr int kCemaziyelahir = 6;
constexpr int kReceb = 7;
constexpr int kSaban = 8;
constexpr int kRamazan = 9;
constexpr int kSevval = 10;
constexpr int kZilhicce = 12;

// Weekdays, Monday = 0.
constexpr int kMonday = 0;
// The weekday argument must use this same numbering. HijriCalendar::jd_from_date modulo 7 gives
// it: 2451545 (1 January 2000) leaves 5, a Saturday.
constexpr int kThursday = 3;
constexpr int kFriday = 4;

// The nights of Qadr are sought in the last ten nights of Ramadan.
constexpr int kQadrNights = 10;

// The fixed part of an observance. `category` is an id of CATEGORY_TABLE, from which event() takes
// colour and priority, so those are not repeated here. The Turkish title and description double as
// look-up keys of the translation catalogue, so rewording one also changes its key.
struct Rule {
    std::string_view category;
    std::string_view title;
    std::string_view description;
    std::string_view source;
};

constexpr Rule kThreeMonths{
    "three_months_start", QT_TRANSLATE_NOOP("Observance", "Üç ayların başlangıcı (Receb)"),
    QT_TRANSLATE_NOOP(
        "Observance",
        "Receb ayı başlıyor. Receb, Kur'an'da bildirilen dört haram aydan biridir. Şaban ve Ramazan'ın "
        "faziletleri ayrı rivayetlere dayanır; bu yüzden üç ayın birlikte anılması onlara tek bir hüküm "
        "ya da derece vermez."),
    "Kur'an 9:36; Sahih al-Bukhari 3197; Sahih al-Bukhari 1969; Kur'an 2:185"};

// Added on every day of month 9, so the other Ramadan observances appear beside this one and not
// in its place.
constexpr Rule kRamadan{
    "ramadan", QT_TRANSLATE_NOOP("Observance", "Ramazan"),
    QT_TRANSLATE_NOOP("Observance",
                      "Ramazan ayıdır. Bu ayda tutulan orucun temel hükümleri Kur'an'da bildirilmiştir."),
    "Kur'an 2:183-185"};

// The description of a Qadr-night event is built from kQadrDescriptionOpening and
// kQadrDescriptionSearch.
constexpr Rule kQadr{"qadr_nights", QT_TRANSLATE_NOOP("Observance", "Kadir Gecesi"), kQadrDescriptionSearch,
                     "Sahih al-Bukhari 2017"};

constexpr Rule kEidFitr{
    "eid_fitr", QT_TRANSLATE_NOOP("Observance", "Ramazan Bayramı"),
    QT_TRANSLATE_NOOP("Observance",
                      "1 Şevval, Ramazan Bayramı günüdür. Dinî gün olarak yalnızca bu tarih "
                      "işaretlenir; daha uzun bir resmî tatil ayrı bir tercihtir."),
    "Sahih al-Bukhari 953; Sahih Muslim 892a"};

// Covers days 1 to 10, so the 9th and the 10th carry this event together with kArafah and
// kEidAdha.
constexpr Rule kFirstTen{
    "first_ten_dhul_hijjah", QT_TRANSLATE_NOOP("Observance", "Zilhicce'nin ilk on günü"),
    QT_TRANSLATE_NOOP("Observance",
                      "Zilhicce ayının ilk on günüdür. Bir hadiste bu günlerde yapılan salih "
                      "amellerin faziletinden söz edilir."),
    "Sahih al-Bukhari 969"};

constexpr Rule kArafah{"arafah", QT_TRANSLATE_NOOP("Observance", "Arefe Günü"),
                       QT_TRANSLATE_NOOP("Observance", "Zilhicce'nin 9. günü Arefe günüdür."),
                       "Sahih Muslim 1162"};

constexpr Rule kEidAdha{"eid_adha", QT_TRANSLATE_NOOP("Observance", "Kurban Bayramı"),
                        QT_TRANSLATE_NOOP("Observance", "Zilhicce'nin 10. günü Kurban Bayramı günüdür."),
                        "Sahih al-Bukhari 956; Sahih Muslim 892a"};

constexpr Rule kTashriq{
    "tashriq", QT_TRANSLATE_NOOP("Observance", "Teşrik günü"),
    QT_TRANSLATE_NOOP(
        "Observance",
        "Zilhicce'nin 11, 12 ve 13. günleri teşrik günleridir; bir hadiste bu günler yeme, içme ve "
        "Allah'ı anma günleri olarak anılır. Genel hüküm bu günlerde oruç tutulmamasıdır; kurbanlık "
        "bulamayan temettü veya kıran haccı yapan hacı için bir istisna rivayet edilmiştir."),
    "Sahih Muslim 1141a; Sahih al-Bukhari 1997-1998"};

// Shares its category id with kAshura: the two days have their own texts but one colour, one
// priority and one default setting.
constexpr Rule kTasua{
    "tasua_ashura", QT_TRANSLATE_NOOP("Observance", "Tâsûâ Günü (9 Muharrem)"),
    QT_TRANSLATE_NOOP("Observance",
                      "Âşûrâ orucuna Muharrem'in dokuzuncu gününü de ekleme niyeti Sahîh-i Müslim'de "
                      "rivayet edilmiştir."),
    "Sahih Muslim 1134a"};

constexpr Rule kAshura{
    "tasua_ashura", QT_TRANSLATE_NOOP("Observance", "Âşûrâ Günü (10 Muharrem)"),
    QT_TRANSLATE_NOOP("Observance",
                      "Muharrem'in 10. günü Âşûrâ günüdür; dokuzuncu günü de oruçla geçirme niyetine "
                      "dair bir rivayet vardır."),
    "Sahih Muslim 1134a"};

constexpr Rule kWhiteDays{
    "ayyam_al_bid", QT_TRANSLATE_NOOP("Observance", "Eyyâmü'l-Bîd"),
    QT_TRANSLATE_NOOP("Observance",
                      "Hicri ayların 13, 14 ve 15. günleri Eyyâmü'l-Bîd (beyaz günler) olarak "
                      "bilinir. Zilhicce'nin 13. günü teşrik günü olduğu için burada işaretlenmez."),
    "Sunan Abi Dawud 2449; Sahih Muslim 1141a; Sahih al-Bukhari 1997-1998"};

// The suffix keeps the rule apart from kMonday, which is the weekday number.
constexpr Rule kMondayRule{
    "monday", QT_TRANSLATE_NOOP("Observance", "Pazartesi"),
    QT_TRANSLATE_NOOP("Observance",
                      "Pazartesi orucunun faziletine dair bir rivayet vardır; bu, farz değil nafile "
                      "bir ibadetin hatırlatmasıdır."),
    "Jami at-Tirmidhi 747"};

constexpr Rule kThursdayRule{
    "thursday", QT_TRANSLATE_NOOP("Observance", "Perşembe"),
    QT_TRANSLATE_NOOP("Observance",
                      "Perşembe orucunun faziletine dair bir rivayet vardır; bu, farz değil "
                      "nafile bir ibadetin hatırlatmasıdır."),
    "Jami at-Tirmidhi 747"};

constexpr Rule kFridayRule{
    "friday", QT_TRANSLATE_NOOP("Observance", "Cuma"),
    QT_TRANSLATE_NOOP(
        "Observance",
        "Cuma gününü gösterir. Bu renk tek başına Cuma orucu tavsiyesi değildir; Cuma gününü oruç "
        "için özel olarak ayırmaya karşı bir uyarı vardır."),
    "Sahih al-Bukhari 1985; Sahih Muslim 1144"};

// The holy nights are kept on the civil day at whose sunset they begin: the night "before" a
// Hijri date is the evening of the day before it.
constexpr Rule kMevlid{
    "mevlid", QT_TRANSLATE_NOOP("Observance", "Mevlid Kandili"),
    QT_TRANSLATE_NOOP(
        "Observance",
        "Bu akşam 12 Rebiülevvel gecesi başlar; Hz. Peygamber'in doğumu bu geceyle anılır. Doğum "
        "tarihi kaynaklarda farklı rivayet edilir; Pazartesi günü doğduğu Sahîh-i Müslim'de bildirilir."),
    "Kur'an 21:107; Sahih Muslim 1162"};

// The one holy night here whose date hangs on the weekday. If Receb begins on a Saturday, its
// first Friday is the 7th and the event falls on Thursday the 6th. Thursday the 7th is left out of
// the test in events(): Receb then began on a Friday, and the event belonged to the evening before
// the 1st.
constexpr Rule kRegaib{
    "regaib", QT_TRANSLATE_NOOP("Observance", "Regaib Kandili"),
    QT_TRANSLATE_NOOP(
        "Observance",
        "Bu akşam Receb ayının ilk Cuma gecesi başlar ve Regaib Kandili olarak anılır. Bu geceye özel "
        "bir namaz ya da ibadet sahih bir rivayetle bildirilmemiştir; Receb, haram aylardan biridir."),
    "Kur'an 9:36"};

constexpr Rule kMirac{
    "mirac", QT_TRANSLATE_NOOP("Observance", "Miraç Kandili"),
    QT_TRANSLATE_NOOP(
        "Observance",
        "Bu akşam 27 Receb gecesi başlar ve İsrâ ve Miraç hadisesi anılır. Hadise Kur'an'da ve "
        "hadislerde anlatılır; tarihi kaynaklarda farklı rivayet edilir, 27 Receb yaygın kabuldür."),
    "Kur'an 17:1; Kur'an 53:13-18; Sahih al-Bukhari 3207; Sahih Muslim 162"};

constexpr Rule kBerat{
    "berat", QT_TRANSLATE_NOOP("Observance", "Berat Kandili"),
    QT_TRANSLATE_NOOP(
        "Observance",
        "Bu akşam 15 Şaban gecesi başlar ve Berat Kandili olarak anılır. Şaban'ın ortasındaki geceye "
        "dair rivayetler vardır; bu rivayetlerin sıhhati tartışmalıdır."),
    "Sunan Ibn Majah 1390; Jami at-Tirmidhi 739"};

// Distinct from kQadr although the title is the same: this one marks the single evening that
// begins the 27th night, kQadr each of the ten evenings of the search. On 26 Ramazan both are
// added when the month length is known, under separate categories.
constexpr Rule kKadir{
    "kadir", QT_TRANSLATE_NOOP("Observance", "Kadir Gecesi"),
    QT_TRANSLATE_NOOP(
        "Observance",
        "Bu akşam 27 Ramazan gecesi başlar ve Kadir Gecesi olarak ihya edilir. Kur'an'da bin aydan "
        "hayırlı olduğu bildirilen gecenin 27. gece olduğuna dair bir rivayet vardır; kesin tarihi "
        "bilinmez."),
    "Kur'an 97:1-5; Sahih Muslim 762"};

constexpr Rule kHijriNewYear{
    "hijri_new_year", QT_TRANSLATE_NOOP("Observance", "Hicri Yılbaşı"),
    QT_TRANSLATE_NOOP(
        "Observance",
        "1 Muharrem, hicri yılın ilk günüdür. Hicri takvim, Hz. Peygamber'in Medine'ye hicretini "
        "başlangıç alır; Muharrem haram aylardan biridir."),
    "Kur'an 9:36; Sahih al-Bukhari 3934"};

// The date is 29 or 30 Ramazan according to the month, so events() adds it only when it is given
// the month length.
constexpr Rule kArefeRamadan{
    "arefe_ramadan", QT_TRANSLATE_NOOP("Observance", "Ramazan Bayramı Arefesi"),
    QT_TRANSLATE_NOOP(
        "Observance",
        "Ramazan'ın son günü, Ramazan Bayramı'nın arefesidir. Fıtır sadakasının bayram namazından "
        "önce verilmesi bildirilmiştir."),
    "Sahih al-Bukhari 1503; Sahih al-Bukhari 1509"};

// The texts of the table and the rules as the translation catalogue sees them. The compiler holds
// each to the text it marks, so that a changed text cannot lose its translation unseen.
constexpr std::string_view kCategoryNames[] = {
    QT_TRANSLATE_NOOP("Observance", "Üç aylar başlangıcı"),
    QT_TRANSLATE_NOOP("Observance", "Ramazan"),
    QT_TRANSLATE_NOOP("Observance", "Kadir gecesi arama"),
    QT_TRANSLATE_NOOP("Observance", "Ramazan Bayramı"),
    QT_TRANSLATE_NOOP("Observance", "Kurban Bayramı"),
    QT_TRANSLATE_NOOP("Observance", "Teşrik günleri"),
    QT_TRANSLATE_NOOP("Observance", "Zilhicce'nin ilk on günü"),
    QT_TRANSLATE_NOOP("Observance", "Arefe"),
    QT_TRANSLATE_NOOP("Observance", "Tasu'a ve Aşure"),
    QT_TRANSLATE_NOOP("Observance", "Eyyâmü'l-Bîd"),
    QT_TRANSLATE_NOOP("Observance", "Pazartesi"),
    QT_TRANSLATE_NOOP("Observance", "Perşembe"),
    QT_TRANSLATE_NOOP("Observance", "Cuma"),
    QT_TRANSLATE_NOOP("Observance", "Mevlid Kandili"),
    QT_TRANSLATE_NOOP("Observance", "Regaib Kandili"),
    QT_TRANSLATE_NOOP("Observance", "Miraç Kandili"),
    QT_TRANSLATE_NOOP("Observance", "Berat Kandili"),
    QT_TRANSLATE_NOOP("Observance", "Kadir Gecesi"),
    QT_TRANSLATE_NOOP("Observance", "Hicri Yılbaşı"),
    QT_TRANSLATE_NOOP("Observance", "Ramazan Bayramı Arefesi"),
};
// Equal sizes matter because names_match() walks both arrays with one index bounded by
// CATEGORY_TABLE; a surplus name at the end of kCategoryNames would otherwise go unnoticed.
static_assert(std::size(kCategoryNames) == CATEGORY_TABLE.size());
// Compares position by position, so a new category needs its marked name at the same place in
// kCategoryNames, not merely somewhere in it. It runs at compile time through the static_assert
// below.
constexpr bool names_match() {
    for (std::size_t i = 0; i < CATEGORY_TABLE.size(); ++i)
        if (kCategoryNames[i] != CATEGORY_TABLE[i].name) return false;
    return true;
}
static_assert(names_match(), "kCategoryNames follows CATEGORY_TABLE");

// Marked copies of the two halves of a Qadr night's description, in the order in which they are
// joined. %1 is the place of the night's number.
constexpr std::string_view kQadrTexts[] = {
    QT_TRANSLATE_NOOP("Observance", "Bu takvim gününün günbatımında %1. Ramazan gecesi başlar."),
    QT_TRANSLATE_NOOP(
        "Observance",
        "Kadir Gecesi Ramazan'ın son on gecesinde, özellikle tek gecelerinde aranır; bu tarihin "
        "Kadir Gecesi olduğu kesin değildir."),
};
// string_view compares the characters, not the addresses, so any change to one copy alone stops
// the build.
static_assert(kQadrTexts[0] == kQadrDescriptionOpening && kQadrTexts[1] == kQadrDescriptionSearch);

// Turns a rule into an event. A category id that CATEGORY_TABLE lacks is not an error: the event
// gets the fallback colour #FFFFFF and priority 0. The last member, target_night_day, stays empty,
// which marks an event whose description can be looked up as it stands; qadr_event fills it.
Observance event(const Rule& rule) {
    return Observance{rule.category, rule.title, std::string(rule.description), category_color(rule.category),
                      category_priority(rule.category), rule.source, std::nullopt};
}

// Builds the Turkish event for one evening of the search: on day 20 the night is 21, and the
// description is the opening with 21 in place of %1, a space, and the search text.
Observance qadr_event(int hijri_day) {
    const int night = hijri_day + 1;  // the night that begins at this day's sunset
    constexpr std::string_view kNumber = "%1";
    std::string description(kQadrDescriptionOpening);
    // The result of find is used unchecked, since the static_assert on kQadrTexts ties the opening
    // to a text that holds %1. Without the placeholder, replace would get npos and throw
    // std::out_of_range.
    description.replace(description.find(kNumber), kNumber.size(), std::to_string(night));
    description += ' ';
    description += kQadr.description;
    Observance e = event(kQadr);
    e.description = std::move(description);
    // The number is kept besides the text because the finished description, with its number filled
    // in, is no longer a catalogue key. observance_description rebuilds the text from this number.
    e.target_night_day = night;
    return e;
}

}  // namespace

// The context must be the same "Observance" that the QT_TRANSLATE_NOOP markers name, since the
// catalogue entries are filed under it.
std::string_view observance_text(Language language, std::string_view turkish) {
    return catalogue_text(language, "Observance", turkish);
}

Record to_record(const Observance& e) {
    Record r = object_with_room(8);  // the base entries and the two of a Qadr night
    r["category"] = e.category;
    r["title"] = e.title;
    r["description"] = e.description;
    r["color"] = e.color;
    r["priority"] = e.priority;
    r["source"] = e.source;
    // Both entries are left out for other events, and the Record overload of
    // observance_description tells the two kinds apart by target_night_day. The holy nights such
    // as kMevlid get no starts_at_sunset either; their sunset is told in the description alone.
    if (e.target_night_day) {
        r["target_night_day"] = *e.target_night_day;
        r["starts_at_sunset"] = true;
    }
    return r;
}

namespace {

// Translates the two halves separately and then puts in the number. Unlike in qadr_event, the
// placeholder is searched for with a check, because the text comes from the catalogue: a
// translation without %1 is shown without the number.
std::string qadr_description(Language language, long long night) {
    constexpr std::string_view kNumber = "%1";
    std::string text(observance_text(language, kQadrDescriptionOpening));
    if (const auto at = text.find(kNumber); at != std::string::npos)
        text.replace(at, kNumber.size(), std::to_string(night));
    text += ' ';
    text += observance_text(language, kQadrDescriptionSearch);
    return text;
}

}  // namespace

// For a Qadr night the stored Turkish description is ignored and the text is built anew, for
// Turkish too.
std::string observance_description(Language language, const Observance& event) {
    if (event.target_night_day) return qadr_description(language, *event.target_night_day);
    return std::string(observance_text(language, event.description));
}

// The same choice for an event already turned into a record. The entries are checked for presence
// and type, so an incomplete record gives a plain description or an empty string, not an
// exception.
std::string observance_description(Language language, const Record& event) {
    const auto night = event.find("target_night_day");
    const auto description = event.find("description");
    if (night == event.end() || !night->is_number_integer()) {
        if (description == event.end() || !description->is_string()) return "";
        return std::string(observance_text(language, description->get_ref<const std::string&>()));
    }
    // Reached with a whole-number night, even if the record has no description, since the text
    // depends on the number alone.
    return qadr_description(language, night->get<long long>());
}

std::string_view observance_english(std::string_view turkish) { return observance_text(Language::en, turkish); }

std::string observance_description_english(const Record& event) {
    return observance_description(Language::en, event);
}

// The position is that of the row in CATEGORY_TABLE, or nothing for an unknown id. Callers must
// test the result before indexing with it.
std::optional<std::size_t> category_index(std::string_view id) {
    for (std::size_t i = 0; i < CATEGORY_TABLE.size(); ++i)
        if (CATEGORY_TABLE[i].id == id) return i;
    return std::nullopt;
}

std::string_view category_color(std::string_view id) {
    const auto i = category_index(id);
    return i ? CATEGORY_TABLE[*i].color : "#FFFFFF";
}

int category_priority(std::string_view id) {
    const auto i = category_index(id);
    return i ? CATEGORY_TABLE[*i].priority : 0;
}

// The events of events() as records, in the same order; a day without any gives an empty list.
Record IslamicEvents::get_events(int hijri_year, int hijri_month, int hijri_day, int weekday_monday0,
                                 int hijri_month_length) const {
    const auto all = events(hijri_year, hijri_month, hijri_day, weekday_monday0, hijri_month_length);
    Record list = list_with_room(all.size());
    for (const Observance& e : all) list.push_back(to_record(e));
    return list;
}

// Tests the day against each rule in turn and collects every match. The order of the result is the
// order of the tests, not that of priority: 9 Zilhicce on a Thursday gives first_ten_dhul_hijjah,
// arafah, thursday. The year plays no part, and the arguments are not checked against each other,
// so the caller must pass a matching date, weekday and month length.
std::vector<Observance> IslamicEvents::events(int /*hijri_year*/, int hijri_month, int hijri_day,
                                              int weekday_monday0, int hijri_month_length) const {
    std::vector<Observance> events;
    // Enough for the fullest day, 26 Ramazan on a Monday, Thursday or Friday with a known month
    // length: ramadan, qadr_nights, kadir and the weekday.
    events.reserve(4);
    const int m = hijri_month;
    const int d = hijri_day;
    if (m == kReceb && d == 1) events.push_back(event(kThreeMonths));
    if (m == kRamazan) {
        events.push_back(event(kRamadan));
        const int length = hijri_month_length;
        // In a month of 30 days this takes days 20 to 29, whose evenings begin nights 21 to 30; in
        // one of 29 days, days 19 to 28 and nights 20 to 29. The last day is excluded because its
        // sunset already begins 1 Şevval. With any other length no night is marked, as the last
        // ten cannot be placed.
        if ((length == 29 || length == 30) && d >= length - kQadrNights && d < length)
            events.push_back(qadr_event(d));
    }
    if (m == kSevval && d == 1) events.push_back(event(kEidFitr));
    if (m == kZilhicce) {
        if (d >= 1 && d <= 10) events.push_back(event(kFirstTen));
        if (d == 9) events.push_back(event(kArafah));
        if (d == 10) events.push_back(event(kEidAdha));
        if (d >= 11 && d <= 13) events.push_back(event(kTashriq));
    }
    if (m == kMuharrem && d == 9) {
        events.push_back(event(kTasua));
    } else if (m == kMuharrem && d == 10) {
        events.push_back(event(kAshura));
    }
    // 13 Zilhicce is a day of tashriq, on which one does not fast.
    if ((d == 13 || d == 14 || d == 15) && !(m == kZilhicce && d == 13)) events.push_back(event(kWhiteDays));
    // Any length but 29 or 30 means unknown, for instance 0. The rules that need the last day then
    // stay silent instead of assuming a length.
    const bool month_length_known = hijri_month_length == 29 || hijri_month_length == 30;
    const bool last_day = month_length_known && d == hijri_month_length;
    // Day 11, since the night of the 12th begins at its sunset; the tests for days 26 and 14 below
    // are one less than the named night for the same reason.
    if (m == kRebiulevvel && d == 11) events.push_back(event(kMevlid));
    // The Thursday before the first Friday of Receb: days 1 to 6 of Receb, or the last day of
    // Cemaziyelahir when Receb begins on a Friday.
    if (weekday_monday0 == kThursday &&
        ((m == kReceb && d >= 1 && d <= 6) || (m == kCemaziyelahir && last_day)))
        events.push_back(event(kRegaib));
    if (m == kReceb && d == 26) events.push_back(event(kMirac));
    if (m == kSaban && d == 14) events.push_back(event(kBerat));
    // Needs no month length, so this night is marked even when the ten nights of the search are
    // not.
    if (m == kRamazan && d == 26) events.push_back(event(kKadir));
    if (m == kMuharrem && d == 1) events.push_back(event(kHijriNewYear));
    if (m == kRamazan && last_day) events.push_back(event(kArefeRamadan));
    // At most one weekday event is added, after those of the date; Tuesday, Wednesday, Saturday
    // and Sunday add none. The Thursday of Regaib therefore carries both regaib and thursday.
    if (weekday_monday0 == kMonday) {
        events.push_back(event(kMondayRule));
    } else if (weekday_monday0 == kThursday) {
        events.push_back(event(kThursdayRule));
    } else if (weekday_monday0 == kFriday) {
        events.push_back(event(kFridayRule));
    }
    return events;
}

// Tells a caller when the length passed to events() matters: Cemaziyelahir for a Regaib on its
// last day, Ramazan for the Qadr nights and the eve of the feast. A new rule that reads the length
// in another month must add that month here, or callers relying on this answer may not supply it.
bool IslamicEvents::needs_month_length(int hijri_month) {
    return hijri_month == kCemaziyelahir || hijri_month == kRamazan;
}

// Maps each category id to whether it is on by default. events() does not consult these settings;
// it returns matches of every category.
Record IslamicEvents::get_default_enabled() const {
    Record r = object_with_room(CATEGORY_TABLE.size());
    for (const auto& row : CATEGORY_TABLE) r[std::string(row.id)] = row.on_by_default;
    return r;
}

// One entry per category in table order. The names are the Turkish ones, which observance_text can
// translate because kCategoryNames marks them.
Record IslamicEvents::get_category_info() const {
    Record list = list_with_room(CATEGORY_TABLE.size());
    for (const auto& row : CATEGORY_TABLE)
        list.push_back({{"id", row.id}, {"name", row.name}, {"color", row.color}});
    return list;
}

}  // namespace orv
