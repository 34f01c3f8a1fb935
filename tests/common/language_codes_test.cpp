#include <gtest/gtest.h>

#include <set>

#include "common/language_codes.h"

namespace {

TEST(LanguageCodes, TableShape) {
    LanguageCodes t(2);
    EXPECT_EQ(t.CodeColumn, 0);
    EXPECT_EQ(t.DisplayColumn, 2);
    ASSERT_EQ(t.Rows.size(), 135u);
    std::set<QString> seen;
    for (const auto& row : t.Rows) {
        ASSERT_EQ(row[0].size(), 3) << row[0].toStdString();
        for (QChar c : row[0]) EXPECT_TRUE(c >= u'a' && c <= u'z') << row[0].toStdString();
        for (const QString& text : row) EXPECT_TRUE(seen.insert(text).second) << text.toStdString();
    }
    const std::array<QString, 3> abk{u"abk"_qs, u"Abkhazian"_qs, u"Абхазский"_qs};
    const std::array<QString, 3> ipa{u"ipa"_qs, u"IPA Transcription"_qs, u"Транскрипция"_qs};
    const std::array<QString, 3> ckt{u"ckt"_qs, u"Chuukese"_qs, u"Чукотский"_qs};
    EXPECT_EQ(t.Rows[0], abk);
    EXPECT_EQ(t.Rows[48], ipa);
    EXPECT_EQ(t.Rows[134], ckt);
}

TEST(LanguageCodes, RoundTripsInBothDisplayColumns) {
    LanguageCodes t(2);
    for (int8_t column : {1, 2}) {
        t.SetDisplayColumn(column);
        for (const auto& row : t.Rows) {
            EXPECT_EQ(t.NameOf(row[0]), row[column]) << row[0].toStdString();
            EXPECT_EQ(t.CodeOf(row[column]), row[0]) << row[column].toStdString();
            // A name of the other column is not a name here.
            EXPECT_EQ(t.CodeOf(row[3 - column]), row[3 - column]) << row[3 - column].toStdString();
        }
    }
}

struct Case {
    int column;
    bool nameOf;  // NameOf, else CodeOf
    QString in;
    QString out;
};

TEST(LanguageCodes, Lookups) {
    const Case cases[] = {
        {2, true, u"eng"_qs, u"Английский"_qs},
        {1, true, u"eng"_qs, u"English"_qs},
        {1, true, u"ENG"_qs, u"ENG"_qs},
        {2, true, u"Eng"_qs, u"Eng"_qs},
        {1, true, QString(), QString()},
        {2, false, QString(), QString()},
        {1, true, u"fre"_qs, u"fre"_qs},
        {1, true, u"eng "_qs, u"eng "_qs},
        {1, false, u"Russian"_qs, u"rus"_qs},
        {2, false, u"Russian"_qs, u"Russian"_qs},
        {2, false, u"Русский"_qs, u"rus"_qs},
        {2, false, u"русский"_qs, u"русский"_qs},
        {1, false, u"russian"_qs, u"russian"_qs},
        {1, true, u"ipa"_qs, u"IPA Transcription"_qs},
        {2, true, u"ckt"_qs, u"Чукотский"_qs},
        {1, false, u"Dutch; Flemish"_qs, u"nld"_qs},
        {1, false, u"Dutch"_qs, u"Dutch"_qs},
        {2, false, u"Персидский (Фарси)"_qs, u"fas"_qs},
        {2, false, u"Персидский"_qs, u"Персидский"_qs},
    };
    for (const Case& c : cases) {
        LanguageCodes t(c.column);
        EXPECT_EQ(c.nameOf ? t.NameOf(c.in) : t.CodeOf(c.in), c.out)
            << c.column << (c.nameOf ? " NameOf " : " CodeOf ") << c.in.toStdString();
    }
}

TEST(LanguageCodes, DisplayColumnTakesLowByteAndBadColumnsFindNothing) {
    EXPECT_EQ(LanguageCodes(258).DisplayColumn, 2);
    EXPECT_EQ(LanguageCodes(257).NameOf(u"deu"_qs), u"German"_qs);
    for (int column : {3, -1, 100}) {
        LanguageCodes t(column);
        EXPECT_EQ(t.NameOf(u"deu"_qs), u"deu"_qs) << column;
        EXPECT_EQ(t.CodeOf(u"German"_qs), u"German"_qs) << column;
    }
    LanguageCodes t(0);  // the code column: every code is its own name
    EXPECT_EQ(t.NameOf(u"deu"_qs), u"deu"_qs);
    EXPECT_EQ(t.CodeOf(u"deu"_qs), u"deu"_qs);
}

TEST(LanguageCodes, IsCodeIsExact) {
    for (const char16_t* code : {u"ewe", u"ido", u"lao", u"que", u"ipa", u"abk", u"ckt"})
        EXPECT_TRUE(LanguageCodes::IsCode(QString::fromUtf16(code)));
    for (const char16_t* text : {u"Ewe", u"EWE", u"ewe ", u"", u"fre", u"Lao", u"English"})
        EXPECT_FALSE(LanguageCodes::IsCode(QString::fromUtf16(text)));
}

}  // namespace
