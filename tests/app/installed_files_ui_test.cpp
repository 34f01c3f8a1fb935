// The files installed beside the program as the main window uses them: the
// help guide and the starter course.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QScrollBar>
#include <QString>
#include <vector>

#include "app/entry.h"
#include "common/my_messages.h"
#include "common/settings.h"
#include "lesson/starter_course.h"
#include "platform/exec_modal.h"
#include "platform/file_util.h"
#include "platform/program_icon_paint.h"
#include "platform/shell.h"
#include "study/help_window_ui.h"
#include "study/main_window.h"
#include "tests/support/test_support.h"

using testing_support::MakeTempDir;
using testing_support::ScriptedMessageBoxes;

namespace {

class InstalledFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedLesson_ = settings.DictionaryDirectory;
        settings.DictionaryDirectory.clear();
        previousModal_ = platform::SetExecModalHandler([](QDialog*) { return 0; });
        myMessages.SetLanguage("eng");
    }
    void TearDown() override {
        DestroyWindows();
        platform::SetShellHandler(previousShell_);
        platform::SetExecModalHandler(previousModal_);
        settings.DictionaryDirectory = savedLesson_;
    }
    // The shell records what it is asked to open and answers with result.
    void RecordShell(int result) {
        previousShell_ = platform::SetShellHandler({[this, result](const QString& target) {
                                                        opened.push_back(target);
                                                        return result;
                                                    },
                                                    nullptr});
    }

    std::vector<QString> opened;
    ScriptedMessageBoxes boxes;

private:
    std::string savedLesson_;
    platform::ExecModalHandler previousModal_;
    platform::ShellHandler previousShell_;
};

TEST_F(InstalledFilesTest, F1OpensTheHelpGuideBesideTheProgram) {
    RecordShell(platform::kShellOk);
    CreateWindows();
    EXPECT_EQ(Form1->N6->shortcut(), QKeySequence(Qt::Key_F1));
    Form1->N6->trigger();
    Form1->lblHelpClick();
    const QString help = QString::fromStdString(platform::ProgramFolder()) + "Help/help.html";
    EXPECT_EQ(opened, (std::vector<QString>{help, help}));
    EXPECT_TRUE(platform::FileExists(help.toStdString()));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(InstalledFilesTest, F1WithoutABrowserOpensTheGuideInAWindow) {
    RecordShell(platform::kShellFailed);
    const std::string savedLanguage = settings.InterfaceLanguage;
    settings.InterfaceLanguage = "eng";
    CreateWindows();
    Form1->resize(800, 600);
    Form1->N6->trigger();
    const QString help = QString::fromStdString(platform::ProgramFolder()) + "Help/help.html";
    EXPECT_EQ(opened, std::vector<QString>{help});
    EXPECT_TRUE(boxes.Shown().empty());
    auto* window = Form1->findChild<HelpWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isHidden());
    EXPECT_EQ(window->windowTitle(), settings.ProductTitle + " - Help");
    EXPECT_EQ(window->Document(), help);
    // Both languages of the guide, the interface's first.
    const QString text = window->Viewer->toPlainText();
    EXPECT_TRUE(text.contains("Mnemorion: a short guide"));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Mnemorion: краткое руководство"))) << text.right(400).toStdString();
    QScrollBar* scroll = window->Viewer->verticalScrollBar();
    const int english = scroll->value();
    EXPECT_LT(english, window->Viewer->viewport()->height());

    // The guide's own links move within it; links to the outside go to the
    // desktop; a document outside the guide's folder is not loaded.
    window->HotSpotClick("#ru");
    const int russian = scroll->value();
    EXPECT_GT(russian, english + window->Viewer->viewport()->height());
    window->HotSpotClick("#en");
    EXPECT_EQ(scroll->value(), english);
    window->HotSpotClick("../HTML/About_Product.eng.html");
    EXPECT_EQ(window->Document(), help);
    window->HotSpotClick("https://www.example.org/");
    EXPECT_EQ(opened.back(), "https://www.example.org/");

    // F1 again, in Russian: the same window, at the Russian section.
    settings.InterfaceLanguage = "rus";
    window->HotSpotClick("#en");
    Form1->lblHelpClick();
    EXPECT_EQ(Form1->findChildren<HelpWindow*>().size(), 1);
    EXPECT_EQ(scroll->value(), russian);
    EXPECT_EQ(window->windowTitle(), settings.ProductTitle + QString::fromUtf8(" - Справка"));
    settings.InterfaceLanguage = savedLanguage;
}

TEST_F(InstalledFilesTest, MissingHelpGuideIsReported) {
    CreateWindows();
    // The real shell, on a program folder without the guide: nothing starts.
    Form1->ProgramFolder = MakeTempDir("noprogram") + "/";
    Form1->N6->trigger();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, myMessages.Lookup("Help_Not_Found"));
    EXPECT_EQ(boxes.Shown()[0].caption, myMessages.Lookup("Error"));
}

TEST_F(InstalledFilesTest, FirstStartListsTheStarterCourseOnTheCoursePage) {
    const std::string list = settings.DataFolder + "/lesson_list.txt";
    ::unlink(list.c_str());  // as on a first start (other tests leave an empty list)
    ASSERT_TRUE(InstallStarterCourse(platform::ProgramFolder(), settings.DataFolder));
    CreateWindows();
    EXPECT_EQ(Form1->grdSelectLessons->rowCount(), 4);  // the header row and three lessons
    DestroyWindows();
    // Leave the data folder as the other tests expect it.
    ::unlink(list.c_str());
    for (const char* name :
         {"everyday_english_1.lesx", "everyday_english_2.lesx", "everyday_english_3.lesx"})
        ::unlink((settings.DataFolder + "/Lessons/" + name).c_str());
    ::rmdir((settings.DataFolder + "/Lessons").c_str());
}

TEST_F(InstalledFilesTest, WindowIconIsTheBlueSquareWithTheWhiteLetter) {
    const QImage icon = platform::ProgramIconImage(64);
    const QRgb blue = qRgb(0x2E, 0x6D, 0xB4);
    const QRgb white = qRgb(255, 255, 255);
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);  // outside the rounded corner
    EXPECT_EQ(icon.pixel(8, 32), blue);      // the square
    EXPECT_EQ(icon.pixel(18, 32), white);    // the left leg of the "M"
    EXPECT_EQ(icon.pixel(32, 22), blue);     // the notch above its middle
    EXPECT_EQ(icon.pixel(32, 38), white);    // its middle
    PrepareApplication();
    CreateWindows();
    EXPECT_EQ(Form1->windowIcon().pixmap(64).toImage().convertToFormat(icon.format()), icon);
}

}  // namespace
