// Every window of the program shows each of its texts whole, in both
// interface languages, at the desktop's font and at a font a quarter larger.
//
// The windows are reached the way the program reaches them: the main
// window's menu handlers and buttons open the dialogs (modal dialogs are
// shown and measured from the script that answers them), so the check keeps
// working however and whenever the windows are created.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/entry.h"
#include "common/language_codes.h"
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
#include "dialogs/wait_dialog.h"
#include "lesson/starter_course.h"
#include "platform/exec_modal.h"
#include "platform/first_use.h"
#include "platform/message_box_ui.h"
#include "platform/qt_translations.h"
#include "scheduler/review_store_notice.h"
#include "scheduler/scheduler.h"
#include "scheduler/scheduler_form.h"
#include "study/help_window_ui.h"
#include "study/main_window.h"
#include "tests/scheduler/scheduler_test_util.h"
#include "tests/support/test_support.h"
#include "tests/support/text_fit_ui.h"

using testing_support::SourceDir;

namespace {

// language is the interface language code given to settings, messages and Qt translations;
// fontScale multiplies the application font's point size.
struct FitCase {
    const char* language;
    double fontScale;
};

// Gives names such as rus, eng and rus_larger_font; also used in each case's card question and
// picture file names.
std::string CaseName(const ::testing::TestParamInfo<FitCase>& info) {
    return std::string(info.param.language) + (info.param.fontScale > 1 ? "_larger_font" : "");
}

class TextFitTest : public ::testing::TestWithParam<FitCase> {
protected:
    // Runs after saved_ has already copied the settings (members are built before SetUp), so only
    // the font is saved here; then language, message table, code column (1 for eng, 2 otherwise),
    // Qt translations and font are switched, e.g. 10 pt times 1.25 gives 12.5 pt.
    void SetUp() override {
        saved_.font = QApplication::font();
        const std::string language = GetParam().language;
        settings.InterfaceLanguage = language;
        myMessages.SetLanguage(language);
        languageCodes.SetDisplayColumn(language == "eng" ? 1 : 2);
        platform::UseQtTranslations(language);
        QFont font = saved_.font;
        font.setPointSizeF(font.pointSizeF() * GetParam().fontScale);
        QApplication::setFont(font);

        settings.First_Run = false;
        settings.Show_Dream_Example_Dialog = true;
        settings.OfferToAddExamples = true;
        // The starter course on the course page, as a learner meets it; its
        // first lesson is the one on the lesson list.
        InstallStarterCourse(SourceDir(), settings.DataFolder);
        // The path the test later compares with Form1->LessonPath() after the first course lesson
        // is opened.
        lesson_ = settings.DataFolder + "/Lessons/everyday_english_1.lesx";
        vocabinfo entry;
        entry.path = lesson_;
        entry.active = "true";
        settings.Vocabularies = {entry};

        // A card due for review (each case its own: the last one answered it).
        clock_.Set(scheduler_test::At(2024, 3, 1, 9, 0, 0));
        {
            Scheduler store(settings.DataFolder);
            card c;
            // The case name in the question gives each case its own card, since the review window
            // check answers the card it shows.
            c.question = QString("apple %1").arg(CaseName({GetParam(), 0}).c_str());
            c.answer = QString::fromUtf8("яблоко");
            ASSERT_TRUE(store.InsertCard(c, "eng", "first_words.lesx", "First words"));
        }
        // The clock moves nine days past the card's insertion; the Scheduler in the block above is
        // already destroyed by then.
        clock_.Set(scheduler_test::At(2024, 3, 10, 9, 0, 0));

        // Every modal exec passes through here: the dialog is shown, given once to a pending
        // inspector or else checked under a readable name (its object name when none is listed),
        // then hidden, and Rejected is returned as if it were cancelled. The old handler is kept
        // so TearDown can put it back.
        previousModal_ = platform::SetExecModalHandler([this](QDialog* dialog) {
            dialog->show();
            if (whileModal_) {
                // Moving the inspector out clears whileModal_ first, so a modal dialog opened from
                // inside inspect, such as the advice window from the examples dialog, takes the
                // default branch.
                auto inspect = std::move(whileModal_);
                inspect(dialog);
            } else {
                static const std::map<QString, QString> names = {
                    {"AboutBox", "about"},
                    {"dlgSeeYouLater", "see you later"},
                    {"dlgExampleAdvice", "advice"}};
                const auto known = names.find(dialog->objectName());
                Check(dialog, known != names.end() ? known->second : dialog->objectName());
            }
            dialog->hide();
            return int(QDialog::Rejected);
        });
    }

    // Windows are destroyed while this case's handler, language and font are still set; the
    // settings fields go back afterwards, in ~Saved, when the fixture is destroyed.
    void TearDown() override {
        DestroyWindows();
        platform::SetExecModalHandler(previousModal_);
        myMessages.SetLanguage(saved_.settings.InterfaceLanguage);
        languageCodes.SetDisplayColumn(saved_.settings.InterfaceLanguage == "eng" ? 1 : 2);
        platform::UseQtTranslations(saved_.settings.InterfaceLanguage);
        QApplication::setFont(saved_.font);
    }

    // Shows the window (a modal one is shown already), measures it and
    // keeps what is cut.
    void Check(QWidget* window, const QString& name) {
        window->show();
        for (const text_fit::CutText& cut : text_fit::FindCutTexts(window, name))
            cuts_.push_back(cut);
        // MNEMORION_FIT_PICTURES=<folder>: a picture of each window measured,
        // to look at by eye.
        if (const char* folder = std::getenv("MNEMORION_FIT_PICTURES")) {
            // E.g. folder /tmp, case rus, name "options / General": spaces become underscores,
            // giving /tmp/rus_options_/_General.png, and removing "/_" leaves
            // /tmp/rus_options_General.png.
            QString file = QString("%1/%2_%3.png")
                               .arg(folder, CaseName({GetParam(), 0}).c_str(), name)
                               .replace(' ', '_');
            file.remove("/_").replace("_/_", "_");
            window->grab().save(file);
        }
    }
    // The next modal dialog is measured by `inspect` instead.
    void WhileModal(std::function<void(QDialog*)> inspect) { whileModal_ = std::move(inspect); }

    // Only the current page is visible, so each page is made current before the whole window is
    // checked, and named by its page's object name.
    void CheckEveryPage(QTabWidget* pages, QWidget* window, const QString& name) {
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            Check(window, name + " / " + pages->widget(i)->objectName());
        }
    }

    // The windows of a first start, before a lesson is chosen.
    void CheckMainWindowWithoutLesson() {
        // Cleared before CreateWindows so the windows start without a dictionary folder; Saved
        // gives the value back after the case.
        settings.DictionaryDirectory.clear();
        CreateWindows();
        Form1->show();
        for (QWidget* tab : {Form1->tsWelcome, Form1->tsSelectLesson, Form1->tsStudy}) {
            Form1->pgcMain->setCurrentWidget(tab);
            Check(Form1, "main window without a lesson / " + tab->objectName());
        }
    }

    // The learner opens the course's first lesson from the course page.
    void OpenFirstCourseLesson() {
        Form1->pgcMain->setCurrentWidget(Form1->tsSelectLesson);
        // The cell the test opens as the course's first lesson; the ASSERT on LessonPath in the
        // test confirms which lesson it was.
        Form1->grdSelectLessons->setCurrentCell(1, 1);
        Form1->OpenCourseLesson();
    }

    void CheckStudyPages() {
        Form1->pgcMain->setCurrentWidget(Form1->tsStudy);
        Form1->BitBtn1Click();  // both side-bar panels
        const char* exercises[] = {"multiple choice", "flash cards", "spelling"};
        // Three exercises in two directions give six checks, plus two more after the flash-card
        // answer is shown.
        for (int16_t exercise = 0; exercise < 3; ++exercise) {
            for (int direction = 0; direction < 2; ++direction) {
                Form1->Exercise = exercise;
                Form1->Direction = direction;
                Form1->ShowExerciseTab();
                Form1->ShowCardInDirection();
                const QString name =
                    QString("main window / %1 / %2")
                        .arg(exercises[exercise], direction ? "reversed" : "direct");
                Check(Form1, name);
                if (exercise == 1) {
                    Form1->btnShowAnswerForFlashCardsClick();
                    Check(Form1, name + " / answer shown");
                }
            }
        }
        // A lesson of tens of thousands of cards, in a window of the
        // default width: the status bar's numbers at their widest.
        Form1->StatusBarPanels[2]->setText(myMessages.Lookup("Cards_Learned") + "12345/67890");
        Check(Form1, "main window / status bar of a big lesson");
        // The welcome and course tabs are checked again now that a lesson is open, and the study
        // tab is left current for the dialogs that follow.
        Form1->pgcMain->setCurrentWidget(Form1->tsWelcome);
        Check(Form1, "main window / welcome tab");
        Form1->pgcMain->setCurrentWidget(Form1->tsSelectLesson);
        Check(Form1, "main window / course tab");
        Form1->pgcMain->setCurrentWidget(Form1->tsStudy);
    }

    void CheckDialogsOfTheMainWindow() {
        // The profile name and delete profile windows are opened from the options dialog but not
        // through the exec handler, so each is checked and hidden by hand.
        WhileModal([this](QDialog* dialog) {
            auto* options = static_cast<TOptionsForm*>(dialog);
            CheckEveryPage(options->PageControl1, options, "options");
            options->miSaveProfileClick();
            Check(frmProfileName, "profile name");
            frmProfileName->hide();
            options->miManageProfilesClick();
            Check(frmDeleteProfile, "delete profile");
            frmDeleteProfile->hide();
        });
        Form1->OptionsClick();

        // Has no inspector, so the handler checks it under the name "about".
        Form1->AboutClick();

        WhileModal([this](QDialog* dialog) {
            auto* wizard = static_cast<TdlgConfigWizard*>(dialog);
            QTabWidget* pages = wizard->TntPageControl1;
            // The pages are reached by pressing Continue, so currentWidget is the page the wizard
            // has moved to; Continue is not pressed after the last page.
            for (int page = 0; page < pages->count(); ++page) {
                Check(wizard, "wizard / " + pages->currentWidget()->objectName());
                if (page + 1 < pages->count()) wizard->btnContinueClick();
            }
        });
        Form1->miConfigWizardClick();

        // Checked by the handler's default branch as "see you later".
        Form1->ShowSeeYouLater();

        // The examples dialog after a multiple-choice answer: the answer,
        // the examples, adding, and the advice window.
        Form1->Exercise = 0;
        Form1->Direction = 0;
        Form1->ShowExerciseTab();
        Form1->ShowCardInDirection();
        WhileModal([this](QDialog* dialog) {
            auto* examples = static_cast<TdlgDreamExample*>(dialog);
            Check(examples, "examples / correct answer");
            examples->ShowReadingPage();
            Check(examples, "examples / reading");
            // Next is pressed until the examples page gives way to the next page, which is then
            // checked as the adding page.
            while (examples->TntPageControl1->currentWidget() == examples->TntTabSheet2)
                examples->btnNextExampleClick();
            Check(examples, "examples / adding");
            // Opens the advice window as a nested modal; whileModal_ is already empty, so it is
            // checked as "advice".
            examples->lblShowExampleAdviceClick();
        });
        Form1->ShowExamplesDialog();

        // Each inspector serves only the next modal dialog, so one is set before each of these two
        // clicks.
        WhileModal([this](QDialog* dialog) { Check(dialog, "card editor"); });
        Form1->btnEditEntryClick();
        WhileModal([this](QDialog* dialog) { Check(dialog, "add card"); });
        Form1->TntSpeedButton3Click();

        // The lesson list is checked directly, not through the handler, so it is hidden here.
        Form1->ShowLessonListDialog();
        Check(OpenVocs, "lesson list");
        OpenVocs->hide();

        // The help guide in the program's own window (where no browser is).
        HelpWindow* help = HelpWindow::Open(
            Form1, QString::fromStdString(SourceDir() + "Help/help.html"), GetParam().language);
        Check(help, "help");
        help->hide();

        // Nothing shows the wait dialog; it is measured as laid out.
        Check(platform::Created(dlgWait), "wait");
        dlgWait->hide();
    }

    // Message boxes as the program shows them: Qt's standard buttons in the
    // interface language, a caption of each kind and a short text under the
    // longest caption.
    void CheckMessageBoxes() {
        using platform::MbButtons;
        using platform::MbIcon;
        // An empty caption names the box by the first 20 characters of its text; the "?" box puts
        // a very short text under a caption with three buttons.
        const struct {
            QString text, caption;
            MbButtons buttons;
            MbIcon icon;
        } boxes[] = {
            {myMessages.Lookup("Lesson_Changed_Outside"), QString(), MbButtons::YesNo,
             MbIcon::Question},
            {myMessages.Lookup("Enter_Example"), myMessages.Lookup("Example_Not_Added"),
             MbButtons::Ok, MbIcon::None},
            {myMessages.Lookup("Version_Conflict_Message2"), myMessages.Lookup("Version_Conflict"),
             MbButtons::YesNo, MbIcon::Stop},
            {"?", myMessages.Lookup("Error"), MbButtons::YesNoCancel, MbIcon::Warning},
            {UnreadableStoreNotice::Text(settings.DataFolder + "/scheduler.db"),
             myMessages.Lookup("Error"), MbButtons::Ok, MbIcon::Warning},
        };
        for (const auto& b : boxes) {
            // A new box each time, set up but never run with exec, so the modal handler is not
            // involved.
            QMessageBox box(Form1);
            platform::SetUpQtMessageBox(box, {Form1, b.text, b.caption, b.buttons, b.icon});
            Check(&box, "message box / " + (b.caption.isEmpty() ? b.text.left(20) : b.caption));
            box.hide();
        }
    }

    // Question, then answer, then a right answer; with this case's single due card answered, the
    // window is checked with no cards left.
    void CheckReviewWindow() {
        Form1->ShowScheduler();
        Check(SchedulerForm, "review / question");
        SchedulerForm->btnCheckAnswerClick();
        Check(SchedulerForm, "review / answer");
        SchedulerForm->btnRightAnswerClick();
        Check(SchedulerForm, "review / no cards left");
        SchedulerForm->hide();
    }

    // Cuts from every window are gathered and asserted once at the end, so one run reports all of
    // them together.
    std::vector<text_fit::CutText> cuts_;
    std::string lesson_;

private:
    // The settings the windows change, given back after each case.
    struct Saved {
        // Copies the settings when the fixture is built, before SetUp changes them; ~Saved writes
        // them back when it is destroyed.
        Saved()
            : settings{::settings.InterfaceLanguage,
                       ::settings.DictionaryDirectory,
                       ::settings.Vocabularies,
                       ::settings.First_Run,
                       ::settings.Show_Dream_Example_Dialog,
                       ::settings.OfferToAddExamples,
                       ::settings.SideBar_Visible,
                       ::settings.StatsPanel_Visible,
                       ::settings.SymbolsPanel_Visible,
                       ::settings.Queue_Mode,
                       ::settings.Main_Window_Width,
                       ::settings.Main_Window_Height,
                       ::settings.Vocabman_Form_Width,
                       ::settings.Vocabman_Form_Height} {}
        ~Saved() {
            ::settings.InterfaceLanguage = settings.InterfaceLanguage;
            ::settings.DictionaryDirectory = settings.DictionaryDirectory;
            ::settings.Vocabularies = settings.Vocabularies;
            ::settings.First_Run = settings.First_Run;
            ::settings.Show_Dream_Example_Dialog = settings.Show_Dream_Example_Dialog;
            ::settings.OfferToAddExamples = settings.OfferToAddExamples;
            ::settings.SideBar_Visible = settings.SideBar_Visible;
            ::settings.StatsPanel_Visible = settings.StatsPanel_Visible;
            ::settings.SymbolsPanel_Visible = settings.SymbolsPanel_Visible;
            ::settings.Queue_Mode = settings.Queue_Mode;
            ::settings.Main_Window_Width = settings.Main_Window_Width;
            ::settings.Main_Window_Height = settings.Main_Window_Height;
            ::settings.Vocabman_Form_Width = settings.Vocabman_Form_Width;
            ::settings.Vocabman_Form_Height = settings.Vocabman_Form_Height;
        }
        struct {
            std::string InterfaceLanguage, DictionaryDirectory;
            std::vector<vocabinfo> Vocabularies;
            bool First_Run, Show_Dream_Example_Dialog, OfferToAddExamples, SideBar_Visible,
                StatsPanel_Visible, SymbolsPanel_Visible;
            int8_t Queue_Mode;
            int32_t Main_Window_Width, Main_Window_Height, Vocabman_Form_Width,
                Vocabman_Form_Height;
        } settings;
        // Filled in SetUp and restored in TearDown, not by ~Saved.
        QFont font;
    } saved_;
    testing_support::ScriptedMessageBoxes boxes_;
    scheduler_test::FixedClock clock_{scheduler_test::At(2024, 3, 10, 9, 0, 0)};
    platform::ExecModalHandler previousModal_;
    std::function<void(QDialog*)> whileModal_;
};

TEST_P(TextFitTest, EveryWindowShowsItsTextsWhole) {
    CheckMainWindowWithoutLesson();
    OpenFirstCourseLesson();
    ASSERT_EQ(Form1->LessonPath(), lesson_);
    // A card with a comment and examples is the one on show.
    for (int i = static_cast<int>(Form1->Cards.size()) - 1; i >= 0; --i) {
        const card& c = Form1->Cards[i];
        if (!c.examples.empty() && !c.question_comment.isEmpty()) Form1->SetCurrentCardIndex(i);
    }
    // Stops the case if no card with examples was found, since the examples dialog checks need
    // one.
    ASSERT_FALSE(Form1->CurrentCard()->examples.empty());
    CheckStudyPages();
    CheckDialogsOfTheMainWindow();
    CheckMessageBoxes();
    CheckReviewWindow();

    EXPECT_TRUE(cuts_.empty()) << cuts_.size() << " texts are cut:\n" << text_fit::Describe(cuts_);
}

// Both languages at the desktop font and at a font a quarter larger: four cases, named by
// CaseName.
INSTANTIATE_TEST_SUITE_P(BothLanguagesBothFonts, TextFitTest,
                         ::testing::Values(FitCase{"rus", 1.0}, FitCase{"eng", 1.0},
                                           FitCase{"rus", 1.25}, FitCase{"eng", 1.25}),
                         CaseName);

}  // namespace
