#pragma once
// ControlOR: the main screen's controller. It owns the calculator, the converter, the calendar
// data layer and the start-with-system component, runs the daily calculation `start_calc`, and
// keeps the labels of the main screen and of the mini strip as properties that the QML binds.
// Its timer TheSunT moves the displays on once a second and calculates the day again as soon as
// the date changes in the chosen zone. A property changes (and the screen redraws) only when its
// text does.
#include <QColor>
#include <QObject>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>

#include "common/date.hpp"
#include "common/record.hpp"
#include "shell/all_times_table.hpp"
#include "shell/clock.hpp"

class QQmlEngine;
class QTranslator;

namespace orv {

class AutoStart;
class Global;
class HijriCalendar;
class PrayerCalc;
class Takvim;

// The labels of the mini strip `Minik`.
class MiniStrip : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Saat READ Saat NOTIFY SaatChanged)
    Q_PROPERTY(QString Vakit READ Vakit NOTIFY VakitChanged)
    Q_PROPERTY(QString Vakit2 READ Vakit2 NOTIFY Vakit2Changed)
    Q_PROPERTY(QString KalanVakit READ KalanVakit NOTIFY KalanVakitChanged)
    Q_PROPERTY(QString tarih READ tarih NOTIFY tarihChanged)
public:
    using QObject::QObject;
    QString Saat() const { return saat_; }
    QString Vakit() const { return vakit_; }
    QString Vakit2() const { return vakit2_; }
    QString KalanVakit() const { return kalan_; }
    QString tarih() const { return tarih_; }

    void set_Saat(const QString& v);
    void set_Vakit(const QString& v);
    void set_Vakit2(const QString& v);
    void set_KalanVakit(const QString& v);
    void set_tarih(const QString& v);

signals:
    void SaatChanged();
    void VakitChanged();
    void Vakit2Changed();
    void KalanVakitChanged();
    void tarihChanged();

private:
    QString saat_, vakit_, vakit2_, kalan_, tarih_;
};

class ControlOR : public QObject {
    Q_OBJECT
    // Normal-mode labels.
    Q_PROPERTY(QString Saat READ Saat NOTIFY SaatChanged)
    Q_PROPERTY(QString Vakit READ Vakit NOTIFY VakitChanged)
    Q_PROPERTY(QString Vakit2 READ Vakit2 NOTIFY Vakit2Changed)
    Q_PROPERTY(QString Vakit3 READ Vakit3 NOTIFY Vakit3Changed)
    Q_PROPERTY(QString KalanVakit READ KalanVakit NOTIFY KalanVakitChanged)
    Q_PROPERTY(QString Hicri READ Hicri NOTIFY HicriChanged)
    Q_PROPERTY(QString Miladi READ Miladi NOTIFY MiladiChanged)
    Q_PROPERTY(orv::MiniStrip* Minik READ Minik CONSTANT)
    // The rich text of AllTimesPop.
    Q_PROPERTY(QString AllTimesPop READ AllTimesPop NOTIFY AllTimesPopChanged)
    // The sky: the colour multiplier of BG and the two colours of BG_sun's gradient.
    Q_PROPERTY(QColor BG READ BG NOTIFY skyChanged)
    Q_PROPERTY(QColor BG_sun_top READ BG_sun_top NOTIFY skyChanged)
    Q_PROPERTY(QColor BG_sun_bottom READ BG_sun_bottom NOTIFY skyChanged)
    // Light or dark text, whichever reads better on BG_sun's gradient.
    Q_PROPERTY(bool BG_sun_dark READ BG_sun_dark NOTIFY skyChanged)
    // False on systems without a desktop of the widget's kind: the widgets of the set no_mobil hide.
    Q_PROPERTY(bool no_mobil READ no_mobil NOTIFY no_mobilChanged)
    // Whether the setup wizard has been completed; the screen shows a hint until it is.
    Q_PROPERTY(bool ayarlar_tamam READ ayarlar_tamam NOTIFY ayarlar_tamamChanged)
    // The language in force, "tr" or "en"; every binding of a translated text depends on it.
    Q_PROPERTY(QString dil READ dil NOTIFY dilChanged)

public:
    // `data_directory` holds the shipped data files (empty: the application's data directory).
    // `console` takes the "Load warnings:" and "[HATA]: " lines (null: standard output).
    ControlOR(Global& global, const Clock& clock, std::filesystem::path data_directory = {},
              std::ostream* console = nullptr, QObject* parent = nullptr);
    ~ControlOR() override;

    // Start-up of the main screen, after Global's own; starts TheSunT.
    void start();

    // The daily calculation: place, zone, today's date in it, options, the day's times, then every
    // display. A failed calculation prints "[HATA]: " with its text and changes nothing on screen.
    Q_INVOKABLE void start_calc();

    // One tick of TheSunT: the whole day again when the date in the zone has changed, else the
    // clock, the sky and the current period. Nothing happens before the first calculation.
    Q_INVOKABLE void tick();

    // The device's offset from UTC in hours, by the clock.
    double get_system_timezone_offset_hours() const;

    // The sun-hand update: stores the last hand inputs and refreshes the sky, the clock and the
    // current period for the present minute in zone `tz`.
    void the_sun(double fm, double im, double tz, Record& res);
    // The sky colours for a minute of the day.
    void the_sun2(double x);
    // The clock label of the current mode, "HH:MM".
    void the_time(int hour, int minute);
    // The period labels of the current mode for minute `xx`; requests the user's attention when the
    // main period changes after the first update. Removes the record's null time entries in place.
    void the_vakit(Record& res, int xx);

    // The dial and the globe (drawn by their own display; here the record is prepared for it).
    void vakit_ciz(Record& res);
    void dunya_cevir(double lat, double lon);

    // The all-times table, from the arguments of a calculation; kept for rebuilds.
    void tum_vakitleri_yaz(const DateRecord& date, const Record& nearest, double lat, double lon, Record& res,
                           const Record& qib, const Record& deg);
    // Rebuilds the table from its last inputs (after the display toggles changed); false before any.
    bool rebuild_table();

    // Switches the translation catalogue and retranslates every screen text.
    Q_INVOKABLE void set_language(const QString& code);
    void set_engine(QQmlEngine* engine) { engine_ = engine; }

    // The Close button: save, then quit.
    Q_INVOKABLE void Close();

    // ---- components and cycle state, read by tests and by the features that join later;
    //      the components exist from start() on ----
    PrayerCalc& pc() { return *pc_; }
    HijriCalendar& conv() { return *conv_; }
    Takvim& takvim_veri() { return *takvim_veri_; }
    AutoStart* autoS() const { return autoS_; }
    QObject* takvim_ui = nullptr;  // the calendar window, created on first use
    QTimer& TheSunT() { return the_sun_timer_; }

    QString son_hesaplanan_tarih;
    QString gunne;
    std::optional<double> fm2, im2, tz2;
    const Record& resS2() const { return day_; }
    const Record& last_options() const { return last_options_; }
    const AllTimesTable& table() const { return table_; }
    bool table_built() const { return table_inputs_.has_value(); }

    // ---- property readers ----
    QString Saat() const { return saat_; }
    QString Vakit() const { return vakit_; }
    QString Vakit2() const { return vakit2_; }
    QString Vakit3() const { return vakit3_; }
    QString KalanVakit() const { return kalan_; }
    QString Hicri() const { return hicri_; }
    QString Miladi() const { return miladi_; }
    MiniStrip* Minik() const { return minik_; }
    QString AllTimesPop() const { return all_times_html_; }
    QColor BG() const { return bg_; }
    QColor BG_sun_top() const { return sun_top_; }
    QColor BG_sun_bottom() const { return sun_bottom_; }
    bool BG_sun_dark() const { return sun_dark_; }
    bool no_mobil() const { return no_mobil_; }
    bool ayarlar_tamam() const;
    QString dil() const { return dil_; }

signals:
    void SaatChanged();
    void VakitChanged();
    void Vakit2Changed();
    void Vakit3Changed();
    void KalanVakitChanged();
    void HicriChanged();
    void MiladiChanged();
    void AllTimesPopChanged();
    void skyChanged();
    void ayarlar_tamamChanged();
    void dilChanged();
    void no_mobilChanged();
    // The main period changed: the window asks for the user's attention.
    void attention_requested();
    // Setup is not complete: the setup wizard should open.
    void setup_requested();

private:
    void set_label(QString& field, const QString& value, void (ControlOR::*changed)());
    void render_date_labels();

    Global& g_;
    const Clock& clock_;
    std::filesystem::path data_directory_;
    std::ostream* console_;
    std::unique_ptr<PrayerCalc> pc_;
    std::unique_ptr<HijriCalendar> conv_;
    std::unique_ptr<Takvim> takvim_veri_;
    AutoStart* autoS_ = nullptr;
    MiniStrip* minik_;
    QTimer the_sun_timer_;
    QQmlEngine* engine_ = nullptr;
    QTranslator* translator_ = nullptr;

    Record day_ = nullptr;  // the day's TimesRecord, shared by every display
    Record last_options_ = nullptr;
    QString old_vakit1;

    // The arguments of the last table build.
    struct TableInputs {
        DateRecord date;
        Record nearest;
        double lat, lon;
        Record qib, deg;
    };
    std::optional<TableInputs> table_inputs_;
    AllTimesTable table_;

    // The last conversion, kept so that a language switch can write the date labels again.
    Record hijri_ = nullptr, gregorian_ = nullptr;
    int weekday_ = 0;

    QString saat_, vakit_, vakit2_, vakit3_, kalan_, hicri_, miladi_, all_times_html_;
    QColor bg_{Qt::white}, sun_top_, sun_bottom_;
    bool sun_dark_ = false;
    bool no_mobil_ = true;
    QString dil_ = QStringLiteral("tr");
};

}  // namespace orv
