#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <stdexcept>

#include <QTimer>
#include "app/application.h"
#include "app/entry.h"
#include "common/language_codes.h"
#include "common/my_messages.h"
#include "common/settings.h"
#include "common/speech.h"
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

#include "platform/exec_modal.h"
#include "platform/file_util.h"
#include "platform/first_use.h"
#include "platform/ini_file.h"
#include "platform/message_box_ui.h"
#include "platform/qt_translations.h"
#include "scheduler/scheduler_form.h"
#include "study/add_entry_dialog.h"
#include "study/edit_entry_form.h"
#include "study/main_window.h"
#include "tests/support/fake_pronunciation.h"
#include "tests/support/test_support.h"
#include "transcription/transcriber.h"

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

// The same with the languages of an English lesson.
const char* const kEnglishLesson =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<stack version=\"2.0\">\r\n<info>\r\n"
    "  <title>English</title>\r\n  <stage>0</stage>\r\n  <font_size>12</font_size>\r\n"
    "  <languages>\r\n"
    "     <question_language><name>eng</name><font><name>Sans</name><charset>0</charset>"
    "<bold>false</bold><italic>false</italic><underline>false</underline><strikeout>false</"
    "strikeout>"
    "</font></question_language>\r\n"
    "     <answer_language><name>rus</name><font><name>Sans</name><charset>204</charset>"
    "<bold>false</bold><italic>false</italic><underline>false</underline><strikeout>false</"
    "strikeout>"
    "</font></answer_language>\r\n"
    "     <comment_language><name>rus</name><font><name>Sans</name><charset>204</charset>"
    "<bold>false</bold><italic>false</italic><underline>false</underline><strikeout>false</"
    "strikeout>"
    "</font></comment_language>\r\n"
    "  </languages>\r\n</info>\r\n<cards>\r\n"
    "  <card stage=\"0\" rating=\"0\">\r\n     <question>heron</question>\r\n     "
    "<answer>tsaplya</answer>\r\n"
    "  </card>\r\n</cards>\r\n</stack>";

// The interface language of the run (setting, catalogue, language column and
// Qt's own texts), given back at the end of a test that switches it.
class KeepInterfaceLanguage {
public:
    ~KeepInterfaceLanguage() {
        settings.InterfaceLanguage = setting_;
        myMessages.SetLanguage(catalogue_);
        languageCodes.SetDisplayColumn(column_);
        platform::UseQtTranslations(setting_);
    }

private:
    std::string setting_ = settings.InterfaceLanguage;
    std::string catalogue_ = myMessages.Language;
    int8_t column_ = languageCodes.DisplayColumn;
};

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
    std::string WriteLesson(const std::string& name = "lesson.lesx", const char* bytes = kLesson) {
        std::string path = dir + "/" + name;
        WriteFileBytes(path, bytes);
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

TEST_F(StartupTest, MakesTheMainWindowAtStartAndEveryOtherWindowOnFirstUse) {
    settings.DictionaryDirectory.clear();
    CreateWindows();
    ASSERT_NE(Form1, nullptr);
    EXPECT_EQ(ApplicationWindows(), std::vector<QWidget*>{Form1});
    EXPECT_EQ(SchedulerForm, nullptr);
    EXPECT_EQ(OptionsForm, nullptr);

    // Asked for in any order, each is made once, hidden, and they keep the
    // order of start-up.
    TSchedulerForm* review = platform::Created(SchedulerForm);
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(platform::Created(SchedulerForm), review);
    for (QWidget* w : std::initializer_list<QWidget*>{
             platform::Created(dlgWait), platform::Created(dlgConfigWizard),
             platform::Created(dlgAddEntry), platform::Created(dlgExampleAdvice),
             platform::Created(dlgDreamExample), platform::Created(dlgSeeYouLater),
             platform::Created(frmProfileName), platform::Created(OpenVocs),
             platform::Created(OptionsForm), platform::Created(frmDeleteProfile),
             platform::Created(AboutBox)}) {
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    }
    std::vector<QWidget*> expected = {Form1,          AboutBox,        frmDeleteProfile, OptionsForm, OpenVocs,
                                      frmProfileName, dlgSeeYouLater,  dlgDreamExample,  dlgExampleAdvice,
                                      dlgAddEntry,    dlgConfigWizard, dlgWait,          SchedulerForm};
    EXPECT_EQ(ApplicationWindows(), expected);
    ASSERT_NE(SchedulerForm->scheduler, nullptr);
    EXPECT_EQ(Form1->Lessons, &settings.Vocabularies);

    DestroyWindows();
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(SchedulerForm, nullptr);
    EXPECT_TRUE(ApplicationWindows().empty());
    // Nothing is made once the run has ended.
    EXPECT_EQ(platform::Created(OptionsForm), nullptr);
}

// A window the learner opens for the first time looks as it would have, had
// it been made at start: the settings stored, and the interface language of
// the start even when the learner has switched it since (for the next start).
TEST_F(StartupTest, AWindowOpenedForTheFirstTimeShowsTheSettingsAndTheLanguageOfTheStart) {
    const std::string language = settings.InterfaceLanguage;
    const int8_t column = languageCodes.DisplayColumn;
    settings.InterfaceLanguage = "eng";
    myMessages.SetLanguage("eng");
    languageCodes.SetDisplayColumn(1);
    settings.DictionaryDirectory = WriteLesson();
    settings.PopupInMinutes = 37;
    CreateWindows();
    Form1->miRussianInterfaceClick();  // "restart the program"
    ASSERT_EQ(settings.InterfaceLanguage, "rus");
    ASSERT_EQ(OptionsForm, nullptr);

    QString title;
    int minutes = 0;
    platform::SetExecModalHandler([&](QDialog* dialog) {
        dialog->show();
        title = dialog->windowTitle();
        minutes = OptionsForm->seInterval->value();
        dialog->hide();
        return 0;
    });
    Form1->Options->trigger();
    EXPECT_EQ(title, "Options");
    EXPECT_EQ(minutes, 37);

    // The review window, from the tool bar, likewise.
    Form1->btnScheduler->trigger();
    ASSERT_NE(SchedulerForm, nullptr);
    EXPECT_FALSE(SchedulerForm->isHidden());
    EXPECT_EQ(SchedulerForm->windowTitle(), "Spaced Repetition");
    EXPECT_EQ(SchedulerForm->lblQueue->text(), "Overdue cards:");
    // The language chosen for the next start is kept.
    EXPECT_EQ(settings.InterfaceLanguage, "rus");
    EXPECT_EQ(myMessages.Language, "rus");
    SchedulerForm->hide();
    settings.InterfaceLanguage = language;
    myMessages.SetLanguage("eng");
    languageCodes.SetDisplayColumn(column);
}

// Qt's standard buttons speak the interface language of the start, and the
// one the learner switches to: the box that asks to restart is in it already.
TEST_F(StartupTest, StandardButtonsOfTheBoxesSpeakTheInterfaceLanguage) {
    KeepInterfaceLanguage keep;
    auto buttons = [] {
        QMessageBox box;
        platform::SetUpQtMessageBox(box,
                                    {nullptr, "?", QString(), platform::MbButtons::YesNoCancel});
        QStringList texts;
        for (auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            texts << box.button(button)->text();
        return texts.join(' ').toStdString();
    };
    const std::string russian = "&Да &Нет Отмена", english = "&Yes &No Cancel";

    settings.InterfaceLanguage = "rus";
    PrepareApplication();
    EXPECT_EQ(buttons(), russian);
    settings.InterfaceLanguage = "eng";
    PrepareApplication();
    EXPECT_EQ(buttons(), english);

    settings.DictionaryDirectory.clear();
    CreateWindows();
    Form1->miRussianInterfaceClick();
    EXPECT_EQ(buttons(), russian);
    Form1->miEnglishInterfaceClick();
    EXPECT_EQ(buttons(), english);
}

// The welcome tab's documents are in the interface language alone, and
// follow it when the learner switches it.
TEST_F(StartupTest, WelcomeDocumentsAreInTheInterfaceLanguage) {
    KeepInterfaceLanguage keep;
    auto shows = [](const char* text) {
        return Form1->rvWelcomeScreen->toPlainText().contains(QString::fromUtf8(text));
    };
    settings.InterfaceLanguage = "rus";
    myMessages.SetLanguage("rus");
    settings.DictionaryDirectory.clear();
    CreateWindows();
    EXPECT_TRUE(shows("помогает выучить слова"));
    EXPECT_FALSE(shows("helps you learn"));
    Form1->lblAboutAuthorsClick();
    EXPECT_TRUE(shows("Программу написали"));
    EXPECT_FALSE(shows("Written by"));

    Form1->miEnglishInterfaceClick();
    EXPECT_TRUE(shows("Written by"));
    EXPECT_FALSE(shows("Программу написали"));
    Form1->lblAboutCourseClick();
    EXPECT_TRUE(shows("helps you learn"));
    EXPECT_FALSE(shows("помогает выучить слова"));
    Form1->miRussianInterfaceClick();
    EXPECT_TRUE(shows("помогает выучить слова"));
}

TEST_F(StartupTest, EveryLabelOfEveryWindowShowsItsTextAsItStands) {
    settings.DictionaryDirectory.clear();
    CreateWindows();
    // Every window, as the learner's first use of each makes it.
    auto make = [](auto*&... windows) { (platform::Created(windows), ...); };
    make(AboutBox, frmDeleteProfile, OptionsForm, OpenVocs, frmProfileName, dlgSeeYouLater,
         dlgDreamExample, dlgExampleAdvice, dlgAddEntry, dlgConfigWizard, dlgWait, SchedulerForm);
    std::vector<QWidget*> windows = ApplicationWindows();
    ASSERT_EQ(windows.size(), 13u);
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

// Start-up does not wait for the pronunciation dictionary: a transcription
// asked for before it has loaded gives the same text as one asked for after,
// whether the worker has started or not.
TEST_F(StartupTest, ATranscriptionAskedBeforeTheDictionaryHasLoadedIsTheSameAsAfter) {
    const std::string program = platform::ProgramFolder();
    const std::string dictionary = program + "data/Fendrel_eng_transcription.txt";
    ASSERT_TRUE(platform::FileExists(dictionary));
    settings.DictionaryDirectory = WriteLesson();
    CreateWindows();
    Form1->Lesson.QuestionLanguage = "eng";
    card c;
    c.question = "race";
    c.examples = {{"She took part in the race.", "translation", ""}};
    auto page = [&c] {
        Form1->BuildFullCardHtml(c);
        return Form1->htmlCard->toPlainText();
    };

    LoadTranscriptionDictionary(dictionary);
    const QString after = page();
    ASSERT_TRUE(after.contains(transcriber.Transcribe("She took part in the race.")));
    ASSERT_TRUE(after.contains(QString::fromUtf8("ʃi")));  // the dictionary was used

    for (bool workerStarted : {false, true}) {
        SCOPED_TRACE(workerStarted);
        TranscriptionDictionary.clear();
        PrepareServices(program);
        EXPECT_TRUE(TranscriptionDictionary.empty());  // nothing read yet
        if (workerStarted) StartLoadingTranscriptionDictionary();
        EXPECT_EQ(page(), after);
    }
}

// Speech and sound are set up once the main window has been painted; a card
// pronounced before then is spoken once they are ready, and only once.
TEST_F(StartupTest, ACardSpokenBeforeSpeechIsReadyIsSpokenOnce) {
    auto speech = std::make_shared<testing_support::FakeSpeechBackend>();
    speech->voices = {{QString::fromUtf8(kVoiceLanguages[0].defaultVoice), "en-gb", true}};
    testing_support::ScopedSpeechBackend speechInstalled(speech);
    testing_support::ScopedSoundBackend soundInstalled(
        std::make_shared<testing_support::FakeSoundBackend>());
    const bool autoSpeak = settings.Auto_Speak;
    const auto engines = settings.EngineIndex;
    settings.Auto_Speak = true;
    settings.EngineIndex = {};
    settings.DictionaryDirectory = WriteLesson("english.lesx", kEnglishLesson);

    for (bool paintedFirst : {false, true}) {
        SCOPED_TRACE(paintedFirst);
        speech->spoken.clear();
        TForm1::DeferPronunciation = true;
        CreateWindows();
        StartServicesAfterFirstPaint();
        TForm1::DeferPronunciation = false;
        EXPECT_FALSE(Form1->SpeechAvailable);
        EXPECT_TRUE(Form1->VoiceList.isEmpty());

        Form1->show();
        QApplication::setActiveWindow(Form1);
        if (paintedFirst) {
            // The first paint, then the set-up.
            for (int i = 0; i < 20 && !Form1->SpeechAvailable; ++i)
                QCoreApplication::processEvents();
            EXPECT_TRUE(Form1->SpeechAvailable);
        }
        // A card presented on the shown window: pronounced a moment later.
        Form1->StartSession(false);
        ASSERT_TRUE(Form1->Timer3->isActive());
        const QString question = Form1->CurrentCard()->question;
        Form1->Timer3Timer();
        ASSERT_EQ(speech->spoken.size(), 1u);
        EXPECT_EQ(speech->spoken[0].voice, "en-gb");
        EXPECT_EQ(speech->spoken[0].text, question.toStdString());
        // The set-up after the first paint, if still to come, speaks nothing.
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
        EXPECT_TRUE(Form1->SpeechAvailable);
        EXPECT_EQ(speech->spoken.size(), 1u);
        DestroyWindows();
    }
    settings.Auto_Speak = autoSpeak;
    settings.EngineIndex = engines;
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

// Before, failed writes of "config.ini" and "lesson_list.txt" at the end of
// the run went to stderr only: a learner whose data folder cannot be written
// lost every setting and the course progress without a word.
TEST_F(StartupTest, ExitWritesThatFailAreToldOnceWhenTheWindowsAreGone) {
    CreateWindows();
    Form1->close();
    const std::string configIni = settings.ConfigIni;
    const std::string courseList = settings.DataFolder + "/lesson_list.txt";
    std::vector<platform::MessageBoxRequest> shown;
    bool windowsLeft = false;
    auto previous = platform::SetMessageBoxHandler([&](const platform::MessageBoxRequest& r) {
        shown.push_back(r);
        windowsLeft = Form1 || !ApplicationWindows().empty();
        return platform::MbResult::Ok;
    });
    ::testing::internal::CaptureStderr();
    {
        testing_support::ScopedMode readOnly(settings.DataFolder, 0555);
        ShutDownWindows();
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    platform::SetMessageBoxHandler(previous);
    EXPECT_NE(err.find("Unable to write to " + configIni), std::string::npos) << err;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text.toStdString(),
              "Unable to write to " + configIni + "\nUnable to write to " + courseList);
    EXPECT_EQ(shown[0].caption, "Error");
    EXPECT_EQ(shown[0].owner, nullptr);
    EXPECT_FALSE(windowsLeft);
}

// At the end of the desktop session no one answers a box: the failures go to
// stderr only, and the session ends.
TEST_F(StartupTest, ExitWritesThatFailAtTheEndOfTheSessionGoToStderrOnly) {
    CreateWindows();
    ::testing::internal::CaptureStderr();
    {
        testing_support::ScopedMode readOnly(settings.DataFolder, 0555);
        EndDesktopSession();
        ShutDownWindows();
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Unable to write to " + settings.ConfigIni), std::string::npos) << err;
    EXPECT_NE(err.find("lesson_list.txt"), std::string::npos) << err;
    EXPECT_TRUE(boxes.Shown().empty());
    // The next run tells again.
    CreateWindows();
    {
        testing_support::ScopedMode readOnly(settings.DataFolder, 0555);
        ::testing::internal::CaptureStderr();
        ShutDownWindows();
        ::testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(boxes.Shown().size(), 1u);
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
