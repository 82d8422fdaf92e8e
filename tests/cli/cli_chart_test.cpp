// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// orvanta-cli chart: the year as an SVG or a PNG file of the asked size, clear errors for a bad
// file name or option, and no half-written file when the target cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "cli_run.hpp"

using orv::cli::testing::run;

namespace {

namespace fs = std::filesystem;

struct TempDir {
    fs::path path = fs::temp_directory_path() /
                    ("orv_chart_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
};

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t big_endian(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

std::size_t count(const std::string& s, const std::string& what) {
    std::size_t n = 0;
    for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
}

const std::vector<std::string> kIstanbul{"chart", "--lat", "41.0082", "--lon", "28.9784",
                                         "--tz",  "3",     "--year",  "2025"};

std::vector<std::string> with(std::vector<std::string> args, std::initializer_list<std::string> more) {
    args.insert(args.end(), more);
    return args;
}

}  // namespace

TEST(CliChart, WritesTheYearAsSvgWithItsTitleAndSixCurves) {
    TempDir dir;
    const fs::path file = dir.path / "istanbul.svg";
    const auto r = run(with(kIstanbul, {"-o", file.string(), "--place", "İstanbul", "--lang", "en"}));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, file.string() + "\n");
    const std::string svg = read(file);
    EXPECT_NE(svg.find("<title>Prayer times 2025 · İstanbul</title>"), std::string::npos);
    // The default size: 1200 pixels wide, 0.6 of that high.
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1200\" height=\"720\" "), std::string::npos);
    EXPECT_EQ(count(svg, "class=\"curve\""), 6u);
    EXPECT_EQ(count(svg, "<polyline"), 6u);
    EXPECT_NE(svg.find(">Isha</text>"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.path / "istanbul.svg.part"));
}

TEST(CliChart, WritesAPngOfTheGivenWidth) {
    TempDir dir;
    const fs::path file = dir.path / "istanbul.PNG";
    const auto r = run(with(kIstanbul, {"--output", file.string(), "--width", "640"}));
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string png = read(file);
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(big_endian(png, 16), 640u);  // IHDR: width, then height
    EXPECT_EQ(big_endian(png, 20), 384u);
}

TEST(CliChart, BadInputIsAUsageErrorNamingTheOption) {
    TempDir dir;
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {with(kIstanbul, {"-o", (dir.path / "chart.pdf").string()}),
         "--output: expected a file name ending in .svg or .png"},
        {kIstanbul, "missing option --output FILE"},
        {with(kIstanbul, {"-o", (dir.path / "c.svg").string(), "--width", "20"}), "--width"},
        {with(kIstanbul, {"-o", (dir.path / "c.svg").string(), "--lang", "fr"}),
         "--lang: expected tr, en, de or ar, got 'fr'"},
        // cairo would draw the Arabic letters unjoined and left to right.
        {with(kIstanbul, {"-o", (dir.path / "c.png").string(), "--lang", "ar"}),
         "--lang ar: the chart's Arabic words are written as SVG only"},
    };
    for (const auto& c : cases) {
        const auto r = run(c.args);
        EXPECT_EQ(r.code, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_TRUE(fs::is_empty(dir.path));
}

// The chart never goes through a name beside its file: a link placed at "chart.svg.part" once
// sent it into the link's target.
TEST(CliChart, APrePlacedLinkBesideTheFileIsNotFollowed) {
    TempDir dir;
    const fs::path file = dir.path / "chart.svg";
    std::ofstream(dir.path / "victim") << "precious";
    fs::create_symlink(dir.path / "victim", dir.path / "chart.svg.part");
    const auto r = run(with(kIstanbul, {"-o", file.string()}));
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream victim(dir.path / "victim");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), std::istreambuf_iterator<char>()), "precious");
    EXPECT_TRUE(fs::is_symlink(dir.path / "chart.svg.part"));
    EXPECT_GT(fs::file_size(file), 1000u);
}

TEST(CliChart, AnUnwritableTargetFailsAndLeavesNoFile) {
    TempDir dir;
    const fs::path file = dir.path / "missing" / "chart.svg";
    const auto r = run(with(kIstanbul, {"-o", file.string()}));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::is_empty(dir.path));
}

namespace orv::cli {
namespace {

TEST(CliChart, TheHourLabelsFollowTheClockAndRamadanTheHijriDayAdjustment) {
    TempDir dir;
    const fs::path plain = dir.path / "plain.svg", twelve = dir.path / "twelve.svg", early = dir.path / "early.svg";
    ASSERT_EQ(run(with(kIstanbul, {"-o", plain.string()})).code, 0);
    ASSERT_EQ(run(with(kIstanbul, {"-o", twelve.string(), "--clock", "12", "--lang", "en"})).code, 0);
    ASSERT_EQ(run(with(kIstanbul, {"-o", early.string(), "--hijri-adjust", "1"})).code, 0);
    EXPECT_NE(read(plain).find(">06:00</text>"), std::string::npos);
    EXPECT_NE(read(twelve).find(">6 AM</text>"), std::string::npos);
    EXPECT_NE(read(twelve).find(">12 PM</text>"), std::string::npos);
    EXPECT_EQ(read(twelve).find(">06:00</text>"), std::string::npos);
    // Ramadan 1446 begins a day earlier: its band starts one column to the left.
    const auto band = [](const std::string& svg) {
        const auto at = svg.find("<g class=\"ramadan\">");
        return svg.substr(at, svg.find("</g>", at) - at);
    };
    EXPECT_NE(band(read(plain)), band(read(early)));
    EXPECT_EQ(run(with(kIstanbul, {"-o", early.string(), "--hijri-adjust", "5"})).code, kExitUsage);
}

}  // namespace
}  // namespace orv::cli
