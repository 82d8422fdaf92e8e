#pragma once
// The options popup's draft: what its controls show while it is open — start with the system,
// the all-times table's sections and the main screen's displays. It is filled from the settings
// when the popup's owner starts and taken over into them when the popup closes; until then the
// settings keep what they had.
#include <QObject>
#include <array>

namespace orv {

class Global;

class OptionsDraft : public QObject {
    Q_OBJECT
public:
    // The main screen's displays, by their index in `displays`.
    enum Display { HijriDate, GregorianDate, Weekday, Globe };
    Q_ENUM(Display)

    using QObject::QObject;

    bool autostart() const { return autostart_; }
    // The all-times table's sections (the special times, the night's thirds, the day's thirds).
    const std::array<bool, 3>& sections() const { return sections_; }
    const std::array<bool, 4>& displays() const { return displays_; }

    void set_autostart(bool on);
    void set_section(std::size_t i, bool on);
    void set_display(std::size_t i, bool on);

    // The controls from the settings.
    void load(const Global& g);
    // The draft into the settings (not written to the file here).
    void apply_to(Global& g) const;

signals:
    void changed();

private:
    bool autostart_ = true;
    std::array<bool, 3> sections_{true, true, true};
    std::array<bool, 4> displays_{true, true, true, true};
};

}  // namespace orv
