#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStackedLayout>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <stdexcept>

#include "app/application.h"
#include "app/entry.h"
#include "app/single_instance.h"
#include "common/my_messages.h"
#include "common/settings.h"
#include "dialogs/about_box.h"
#include "dialogs/config_wizard_dialog.h"
#include "dialogs/delete_profile_dialog.h"
#include "dialogs/example_advice_dialog.h"
#include "dialogs/examples_dialog.h"
#include "dialogs/lesson_list_dialog.h"
#include "dialogs/options_dialog.h"
#include "dialogs/profile_name_dialog.h"
#include "dialogs/see_you_later_dialog.h"
#include "dialogs/wait_dialog.h"
#include <QTimer>

#include "platform/exec_modal.h"
#include "platform/file_util.h"
#include "platform/ini_file.h"
#include "scheduler/scheduler_form.h"
#include "study/add_entry_dialog.h"
#include "study/edit_entry_form.h"
#include "study/main_window.h"
#include "tests/support/test_support.h"

using testing_support::MakeTempDir;
using testing_support::ReadFileBytes;
using testing_support::ScriptedMessageBoxes;
using testing_support::WriteFileBytes;

// The application object of the program, so its exception handling is tested.
QApplication* MakeTestApplication(int& argc, char** argv) { return new TApplication(argc, argv); }

namespace {

const char* const kLesson =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<stack version=\"2.0\">\r\n<info>\r\n"
    "  <title>Test</title>\r\n  <stage>0</stage>\r\n  <font_size>12</font_size>\r\n</info>\r\n<cards>\r\n"
    "  <card stage=\"0\" rating=\"0\">\r\n     <question>cat</question>\r\n     <answer>kot</answer>\r\n"
    "  </card>\r\n  <card stage=\"1\" rating=\"2\">\r\n     <question>dog</question>\r\n"
    "     <answer>pies</answer>\r\n  </card>\r\n</cards>\r\n</stack>";

// Every test starts the windows on its own settings values and ends them.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = settings.DictionaryDirectory;
        dir = MakeTempDir("startup");
        previousModal_ = platform::SetExecModalHandler([this](QDialog* dialog) {
            modals.push_back(dialog);
            return 0;
        });
        myMessages.SetLanguage("eng");
        // A start after the first: the wizard does not open by itself.
        settings.First_Run = false;
    }
    void TearDown() override {
        DestroyWindows();
        platform::SetExecModalHandler(previousModal_);
        settings.DictionaryDirectory = saved_;
        settings.Vocabularies.clear();
    }
    bool WelcomePanelShown() const {
        auto* stack = static_cast<QStackedLayout*>(Form1->tsStudy->layout());
        return stack->currentWidget() == Form1->pnlWelcome;
    }
    std::string WriteLesson(const std::string& name = "lesson.lesx") {
        std::string path = dir + "/" + name;
        WriteFileBytes(path, kLesson);
        return path;
    }

    std::string dir;
    ScriptedMessageBoxes boxes;
    std::vector<QDialog*> modals;

private:
    std::string saved_;
    platform::ExecModalHandler previousModal_;
};

}  // namespace

TEST_F(StartupTest, CreatesTheThirteenWindowsInOrderAndHidden) {
    settings.DictionaryDirectory.clear();
    CreateWindows();
    std::vector<QWidget*> expected = {Form1,          AboutBox,        frmDeleteProfile, OptionsForm, OpenVocs,
                                      frmProfileName, dlgSeeYouLater,  dlgDreamExample,  dlgExampleAdvice,
                                      dlgAddEntry,    dlgConfigWizard, dlgWait,          SchedulerForm};
    EXPECT_EQ(ApplicationWindows(), expected);
    for (QWidget* w : expected) {
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    }
    ASSERT_NE(SchedulerForm->scheduler, nullptr);
    EXPECT_EQ(Form1->Lessons, &settings.Vocabularies);
    DestroyWindows();
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(SchedulerForm, nullptr);
    EXPECT_TRUE(ApplicationWindows().empty());
}

TEST_F(StartupTest, EveryLabelOfEveryWindowShowsItsTextAsItStands) {
    settings.DictionaryDirectory.clear();
    CreateWindows();
    std::vector<QWidget*> windows = ApplicationWindows();
    TEditEntryForm editor(Form1);  // made for each edit
    windows.push_back(&editor);
    for (QWidget* window : windows) {
        const QList<QLabel*> labels = window->findChildren<QLabel*>();
        for (QLabel* label : labels)
            EXPECT_EQ(label->textFormat(), Qt::PlainText)
                << window->objectName().toStdString() << " " << label->objectName().toStdString();
    }
}

TEST_F(StartupTest, NoLastLessonShowsTheWelcomePanel) {
    settings.DictionaryDirectory.clear();
    CreateWindows();
    EXPECT_TRUE(WelcomePanelShown());
    EXPECT_EQ(Form1->windowTitle(), settings.ProductTitle);
    EXPECT_TRUE(Form1->LessonPath().empty());
    EXPECT_FALSE(Form1->Options->isEnabled());
    EXPECT_EQ(Form1->BreakMinutes, settings.PopupInMinutes);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(Form1->VoiceList.size(), 1);  // "no voice" only
    EXPECT_FALSE(Form1->rvWelcomeScreen->toPlainText().isEmpty());
}

TEST_F(StartupTest, ReadableLastLessonIsReadAndStudied) {
    std::string path = WriteLesson();
    settings.DictionaryDirectory = path;
    vocabinfo other, same;
    other.path = dir + "/other.lesx";
    same.path = path;
    settings.Vocabularies = {other, same};
    CreateWindows();
    EXPECT_EQ(Form1->LessonPath(), path);
    EXPECT_EQ(Form1->LessonIndex, 1);
    EXPECT_EQ(Form1->Lesson.CardCount, 2);
    EXPECT_EQ(Form1->Lesson.LessonTitle, "Test");
    EXPECT_FALSE(WelcomePanelShown());
    EXPECT_TRUE(Form1->Options->isEnabled());
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(StartupTest, MissingLastLessonIsReportedAndNothingIsOpen) {
    std::string path = dir + "/gone.lesx";
    settings.DictionaryDirectory = path;
    CreateWindows();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, myMessages.Lookup("File_Not_Found") + QString::fromStdString(path));
    EXPECT_TRUE(Form1->LessonPath().empty());
    EXPECT_TRUE(WelcomePanelShown());
    Form1->close();
    EXPECT_FALSE(platform::FileExists(path));  // nothing was saved over it
}

TEST_F(StartupTest, LastLessonWithAnUnknownExtensionIsNotRead) {
    std::string path = dir + "/notes.txt";
    WriteFileBytes(path, "plain text");
    settings.DictionaryDirectory = path;
    CreateWindows();
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_TRUE(Form1->LessonPath().empty());
    EXPECT_TRUE(WelcomePanelShown());
    Form1->close();
    EXPECT_EQ(ReadFileBytes(path), "plain text");
}

TEST_F(StartupTest, FirstStartOpensTheWizardOnceTheWindowIsShown) {
    // No "First_Run" key in "config.ini".
    std::remove(settings.ConfigIni.c_str());
    settings.Load();
    settings.DictionaryDirectory.clear();
    ASSERT_TRUE(settings.First_Run);
    CreateWindows();
    EXPECT_TRUE(Form1->FirstStart);
    EXPECT_FALSE(settings.First_Run);  // the wizard's creation counts it as past
    QCoreApplication::processEvents();
    EXPECT_TRUE(modals.empty());
    // Only once the desktop has put the main window on screen is its place
    // known, and the wizard is centred over it.
    bool mainWindowOnScreen = false;
    platform::ExecModalHandler recording = platform::SetExecModalHandler([&](QDialog* dialog) {
        mainWindowOnScreen = Form1->windowHandle() && Form1->windowHandle()->isExposed();
        modals.push_back(dialog);
        return 0;
    });
    Form1->show();
    for (int round = 0; round < 10 && modals.empty(); ++round) QCoreApplication::processEvents();
    EXPECT_EQ(modals, std::vector<QDialog*>{dlgConfigWizard});
    EXPECT_TRUE(mainWindowOnScreen);
    platform::SetExecModalHandler(recording);
    // Only once in a run.
    Form1->hide();
    Form1->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(modals.size(), 1u);
    // The Help menu opens it at any time.
    EXPECT_TRUE(Form1->miConfigWizard->isVisible());
    Form1->miConfigWizard->trigger();
    EXPECT_EQ(modals.size(), 2u);
    ShutDownWindows();

    // The next start: "config.ini" says the first start is past.
    EXPECT_EQ(platform::IniFile(settings.ConfigIni).ReadString("User", "First_Run", ""), "0");
    settings.Load();
    settings.DictionaryDirectory.clear();
    EXPECT_FALSE(settings.First_Run);
    modals.clear();
    CreateWindows();
    Form1->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Form1->FirstStart);
    EXPECT_TRUE(modals.empty());
}

namespace {

struct stat StatOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

bool WrittenBefore(const std::string& a, const std::string& b) {
    struct stat sa = StatOf(a), sb = StatOf(b);
    return sa.st_mtim.tv_sec < sb.st_mtim.tv_sec ||
           (sa.st_mtim.tv_sec == sb.st_mtim.tv_sec && sa.st_mtim.tv_nsec <= sb.st_mtim.tv_nsec);
}

}  // namespace

TEST_F(StartupTest, NormalCloseSavesGeometryLessonThenSettingsThenCourseList) {
    std::string path = WriteLesson();
    settings.DictionaryDirectory = path;
    CreateWindows();
    Form1->show();
    Form1->move(40, 50);
    Form1->Lesson.Cards[0].rating = 5;
    std::string configIni = settings.ConfigIni;
    std::string courseList = settings.DataFolder + "/lesson_list.txt";
    ::unlink(courseList.c_str());

    Form1->close();
    EXPECT_NE(ReadFileBytes(path).find("rating=\"5\""), std::string::npos);
    EXPECT_EQ(settings.Main_Window_Width, Form1->width());
    EXPECT_EQ(settings.Main_Window_Height, Form1->height());

    ShutDownWindows();
    EXPECT_EQ(Form1, nullptr);
    ASSERT_TRUE(platform::FileExists(courseList));
    EXPECT_TRUE(WrittenBefore(path, configIni));
    EXPECT_TRUE(WrittenBefore(configIni, courseList));
    platform::IniFile ini(configIni);
    EXPECT_EQ(ini.ReadInteger("User", "Main_Window_Width", 0), settings.Main_Window_Width);
}

TEST_F(StartupTest, MaximisedWindowKeepsTheStoredGeometry) {
    settings.DictionaryDirectory.clear();
    settings.Main_Window_Width = 480;
    CreateWindows();
    Form1->showMaximized();
    Form1->close();
    EXPECT_EQ(settings.Main_Window_Width, 480);
}

TEST_F(StartupTest, EndOfSessionSavesLessonAndSettingsButNotGeometry) {
    std::string path = WriteLesson();
    settings.DictionaryDirectory = path;
    settings.Main_Window_Left_Coordinate = -77;
    CreateWindows();
    Form1->Lesson.Cards[1].rating = 4;
    ::unlink(settings.ConfigIni.c_str());
    Form1->WMQueryEndSession();
    EXPECT_NE(ReadFileBytes(path).find("rating=\"4\""), std::string::npos);
    ASSERT_TRUE(platform::FileExists(settings.ConfigIni));
    EXPECT_TRUE(WrittenBefore(path, settings.ConfigIni));
    EXPECT_EQ(settings.Main_Window_Left_Coordinate, -77);
    EXPECT_EQ(platform::IniFile(settings.ConfigIni).ReadInteger("User", "Main_Window_Left_Coordinate", 0), -77);
}

// The desktop session ends (SIGTERM) while the program runs: the settings and
// the lesson are saved, but no close handler runs, so the window's geometry
// is not stored.
TEST_F(StartupTest, EndOfSessionInTheRunningLoopRunsNoCloseHandler) {
    std::string path = WriteLesson();
    settings.DictionaryDirectory = path;
    CreateWindows();
    Form1->show();
    settings.Main_Window_Left_Coordinate = -77;
    settings.Main_Window_Width = 123;
    QTimer::singleShot(0, [] { Form1->WMQueryEndSession(); });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });  // only if the loop never ends
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(settings.Main_Window_Left_Coordinate, -77);
    EXPECT_EQ(settings.Main_Window_Width, 123);
    EXPECT_EQ(platform::IniFile(settings.ConfigIni).ReadInteger("User", "Main_Window_Width", 0),
              123);
}

namespace {

class Thrower : public QObject {
public:
    int handled = 0;
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::runtime_error("Something went wrong");
        if (e->type() == QEvent::User + 1) {
            ++handled;
            return true;
        }
        return QObject::event(e);
    }
};

}  // namespace

TEST_F(StartupTest, ExceptionInAHandlerIsShownAndTheProgramGoesOn) {
    TApplication::Title = "Mnemorion";
    Thrower thrower;
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::Type(QEvent::User + 1)));
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Something went wrong.");
    EXPECT_EQ(boxes.Shown()[0].caption, "Mnemorion");
    EXPECT_EQ(boxes.Shown()[0].icon, platform::MbIcon::Stop);
    EXPECT_EQ(thrower.handled, 1);
}

TEST(SingleInstance, SecondStartAsksTheFirstToComeBack) {
    SingleInstance first("Mnemorion test");
    ASSERT_TRUE(first.Acquire());
    first.Listen();
    int restores = 0;
    QObject::connect(&first, &SingleInstance::restoreRequested, [&] { ++restores; });

    SingleInstance second("Mnemorion test");
    EXPECT_FALSE(second.Acquire());
    // The answer needs the first instance's event loop while the second writes.
    bool sent = false;
    QTimer::singleShot(0, [&] { sent = second.SendRestore(); });
    QElapsedTimer t;
    t.start();
    while (restores == 0 && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(sent);
    EXPECT_EQ(restores, 1);

    first.Release();
    SingleInstance third("Mnemorion test");
    EXPECT_TRUE(third.Acquire());
    EXPECT_FALSE(SingleInstance("Nobody runs").SendRestore());
}
