#include "calendar_window/calendar_names.hpp"

#include <QCoreApplication>
#include <QRegularExpression>

#include "calendar/islamic_events.hpp"
#include "calendar_window/calendar_texts.hpp"

namespace orv::calendar_window {

namespace {

constexpr const char* kContext = "CalendarNames";

// Every name and text of the data layer that the window shows, for lupdate: the catalogue is
// looked up with the data layer's own text.
[[maybe_unused]] constexpr const char* kNames[] = {
    // months of both calendars, their short forms, weekdays and their short forms
    QT_TRANSLATE_NOOP("CalendarNames", "Muharrem"), QT_TRANSLATE_NOOP("CalendarNames", "Safer"),
    QT_TRANSLATE_NOOP("CalendarNames", "Rebiülevvel"), QT_TRANSLATE_NOOP("CalendarNames", "Rebiülahir"),
    QT_TRANSLATE_NOOP("CalendarNames", "Cemaziyelevvel"), QT_TRANSLATE_NOOP("CalendarNames", "Cemaziyelahir"),
    QT_TRANSLATE_NOOP("CalendarNames", "Receb"), QT_TRANSLATE_NOOP("CalendarNames", "Şaban"),
    QT_TRANSLATE_NOOP("CalendarNames", "Ramazan"), QT_TRANSLATE_NOOP("CalendarNames", "Şevval"),
    QT_TRANSLATE_NOOP("CalendarNames", "Zilkade"), QT_TRANSLATE_NOOP("CalendarNames", "Zilhicce"),
    QT_TRANSLATE_NOOP("CalendarNames", "Reb.I"), QT_TRANSLATE_NOOP("CalendarNames", "Reb.II"),
    QT_TRANSLATE_NOOP("CalendarNames", "Cem.I"), QT_TRANSLATE_NOOP("CalendarNames", "Cem.II"),
    QT_TRANSLATE_NOOP("CalendarNames", "Ocak"), QT_TRANSLATE_NOOP("CalendarNames", "Şubat"),
    QT_TRANSLATE_NOOP("CalendarNames", "Mart"), QT_TRANSLATE_NOOP("CalendarNames", "Nisan"),
    QT_TRANSLATE_NOOP("CalendarNames", "Mayıs"), QT_TRANSLATE_NOOP("CalendarNames", "Haziran"),
    QT_TRANSLATE_NOOP("CalendarNames", "Temmuz"), QT_TRANSLATE_NOOP("CalendarNames", "Ağustos"),
    QT_TRANSLATE_NOOP("CalendarNames", "Eylül"), QT_TRANSLATE_NOOP("CalendarNames", "Ekim"),
    QT_TRANSLATE_NOOP("CalendarNames", "Kasım"), QT_TRANSLATE_NOOP("CalendarNames", "Aralık"),
    QT_TRANSLATE_NOOP("CalendarNames", "Pazartesi"), QT_TRANSLATE_NOOP("CalendarNames", "Salı"),
    QT_TRANSLATE_NOOP("CalendarNames", "Çarşamba"), QT_TRANSLATE_NOOP("CalendarNames", "Perşembe"),
    QT_TRANSLATE_NOOP("CalendarNames", "Cuma"), QT_TRANSLATE_NOOP("CalendarNames", "Cumartesi"),
    QT_TRANSLATE_NOOP("CalendarNames", "Pazar"),
    QT_TRANSLATE_NOOP("CalendarNames", "Pzt"), QT_TRANSLATE_NOOP("CalendarNames", "Sal"),
    QT_TRANSLATE_NOOP("CalendarNames", "Çar"), QT_TRANSLATE_NOOP("CalendarNames", "Per"),
    QT_TRANSLATE_NOOP("CalendarNames", "Cum"), QT_TRANSLATE_NOOP("CalendarNames", "Cmt"),
    QT_TRANSLATE_NOOP("CalendarNames", "Paz"),
    QT_TRANSLATE_NOOP("CalendarNames", "Hicri tarih bulunamadi"),
    QT_TRANSLATE_NOOP("CalendarNames", "Kur'an"),
    // observance titles
    QT_TRANSLATE_NOOP("CalendarNames", "Üç ayların başlangıcı (Receb)"),
    QT_TRANSLATE_NOOP("CalendarNames", "Kadir Gecesi"), QT_TRANSLATE_NOOP("CalendarNames", "Ramazan Bayramı"),
    QT_TRANSLATE_NOOP("CalendarNames", "Zilhicce'nin ilk on günü"), QT_TRANSLATE_NOOP("CalendarNames", "Arefe Günü"),
    QT_TRANSLATE_NOOP("CalendarNames", "Kurban Bayramı"), QT_TRANSLATE_NOOP("CalendarNames", "Teşrik günü"),
    QT_TRANSLATE_NOOP("CalendarNames", "Tâsûâ Günü (9 Muharrem)"),
    QT_TRANSLATE_NOOP("CalendarNames", "Âşûrâ Günü (10 Muharrem)"),
    QT_TRANSLATE_NOOP("CalendarNames", "Eyyâmü'l-Bîd"),
    // colour categories
    QT_TRANSLATE_NOOP("CalendarNames", "Üç aylar başlangıcı"), QT_TRANSLATE_NOOP("CalendarNames", "Kadir gecesi arama"),
    QT_TRANSLATE_NOOP("CalendarNames", "Teşrik günleri"), QT_TRANSLATE_NOOP("CalendarNames", "Arefe"),
    QT_TRANSLATE_NOOP("CalendarNames", "Tasu'a ve Aşure"),
    // observance descriptions
    QT_TRANSLATE_NOOP("CalendarNames",
                      "Receb ayı başlıyor. Receb, Kur'an'da bildirilen dört haram aydan biridir. Şaban ve "
                      "Ramazan'ın faziletleri ayrı rivayetlere dayanır; bu yüzden üç ayın birlikte anılması "
                      "onlara tek bir hüküm ya da derece vermez."),
    QT_TRANSLATE_NOOP("CalendarNames",
                      "Ramazan ayıdır. Bu ayda tutulan orucun temel hükümleri Kur'an'da bildirilmiştir."),
    QT_TRANSLATE_NOOP("CalendarNames",
                      "Kadir Gecesi Ramazan'ın son on gecesinde, özellikle tek gecelerinde aranır; bu tarihin "
                      "Kadir Gecesi olduğu kesin değildir."),
    QT_TRANSLATE_NOOP("CalendarNames", "Bu takvim gününün günbatımında %1. Ramazan gecesi başlar."),
    QT_TRANSLATE_NOOP("CalendarNames",
                      "1 Şevval, Ramazan Bayramı günüdür. Dinî gün olarak yalnızca bu tarih işaretlenir; daha "
                      "uzun bir resmî tatil ayrı bir tercihtir."),
    QT_TRANSLATE_NOOP("CalendarNames",
                      "Zilhicce ayının ilk on günüdür. Bir hadiste bu günlerde yapılan salih amellerin "
                      "faziletinden söz edilir."),
    QT_TRANSLATE_NOOP("CalendarNames", "Zilhicce'nin 9. günü Arefe günüdür."),
    QT_TRANSLATE_NOOP("CalendarNames", "Zilhicce'nin 10. günü Kurban Bayramı günüdür."),
    QT_TRANSLATE_NOOP("CalendarNames",
                      "Zilhicce'nin 11, 12 ve 13. günleri teşrik günleridir; bir hadiste bu günler yeme, içme "
                      "ve Allah'ı anma günleri olarak anılır. Genel hüküm bu günlerde oruç tutulmamasıdır; "
                      "kurbanlık bulamayan temettü veya kıran haccı yapan hacı için bir istisna rivayet "
                      "edilmiştir."),
    QT_TRANSLATE_NOOP("CalendarNames",
                      "Âşûrâ orucuna Muharrem'in dokuzuncu gününü de ekleme niyeti Sahîh-i Müslim'de rivayet "
                      "edilmiştir."),
    QT_TRANSLATE_NOOP("CalendarNames",
                      "Muharrem'in 10. günü Âşûrâ günüdür; dokuzuncu günü de oruçla geçirme niyetine dair bir "
                      "rivayet vardır."),
    QT_TRANSLATE_NOOP("CalendarNames",
                      "Hicri ayların 13, 14 ve 15. günleri Eyyâmü'l-Bîd (beyaz günler) olarak bilinir. "
                      "Zilhicce'nin 13. günü teşrik günü olduğu için burada işaretlenmez."),
    QT_TRANSLATE_NOOP("CalendarNames",
                      "Pazartesi orucunun faziletine dair bir rivayet vardır; bu, farz değil nafile bir "
                      "ibadetin hatırlatmasıdır."),
    QT_TRANSLATE_NOOP("CalendarNames",
                      "Perşembe orucunun faziletine dair bir rivayet vardır; bu, farz değil nafile bir "
                      "ibadetin hatırlatmasıdır."),
    QT_TRANSLATE_NOOP("CalendarNames",
                      "Cuma gününü gösterir. Bu renk tek başına Cuma orucu tavsiyesi değildir; Cuma gününü "
                      "oruç için özel olarak ayırmaya karşı bir uyarı vardır."),
};

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

QString named(std::string_view turkish) {
    const QByteArray source(turkish.data(), static_cast<qsizetype>(turkish.size()));
    return QCoreApplication::translate(kContext, source.constData());
}

QString words_named(std::string_view turkish) {
    if (const QString whole = named(turkish); whole != qs(turkish)) return whole;
    // Words are runs between spaces, dashes and semicolons; the separators stay.
    static const QRegularExpression separators(QStringLiteral("([ –;]+)"));
    const QString text = qs(turkish);
    QString out;
    qsizetype at = 0;
    for (auto it = separators.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += named(text.mid(at, m.capturedStart() - at).toStdString()) + m.captured();
        at = m.capturedEnd();
    }
    return out + named(text.mid(at).toStdString());
}

QString event_description(const Record& event) {
    const std::string description = text(event, "description");
    const int night = whole(event, "target_night_day");
    if (night > 0 && description.rfind(QADR_OPENING, 0) == 0) {
        const std::string starts = std::string(QADR_OPENING) + std::to_string(night) + std::string(QADR_NIGHT_STARTS);
        if (description.rfind(starts, 0) == 0) {
            std::string rest = description.substr(starts.size());
            if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
            return QCoreApplication::translate(kContext, "Bu takvim gününün günbatımında %1. Ramazan gecesi başlar.")
                       .arg(night) +
                   u' ' + named(rest);
        }
    }
    return named(description);
}

}  // namespace orv::calendar_window
