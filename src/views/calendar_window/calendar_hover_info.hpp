#pragma once
// CalendarHoverInfo: the panel in the middle of the calendar dialog that shows, in three large
// centred lines, the dates of the cell under the pointer: the weekday line, the Hijri line and
// the Gregorian line. It takes no mouse input.
#include <QObject>
#include <QString>

namespace orv {

class CalendarHoverInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ visible NOTIFY changed)
    Q_PROPERTY(QString weekday_line READ weekday_line NOTIFY changed)
    Q_PROPERTY(QString hijri_line READ hijri_line NOTIFY changed)
    Q_PROPERTY(QString gregorian_line READ gregorian_line NOTIFY changed)
public:
    static constexpr int kWidth = 380;  // pixels
    static constexpr int kHeight = 114;

    using QObject::QObject;

    bool visible() const { return visible_; }
    QString weekday_line() const { return weekday_; }
    QString hijri_line() const { return hijri_; }
    QString gregorian_line() const { return gregorian_; }

    // Shows the three lines; a Hijri or Gregorian line that is "" hides the panel instead.
    void show(const QString& weekday, const QString& hijri, const QString& gregorian);
    void hide();

signals:
    void changed();

private:
    bool visible_ = false;
    QString weekday_, hijri_, gregorian_;
};

}  // namespace orv
