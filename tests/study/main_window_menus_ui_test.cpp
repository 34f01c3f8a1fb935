// The main window's menus, shortcuts, links and English captions.
#include <QSignalSpy>
#include <QStackedLayout>

#include "common/language_codes.h"
#include "dialogs/lesson_list_dialog.h"
#include "scheduler/scheduler_form.h"
#include "tests/study/studied_lesson_test_util.h"

namespace {

using namespace studied_lesson_test;

class MainWindowMenusTest : public StudiedLessonTest {
protected:
    void TearDown() override {
        StudiedLessonTest::TearDown();
        languageCodes.SetDisplayColumn(settings.InterfaceLanguage == "eng" ? 1 : 2);
    }
};

TEST_F(MainWindowMenusTest, HiddenItemsKeepTheirShortcuts) {
    settings.Main_Window_Width = 700;
    TForm1& form = Study(ThreeCards(), 1);
    ASSERT_FALSE(form.StatsPanel->isHidden());
    ASSERT_TRUE(form.SymbolsPanel->isHidden());
    const int wide = form.width();

    // F5: the statistics go, and with them the side bar and its width.
    Press(&form, Qt::Key_F5);
    EXPECT_TRUE(form.SideBar->isHidden());
    EXPECT_EQ(form.width(), wide - 132);
    // F6: the special characters come, and the side bar with its width.
    Press(&form, Qt::Key_F6);
    EXPECT_FALSE(form.SymbolsPanel->isHidden());
    EXPECT_FALSE(form.SideBar->isHidden());
    EXPECT_EQ(form.width(), wide);
    Press(&form, Qt::Key_F6);
    EXPECT_TRUE(form.SymbolsPanel->isHidden());
    EXPECT_EQ(form.width(), wide - 132);

    // Ctrl+O: the lesson-list dialog.
    QSignalSpy open(form.Open1, &QAction::triggered);
    Press(&form, Qt::Key_O, "\x0f", Qt::ControlModifier);
    EXPECT_EQ(open.count(), 1);
    EXPECT_FALSE(OpenVocs->isHidden());
}

TEST_F(MainWindowMenusTest, SchedulerButtonPausesTheCountdownAndHandsOverToTheReviewWindow) {
    TForm1& form = Study(ThreeCards(), 1);
    form.Timer2->start();
    form.Timer3->start();
    form.btnScheduler->trigger();
    EXPECT_FALSE(form.Timer2->isActive());
    EXPECT_FALSE(form.Timer3->isActive());
    EXPECT_TRUE(form.isHidden());
    EXPECT_FALSE(SchedulerForm->isHidden());
}

TEST_F(MainWindowMenusTest, WelcomePageLinkOpensTheCoursePage) {
    CreateWindows();
    TForm1& form = *Form1;
    form.show();
    form.pgcMain->setCurrentWidget(form.tsStudy);
    ASSERT_FALSE(form.pnlWelcome->isHidden());
    emit form.htmlWelcome->anchorClicked(QUrl("load_wordlists"));
    EXPECT_EQ(form.pgcMain->currentWidget(), form.tsSelectLesson);
    emit form.htmlWelcome->anchorClicked(QUrl("elsewhere"));
    EXPECT_EQ(form.pgcMain->currentWidget(), form.tsSelectLesson);
    EXPECT_FALSE(form.isHidden());
}

TEST_F(MainWindowMenusTest, LanguageSwitchChangesMessagesAtOnceAndCaptionsAtTheNextStart) {
    settings.InterfaceLanguage = "rus";
    myMessages.SetLanguage("rus");
    languageCodes.SetDisplayColumn(2);
    CreateWindows();
    TForm1& form = *Form1;
    form.miEnglishInterface->trigger();
    EXPECT_EQ(settings.InterfaceLanguage, "eng");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "To apply the changes, please restart the application.");
    EXPECT_TRUE(boxes.Shown()[0].caption.isEmpty());
    EXPECT_EQ(languageCodes.NameOf("deu"), "German");
    EXPECT_EQ(form.lblHelp->text(), QString::fromUtf8("Справка"));
    EXPECT_EQ(form.Options->text(), QString::fromUtf8("&Настройки..."));

    // The next start.
    DestroyWindows();
    CreateWindows();
    EXPECT_EQ(Form1->lblHelp->text(), "Help");

    Form1->miRussianInterface->trigger();
    EXPECT_EQ(settings.InterfaceLanguage, "rus");
    EXPECT_EQ(
        boxes.Shown().back().text,
        QString::fromUtf8("Чтобы изменения вступили в силу, необходим перезапуск программы."));
    EXPECT_EQ(languageCodes.NameOf("deu"), QString::fromUtf8("Немецкий"));
    EXPECT_EQ(Form1->lblHelp->text(), "Help");
}

TEST_F(MainWindowMenusTest, EnglishCaptions) {
    settings.InterfaceLanguage = "eng";
    CreateWindows();
    TForm1& f = *Form1;
    auto tab = [](QTabWidget* tabs, QWidget* page) { return tabs->tabText(tabs->indexOf(page)); };
    const std::pair<QString, const char*> captions[] = {
        // Welcome tab.
        {f.lblAboutCourse->text(), "About"},
        {f.lblIntroVideo->text(), "Quick Start"},
        {f.lblHelp->text(), "Help"},
        {f.lblAboutAuthors->text(), "About authors"},
        {f.lblFeedback->text(), "Feedback"},
        // Tabs.
        {tab(f.pgcMain, f.tsWelcome), "Welcome"},
        {tab(f.pgcMain, f.tsSelectLesson), "Select lesson"},
        {tab(f.pgcMain, f.tsStudy), "Study"},
        {tab(f.PageControl1, f.TabSheet1), "Multiple Choice"},
        {tab(f.PageControl1, f.TabSheet2), "Flash Cards"},
        {tab(f.PageControl1, f.TabSheet3), "Spelling"},
        // Main menu.
        {f.File1->title(), "&File"},
        {f.Open1->text(), "Select Lessons..."},
        {f.Exit1_old->text(), "E&xit"},
        {f.miView->title(), "View"},
        {f.miStats->text(), "Show Statistics Panel"},
        {f.miSymbols->text(), "Show Symbols Panel"},
        {f.N3->title(), "Tools"},
        {f.Options->text(), "Options..."},
        {f.LaunchEditor1->text(), "Launch Editor >>"},
        {f.N7->text(), "Reset Statistics"},
        {f.miInterfaceLanguage->title(), "Interface Language"},
        {f.miRussianInterface->text(), "Русский"},
        {f.miEnglishInterface->text(), "English"},
        {f.N4->title(), "&Help"},
        {f.N6->text(), "Help Contents"},
        {f.miConfigWizard->text(), "Configuration wizard..."},
        {f.miShowIntro->text(), "Introductory video"},
        {f.QuartolyVocs->text(), "Additional Lessons >>"},
        {f.Bug_Report->text(), "Send a Bug Report >>"},
        {f.About->text(), "About..."},
        // Multiple choice.
        {f.btnShowAnswer->text(), "I don't know"},
        // Statistics panel.
        {f.lblStats->text(), "Statistics"},
        {f.lblStageInfo->text(), "Stage:"},
        {f.lblRatingInfo->text(), "Card's rating:"},
        {f.lblPerSessionInfo->text(), "Cards per session:"},
        {f.lblQuestionsLeftInfo->text(), "Cards left:"},
        {f.lblCardsPromotedInSessionInfo->text(), "Promoted to next stage:"},
        {f.lblQuestionsTotalInfo->text(), "Total cards:"},
        {f.lblLearnedInfo->text(), "Learned cards:"},
        // Special characters.
        {f.lblSymbols->text(), "Special Chars"},
        {f.lblPressShiftForCapitalLetters->text(), "Press Shift for capital letters"},
        // Spelling page.
        {f.btnCheckAnswer->text(), "Check!"},
        {f.lblSpellingHideHints->text(), "Hints"},
        {f.btnScrambleWordsNow->text(), "Scramble letters"},
        {f.btnShowNextLetterNow->text(), "Show next letter"},
        {f.SpeedButton4->text(), "Show answer length"},
        {f.btnShowFirstLetterNow->text(), "Show first letter"},
        {f.BitBtn1->text(), "Special Characters"},
        {f.CompareCheckBox1->text(), "Case sensitive"},
        {f.cbSpecialSymbolsYes->text(), "Punctuation sensitive"},
        // Notification-area menu.
        {f.miQuartolyVocs->text(), "Additional lessons >>"},
        {f.MenuItem1->text(), "Contact author >>"},
        {f.miBugReport->text(), "Report a problem >>"},
        {f.miOptions->text(), "Options..."},
        {f.miShowQuartoly->text(), "Restore"},
        {f.miShutDownQuartoly->text(), "E&xit"},
        // Tool-bar hints.
        {f.btnPlaySound->toolTip(), "Speak - F2"},
        {f.btnEditEntry->toolTip(), "Edit card"},
        {f.btnArchive->toolTip(), "Send card to archive"},
        // The visible flash-card buttons and the scheduler button, in the
        // English interface's words.
        {f.btnShowAnswer2->text(), "Show answer"},
        {f.btnShowAnswer2->toolTip(), "Show answer - 0"},
        {f.btnWrongAnswer->text(), "I don't know"},
        {f.btnWrongAnswer->toolTip(), "I don't know - 4"},
        {f.btnCorrectAnswer->text(), "I know"},
        {f.btnCorrectAnswer->toolTip(), "I know - 6"},
        {f.btnScheduler->toolTip(), "Review"},
    };
    for (const auto& [shown, expected] : captions) EXPECT_EQ(shown, QString::fromUtf8(expected));
}

TEST_F(MainWindowMenusTest, FlashCardButtonsKeepTheirRussianTexts) {
    settings.InterfaceLanguage = "rus";
    CreateWindows();
    TForm1& f = *Form1;
    const std::pair<QString, const char*> captions[] = {
        {f.btnShowAnswer2->text(), "Посмотреть ответ"},
        {f.btnWrongAnswer->text(), "Ответил(а) неправильно"},
        {f.btnCorrectAnswer->text(), "Ответил(а) правильно"},
        {f.btnScheduler->toolTip(), "Повторение"},
    };
    for (const auto& [shown, expected] : captions) EXPECT_EQ(shown, QString::fromUtf8(expected));
}

// The wizard and the help send the learner to File -> "Select Lessons...".
TEST_F(MainWindowMenusTest, TheFileMenuShowsTheLessonList) {
    CreateWindows();
    const QList<QAction*> items = Form1->File1->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], Form1->Open1);
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2], Form1->Exit1_old);
    EXPECT_TRUE(Form1->Open1->isVisible());
    EXPECT_TRUE(Form1->Open1->isEnabled());
    QSignalSpy open(Form1->Open1, &QAction::triggered);
    Form1->Open1->trigger();
    EXPECT_EQ(open.count(), 1);
    EXPECT_FALSE(OpenVocs->isHidden());
}

// Speaking, editing and archiving need a card.
TEST_F(MainWindowMenusTest, CardToolsWorkOnlyWhileACardIsShown) {
    CreateWindows();
    auto enabled = [] {
        return std::vector<bool>{Form1->btnPlaySound->isEnabled(), Form1->btnEditEntry->isEnabled(),
                                 Form1->btnArchive->isEnabled()};
    };
    EXPECT_EQ(enabled(), std::vector<bool>(3, false));  // the welcome page
    DestroyWindows();
    Study(ThreeCards(), 1);
    EXPECT_EQ(enabled(), std::vector<bool>(3, true));
    Form1->ShowWelcomePanel();  // no lesson could be opened
    EXPECT_EQ(enabled(), std::vector<bool>(3, false));
}

}  // namespace
