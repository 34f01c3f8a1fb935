#include <gtest/gtest.h>

#include "common/language_codes.h"
#include "lesson/language_names.h"

namespace {

struct Case {
    const char* text;
    int id;
};

TEST(LanguageToLangId, NamesCodesAndForms) {
    const Case cases[] = {
        {"eng", 9},         {"ENG", 9},        {"English", 9},
        {"ENGLISH", 9},     {"Английский", 9}, {"англо", 9},
        {"АНГЛИЙСКИЙ", 9},  {"hrv", 26},       {"Croatian", 26},
        {"хорватский", 26}, {"srp", 26},       {"Serbian", 26},
        {"сербский", 26},   {"Сербско", 26},   {"голландский", 19},
        {"nld", 19},        {"Dutch", 19},     {"греко", 8},
        {"ГРЕЧЕСКО", 8},    {"gre", 8},        {"ПОЛЬСКИЙ", 21},
        {"jpn", 17},        {"японско", 17},   {"rus", 25},
        {"Russian", 25},    {"Русский", 25},   {"", -1},
        {"fre", -1},        {"ipa", -1},       {"que", -1},
        {" English", -1},   {"English ", -1},  {"Dutch; Flemish", -1},
        {"Латинский", -1},  {"англ", -1},      {"ewe", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageToLangId(QString::fromUtf8(c.text)), c.id) << c.text;
}

struct Normal {
    const char* text;
    const char* code;
};

const Normal kNormal[] = {
    {"", "que"},
    {"eng", "eng"},
    {"ipa", "ipa"},
    {"sah", "sah"},
    {"que", "que"},
    {"ckt", "ckt"},
    {"ENG", "que"},
    {"Eng", "que"},
    {"English", "eng"},
    {"Английский", "eng"},
    {"англо", "eng"},
    {"АНГЛИЙСКИЙ", "eng"},
    {"голландский", "nld"},
    {"Dutch", "nld"},
    {"Greek", "gre"},
    {"греческо", "gre"},
    {"Quechua", "que"},
    {"Latin", "que"},
    {"Латинский", "que"},
    {"Dutch; Flemish", "que"},
    {" English", "que"},
    {"хорватский", "hrv"},
    {"Serbian", "srp"},
    // Codes whose English name differs from the code only in letter case stay
    // codes, whatever the display language.
    {"ewe", "ewe"},
    {"ido", "ido"},
    {"lao", "lao"},
    {"Ewe", "que"},
    {"LAO", "que"},
};

TEST(NormalizeLanguage, UnderBothDisplayLanguages) {
    const int8_t saved = languageCodes.DisplayColumn;
    for (int8_t column : {1, 2}) {
        languageCodes.SetDisplayColumn(column);
        for (const Normal& n : kNormal)
            EXPECT_EQ(NormalizeLanguage(QString::fromUtf8(n.text)), QString::fromUtf8(n.code))
                << n.text << " column " << int(column);
    }
    languageCodes.SetDisplayColumn(saved);
}

TEST(NormalizeLanguage, EveryCodeOfTheLanguageTableIsKept) {
    LanguageCodes table(1);
    for (const auto& row : table.Rows)
        EXPECT_EQ(NormalizeLanguage(row[0]), row[0]) << row[0].toStdString();
}

}  // namespace
