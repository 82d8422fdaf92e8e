#include "islamic_events.hpp"

#include <string>

#include "calendar/record_building.hpp"

namespace orv {

namespace {

// Hijri months that the rules name.
constexpr int kMuharrem = 1;
constexpr int kReceb = 7;
constexpr int kRamazan = 9;
constexpr int kSevval = 10;
constexpr int kZilhicce = 12;

// Weekdays, Monday = 0.
constexpr int kMonday = 0;
constexpr int kThursday = 3;
constexpr int kFriday = 4;

// The nights of Qadr are sought in the last ten nights of Ramadan.
constexpr int kQadrNights = 10;

struct Rule {
    std::string_view category;
    std::string_view title;
    std::string_view description;
    std::string_view source;
};

constexpr Rule kThreeMonths{
    "three_months_start", "Üç ayların başlangıcı (Receb)",
    "Receb ayı başlıyor. Receb, Kur'an'da bildirilen dört haram aydan biridir. Şaban ve Ramazan'ın "
    "faziletleri ayrı rivayetlere dayanır; bu yüzden üç ayın birlikte anılması onlara tek bir hüküm "
    "ya da derece vermez.",
    "Kur'an 9:36; Sahih al-Bukhari 3197; Sahih al-Bukhari 1969; Kur'an 2:185"};

constexpr Rule kRamadan{"ramadan", "Ramazan",
                        "Ramazan ayıdır. Bu ayda tutulan orucun temel hükümleri Kur'an'da bildirilmiştir.",
                        "Kur'an 2:183-185"};

constexpr Rule kQadr{"qadr_nights", "Kadir Gecesi",
                     " Kadir Gecesi Ramazan'ın son on gecesinde, özellikle tek gecelerinde aranır; bu "
                     "tarihin Kadir Gecesi olduğu kesin değildir.",
                     "Sahih al-Bukhari 2017"};

constexpr Rule kEidFitr{"eid_fitr", "Ramazan Bayramı",
                        "1 Şevval, Ramazan Bayramı günüdür. Dinî gün olarak yalnızca bu tarih "
                        "işaretlenir; daha uzun bir resmî tatil ayrı bir tercihtir.",
                        "Sahih al-Bukhari 953; Sahih Muslim 892a"};

constexpr Rule kFirstTen{"first_ten_dhul_hijjah", "Zilhicce'nin ilk on günü",
                         "Zilhicce ayının ilk on günüdür. Bir hadiste bu günlerde yapılan salih "
                         "amellerin faziletinden söz edilir.",
                         "Sahih al-Bukhari 969"};

constexpr Rule kArafah{"arafah", "Arefe Günü", "Zilhicce'nin 9. günü Arefe günüdür.", "Sahih Muslim 1162"};

constexpr Rule kEidAdha{"eid_adha", "Kurban Bayramı", "Zilhicce'nin 10. günü Kurban Bayramı günüdür.",
                        "Sahih al-Bukhari 956; Sahih Muslim 892a"};

constexpr Rule kTashriq{
    "tashriq", "Teşrik günü",
    "Zilhicce'nin 11, 12 ve 13. günleri teşrik günleridir; bir hadiste bu günler yeme, içme ve "
    "Allah'ı anma günleri olarak anılır. Genel hüküm bu günlerde oruç tutulmamasıdır; kurbanlık "
    "bulamayan temettü veya kıran haccı yapan hacı için bir istisna rivayet edilmiştir.",
    "Sahih Muslim 1141a; Sahih al-Bukhari 1997-1998"};

constexpr Rule kTasua{"tasua_ashura", "Tâsûâ Günü (9 Muharrem)",
                      "Âşûrâ orucuna Muharrem'in dokuzuncu gününü de ekleme niyeti Sahîh-i Müslim'de "
                      "rivayet edilmiştir.",
                      "Sahih Muslim 1134a"};

constexpr Rule kAshura{"tasua_ashura", "Âşûrâ Günü (10 Muharrem)",
                       "Muharrem'in 10. günü Âşûrâ günüdür; dokuzuncu günü de oruçla geçirme niyetine "
                       "dair bir rivayet vardır.",
                       "Sahih Muslim 1134a"};

constexpr Rule kWhiteDays{"ayyam_al_bid", "Eyyâmü'l-Bîd",
                          "Hicri ayların 13, 14 ve 15. günleri Eyyâmü'l-Bîd (beyaz günler) olarak "
                          "bilinir. Zilhicce'nin 13. günü teşrik günü olduğu için burada işaretlenmez.",
                          "Sunan Abi Dawud 2449; Sahih Muslim 1141a; Sahih al-Bukhari 1997-1998"};

constexpr Rule kMondayRule{"monday", "Pazartesi",
                           "Pazartesi orucunun faziletine dair bir rivayet vardır; bu, farz değil nafile "
                           "bir ibadetin hatırlatmasıdır.",
                           "Jami at-Tirmidhi 747"};

constexpr Rule kThursdayRule{"thursday", "Perşembe",
                             "Perşembe orucunun faziletine dair bir rivayet vardır; bu, farz değil "
                             "nafile bir ibadetin hatırlatmasıdır.",
                             "Jami at-Tirmidhi 747"};

constexpr Rule kFridayRule{
    "friday", "Cuma",
    "Cuma gününü gösterir. Bu renk tek başına Cuma orucu tavsiyesi değildir; Cuma gününü oruç "
    "için özel olarak ayırmaya karşı bir uyarı vardır.",
    "Sahih al-Bukhari 1985; Sahih Muslim 1144"};

// Every rule in one list, so that each event is built once and copied from then on.
constexpr std::array<const Rule*, 14> kRules{
    &kThreeMonths, &kRamadan, &kQadr,   &kEidFitr,   &kFirstTen,   &kArafah,       &kEidAdha,
    &kTashriq,     &kTasua,   &kAshura, &kWhiteDays, &kMondayRule, &kThursdayRule, &kFridayRule};

Record build_event(const Rule& rule) {
    Record e = object_with_room(8);  // the base entries and the two of a Qadr night
    e["category"] = rule.category;
    e["title"] = rule.title;
    e["description"] = rule.description;
    e["color"] = category_color(rule.category);
    e["priority"] = category_priority(rule.category);
    e["source"] = rule.source;
    return e;
}

// A fresh copy of the event of `rule`.
Record event(const Rule& rule) {
    static const auto prototypes = [] {
        std::array<Record, kRules.size()> built;
        for (std::size_t i = 0; i < kRules.size(); ++i) built[i] = build_event(*kRules[i]);
        return built;
    }();
    for (std::size_t i = 0; i < kRules.size(); ++i)
        if (kRules[i] == &rule) return prototypes[i];
    return build_event(rule);
}

Record qadr_event(int hijri_day) {
    const int night = hijri_day + 1;  // the night that begins at this day's sunset
    std::string description(QADR_OPENING);
    description += std::to_string(night);
    description += QADR_NIGHT_STARTS;
    description += kQadr.description;
    Record e = event(kQadr);
    e["description"] = std::move(description);
    e["target_night_day"] = night;
    e["starts_at_sunset"] = true;
    return e;
}

}  // namespace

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

Record IslamicEvents::get_events(int /*hijri_year*/, int hijri_month, int hijri_day, int weekday_monday0,
                                 int hijri_month_length) const {
    Record events = list_with_room(4);
    const int m = hijri_month;
    const int d = hijri_day;
    if (m == kReceb && d == 1) events.push_back(event(kThreeMonths));
    if (m == kRamazan) {
        events.push_back(event(kRamadan));
        const int length = hijri_month_length;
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
    if (weekday_monday0 == kMonday) {
        events.push_back(event(kMondayRule));
    } else if (weekday_monday0 == kThursday) {
        events.push_back(event(kThursdayRule));
    } else if (weekday_monday0 == kFriday) {
        events.push_back(event(kFridayRule));
    }
    return events;
}

Record IslamicEvents::get_default_enabled() const {
    Record r = object_with_room(CATEGORY_TABLE.size());
    for (const auto& row : CATEGORY_TABLE) r[std::string(row.id)] = row.on_by_default;
    return r;
}

Record IslamicEvents::get_category_info() const {
    Record list = list_with_room(CATEGORY_TABLE.size());
    for (const auto& row : CATEGORY_TABLE)
        list.push_back({{"id", row.id}, {"name", row.name}, {"color", row.color}});
    return list;
}

}  // namespace orv
