#include <gtest/gtest.h>

#include "tests/transcription/transcription_test_util.h"
#include "transcription/wide_string.h"

namespace {

struct SplitCase {
    const char16_t* text;
    QStringList fields;
};

TEST(SplitWideString, KeepsEveryEmptyField) {
    const SplitCase cases[] = {
        {u"", {""}},         {u"\t", {"", ""}}, {u"a\t\tb", {"a", "", "b"}},   {u"a\t", {"a", ""}},
        {u"\ta", {"", "a"}}, {u"abc", {"abc"}}, {u"x\ty\tz", {"x", "y", "z"}},
    };
    for (const SplitCase& c : cases) {
        QStringList out{"left", "over"};  // the list is cleared first
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(SplitWideString(out, text, u'\t'), c.fields.size()) << text.toStdString();
        EXPECT_EQ(out, c.fields) << text.toStdString();
    }
}

TEST(SplitWideString, SplitsAtTheGivenSeparatorOnly) {
    QStringList out;
    EXPECT_EQ(SplitWideString(out, QString::fromUtf16(u"a b\tc  d"), u' '), 4);
    EXPECT_EQ(out, (QStringList{"a", "b\tc", "", "d"}));
}

TEST(LowerWideString, LowersOnlyAsciiCapitals) {
    const struct {
        const char16_t* in;
        const char16_t* out;
    } cases[] = {
        {u"HeLLo WORLD", u"hello world"},
        {u"@[`{AZ", u"@[`{az"},                          // neighbours of A..Z stay
        {u"\u00C9COLE", u"\u00C9cole"},                  // accented capital stays
        {u"\u0416\u0438\u0412", u"\u0416\u0438\u0412"},  // Cyrillic stays
        {u"I", u"i"},                                    // no locale rules (no dotless i)
        {u"", u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LowerWideString(QString::fromUtf16(c.in)), QString::fromUtf16(c.out));
    }
}

}  // namespace
