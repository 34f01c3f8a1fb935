#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "common/my_messages.h"

namespace {

// The number of keys of the catalogue.
size_t Keys() {
    return catalogue::CatalogueEntries().size();
}

TEST(MyMessages, LookupBeforeSetLanguageIsEmptyAndEntersTheEmptyLanguage) {
    MyMessages m;
    EXPECT_EQ(m.Lookup("Error"), QString());
    ASSERT_EQ(m.Messages.count(""), 1u);
    EXPECT_EQ(m.Messages[""].size(), 1u);
    EXPECT_EQ(m.Messages[""].count("Error"), 1u);
}

TEST(MyMessages, UnknownLanguagesYieldEmptyTexts) {
    for (const char* language : {"ENG", "Rus", "fra", "eng "}) {
        MyMessages m;
        m.SetLanguage(language);
        EXPECT_EQ(m.Language, language);
        EXPECT_TRUE(m.Lookup("Error").isEmpty()) << language;
        EXPECT_TRUE(m.Lookup("Application_Name").isEmpty()) << language;
        EXPECT_EQ(m.Messages.size(), 3u) << language;
        EXPECT_EQ(m.Messages["eng"].size(), Keys());
    }
}

TEST(MyMessages, MissingKeyIsEnteredEmptyAndStaysEmpty) {
    MyMessages m;
    m.SetLanguage("eng");
    EXPECT_TRUE(m.Lookup("error").isEmpty());  // keys compare with their case
    EXPECT_TRUE(m.Lookup("No_Such_Key").isEmpty());
    EXPECT_EQ(m.Messages["eng"].size(), Keys() + 2);
    EXPECT_EQ(m.Messages["rus"].size(), Keys());
    EXPECT_TRUE(m.Lookup("No_Such_Key").isEmpty());
    EXPECT_EQ(m.Messages["eng"].size(), Keys() + 2);
    EXPECT_EQ(m.Lookup("Error"), QStringLiteral("Error"));
}

TEST(MyMessages, NoFallbackToTheOtherLanguage) {
    MyMessages m;
    m.Messages["eng"].erase("Error");
    m.SetLanguage("eng");
    EXPECT_TRUE(m.Lookup("Error").isEmpty());
    m.SetLanguage("rus");
    EXPECT_EQ(m.Lookup("Error"), QStringLiteral("Ошибка"));
}

TEST(MyMessages, SwitchingLanguageSwitchesTexts) {
    MyMessages m;
    const std::pair<const char*, const char*> turns[] = {
        {"eng", "Error"}, {"rus", "Ошибка"}, {"eng", "Error"}};
    for (const auto& [language, text] : turns) {
        m.SetLanguage(language);
        EXPECT_EQ(m.Lookup("Error"), QString::fromUtf8(text)) << language;
    }
}

TEST(MyMessages, TextOfAGivenLanguageEntersNothing) {
    MyMessages m;
    m.SetLanguage("eng");
    EXPECT_EQ(m.Text("rus", "Error"), QString::fromUtf8("Ошибка"));
    EXPECT_EQ(m.Text("eng", "Error"), QStringLiteral("Error"));
    EXPECT_TRUE(m.Text("fra", "Error").isEmpty());
    EXPECT_TRUE(m.Text("eng", "No_Such_Key").isEmpty());
    EXPECT_EQ(m.Messages.size(), 2u);
    EXPECT_EQ(m.Messages["eng"].size(), Keys());
}

}  // namespace
