// The place search's folding and matching.
#include <gtest/gtest.h>

#include "common/search_text.hpp"

namespace orv {
namespace {

struct FoldCase {
    const char* text;
    const char* key;
};

class SearchKey : public ::testing::TestWithParam<FoldCase> {};

TEST_P(SearchKey, FoldsCaseAndDiacritics) { EXPECT_EQ(search_key(GetParam().text), GetParam().key); }

INSTANTIATE_TEST_SUITE_P(
    Spellings, SearchKey,
    ::testing::Values(FoldCase{"İzmir", "izmir"}, FoldCase{"IZMIR", "izmir"}, FoldCase{"ızmır", "izmir"},
                      FoldCase{"Şanlıurfa", "sanliurfa"}, FoldCase{"ĞÜÇŞÖ ğüçşö", "gucso gucso"},
                      FoldCase{"Çanakkale", "canakkale"}, FoldCase{"Kâğıthane", "kagithane"},
                      FoldCase{"München", "munchen"}, FoldCase{"Straße", "strasse"},
                      FoldCase{"Łódź", "lodz"}, FoldCase{"Ålesund Øst", "alesund ost"},
                      FoldCase{"Timișoara", "timisoara"}, FoldCase{"Île-de-France", "ile-de-france"},
                      // a decomposed é: the combining acute is dropped
                      FoldCase{"Caf\x65\xCC\x81", "cafe"},
                      // other scripts and signs stay, cut UTF-8 stays byte for byte
                      FoldCase{"الرياض", "الرياض"}, FoldCase{"2×3", "2×3"}, FoldCase{"a\xC3", "a\xC3"},
                      FoldCase{"", ""}));

TEST(SearchRank, BeginningsComeBeforeLaterWordsAndNothingInsideAWord) {
    const auto rank = [](const char* name, const char* typed) {
        return search_rank(search_key(name), search_key(typed));
    };
    EXPECT_EQ(rank("İzmir", "Izm"), 0);
    EXPECT_EQ(rank("New Zealand", "zeal"), 1);
    EXPECT_EQ(rank("New Zealand", "new zea"), 0);
    EXPECT_EQ(rank("Ağrı-Aydın", "aydin"), 1);
    EXPECT_EQ(rank("Ma'an (Jordan)", "jor"), 1);
    EXPECT_EQ(rank("Kağızman", "izm"), std::nullopt);
    EXPECT_EQ(rank("Şanlıurfa", "no such"), std::nullopt);
    EXPECT_EQ(rank("Ankara", ""), 0);
    // A later occurrence at a word start counts although an earlier one is inside a word.
    EXPECT_EQ(rank("Karakara Kara", "kara"), 0);
    EXPECT_EQ(rank("Akara Kara", "kara"), 1);
}

}  // namespace
}  // namespace orv
