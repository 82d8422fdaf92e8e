// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// orvanta-cli ical: the timetable of a span of days, and the observances, as an iCalendar file
// that any calendar application imports.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "calc/prayer_calc.hpp"
#include "calc/time_catalogue.hpp"
#include "calendar/hijri_calendar.hpp"
#include "calendar/islamic_events.hpp"
#include "calendar/takvim.hpp"
#include "cli.hpp"
#include "command.hpp"
#include "common/app_id.hpp"
#include "common/text.hpp"
#include "common/text_catalogue.hpp"
#include "icalendar.hpp"
#include "widget_settings.hpp"
#include "words.hpp"

namespace orv::cli {

namespace {

constexpr int kMaxDays = 3660;  // ten years
constexpr int kMaxAlarmMinutes = 1440;

// The names --times accepts: the timetable's columns ("sunrise") and the record keys without
// "_min" ("tulu", "teheccud_start").
std::optional<TimeId> time_of_name(const std::string& name) {
    for (const auto& t : time_catalogue()) {
        if (t.name.empty()) continue;  // the base times, which no screen lists
        if (t.column == name || t.key == name + "_min") return t.id;
    }
    return std::nullopt;
}

std::string accepted_names() {
    std::string names;
    for (const auto& t : time_catalogue()) {
        if (t.name.empty() || t.id == TimeId::qibla_time) continue;
        names += (names.empty() ? "" : ", ");
        names += t.column.empty() ? std::string(t.key.substr(0, t.key.size() - 4)) : std::string(t.column);
    }
    return names;
}

std::vector<TimeId> chosen_times(const Args& args) {
    std::vector<TimeId> ids;
    const std::string list = args.value("times").value_or("fajr,sunrise,zuhr,asr,maghrib,isha");
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = list.substr(start, comma - start);
        start = comma + 1;
        if (name.empty()) continue;
        const auto id = time_of_name(name);
        if (!id || *id == TimeId::qibla_time)
            throw UsageError("--times: unknown time '" + name + "'; the times are " + accepted_names());
        if (std::find(ids.begin(), ids.end(), *id) == ids.end()) ids.push_back(*id);
    }
    if (ids.empty()) throw UsageError("--times: name at least one time");
    return ids;
}

// A zone's offset lies within this many hours of UTC; a day's times well within three days of
// its midnight (a time past midnight belongs to the night after).
constexpr double kMaxZoneHours = 14;
constexpr double kMaxMinuteOfDay = 3 * 1440;

// The place part of an event's id: the coordinates to 1e-4 degree (about 11 m), so that a file
// made again for the same place replaces its events instead of adding new ones.
std::string place_key(double lat, double lon) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f_%.4f", lat, lon);
    return buf;
}

constexpr std::int64_t kSecondsPerDay = 86400;

// The zone --zone local writes: the fixed offset chosen, the zone chosen by name, or else the
// device's by name.
Zone zone_of(const WidgetPlace& place) {
    if (place.fixed_tz) return Zone::fixed(*place.fixed_tz);
    if (place.zone) return *place.zone;
    return Zone::device();
}

// An instant in the second run of the hour the clocks go back: its clock time names the first
// run (RFC 5545 3.3.5), so it is written in UTC.
bool repeated_later(const std::vector<ZoneTransition>& changes, std::int64_t instant) {
    for (const ZoneTransition& t : changes) {
        const double back = t.before_hours - t.after_hours;
        if (back > 0 && instant >= t.at && instant < t.at + std::llround(back * 3600.0)) return true;
    }
    return false;
}

std::string uid(const DateRecord& date, const std::string& what, const std::string& place) {
    return ical_date(date) + "-" + what + (place.empty() ? "" : "-" + place) + "@" + kAppId;
}

int run(const Args& args, std::ostream& out, std::ostream& err) {
    const WidgetPlace place = widget_place(args, err);
    const DateRecord from = *args.date("from");
    const DateRecord to = *args.date("to");
    const std::int64_t first = days_from_civil(from);
    const std::int64_t last = days_from_civil(to);
    if (last < first)
        throw UsageError("--to: " + iso_date_text(to) + " is before --from " + iso_date_text(from));
    if (last - first >= kMaxDays)
        throw UsageError("--to: at most " + std::to_string(kMaxDays) + " days at once");
    const std::vector<TimeId> times = chosen_times(args);
    const auto alarm = args.integer("alarm", 0, kMaxAlarmMinutes);
    const std::string form = args.value("zone").value_or("utc");
    if (form != "utc" && form != "local" && form != "offset")
        throw UsageError("--zone: expected utc, local or offset, got '" + form + "'");
    const bool utc = form == "utc";
    // --zone local: the place's zone by name with its summer time, over the instants the events
    // may take (a day's times lie within a day of it, the zone's offset within 14 hours).
    const std::optional<Zone> local_zone =
        form == "local" ? std::optional<Zone>(zone_of(place)) : std::optional<Zone>();
    const std::string local_id = local_zone ? ical_zone_id(*local_zone) : std::string();
    const std::int64_t span_from = (first - 2) * kSecondsPerDay;
    const std::int64_t span_to = (last + 3) * kSecondsPerDay;
    const std::vector<ZoneTransition> changes =
        local_zone ? local_zone->transitions(span_from, span_to) : std::vector<ZoneTransition>();
    bool local_used = false;
    const Language language = language_of(place.lang);
    const CliWords& words = cli_words(language);

    const PrayerCalc& calc = place.calc.method_choice != Method::hybrid ? bare_calc() : angle_table_calc(err);
    const std::string where = place.shown_label();
    const std::string method = method_text(place.calc.method_choice);
    const std::string pkey = place_key(place.lat, place.lon);
    const std::string stamp = ical_utc(unix_time_now());
    const std::string category(words.prayer_times);

    // The events first: the zones they use are listed before them once the span is known.
    ICalText events;
    std::set<long long> offsets;  // minutes east of UTC
    bool failed = false;
    for (std::int64_t d = first; d <= last; ++d) {
        const DateRecord date = civil_from_days(d);
        const double tz = place.tz_on(date);
        const DayResult r = calc.day_times(place.lat, place.lon, date, day_options(place, tz));
        if (!r.ok()) {
            err << "orvanta-cli ical: " << iso_date_text(date) << ": " << r.error() << '\n';
            failed = true;
            continue;
        }
        // Checked before the arithmetic: a whole-minute count of these never overflows.
        if (!(std::fabs(tz) <= kMaxZoneHours)) {
            err << "orvanta-cli ical: " << iso_date_text(date) << ": the zone's offset " << number_text(tz)
                << " is not within -14..14 hours\n";
            failed = true;
            continue;
        }
        const long long offset_min = std::llround(tz * 60.0);
        for (const TimeId id : times) {
            const auto m = r.day().at(id);
            if (!m) continue;  // none that day (a polar day or night)
            if (!(std::fabs(*m) <= kMaxMinuteOfDay)) continue;  // no time of this day: nothing to write
            // The minute the widget shows (rounded as its clock texts are), on the day it falls on.
            const long long local = (d + clock_day_of(r.day(), id, *m)) * 1440 + std::llround(*m);
            const TimeInfo& info = time_info(id);
            const std::string summary(time_name(id, language));
            events.line("BEGIN", "VEVENT");
            events.line("UID", uid(date, std::string(info.key.substr(0, info.key.size() - 4)), pkey));
            events.line("DTSTAMP", stamp);
            const std::int64_t instant = (local - offset_min) * 60;
            if (utc || (local_zone && repeated_later(changes, instant))) {
                events.line("DTSTART", ical_utc(instant));
            } else if (local_zone) {
                // The zone's clock at that instant: on a change day the times before and after
                // the change each at their own offset.
                const double in_force = local_zone->offset_hours_at(instant);
                events.line("DTSTART;TZID=" + local_id,
                            ical_floating(instant + std::llround(in_force * 3600.0)));
                local_used = true;
            } else {
                offsets.insert(offset_min);
                const long long day = local >= 0 ? local / 1440 : (local - 1439) / 1440;
                events.line("DTSTART;TZID=" + ical_fixed_zone_id(tz),
                            ical_local(civil_from_days(day), static_cast<int>(local - day * 1440)));
            }
            events.line("SUMMARY", ical_escape(summary));
            events.line("DESCRIPTION", ical_escape(where + " \u00b7 " + method));
            events.line("CATEGORIES", ical_escape(category));
            events.line("TRANSP", "TRANSPARENT");
            if (alarm) {
                events.line("BEGIN", "VALARM");
                events.line("ACTION", "DISPLAY");
                events.line("DESCRIPTION", ical_escape(summary));
                events.line("TRIGGER", "-PT" + std::to_string(*alarm) + "M");
                events.line("END", "VALARM");
            }
            events.line("END", "VEVENT");
        }
    }

    if (args.flag("events")) {
        HijriCalendar converter(
            {}, [&err](const std::string& message) { err << "orvanta-cli: warning: " << message << '\n'; });
        Takvim takvim;
        converter.set_day_adjustment(hijri_adjustment(args));
        takvim.setup(&converter, place.hijri_method);
        takvim.set_color_settings(place.calendar_categories);
        for (std::int64_t d = first; d <= last; ++d) {
            const DateRecord date = civil_from_days(d);
            const Checked<CalendarDay> day = takvim.day(date.year, date.month, date.day);
            if (!day) continue;
            int n = 0;
            for (const Observance& e : day->visible) {
                const std::string cat(e.category);
                // The weekdays' markers recur every week: a calendar shows the weekday already.
                if (cat == "monday" || cat == "thursday" || cat == "friday") continue;
                events.line("BEGIN", "VEVENT");
                events.line("UID", uid(date, "observance-" + cat + "-" + std::to_string(n++), ""));
                events.line("DTSTAMP", stamp);
                events.line("DTSTART;VALUE=DATE", ical_date(date));
                events.line("DTEND;VALUE=DATE", ical_date(civil_from_days(d + 1)));
                events.line("SUMMARY", ical_escape(std::string(observance_text(language, e.title))));
                std::string description = observance_description(language, e);
                if (std::string source(e.source); !source.empty()) {
                    // The sources name the Qur'an as the calendar window does in the language.
                    constexpr std::string_view kQuran = "Kur'an";
                    const std::string_view quran = catalogue_text(language, "CalendarNames", kQuran);
                    for (std::size_t at = 0; quran != kQuran && (at = source.find(kQuran, at)) != std::string::npos;
                         at += quran.size())
                        source.replace(at, kQuran.size(), quran);
                    description += "\n\n" + source;
                }
                if (!description.empty()) events.line("DESCRIPTION", ical_escape(description));
                events.line("CATEGORIES", ical_escape(std::string(words.observances)));
                events.line("TRANSP", "TRANSPARENT");
                events.line("END", "VEVENT");
            }
        }
    }

    ICalText cal;
    cal.line("BEGIN", "VCALENDAR");
    cal.line("VERSION", "2.0");
    std::string code(language_code(language));
    for (char& c : code) c = static_cast<char>(c - 'a' + 'A');
    cal.line("PRODID", std::string("-//Orvanta//") + kAppId + "//" + code);
    cal.line("CALSCALE", "GREGORIAN");
    cal.line("METHOD", "PUBLISH");
    cal.line("X-WR-CALNAME", ical_escape("Orvanta \u00b7 " + where));
    if (local_used) write_vtimezone(cal, local_id, *local_zone, span_from, span_to);
    // A fixed offset never changes: one observance from the epoch on describes it whole.
    for (const long long offset : offsets) {
        const double hours = static_cast<double>(offset) / 60.0;
        write_vtimezone(cal, ical_fixed_zone_id(hours), Zone::fixed(hours), span_from, span_to);
    }
    std::string text = cal.text() + events.text();
    text += "END:VCALENDAR\r\n";

    const std::string target = args.value("output").value_or("-");
    if (target == "-") {
        out << text;
    } else if (const std::string why = write_output(target, text); !why.empty()) {
        err << "orvanta-cli ical: cannot write " << printable_text(target) << ": " << why << '\n';
        return kExitErrorRecord;
    }
    return failed ? kExitErrorRecord : kExitOk;
}

}  // namespace

Command ical_command() {
    std::vector<OptionDef> options = widget_place_options();
    options.insert(options.begin(), {{"from", "YYYY-MM-DD", "the first day", true},
                                     {"to", "YYYY-MM-DD", "the last day (at most ten years on)", true}});
    // The list is the catalogue's; the shell completions read it from here.
    options.push_back({"times", "LIST",
                       "the times, comma-separated, any of: " + accepted_names() +
                           " (default: fajr,sunrise,zuhr,asr,maghrib,isha)",
                       false});
    options.push_back({"events", "", "add the observances of the calendar as all-day events", false});
    options.push_back(hijri_adjust_option());
    options.push_back({"alarm", "MINUTES", "a reminder this many minutes before each time, 0..1440", false});
    // UTC by default: every reader takes it. A reader that looks a zone id up in its own database
    // (calcurse among them) misreads an id it does not find there, such as "UTC+0545"; the
    // place's zone by name, or a whole-hour offset as "Etc/GMT-3", it finds.
    options.push_back(
        {"zone", "utc|local|offset",
         "the times in UTC (default); in the place's zone (that of --tz, the widget's, else this "
         "device's) as local times with the zone's rules and its summer time; or in each day's "
         "fixed offset",
         false});
    options.push_back({"output", "FILE", "write to FILE instead of standard output", false, false, 'o'});
    return {"ical", "the timetable (and the observances) as an iCalendar file", options, nullptr, nullptr,
            run};
}

}  // namespace orv::cli
