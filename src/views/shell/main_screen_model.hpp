// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main screen's model: the labels of the normal screen and of the mini strip, the sky's
// colours, the all-times table, the day dial and the globe, all written from the published day
// and the clock. A label changes (and the screen redraws) only when its text does. Display code
// reads the day it is given and never changes it.
#include <QColor>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "calc/day_times.hpp"
#include "calendar/converted_date.hpp"
#include "common/date.hpp"
#include "common/record.hpp"
#include "dial/day_dial.hpp"
#include "dial/dunya.hpp"
#include "shell/all_times_model.hpp"
#include "shell/all_times_table.hpp"
#include "shell/published_day.hpp"

namespace orv {

class HijriCalendar;

// The labels of the mini strip `Minik`.
class MiniStrip : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Saat READ Saat NOTIFY SaatChanged FINAL)
    Q_PROPERTY(QString Vakit READ Vakit NOTIFY VakitChanged FINAL)
    Q_PROPERTY(QString Vakit2 READ Vakit2 NOTIFY Vakit2Changed FINAL)
    Q_PROPERTY(QString KalanVakit READ KalanVakit NOTIFY KalanVakitChanged FINAL)
    // For the first half hour of a period that began with an adhan: "Öğle 13:16 · 12 dk önce";
    // empty otherwise. The strip shows it in place of the period's name.
    Q_PROPERTY(QString GecenVakit READ GecenVakit NOTIFY GecenVakitChanged FINAL)
    Q_PROPERTY(QString tarih READ tarih NOTIFY tarihChanged FINAL)
    // `tarih` shows while the pointer is over the button `year`.
    Q_PROPERTY(bool tarih_visible READ tarih_visible NOTIFY tarih_visibleChanged FINAL)
public:
    using QObject::QObject;
    QString Saat() const { return saat_; }
    QString Vakit() const { return vakit_; }
    QString Vakit2() const { return vakit2_; }
    QString KalanVakit() const { return kalan_; }
    QString GecenVakit() const { return gecen_; }
    QString tarih() const { return tarih_; }
    bool tarih_visible() const { return tarih_visible_; }
    void set_tarih_visible(bool on);

    void set_Saat(const QString& v);
    void set_Vakit(const QString& v);
    void set_Vakit2(const QString& v);
    void set_KalanVakit(const QString& v);
    void set_GecenVakit(const QString& v);
    void set_tarih(const QString& v);

signals:
    void SaatChanged();
    void VakitChanged();
    void Vakit2Changed();
    void KalanVakitChanged();
    void GecenVakitChanged();
    void tarihChanged();
    void tarih_visibleChanged();

private:
    QString saat_, vakit_, vakit2_, kalan_, gecen_, tarih_;
    bool tarih_visible_ = false;
};

// The views bind these directly (ControlOR.screen); the labels that have widgets of their names
// on the main screen are read through ControlOR.
class MainScreenModel : public QObject {
    Q_OBJECT
    // Where the times are for: the city, or the coordinates.
    Q_PROPERTY(QString konum READ konum NOTIFY konumChanged FINAL)
    // On a day without sunrise or sunset, the line that says so and where the times come from.
    Q_PROPERTY(QString kutup READ kutup NOTIFY kutupChanged FINAL)
    // The method in force, by name ("Diyanet resmi takvimi").
    Q_PROPERTY(QString yontem READ yontem NOTIFY yontemChanged FINAL)
    // For the first half hour after an adhan: "Öğle 13:16 · 12 dk önce"; empty otherwise.
    Q_PROPERTY(QString GecenVakit READ GecenVakit NOTIFY GecenVakitChanged FINAL)
    // The two colours of BG_sun's gradient, and whether light text reads better on it.
    Q_PROPERTY(QColor BG_sun_top READ BG_sun_top NOTIFY skyChanged FINAL)
    Q_PROPERTY(QColor BG_sun_bottom READ BG_sun_bottom NOTIFY skyChanged FINAL)
    Q_PROPERTY(bool BG_sun_dark READ BG_sun_dark NOTIFY skyChanged FINAL)
    // The all-times table as a list, with the rows of the period in force and of the next marked.
    Q_PROPERTY(orv::AllTimesModel* tablo READ table_model CONSTANT FINAL)
public:
    // The dial reads its sky texture from `data_directory`.
    explicit MainScreenModel(const std::filesystem::path& data_directory, QObject* parent = nullptr);

    // The labels go to the mini strip while `on` (the clock, the periods, the time left).
    void set_mini(bool on) { mini_ = on; }
    // The table's nearest place as the interface names it (the directory's keys are Turkish).
    using NearestNames = std::function<std::optional<NearestCity>(const std::optional<NearestCity>& nearest)>;
    void set_nearest_names(NearestNames names) { nearest_names_ = std::move(names); }
    // The language that numbers in the polar line follow ("tr", "en", ...).
    void set_language(const QString& code) {
        language_ = code;
        table_.set_language(code);
    }

    // A new day: the place, the polar line, the method, the table, the dates, the dial and the
    // globe. `sections` are the table's sections, `weekday_line` whether the Gregorian date names
    // the weekday.
    void show_day(const PublishedDay& day, const QString& place, const QString& method,
                  HijriCalendar& converter, std::string_view calendar_method,
                  const std::array<bool, 3>& sections);
    // The place's name again (after a language switch).
    void set_place(const QString& place) { set_label(konum_, place, &MainScreenModel::konumChanged); }
    // The table again from the day's inputs (after the sections changed or the language switched).
    void rebuild_table(const std::array<bool, 3>& sections);
    // The texts written here, again in the language now installed.
    void retranslate(bool weekday_line);
    void set_weekday_line(bool on);

    // The present moment: the dial's hand, the sky, the clock and the current period.
    void show_moment(const DayTimes& day, double fajr, double isha, int hour, int minute, int second);
    // The sky colours for a minute of the day.
    void the_sun2(double x);
    // The clock label of the current mode, "HH:MM".
    void the_time(int hour, int minute);
    // The period labels of the current mode for minute `xx`; requests the user's attention when the
    // main period changes after the first update. `xx` may carry the seconds as a fraction: a
    // period begins at the second the clock reaches the minute the screen shows for it.
    void the_vakit(const DayTimes& day, double xx);

    const QString& Saat() const { return saat_; }
    const QString& Vakit() const { return vakit_; }
    const QString& Vakit2() const { return vakit2_; }
    const QString& Vakit3() const { return vakit3_; }
    const QString& KalanVakit() const { return kalan_; }
    // The time since the adhan, as the strip's GecenVakit.
    const QString& GecenVakit() const { return gecen_; }
    const QString& Hicri() const { return hicri_; }
    const QString& Miladi() const { return miladi_; }
    const QString& yontem() const { return yontem_; }
    const QString& konum() const { return konum_; }
    const QString& kutup() const { return kutup_; }
    QColor BG() const { return bg_; }
    QColor BG_sun_top() const { return sun_top_; }
    QColor BG_sun_bottom() const { return sun_bottom_; }
    bool BG_sun_dark() const { return sun_dark_; }
    MiniStrip* mini_strip() const { return minik_; }
    DayDial* dial() const { return dial_; }
    Dunya* dunya() const { return dunya_; }
    AllTimesModel* table_model() const { return tablo_; }
    const AllTimesTable& table() const { return table_; }
    bool table_built() const { return day_.has_value(); }

signals:
    void SaatChanged();
    void VakitChanged();
    void Vakit2Changed();
    void Vakit3Changed();
    void KalanVakitChanged();
    void GecenVakitChanged();
    void HicriChanged();
    void MiladiChanged();
    void yontemChanged();
    void konumChanged();
    void kutupChanged();
    void skyChanged();
    // The main period changed: the window asks for the user's attention.
    void attention_requested();

private:
    void set_label(QString& field, const QString& value, void (MainScreenModel::*changed)());
    void render_date_labels();
    void render_polar_line();

    MiniStrip* minik_;
    DayDial* dial_;
    Dunya* dunya_;
    AllTimesModel* tablo_;
    AllTimesTable table_;
    bool mini_ = false;
    bool weekday_line_ = true;
    QString language_ = QStringLiteral("tr");
    NearestNames nearest_names_;
    std::optional<PublishedDay> day_;  // the day shown
    // The day's conversion, kept so that a language switch can write the date labels again.
    std::optional<ConvertedDate> hijri_, gregorian_;  // none where the converter has no date
    bool dates_converted_ = false;
    QString old_vakit1_;
    QString saat_, vakit_, vakit2_, vakit3_, kalan_, gecen_, hicri_, miladi_, yontem_, konum_, kutup_;
    QColor bg_{Qt::white}, sun_top_, sun_bottom_;
    bool sun_dark_ = false;
};

}  // namespace orv
