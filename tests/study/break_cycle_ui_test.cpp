// The break cycle of the main window: the notice before a break, the break
// counted in timer ticks, the wait for idle input, the returns (by itself,
// from the tray, from a second start, from the taskbar without a tray),
// minimising, and the review window on return.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <climits>
#include <functional>
#include <utility>

#include "app/entry.h"
#include "common/my_messages.h"
#include "common/number_words.h"
#include "common/settings.h"
#include "dialogs/see_you_later_dialog.h"
#include "platform/exec_modal.h"
#include "platform/first_use.h"
#include "platform/idle.h"
#include "scheduler/scheduler_form.h"
#include "study/main_window.h"
#include "tests/scheduler/scheduler_test_util.h"
#include "tests/study/session_test_util.h"
#include "tests/study/study_ui_test_util.h"
#include "tests/support/test_support.h"

using testing_support::MakeTempDir;
using testing_support::WriteFileBytes;

namespace {

// A ".lesx" lesson of three stage-0 cards.
const char kLesson[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<stack version=\"2.0\">\r\n<info>\r\n"
    "  <title>Birds</title>\r\n  <stage>0</stage>\r\n</info>\r\n<cards>\r\n"
    "  <card stage=\"0\" rating=\"0\"><question>owl</question><answer>sova</answer></card>\r\n"
    "  <card stage=\"0\" rating=\"0\"><question>crow</question><answer>vorona</answer></card>\r\n"
    "  <card stage=\"0\" rating=\"0\"><question>duck</question><answer>utka</answer></card>\r\n"
    "</cards>\r\n</stack>";

class BreakCycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        myMessages.SetLanguage("eng");
        settings.InterfaceLanguage = "eng";
        saved_ = {settings.DataFolder, settings.PopupInMinutes, settings.IncrementInterval,
                  settings.Minimize_To_Tray, settings.Display_Scheduler};
        // A review store of this test's own.
        settings.DataFolder = dir;
        settings.PopupInMinutes = 15;
        settings.IncrementInterval = 5;
        settings.Minimize_To_Tray = true;
        settings.Display_Scheduler = true;
        // A session ends after every answer and is followed by a break.
        settings.End_Session_Mode = 0;
        settings.WordsInOneSession = 1;
        settings.Queue_Mode = 2;
        previousModal_ = platform::SetExecModalHandler([this](QDialog* dialog) {
            if (dialog == dlgSeeYouLater) {
                noticeShown.push_back(dlgSeeYouLater->ceInterval->value());
                if (noticeAnswer) dlgSeeYouLater->ceInterval->setValue(*noticeAnswer);
                noticeAnswer.reset();
            }
            return int(QDialog::Accepted);
        });
        previousIdle_ = platform::SetIdleSource([this] { return idle; });
    }
    void TearDown() override {
        DestroyWindows();
        platform::SetExecModalHandler(previousModal_);
        platform::SetIdleSource(previousIdle_);
        settings.DataFolder = saved_.dataFolder;
        settings.PopupInMinutes = saved_.popup;
        settings.IncrementInterval = saved_.increment;
        settings.Minimize_To_Tray = saved_.toTray;
        settings.Display_Scheduler = saved_.displayScheduler;
    }

    // The windows of a run, on the lesson or on the welcome page, with the
    // main window shown.
    void Start(bool withLesson = true) {
        if (withLesson) {
            WriteFileBytes(path, kLesson);
            settings.DictionaryDirectory = path;
        } else {
            settings.DictionaryDirectory.clear();
        }
        CreateWindows();
        Form1->SystemTrayAvailable = [this] { return tray; };
        Form1->show();
    }
    void Restart(bool withLesson) {
        DestroyWindows();
        Start(withLesson);
    }
    // One answer: the session ends, the notice shows and the break starts.
    void AnswerAndTakeABreak() {
        Form1->CardAnswered();
        ASSERT_TRUE(Form1->Timer1->isActive());
    }
    // Timer1 ticks until the break time is over; their number.
    int TicksOfTheBreak() {
        int ticks = 0;
        while (Form1->Timer1->isActive() && ticks < 1'000'000) {
            Form1->Timer1Timer();
            ++ticks;
        }
        EXPECT_TRUE(Form1->KeyboardHookTimer->isActive());
        EXPECT_EQ(Form1->BreakSeconds, 0);
        return ticks;
    }
    void IdleTick(double seconds) {
        idle = seconds;
        Form1->KeyboardHookTimerTimer();
    }
    // The review window shows over the hidden main window, whileHidden runs,
    // and the review window goes: the main window is back.
    void OverTheReviewWindow(const std::function<void()>& whileHidden) {
        Form1->btnScheduler->trigger();
        ASSERT_FALSE(platform::Created(SchedulerForm)->isHidden());
        whileHidden();
        SchedulerForm->hide();
        QApplication::processEvents();
        ASSERT_FALSE(Form1->isHidden());
    }
    bool InBreak() const {
        return Form1->Timer1->isActive() || Form1->KeyboardHookTimer->isActive();
    }

    session_test::SettingsGuard sessionSettings;
    KeptMainWindowSettings kept;
    testing_support::ScriptedMessageBoxes boxes;
    std::string dir = MakeTempDir("break");
    std::string path = dir + "/birds.lesx";
    bool tray = true;
    double idle = 0;
    std::vector<int> noticeShown;
    std::optional<int> noticeAnswer;

private:
    struct {
        std::string dataFolder;
        int popup, increment;
        bool toTray, displayScheduler;
    } saved_;
    platform::ExecModalHandler previousModal_;
    platform::IdleSource previousIdle_;
};

TEST_F(BreakCycleTest, WithTheDefaultsTheBreaksLast15Then20Then25Minutes) {
    Start();
    for (int minutes : {15, 20, 25}) {
        SCOPED_TRACE(minutes);
        AnswerAndTakeABreak();
        EXPECT_EQ(noticeShown.back(), minutes);
        EXPECT_TRUE(Form1->isHidden());
        EXPECT_EQ(TicksOfTheBreak(), minutes * 60);
        EXPECT_TRUE(Form1->isHidden());  // waits for idle input
        IdleTick(6);
        EXPECT_FALSE(Form1->isHidden());
        EXPECT_FALSE(InBreak());
        EXPECT_EQ(Form1->BreakMinutes, minutes + 5);
    }
    EXPECT_EQ(noticeShown.size(), 3u);
}

TEST_F(BreakCycleTest, TheNoticesLengthReplacesThisBreakAndTheNextGrowFromIt) {
    Start();
    noticeAnswer = 3;
    AnswerAndTakeABreak();
    EXPECT_EQ(TicksOfTheBreak(), 3 * 60);
    IdleTick(6);
    EXPECT_EQ(Form1->BreakMinutes, 8);
    AnswerAndTakeABreak();
    EXPECT_EQ(noticeShown, (std::vector<int>{15, 8}));
    EXPECT_EQ(TicksOfTheBreak(), 8 * 60);
}

TEST_F(BreakCycleTest, TheNoticeHoldsTheLengthTo1To1000) {
    Start();
    struct Case {
        int minutes, shown;
    };
    for (Case c : {Case{1500, 1000}, Case{0, 1}, Case{-7, 1}, Case{1000, 1000}, Case{1, 1}}) {
        SCOPED_TRACE(c.minutes);
        Form1->BreakMinutes = c.minutes;
        Form1->tmrMultipleChoice->start();
        Form1->ShowSeeYouLater();
        EXPECT_EQ(noticeShown.back(), c.shown);
        EXPECT_EQ(Form1->BreakMinutes, c.shown);
        EXPECT_FALSE(Form1->tmrMultipleChoice->isActive());  // the pending step is dropped
        // The word after the number in the number's form.
        EXPECT_EQ(dlgSeeYouLater->lblMinutes->text(), MinutesWord(c.shown, myMessages));
    }
}

TEST_F(BreakCycleTest, TheNoticesWordFollowsTheNumberInBothLanguages) {
    Start();
    struct Case {
        const char* language;
        int minutes;
        const char* word;
    };
    const Case cases[] = {{"rus", 1, "минуту"}, {"rus", 2, "минуты"},  {"rus", 5, "минут"},
                          {"rus", 11, "минут"}, {"rus", 21, "минуту"}, {"rus", 34, "минуты"},
                          {"eng", 1, "minute"}, {"eng", 2, "minutes"}, {"eng", 21, "minutes"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.minutes));
        myMessages.SetLanguage(c.language);
        Form1->BreakMinutes = c.minutes;
        Form1->ShowSeeYouLater();
        EXPECT_EQ(dlgSeeYouLater->lblMinutes->text(), QString::fromUtf8(c.word));
    }
    // While the learner changes the number, the word follows it.
    myMessages.SetLanguage("rus");
    dlgSeeYouLater->ceInterval->setValue(3);
    EXPECT_EQ(dlgSeeYouLater->lblMinutes->text(), QString::fromUtf8("минуты"));
    dlgSeeYouLater->ceInterval->setValue(25);
    EXPECT_EQ(dlgSeeYouLater->lblMinutes->text(), QString::fromUtf8("минут"));
    myMessages.SetLanguage("eng");
}

TEST_F(BreakCycleTest, OnlyIdleInputOfMoreThanFiveSecondsEndsTheBreak) {
    Start();
    AnswerAndTakeABreak();
    TicksOfTheBreak();
    for (double seconds : {0.0, 4.999, 5.0}) {
        IdleTick(seconds);
        EXPECT_TRUE(Form1->isHidden()) << seconds;
        EXPECT_TRUE(Form1->KeyboardHookTimer->isActive()) << seconds;
    }
    IdleTick(5.001);
    EXPECT_FALSE(Form1->isHidden());
    EXPECT_FALSE(InBreak());
}

TEST_F(BreakCycleTest, ABreakStopsTheFlashCardCountdownAndNeedsALesson) {
    Start(false);
    Form1->HideToTray();
    EXPECT_FALSE(Form1->isHidden());
    EXPECT_FALSE(InBreak());

    Restart(true);
    Form1->Timer2->start();
    Form1->ProgressBar1->setValue(5);
    Form1->CountdownTicks = 7;
    Form1->HideToTray();
    EXPECT_TRUE(Form1->isHidden());
    EXPECT_FALSE(Form1->Timer2->isActive());
    EXPECT_EQ(Form1->ProgressBar1->value(), 0);
    EXPECT_EQ(Form1->CountdownTicks, 0);
    EXPECT_TRUE(noticeShown.empty());
}

TEST_F(BreakCycleTest, MinimisingStartsABreakOnlyWithALessonTheSettingOnAndNoReviewWindow) {
    struct Case {
        const char* name;
        bool lesson, toTray, reviewShown, breaks;
    };
    const Case cases[] = {
        {"a lesson is studied", true, true, false, true},
        {"no lesson open", false, true, false, false},
        {"the review window shows", true, true, true, false},
        {"Minimize_To_Tray off", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.Minimize_To_Tray = c.toTray;
        Restart(c.lesson);
        if (c.reviewShown) platform::Created(SchedulerForm)->show();
        if (c.lesson) Form1->Timer2->start();  // no countdown runs without a lesson
        Form1->ProgressBar1->setValue(7);
        Form1->setWindowState(Qt::WindowMinimized);
        EXPECT_EQ(InBreak(), c.breaks);
        EXPECT_EQ(Form1->isHidden(), c.breaks);
        EXPECT_FALSE(Form1->Timer2->isActive());  // paused, or stopped by the break
        if (!c.breaks) {
            EXPECT_EQ(Form1->ProgressBar1->value(), 7);
        }
        EXPECT_EQ(Form1->BreakMinutes, 15);
    }
    EXPECT_TRUE(noticeShown.empty());  // minimising shows no notice
}

TEST_F(BreakCycleTest, TheTraysRestoreWhileStudyingLengthensTheNextBreakAndResetsThePage) {
    settings.WordsInOneSession = 5;
    Start();
    Form1->CardAnswered();
    ASSERT_EQ(Form1->SessionCardCount, 1);
    Form1->PromotedInSession = 2;
    // The flash-card page mid-answer.
    Form1->btnShowAnswerForFlashCards->hide();
    Form1->btnShowAnswer2->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{Form1->SpeedButton1, Form1->SpeedButton2,
                                         Form1->btnCorrectAnswer, Form1->btnWrongAnswer})
        w->show();
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(Form1->btnShowAnswerForFlashCards),
                               static_cast<QAbstractButton*>(Form1->SpeedButton1),
                               static_cast<QAbstractButton*>(Form1->SpeedButton2)})
        b->setEnabled(false);
    Form1->Timer2->start();

    Form1->miShowQuartoly->trigger();
    EXPECT_EQ(Form1->BreakMinutes, 20);
    EXPECT_EQ(Form1->SessionCardCount, 0);
    EXPECT_EQ(Form1->PromotedInSession, 0);
    EXPECT_FALSE(Form1->Timer2->isActive());
    EXPECT_FALSE(Form1->btnShowAnswerForFlashCards->isHidden());
    EXPECT_EQ(Form1->btnShowAnswerForFlashCards->text(), myMessages.Lookup("Begin"));
    EXPECT_FALSE(Form1->btnShowAnswer2->isHidden());
    for (QWidget* w :
         std::initializer_list<QWidget*>{Form1->SpeedButton1, Form1->SpeedButton2,
                                         Form1->btnCorrectAnswer, Form1->btnWrongAnswer})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_TRUE(Form1->btnShowAnswerForFlashCards->isEnabled());
    EXPECT_TRUE(Form1->SpeedButton1->isEnabled());
    EXPECT_TRUE(Form1->SpeedButton2->isEnabled());
}

TEST_F(BreakCycleTest, AReturnOnTheWelcomePageLeavesTheCardPagesAlone) {
    Start(false);
    const QString caption = Form1->btnShowAnswerForFlashCards->text();
    Form1->hide();
    Form1->miShowQuartoly->trigger();
    EXPECT_FALSE(Form1->isHidden());
    EXPECT_EQ(Form1->BreakMinutes, 20);
    EXPECT_TRUE(Form1->btnShowAnswerForFlashCards->isHidden());
    EXPECT_EQ(Form1->btnShowAnswerForFlashCards->text(), caption);
}

TEST_F(BreakCycleTest, ADoubleClickWhileTheReviewWindowShowsDoesNothing) {
    Start();
    AnswerAndTakeABreak();
    platform::Created(SchedulerForm)->show();
    Form1->TrayIconMessage(QSystemTrayIcon::DoubleClick);
    Form1->miShowQuartoly->trigger();
    EXPECT_TRUE(Form1->isHidden());
    EXPECT_TRUE(Form1->Timer1->isActive());
    EXPECT_EQ(Form1->BreakMinutes, 15);

    SchedulerForm->hide();
    Form1->TrayIconMessage(QSystemTrayIcon::DoubleClick);
    EXPECT_FALSE(Form1->isHidden());
    EXPECT_FALSE(InBreak());
}

TEST_F(BreakCycleTest, DueReviewCardsOpenTheReviewWindowOnlyWithDisplaySchedulerOn) {
    scheduler_test::FixedClock clock(scheduler_test::At(2030, 3, 1, 12));
    for (bool display : {true, false}) {
        SCOPED_TRACE(display);
        settings.Display_Scheduler = display;
        Restart(true);
        card learned;
        learned.question = "heron";
        learned.answer = "tsaplya";
        // One card per run: the store keeps the first.
        platform::Created(SchedulerForm)
            ->scheduler->InsertCard(learned, "eng", "birds.lesx", "Birds");
        AnswerAndTakeABreak();
        TicksOfTheBreak();
        clock.AddSecs(2 * 24 * 3600);  // the card is due
        ASSERT_GT(SchedulerForm->scheduler->CountAllDueCards(), 0);
        IdleTick(6);
        EXPECT_EQ(Form1->isHidden(), display);
        EXPECT_EQ(SchedulerForm->isHidden(), !display);
        EXPECT_FALSE(InBreak());
        EXPECT_EQ(Form1->BreakMinutes, 20);
    }
}

TEST_F(BreakCycleTest, WithoutATrayTheBreakMinimisesAndRestoringTheWindowEndsIt) {
    tray = false;
    Start();
    AnswerAndTakeABreak();
    EXPECT_FALSE(Form1->isHidden());
    EXPECT_TRUE(Form1->isMinimized());
    EXPECT_EQ(Form1->BreakSeconds, 0);
    Form1->Timer1Timer();
    Form1->setWindowState(Qt::WindowNoState);  // the learner restores it
    EXPECT_FALSE(InBreak());
    EXPECT_EQ(Form1->BreakSeconds, 0);
    EXPECT_EQ(Form1->BreakMinutes, 20);

    // A minimise by the learner is a break too; it ends by itself.
    Form1->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(Form1->Timer1->isActive());
    EXPECT_EQ(TicksOfTheBreak(), 20 * 60);
    IdleTick(6);
    EXPECT_FALSE(Form1->isMinimized());
    EXPECT_FALSE(InBreak());
    EXPECT_EQ(Form1->BreakMinutes, 25);
}

TEST_F(BreakCycleTest, ASecondStartEndsABreak) {
    Start();
    AnswerAndTakeABreak();
    Form1->RestoreFromSecondInstance();
    EXPECT_FALSE(Form1->isHidden());
    EXPECT_FALSE(InBreak());
    EXPECT_EQ(Form1->BreakMinutes, 20);

    // Also while the break waits for idle input.
    AnswerAndTakeABreak();
    TicksOfTheBreak();
    Form1->RestoreFromSecondInstance();
    EXPECT_FALSE(Form1->isHidden());
    EXPECT_FALSE(InBreak());
    EXPECT_EQ(Form1->BreakMinutes, 25);
}

// The main window is hidden for a break and while the review window shows;
// it comes back where the learner dragged it, also where the window system
// moved it while it was hidden (a window manager letting go of a hidden
// window may leave it where its frame was).
TEST_F(BreakCycleTest, ABreakAndTheReviewWindowBringTheMainWindowBackWhereTheLearnerLeftIt) {
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    Form1->move(Form1->pos() + QPoint(40, 30));  // the learner drags it
    QApplication::processEvents();
    const QRect place = Form1->geometry();
    auto movedWhileHidden = [] {
        ASSERT_TRUE(Form1->isHidden());
        Form1->move(Form1->pos() - QPoint(0, 20));
    };

    AnswerAndTakeABreak();
    movedWhileHidden();
    Form1->RestoreFromSecondInstance();
    QApplication::processEvents();
    EXPECT_FALSE(Form1->isHidden());
    EXPECT_EQ(Form1->geometry(), place);

    // A break that ends by itself.
    AnswerAndTakeABreak();
    movedWhileHidden();
    TicksOfTheBreak();
    IdleTick(6);
    QApplication::processEvents();
    EXPECT_EQ(Form1->geometry(), place);

    OverTheReviewWindow(movedWhileHidden);
    EXPECT_EQ(Form1->geometry(), place);
}

// Audit finding (fails until mended): the learner ends the run from the
// tray's "Exit" while the main window is hidden for a break or for the
// review window. The close stores x() and y() of the hidden window, which a
// window manager letting go of it has moved (metacity leaves the client area
// where its frame was): under metacity, a window whose frame stood at
// 500,400 stored 500,363, then 500,326, 500,289 at each such exit, creeping
// up by its title bar. The window comes back right when shown again
// (HideKeepingPlace), so only this close stores a wrong place.
TEST_F(BreakCycleTest, AnExitWhileTheMainWindowIsHiddenStoresThePlaceItWasHiddenAt) {
    // The close below writes the stored place; it is given back afterwards.
    struct KeptPlace {
        const int32_t values[4] = {settings.Main_Window_Left_Coordinate,
                                   settings.Main_Window_Top_Coordinate,
                                   settings.Main_Window_Width, settings.Main_Window_Height};
        ~KeptPlace() {
            settings.Main_Window_Left_Coordinate = values[0];
            settings.Main_Window_Top_Coordinate = values[1];
            settings.Main_Window_Width = values[2];
            settings.Main_Window_Height = values[3];
        }
    } keptPlace;
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    Form1->move(Form1->pos() + QPoint(40, 30));  // the learner drags it
    QApplication::processEvents();
    // What a close stores while the window shows.
    Form1->TntFormCloseQuery();
    const std::pair<int, int> shown(settings.Main_Window_Left_Coordinate,
                                    settings.Main_Window_Top_Coordinate);
    auto storedAtAnExitWhileHidden = [] {
        EXPECT_TRUE(Form1->isHidden());
        // The window manager lets go of the hidden window (as the break
        // test above stands for it).
        Form1->move(Form1->pos() - QPoint(0, 20));
        Form1->TntFormCloseQuery();  // the tray's "Exit": close()
        return std::pair<int, int>(settings.Main_Window_Left_Coordinate,
                                   settings.Main_Window_Top_Coordinate);
    };

    AnswerAndTakeABreak();
    EXPECT_EQ(storedAtAnExitWhileHidden(), shown) << "during a break";
    Form1->RestoreFromSecondInstance();
    QApplication::processEvents();

    OverTheReviewWindow([&] {
        EXPECT_EQ(storedAtAnExitWhileHidden(), shown) << "while the review window shows";
    });
}

// Audit finding (fails until mended): a maximised main window hidden for a
// break (or for the review window) comes back unmaximised. HideKeepingPlace
// keeps only the place of a window that is not maximised; metacity takes the
// state away from a withdrawn window (a Qt window maximised there reads
// windowState() 0 once hidden) and the window comes back as a plain window
// of the screen's size, its own size and place lost (metacity, 1280 x 1024:
// maximised 0,37 1280 x 987; after a break 0,37 1280 x 987 unmaximised, and
// unmaximising it no longer gives back 300,237 700 x 525).
TEST_F(BreakCycleTest, AMaximisedMainWindowComesBackMaximisedAfterABreak) {
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    Form1->showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(Form1->isMaximized());
    auto stateTakenWhileHidden = [] {
        ASSERT_TRUE(Form1->isHidden());
        // What the window manager does to a withdrawn window, as Qt takes
        // it over.
        Form1->setWindowState(Form1->windowState() & ~Qt::WindowMaximized);
    };

    AnswerAndTakeABreak();
    stateTakenWhileHidden();
    TicksOfTheBreak();
    IdleTick(6);
    QApplication::processEvents();
    ASSERT_FALSE(Form1->isHidden());
    EXPECT_TRUE(Form1->isMaximized()) << "after a break";

    Form1->showMaximized();
    QApplication::processEvents();
    OverTheReviewWindow(stateTakenWhileHidden);
    EXPECT_TRUE(Form1->isMaximized()) << "after the review window";
}

TEST_F(BreakCycleTest, TheSpellingAnswerBoxHasTheFocusOnReturn) {
    settings.Stages[0].UseMode = 2;
    Start();
    AnswerAndTakeABreak();
    IdleTick(6);
    QApplication::processEvents();
    EXPECT_TRUE(Form1->Edit1->hasFocus());
}

TEST_F(BreakCycleTest, AnAbsurdIncrementDoesNotOverflowTheBreakLength) {
    settings.IncrementInterval = INT_MAX;
    Start();
    Form1->PopUpFromTray();
    Form1->PopUpFromTray();
    EXPECT_EQ(Form1->BreakMinutes, INT_MAX);
    Form1->HideToTray();
    Form1->Timer1Timer();
    EXPECT_TRUE(Form1->Timer1->isActive());
}

}  // namespace
