#include "common/number_words.h"

#include <gtest/gtest.h>

#include <climits>

#include "common/my_messages.h"

namespace {

TEST(NumberWordsTest, PluralFormsOfBothInterfaceLanguages) {
    struct Case {
        long long n;
        PluralForm russian;
        PluralForm english;
    };
    using F = PluralForm;
    const Case cases[] = {
        {0, F::Many, F::Many},   {1, F::One, F::One},    {2, F::Few, F::Many},
        {4, F::Few, F::Many},    {5, F::Many, F::Many},  {11, F::Many, F::Many},
        {12, F::Many, F::Many},  {14, F::Many, F::Many}, {15, F::Many, F::Many},
        {20, F::Many, F::Many},  {21, F::One, F::Many},  {22, F::Few, F::Many},
        {25, F::Many, F::Many},  {101, F::One, F::Many}, {111, F::Many, F::Many},
        {112, F::Many, F::Many}, {122, F::Few, F::Many}, {1000, F::Many, F::Many},
        {-1, F::One, F::One},    {-3, F::Few, F::Many},  {-11, F::Many, F::Many},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(PluralFormOf(c.n, "rus"), c.russian);
        EXPECT_EQ(PluralFormOf(c.n, "eng"), c.english);
        // Any other code follows the Russian layouts.
        EXPECT_EQ(PluralFormOf(c.n, ""), c.russian);
    }
    EXPECT_EQ(PluralFormOf(LLONG_MIN, "rus"), F::Many);  // ...808, without overflow
}

TEST(NumberWordsTest, MinutesInTheBreakNotice) {
    MyMessages catalogue;
    struct Case {
        long long n;
        const char* russian;
        const char* english;
    };
    const Case cases[] = {{1, "минуту", "minute"},   {2, "минуты", "minutes"},
                          {5, "минут", "minutes"},   {11, "минут", "minutes"},
                          {21, "минуту", "minutes"}, {24, "минуты", "minutes"},
                          {15, "минут", "minutes"},  {1000, "минут", "minutes"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        catalogue.SetLanguage("rus");
        EXPECT_EQ(MinutesWord(c.n, catalogue), QString::fromUtf8(c.russian));
        catalogue.SetLanguage("eng");
        EXPECT_EQ(MinutesWord(c.n, catalogue), QString::fromUtf8(c.english));
    }
}

}  // namespace
