/*
 * Checks the about box, the session-end notice and the wait notice as built from the shared
 * settings and the interface language. The fixture saves the product values and the language, sets
 * the product values to test strings, and restores everything in TearDown, so each test may change
 * them freely. RecordedShell records each address the about box asks to open, and tests read these
 * through opened instead of launching anything.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <vector>

#include "common/settings.h"
#include "dialogs/about_box.h"
#include "dialogs/see_you_later_dialog.h"
#include "dialogs/wait_dialog.h"
#include "platform/file_util.h"
#include "tests/support/test_support.h"

namespace {

// Product values and interface language for one test, restored afterwards.
class SmallDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved in the order in which TearDown reads saved_ back by index.
        saved_ = {settings.ProductTitle, settings.Version, settings.Copyright, settings.ProductURL,
                  settings.SupportEmail};
        savedLanguage_ = settings.InterfaceLanguage;
        settings.ProductTitle = QString::fromUtf8("Мнеморион");
        settings.Version = "2.5";
        settings.Copyright = "2026 Us";
        settings.ProductURL = "https://mnemorion.example.org/";
        settings.SupportEmail = "help@mnemorion.example.org";
    }
    void TearDown() override {
        settings.ProductTitle = saved_[0];
        settings.Version = saved_[1];
        settings.Copyright = saved_[2];
        settings.ProductURL = saved_[3];
        settings.SupportEmail = saved_[4];
        settings.InterfaceLanguage = savedLanguage_;
    }

    testing_support::RecordedShell shell;
    // A reference bound once to the shell's list, so it sees every address added later.
    const std::vector<QString>& opened = shell.Opened();

private:
    std::vector<QString> saved_;
    std::string savedLanguage_;
};

struct CaptionCase {
    const char* language;
    const char* aboutTitle;
    const char* version;
    const char* noticeTitle;
    const char* label1;
    const char* farewell;
    const char* minutes;
    const char* credit;  // a piece of the credit for the document viewer
};

TEST_F(SmallDialogsTest, CaptionsFollowTheInterfaceLanguage) {
    const CaptionCase cases[] = {
        {"eng", "About Мнеморион", "Version: 2.5", "See You Later", "See you in ",
         "Have fun without me!", "minutes!", "QTextBrowser - the rich-text browser of the Qt"},
        {"rus", "О программе...", "Версия: 2.5", "Сеанс окончен!", "Увидимся через",
         "Не скучайте без меня!", "минут!", "QTextBrowser — браузер форматированного текста"},
        // Any other language keeps the layout's texts.
        {"deu", "О программе...", "Версия:", "Сеанс окончен!", "Увидимся через",
         "Не скучайте без меня!", "минут!", "QTextBrowser — браузер форматированного текста"},
    };
    for (const CaptionCase& c : cases) {
        // Names the language in any failure inside the loop.
        SCOPED_TRACE(c.language);
        settings.InterfaceLanguage = c.language;
        // Built after the language is set, because the dialog reads the language when it is
        // constructed.
        TAboutBox about;
        EXPECT_EQ(about.windowTitle(), QString::fromUtf8(c.aboutTitle));
        // For deu the version number is not added either.
        EXPECT_EQ(about.Version->text(), QString::fromUtf8(c.version));
        EXPECT_EQ(about.OKButton->text(), "OK");
        // Set from the settings in every language.
        EXPECT_EQ(about.lblApplicationName->text(), QString::fromUtf8("Мнеморион"));
        EXPECT_EQ(about.Copyright->text(), "Copyright: 2026 Us");
        EXPECT_EQ(about.Label3->text(), "https://mnemorion.example.org/");
        EXPECT_EQ(about.Email->text(), "help@mnemorion.example.org");
        EXPECT_TRUE(about.RichView1->toPlainText().startsWith(QString::fromUtf8(c.credit)))
            << about.RichView1->toPlainText().toStdString();

        TdlgSeeYouLater notice;
        EXPECT_EQ(notice.windowTitle(), QString::fromUtf8(c.noticeTitle));
        EXPECT_EQ(notice.Label1->text(), QString::fromUtf8(c.label1));
        EXPECT_EQ(notice.lblFarewell->text(), QString::fromUtf8(c.farewell));
        EXPECT_EQ(notice.lblMinutes->text(), QString::fromUtf8(c.minutes));
        EXPECT_EQ(notice.btnOK->text(), "OK");
    }
}

TEST_F(SmallDialogsTest, AboutBoxShowsTheVersionOfTheBuild) {
    // The product values as the program reads them from its folder, where
    // the build writes the project's version.
    Settings build(platform::ProgramFolder());
    // MN_PROJECT_VERSION comes from the build and must match the version read from the program
    // folder.
    EXPECT_EQ(build.Version, MN_PROJECT_VERSION);
    settings.ProductTitle = build.ProductTitle;
    settings.Version = build.Version;
    // Literal concatenation forms each expected line at compile time.
    for (const auto& [language, line] : {std::pair{"eng", "Version: " MN_PROJECT_VERSION},
                                         std::pair{"rus", "Версия: " MN_PROJECT_VERSION}}) {
        settings.InterfaceLanguage = language;
        TAboutBox about;
        EXPECT_EQ(about.Version->text(), QString::fromUtf8(line));
        EXPECT_EQ(about.lblApplicationName->text(), "Mnemorion");
    }
}

TEST_F(SmallDialogsTest, EmptyProductValuesLeaveTheBareLines) {
    settings.InterfaceLanguage = "eng";
    // Cleared values leave only the labels' prefixes, and the email link opens a bare "mailto:".
    settings.Version.clear();
    settings.Copyright.clear();
    settings.SupportEmail.clear();
    TAboutBox about;
    EXPECT_EQ(about.Version->text(), "Version: ");
    EXPECT_EQ(about.Copyright->text(), "Copyright: ");
    about.EmailClick();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "mailto:");
}

TEST_F(SmallDialogsTest, AboutBoxLinksGoThroughTheShell) {
    settings.InterfaceLanguage = "eng";
    TAboutBox about;
    about.show();
    // The two label clicks and anchor "0" open addresses. RichView1Jump(1) and "elsewhere" open
    // nothing, so exactly three are recorded.
    QTest::mouseClick(about.Label3, Qt::LeftButton);
    QTest::mouseClick(about.Email, Qt::LeftButton);
    emit about.RichView1->anchorClicked(QUrl("0"));
    about.RichView1Jump(1);  // no such link
    emit about.RichView1->anchorClicked(QUrl("elsewhere"));
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], "https://mnemorion.example.org/");
    EXPECT_EQ(opened[1], "mailto:help@mnemorion.example.org");
    // The credited component's own page, Qt's.
    EXPECT_EQ(opened[2], "https://doc.qt.io/qt-6/qtextbrowser.html");

    // The credit names the viewer this build uses; its text can be selected.
    EXPECT_TRUE(about.RichView1->toPlainText().contains("Qt"));
    EXPECT_TRUE(about.RichView1->isReadOnly());
    EXPECT_TRUE(about.RichView1->textInteractionFlags() & Qt::TextSelectableByMouse);

    // OK (also Enter, the default button) closes the box with OK.
    QTest::keyClick(&about, Qt::Key_Return);
    EXPECT_TRUE(about.isHidden());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST_F(SmallDialogsTest, AboutBoxFrame) {
    TAboutBox about;
    // The about box has this exact size, with no close box and no system menu.
    EXPECT_EQ(about.size(), QSize(338, 344));
    EXPECT_FALSE(about.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(about.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(about.lblApplicationName->font().bold());
    EXPECT_EQ(about.lblApplicationName->font().pointSize(), 16);
    EXPECT_TRUE(about.Copyright->font().bold());
}

TEST_F(SmallDialogsTest, NoticeClampsItsNumber) {
    TdlgSeeYouLater notice;
    // 1500 is clamped to the maximum of 1000, and 0 to the minimum of 1.
    notice.ceInterval->setValue(1500);
    EXPECT_EQ(notice.ceInterval->value(), 1000);
    notice.ceInterval->setValue(0);
    EXPECT_EQ(notice.ceInterval->value(), 1);
    EXPECT_TRUE(notice.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(notice.windowFlags() & Qt::WindowCloseButtonHint);
}

// However the notice is left, it ends with OK and the number typed last.
TEST_F(SmallDialogsTest, EveryWayOutOfTheNoticeIsOk) {
    struct Way {
        const char* name;
        const char* typed;  // replaces the box's text; nullptr keeps it
        int expected;
        void (*leave)(TdlgSeeYouLater&);
    };
    // Emptying the box and pressing Esc leaves 1, the minimum. The window manager's close keeps
    // the starting 25.
    const Way ways[] = {
        {"OK button", "3", 3, [](TdlgSeeYouLater& d) { d.btnOK->click(); }},
        {"Enter", "12", 12,
         [](TdlgSeeYouLater& d) { QTest::keyClick(d.ceInterval, Qt::Key_Return); }},
        {"Esc", "7", 7, [](TdlgSeeYouLater& d) { QTest::keyClick(d.ceInterval, Qt::Key_Escape); }},
        {"window manager's close", nullptr, 25, [](TdlgSeeYouLater& d) { d.close(); }},
        {"emptied box", "", 1, [](TdlgSeeYouLater& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        TdlgSeeYouLater notice;
        // 25 is the starting value that the close case keeps.
        notice.ceInterval->setValue(25);
        notice.show();
        notice.ceInterval->setFocus();
        if (way.typed) {
            // Select all, then Backspace, empties the field before the new text is typed.
            notice.ceInterval->selectAll();
            QTest::keyClick(notice.ceInterval, Qt::Key_Backspace);
            QTest::keyClicks(notice.ceInterval, way.typed);
        }
        way.leave(notice);
        EXPECT_TRUE(notice.isHidden());
        EXPECT_EQ(notice.result(), QDialog::Accepted);
        EXPECT_EQ(notice.ceInterval->value(), way.expected);
    }
}

TEST_F(SmallDialogsTest, WaitNoticeIsBorderlessWhiteAndOnTop) {
    TdlgWait wait;
    EXPECT_TRUE(wait.isHidden());
    // 301 by 143, wider where its line needs it, and of fixed size.
    EXPECT_GE(wait.width(), 301);
    EXPECT_GE(wait.width(), wait.lblWait->sizeHint().width());
    EXPECT_EQ(wait.height(), 143);
    EXPECT_EQ(wait.minimumSize(), wait.maximumSize());
    EXPECT_TRUE(wait.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(wait.windowFlags() & Qt::WindowStaysOnTopHint);
    // The white background is set through the palette's window role.
    EXPECT_EQ(wait.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(wait.lblWait->text(),
              QString::fromUtf8("Подождите, идет загрузка списка словарей..."));
}

}  // namespace
