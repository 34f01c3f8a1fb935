#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>
#include <set>

#include "catalogue/catalogue.h"
#include "common/my_messages.h"

namespace {

QString Text(MyMessages& m, const std::string& language, const std::string& key) {
    m.SetLanguage(language);
    return m.Lookup(key);
}

TEST(Catalogue, FreshObjectHoldsEveryKeyInBothLanguages) {
    MyMessages m;
    EXPECT_TRUE(m.Language.empty());
    ASSERT_EQ(m.Messages.size(), 2u);
    ASSERT_EQ(m.Messages.count("eng"), 1u);
    ASSERT_EQ(m.Messages.count("rus"), 1u);
    EXPECT_EQ(m.Messages["eng"].size(), 111u);
    EXPECT_EQ(m.Messages["rus"].size(), 111u);
    auto entries = catalogue::CatalogueEntries();
    ASSERT_EQ(entries.size(), 111u);
    EXPECT_STREQ(entries.front().key, "Application_Name");
    EXPECT_STREQ(entries.back().key, "Show_Full_Card");
    for (const auto& e : entries) {
        EXPECT_EQ(m.Messages["eng"][e.key], QString::fromUtf16(e.eng)) << e.key;
        EXPECT_EQ(m.Messages["rus"][e.key], QString::fromUtf16(e.rus)) << e.key;
        EXPECT_FALSE(m.Messages["eng"][e.key].isEmpty()) << e.key;
        EXPECT_FALSE(m.Messages["rus"][e.key].isEmpty()) << e.key;
    }
}

struct ExactText {
    const char* key;
    const char16_t* eng;
    const char16_t* rus;
};

// Texts with trailing blanks, line breaks, odd spacing and the spelling
// slips the program has always shown.
const ExactText kExact[] = {
    {"Application_Name", u"Mnemorion", u"Mnemorion"},
    {"File_Not_Found", u"File not found: ", u"Файл не найден: "},
    {"Cards_In_Session", u"In session: ", u"За сеанс :"},
    {"To_Next_Stage", u"To next stage: ", u"На след. этап: "},
    {"Help_Not_Found", u"Help file not found!", u"Справка не найден!"},
    {"Continue", u"Continue >", u"Далее >"},
    {"Speech_Not_Installed",
     u"You haven't installed the speech components! \n\nWould you like to download them now?",
     u"Вы не установили звуковые компоненты! \n\nХотите скачать их сейчас?"},
    {"Select_Speech_Engine", u"You haven't selected a voice! \n\nWould you like to select one now?",
     u"Вы не выбрали голос! \n\nХотите выбрать его сейчас?"},
    {"Lesson_Finished",
     u"Congratulations! You've finished this lesson! \n\nShall I remove it from the list of "
     u"lessons to learn?",
     u"Поздравляю! Вы закончили изучение урока! Удалить его из списка уроков для изучения?"},
    {"Version_Conflict_Message2",
     u"The lesson is stored in a newer data format, imcompatible with this version's format.\n\n"
     u"To successfully load the lesson, you need to ugrade the software.\n\n"
     u"Would you like to upgrade it now?",
     u"Этот урок использует более новый формат данных, несовместимый с текущим форматом.\n\n"
     u"Чтобы загрузить этот урок, вам нужно обновите вашу версию тренажера.\n\n"
     u"Хотите обновить тренажер прямо сейчас?"},
    {"Download_Speech_Components",
     u"You can download free speech components for English, German, French, Spanish, Italian, "
     u"Portuguese, "
     u"Russian and Dutch from ",
     u"Скачать бесплатные компоненты для всех поддерживаемых языков можно на сайте "},
    {"Day_Nominative", u"day", u"день"},
    {"Day_Genetive", u"day", u"дня"},
    {"Days_Genetive", u"days", u"дней"},
    {"Show_Answer", u"Check Answer", u"Проверить!"},
    {"Select_Previous_Lesson", u"You haven't studied the previous lessons!",
     u"Вы еще не прошли предыдущие уроки!"},
};

TEST(Catalogue, ExactTexts) {
    MyMessages m;
    for (const auto& t : kExact) {
        EXPECT_EQ(Text(m, "eng", t.key), QString::fromUtf16(t.eng)) << t.key;
        EXPECT_EQ(Text(m, "rus", t.key), QString::fromUtf16(t.rus)) << t.key;
    }
}

TEST(Catalogue, TextsThatEndInOneBlank) {
    MyMessages m;
    const std::set<std::string> both = {"File_Not_Found",
                                        "To_Next_Stage",
                                        "Cards_Left",
                                        "Card_Rating",
                                        "Cards_Learned",
                                        "Version_Conflict_Message1",
                                        "Confirm_Delete_Profile",
                                        "Download_Speech_Components",
                                        "Unable_To_Write",
                                        "Lesson_Empty",
                                        "Lesson_Unreadable"};
    for (const auto& e : catalogue::CatalogueEntries()) {
        for (const char* language : {"eng", "rus"}) {
            QString text = Text(m, language, e.key);
            bool blank =
                both.count(e.key) ||
                (std::string(e.key) == "Cards_In_Session" && std::string(language) == "eng") ||
                std::string(e.key) == "Write_Feedback";
            EXPECT_EQ(text.endsWith(u' '), blank) << e.key << " " << language;
            if (blank) {
                EXPECT_FALSE(text.endsWith(u"  ")) << e.key << " " << language;
            }
            EXPECT_FALSE(text.startsWith(u' ')) << e.key << " " << language;
        }
    }
}

TEST(Catalogue, CharactersAndUniqueness) {
    std::map<QString, int> eng, rus;
    for (const auto& e : catalogue::CatalogueEntries()) {
        QString en = QString::fromUtf16(e.eng), ru = QString::fromUtf16(e.rus);
        for (QChar c : en) EXPECT_LT(c.unicode(), 0x80) << e.key;
        for (QChar c : ru) {
            bool ok = c.unicode() < 0x80 || (c.unicode() >= 0x410 && c.unicode() <= 0x44F);
            EXPECT_TRUE(ok) << e.key << " U+" << std::hex << int(c.unicode());
        }
        for (const QString& t : {en, ru}) {
            EXPECT_FALSE(t.contains(u'\r') || t.contains(u'\t') || t.contains(u'"') ||
                         t.contains(u'|'))
                << e.key;
        }
        ++eng[en];
        ++rus[ru];
        if (std::string(e.key) != "Application_Name") {
            EXPECT_NE(en, ru) << e.key;
        }
    }
    for (const auto& [text, n] : eng) EXPECT_EQ(n, text == u"day" ? 2 : 1) << text.toStdString();
    for (const auto& [text, n] : rus) EXPECT_EQ(n, 1) << text.toStdString();
}

// The links point at the program's own site and mailbox, in the form the
// callers expect.
TEST(Catalogue, LinkValues) {
    MyMessages m;
    const QRegularExpression web(QStringLiteral(R"(^https://(ru\.)?mnemorion\.example\.org/)"));
    const QRegularExpression mail(QStringLiteral(
        R"(^mailto:support@(ru\.)?mnemorion\.example\.org($|\?subject=[^ ]+&body=))"));
    for (const char* language : {"eng", "rus"}) {
        for (const char* key : {"Home_Page", "Downloads_Page", "Lessons_Page"}) {
            EXPECT_TRUE(web.match(Text(m, language, key)).hasMatch()) << key << " " << language;
        }
        for (const char* key : {"Bugs_Email", "Write_Feedback", "Feedback_Email"}) {
            EXPECT_TRUE(mail.match(Text(m, language, key)).hasMatch()) << key << " " << language;
        }
        EXPECT_TRUE(Text(m, language, "Downloads_Page").endsWith(u".org/download.htm")) << language;
        EXPECT_TRUE(Text(m, language, "Lessons_Page").endsWith(u".org/vocabularies.htm"))
            << language;
        EXPECT_FALSE(Text(m, language, "Feedback_Email").contains(u'?')) << language;
        EXPECT_TRUE(Text(m, language, "Write_Feedback").endsWith(u"%0d%0a ")) << language;
    }
    EXPECT_TRUE(Text(m, "eng", "Home_Page").endsWith(u".org/"));
    EXPECT_TRUE(Text(m, "rus", "Home_Page").endsWith(u".org/mnemorion"));
    EXPECT_TRUE(
        Text(m, "eng", "Write_Feedback").contains(u"?subject=Mnemorion%20feedback&body=Hello "));
    EXPECT_TRUE(Text(m, "rus", "Write_Feedback")
                    .contains(u"?subject=О%20тренажере%20Mnemorion&body=Здравствуйте, "));
    EXPECT_TRUE(Text(m, "eng", "Bugs_Email")
                    .endsWith(u"?subject=Error%20in%20Mnemorion%204.0&body=I%20want%20to%20report%"
                              u"20an%20issue:%0d%0a"));
    EXPECT_TRUE(
        Text(m, "rus", "Bugs_Email")
            .endsWith(
                u"?subject=Ошибка%20в%20Mnemorion%204.0&body=Я%20обнаружил(а)%20ошибку:%0d%0a"));
}

// Every key the main window, its dialogs and the review window ask for.
TEST(Catalogue, KeysLookedUpByTheWindowsExist) {
    MyMessages m;
    const char* keys[] = {"Begin",
                          "Show_Answer",
                          "Learning",
                          "First_Repetition",
                          "Second_Repetition",
                          "Multiple_Choice",
                          "Flash_Cards",
                          "Spelling",
                          "To_Next_Stage",
                          "Cards_Left",
                          "Cards_In_Session",
                          "Card_Rating",
                          "Cards_Learned",
                          "Statistics_Reset",
                          "Lesson_Finished_2",
                          "File_Not_Found",
                          "Error",
                          "Version_Conflict",
                          "Version_Conflict_Message1",
                          "Version_Conflict_Message2",
                          "Downloads_Page",
                          "Not_Selected",
                          "Select_Speech_Engine",
                          "Speech_Not_Installed",
                          "Home_Page",
                          "Show_Full_Card",
                          "Select_Previous_Lesson",
                          "Minutes_Genetive",
                          "Editor_Not_Found",
                          "Help_Not_Found",
                          "Intro_Not_Found",
                          "Reload_Lesson",
                          "Restart_Application",
                          "Write_Feedback",
                          "Select_Lessons",
                          "Or",
                          "Review_Cards",
                          "Question",
                          "Answer",
                          "Enter_Question",
                          "Enter_Answer",
                          "Select_Lesson",
                          "No_Cards_Left",
                          "Lessons_Page",
                          "Continue",
                          "Finish",
                          "Enter_Example",
                          "Example_Not_Added",
                          "Disk_Not_Ready",
                          "Status",
                          "Learn_Lesson",
                          "Skip_Lesson",
                          "Enter_Profile_Name",
                          "Profile_Name_Not_Storable",
                          "Lesson_Empty",
                          "Lesson_Path_Line_Break",
                          "Unable_To_Write",
                          "Lesson_Changed_Outside",
                          "Lesson_Not_Saved",
                          "Lesson_Unreadable"};
    for (const char* key : keys) {
        EXPECT_FALSE(Text(m, "eng", key).isEmpty()) << key;
        EXPECT_FALSE(Text(m, "rus", key).isEmpty()) << key;
    }
    EXPECT_EQ(m.Messages["eng"].size(), 111u);
    EXPECT_EQ(m.Messages["rus"].size(), 111u);
}

}  // namespace
