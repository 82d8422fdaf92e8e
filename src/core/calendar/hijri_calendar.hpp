// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// HijriCalendar: conversion between the Gregorian and the Hijri calendar by one of three methods,
// "basic" (the arithmetic, tabular Hijri calendar), "ummalqura" (the Umm al-Qura calendar of the
// three tables in the data directory) and "diyanet" (Diyanet İşleri Başkanlığı's months, which
// begin by the crescent criterion of crescent.hpp; Hijri years 1300 to 1600).
//
// A conversion gives a DateConversion (converted_date.hpp): the date in the target calendar with
// its Turkish month name, or why there is none. Its record, the HijriDateRecord, holds `year`,
// `month`, `day` (whole numbers) and `month_name`; a failed conversion's record is the empty one.
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/converted_date.hpp"
#include "calendar/ummalqura_tables.hpp"
#include "common/date.hpp"
#include "common/record.hpp"

namespace orv {

class HijriCalendar {
public:
    // Receives each data-file problem, one line of text without a trailing newline.
    using WarningSink = std::function<void(const std::string& message)>;

    // `data_directory` holds the three Umm al-Qura tables; empty means the application's data
    // directory. `warn` is the warning log; empty means standard error. Nothing is read yet.
    explicit HijriCalendar(std::filesystem::path data_directory = {}, WarningSink warn = {});

    // The user's correction of the Hijri date for the local sighting of the crescent: the Hijri
    // date of every Gregorian day is that of the day `days` later by the method, so +1 shows the
    // Hijri date one day ahead and every month begins a day earlier. Clamped into
    // kMinDayAdjustment..kMaxDayAdjustment; 0 (the default) is the method's own calendar.
    static constexpr int kMinDayAdjustment = -2, kMaxDayAdjustment = 2;
    void set_day_adjustment(int days);
    int day_adjustment() const { return day_adjustment_; }

    // The Hijri date of the Gregorian date y-m-d, with the Hijri month name, with the day
    // adjustment applied. `method` is "basic", "ummalqura" or "diyanet" (exactly; any other text
    // is warned about and fails).
    DateConversion hijri_of(int y, int m, int d, std::string_view method = "ummalqura");

    // The Gregorian date of the Hijri date hy-hm-hd, with the Gregorian month name, with the day
    // adjustment applied: the inverse of hijri_of.
    DateConversion gregorian_of(int hy, int hm, int hd, std::string_view method = "ummalqura");

    // The Hijri date of the method's own calendar, without the user's adjustment: the month of an
    // authority's timetable (Umm al-Qura's Ramadan) follows the authority's calendar.
    DateConversion published_hijri_of(int y, int m, int d, std::string_view method = "ummalqura");

    // Their HijriDateRecords; the empty record for a failed conversion.
    Record gregorian_to_hijri(int y, int m, int d, std::string_view method = "ummalqura") {
        return conversion_record(hijri_of(y, m, d, method));
    }
    Record hijri_to_gregorian(int hy, int hm, int hd, std::string_view method = "ummalqura") {
        return conversion_record(gregorian_of(hy, hm, hd, method));
    }
    Record published_hijri(int y, int m, int d, std::string_view method = "ummalqura") {
        return conversion_record(published_hijri_of(y, m, d, method));
    }

    // The Julian Day Number of a proleptic Gregorian date (1 January 2000 is 2451545); a whole
    // number. Modulo 7 it is 0 on a Monday.
    static double jd_from_date(int y, int m, int d);

    // The Julian Date of the midnight that begins a Hijri date of the arithmetic calendar
    // (epoch 1948439.5); its fraction is .5. Day and month are not checked: past the end of their
    // month or year they count on.
    static double islamic_to_jd(int hy, int hm, int hd);

    // The proleptic Gregorian date of the day that contains Julian Date `jd`; none for a
    // non-finite `jd` or one beyond +-7.8e11 (some two thousand million years).
    static std::optional<DateRecord> gregorian_of_jd(double jd);
    // Its record {year, month, day} (no month name); the empty record for none.
    static Record jd_to_gregorian(double jd);

    // Loads the three tables once; true when all three are loaded. After a failed attempt it
    // returns false at once: the files are not read and no warning is written again. The tables'
    // cache (ummalqura_cache.hpp) is read instead of the JSON files when it was built from them:
    // the one beside them, else the build tree's. Tables whose days do not lead back to their own
    // dates are damaged and not used (damage()).
    bool load_ummalqura_jsons();

    bool loaded() const { return loaded_; }
    // Why tables that were read are not used: "damaged data file: ..." naming the table whose
    // days lead to other dates than their own in the day table (the two date tables swapped, or
    // one of another calendar); "" when the load found no such damage.
    const std::string& damage() const { return damage_; }
    // Whether the loaded tables came from their cache rather than from the JSON files.
    bool loaded_from_cache() const { return loaded_from_cache_; }
    bool load_attempted() const { return load_attempted_; }
    const std::filesystem::path& data_directory() const { return data_directory_; }

    // The table file names, in their load order.
    static constexpr std::string_view kGregorianTable = "gregorian_to_rjd.json";
    static constexpr std::string_view kHijriTable = "hijri_to_rjd.json";
    static constexpr std::string_view kDayTable = "rjd_to_all.json";

private:
    DateConversion to_hijri(int y, int m, int d, std::string_view method);
    DateConversion to_gregorian(int hy, int hm, int hd, std::string_view method);
    DateConversion table_conversion(const DateTable& table, int y, int m, int d, bool to_hijri);
    DateConversion diyanet_to_hijri(int y, int m, int d);
    DateConversion diyanet_to_gregorian(int hy, int hm, int hd);
    // Why a method name is none of the three: "Unknown method: x" (warned about); "" for a method.
    std::string method_problem(std::string_view method) const;
    std::array<std::filesystem::path, 3> table_paths() const;
    bool load_from_cache();
    // Whether every date table's day leads in the day table to its own date; warns otherwise.
    bool tables_agree();

    std::filesystem::path data_directory_;
    WarningSink warn_;

    // The three tables: Gregorian date and Hijri date to day number, day number to both dates.
    DateTable json_g2r_;
    DateTable json_h2r_;
    DayTable json_r2both_;
    bool loaded_ = false;
    bool load_attempted_ = false;
    bool loaded_from_cache_ = false;
    int day_adjustment_ = 0;
    std::string damage_;
};

}  // namespace orv
