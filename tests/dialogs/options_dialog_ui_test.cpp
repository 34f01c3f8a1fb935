/*
 * Drives the options dialog through the OptionsDialogTest fixture: each test seeds the settings
 * struct, calls Open with a callback that acts on the shown TOptionsForm, then checks the returned
 * dialog result, the settings, the keys Stored reads back from the config file, the main window's
 * fields and the message boxes recorded in boxes. Showing loads the controls from the settings,
 * clamping out-of-range values; Button1 (OK) writes the controls back, saves and refreshes Form1,
 * while Cancel leaves settings and file as they were. Further tests cover the number-box warnings,
 * the two presets, the penalty groups that follow each stage's exercise mode, centring, the
 * autostart entry behind CheckBox1, captions per interface language and the profile menu.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include "dialogs/options_presets.h"
#include "platform/autostart.h"
#include "platform/file_util.h"
#include "tests/dialogs/options_fixture.h"
#include "tests/dialogs/options_values.h"

using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

// The values sit outside the controls' ranges so the clamping shows: PopupInMinutes 500 becomes
// 360, IncrementInterval -3 becomes 0 and CloseRightAnswerDelay 0 becomes 2.
TEST_F(OptionsDialogTest, ShowingLoadsEveryControlClampedAndOkStoresTheClampedValues) {
    settings.End_Session_Mode = 1;
    settings.PopupInMinutes = 500;
    settings.Cards_To_Promote_In_Session = 7;
    settings.IncrementInterval = -3;
    settings.WordsInOneSession = 33;
    settings.Show_Dream_Example_Dialog = false;
    settings.OfferToAddExamples = true;
    settings.CloseRightAnswerDelay = 0;
    settings.Use_New_Algorithm = true;
    settings.Demote_To_Stage_One = false;
    settings.Minimize_To_Tray = false;
    settings.Display_Scheduler = false;
    settings.IKnow_Shortcut = "a";
    settings.IDontKnow_Shortcut = "\xD0\xB6";  // "ж"
    settings.ShowAnswer_Shortcut = "";
    settings.Auto_Speak = false;
    // SetStage takes the fourteen StageRow fields in order; the stored keys checked below tie the
    // first field to UseMode, the fifth to Direction, the eighth to the answer-length penalty and
    // the twelfth to QuestionsToChoose.
    SetStage(settings.Stages[0], {2, 1, 150, -7, 2, 0, 0, -31, -2, -3, -4, 5, -101, 9});
    SetStage(settings.Stages[1], {3, 7, 7, -7, -1, 1, 1, -5, -5, -5, -5, 600, -8, 3});
    SetStage(settings.Stages[2], {0, 101, 0, 1, 1, 1, 0, 0, 0, 0, 1, 20000, 1, 1});

    // The callback runs while the dialog is shown, and clicking Button1 accepts it.
    int result = Open([](TOptionsForm& f) {
        EXPECT_TRUE(f.rbMinCardsPromotedInSession->isChecked());
        EXPECT_FALSE(f.rbCardsInSession->isChecked());
        EXPECT_FALSE(f.rbNeverEndSession->isChecked());
        EXPECT_EQ(f.seInterval->value(), 360);
        EXPECT_EQ(f.cbbMinNumCardsPromotedInSession->currentText(), "7");
        EXPECT_EQ(f.seIncrementInterval->value(), 0);
        EXPECT_EQ(f.cbCardsInSession->currentText(), "33");
        EXPECT_FALSE(f.cbShowDreamExampleDialog->isChecked());
        EXPECT_TRUE(f.chkOfferToAddExamples->isChecked());
        EXPECT_EQ(f.spinCloseRightAnswerDelay->value(), 2);
        EXPECT_TRUE(f.cbNewAlgorithm->isChecked());
        EXPECT_FALSE(f.cbDemoteToStageOne->isChecked());
        EXPECT_FALSE(f.cbMinimizeToTray->isChecked());
        EXPECT_FALSE(f.chkDisplayScheduler->isChecked());
        EXPECT_FALSE(f.CheckBox1->isChecked());
        EXPECT_EQ(f.IKnowEdit->text(), "a");
        EXPECT_EQ(f.IDontKnowEdit->text(), QString::fromUtf8("ж"));
        EXPECT_EQ(f.ShowAnswerEdit->text(), "");
        EXPECT_FALSE(f.chkAutoSpeak->isChecked());
        using S = StageRow;
        // Traced for stage 1: 1 rises to 2, 150 drops to 100, -31 rises to -30, 5 rises to 7, -101
        // rises to -100 and 9 drops to 7, while the in-range values pass unchanged.
        EXPECT_EQ(StageShown(f.Stage[0]), (S{2, 2, 100, -7, 2, 0, 0, -30, -2, -3, -4, 7, -100, 7}));
        // Stage 2's first and fifth values, 3 and -1, select nothing in their lists, so they show
        // as -1.
        EXPECT_EQ(StageShown(f.Stage[1]), (S{-1, 7, 7, -7, -1, 1, 1, -5, -5, -5, -5, 500, -8, 3}));
        EXPECT_EQ(StageShown(f.Stage[2]), (S{0, 100, 1, 0, 1, 1, 0, 0, 0, 0, 0, 10000, 0, 2}));
        EXPECT_EQ(f.FixedMenuItemCount, 5);
        f.Button1->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(OptionsForm->isHidden());

    // What showing clamped is stored; a list without a selection is stored
    // as the default "config.ini" keeps for it.
    EXPECT_EQ(settings.PopupInMinutes, 360);
    EXPECT_EQ(settings.IncrementInterval, 0);
    EXPECT_EQ(settings.CloseRightAnswerDelay, 2);
    using S = StageRow;
    EXPECT_EQ(StageOf(settings.Stages[0]),
              (S{2, 2, 100, -7, 2, 0, 0, -30, -2, -3, -4, 7, -100, 7}));
    // The two unselected lists are stored as 1, which the UseMode_Stage2 and Direction_Stage2 keys
    // below confirm.
    EXPECT_EQ(StageOf(settings.Stages[1]), (S{1, 7, 7, -7, 1, 1, 1, -5, -5, -5, -5, 500, -8, 3}));
    EXPECT_EQ(StageOf(settings.Stages[2]), (S{0, 100, 1, 0, 1, 1, 0, 0, 0, 0, 0, 10000, 0, 2}));
    EXPECT_EQ(Stored("popup in minutes"), "360");
    EXPECT_EQ(Stored("End_Session_Mode"), "1");
    EXPECT_EQ(Stored("WordsInOneSession"), "33");
    EXPECT_EQ(Stored("CloseRightAnswerDelay"), "2");
    EXPECT_EQ(Stored("UseMode_Stage2"), "1");
    EXPECT_EQ(Stored("Direction_Stage2"), "1");
    EXPECT_EQ(Stored("QuestionsToChoose_Stage3"), "10000");
    EXPECT_EQ(Stored("PenaltyForAnswerLength_Stage1"), "-30");
    EXPECT_EQ(Stored("IDontKnow_Shortcut"), "\xD0\xB6");
    EXPECT_EQ(Stored("ShowAnswer_Shortcut"), "");
    EXPECT_EQ(Stored("Use_New_Algorithm"), "1");
    EXPECT_EQ(Form1->BreakMinutes, 360);
}

TEST_F(OptionsDialogTest, OkStoresEachEditSavesAndRefreshesTheMainWindow) {
    // Nonzero counters let the test see the refresh after OK reset them to zero.
    Form1->SessionCardCount = 4;
    Form1->HintPenalties = {-1, -2, -3, -4};
    struct Edit {
        const char* key;
        std::function<void(TOptionsForm&)> edit;
        const char* stored;
    };
    // Each entry pairs a key with the edit that changes it and the text expected in the config
    // file; choosing index 3 of the promoted-cards list stores "10", the text of that item.
    const std::vector<Edit> edits = {
        {"End_Session_Mode", [](TOptionsForm& f) { f.rbNeverEndSession->click(); }, "2"},
        {"WordsInOneSession", [](TOptionsForm& f) { Type(f.cbCardsInSession, "5"); }, "5"},
        {"Cards_To_Promote_In_Session",
         [](TOptionsForm& f) { Choose(f.cbbMinNumCardsPromotedInSession, 3); }, "10"},
        {"popup in minutes", [](TOptionsForm& f) { f.seInterval->setValue(30); }, "30"},
        {"Increment Interval", [](TOptionsForm& f) { f.seIncrementInterval->setValue(9); }, "9"},
        {"Show_Dream_Example_Dialog", [](TOptionsForm& f) { f.cbShowDreamExampleDialog->click(); },
         "0"},
        {"OfferToAddExamples", [](TOptionsForm& f) { f.chkOfferToAddExamples->click(); }, "1"},
        {"Demote_To_Stage_One", [](TOptionsForm& f) { f.cbDemoteToStageOne->click(); }, "0"},
        {"Minimize_To_Tray", [](TOptionsForm& f) { f.cbMinimizeToTray->click(); }, "0"},
        {"Display_Scheduler", [](TOptionsForm& f) { f.chkDisplayScheduler->click(); }, "0"},
        {"IKnow_Shortcut", [](TOptionsForm& f) { f.IKnowEdit->setText("y"); }, "y"},
        {"IDontKnow_Shortcut", [](TOptionsForm& f) { f.IDontKnowEdit->setText("n"); }, "n"},
        {"ShowAnswer_Shortcut", [](TOptionsForm& f) { f.ShowAnswerEdit->clear(); }, ""},
        {"Auto_Speak", [](TOptionsForm& f) { f.chkAutoSpeak->click(); }, "0"},
        {"UseMode_Stage1", [](TOptionsForm& f) { Choose(f.ModeComboBox1, 2); }, "2"},
        {"CriticalRating_Stage1",
         [](TOptionsForm& f) { f.Stage[0].CriticalRatingSpinEdit->setValue(9); }, "9"},
        {"IncreaseRating_Stage2",
         [](TOptionsForm& f) { f.Stage[1].IncreaseRatingSpinEdit->setValue(3); }, "3"},
        {"DecreaseRating_Stage3",
         [](TOptionsForm& f) { f.Stage[2].DecreaseRatingSpinEdit->setValue(-9); }, "-9"},
        {"Direction_Stage3", [](TOptionsForm& f) { Choose(f.Stage[2].DirectionComboBox, 2); }, "2"},
        {"ShowComments_Stage2", [](TOptionsForm& f) { f.Stage[1].ShowCommentsCheckBox->click(); },
         "0"},
        {"PenaltyForAnswerLength_Stage1",
         [](TOptionsForm& f) { f.Stage[0].AnswerLengthSpinEdit->setValue(-3); }, "-3"},
        {"PenaltyForCurrentLetter_Stage2",
         [](TOptionsForm& f) { f.Stage[1].CurrentLetterSpinEdit->setValue(-4); }, "-4"},
        {"PenaltyForFirstLetter_Stage3",
         [](TOptionsForm& f) { f.Stage[2].FirstLetterSpinEdit->setValue(-5); }, "-5"},
        {"PenaltyForScrambleWords_Stage1",
         [](TOptionsForm& f) { f.Stage[0].ScrambleWordsSpinEdit->setValue(-6); }, "-6"},
        {"QuestionsToChoose_Stage3",
         [](TOptionsForm& f) { f.Stage[2].QuestionsSpinEdit->setValue(9999); }, "9999"},
        {"LimitNegativeRating_Stage2",
         [](TOptionsForm& f) { f.Stage[1].LimitNegativeRating->setValue(-50); }, "-50"},
        {"NumAnswersMultiChoice_Stage1",
         [](TOptionsForm& f) { f.Stage[0].NumAnswersMultiChoice->setValue(6); }, "6"},
    };
    // All edits go into one showing before a single OK, so every stored key comes from the same
    // save.
    int result = Open([&](TOptionsForm& f) {
        for (const Edit& e : edits) e.edit(f);
        f.Button1->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(boxes.Shown().empty());
    // Streaming the key names which edit failed when a stored value differs.
    for (const Edit& e : edits) EXPECT_EQ(Stored(e.key), e.stored) << e.key;
    EXPECT_EQ(settings.End_Session_Mode, 2);
    EXPECT_EQ(settings.WordsInOneSession, 5);
    EXPECT_EQ(settings.Stages[0].UseMode, 2);
    EXPECT_EQ(settings.ShowAnswer_Shortcut, "");
    // Keys the dialog does not edit keep their values.
    EXPECT_EQ(Stored("FontsChecked_Stage1"), "1");
    EXPECT_EQ(Stored("Use_New_Algorithm"), "0");
    EXPECT_EQ(Stored("CloseRightAnswerDelay"), "5");
    // The main window takes the settings over.
    EXPECT_EQ(Form1->BreakMinutes, 30);
    EXPECT_EQ(Form1->SessionCardCount, 0);
    EXPECT_EQ(Form1->HintPenalties, (std::array<int, 4>{}));
}

TEST_F(OptionsDialogTest, CancelAfterEditsStoresNothingAndReopeningShowsTheStoredValues) {
    // The file starts with only the popup interval, so every other setting keeps its default.
    WriteFileBytes(settings.ConfigIni, "[User]\r\npopup in minutes=15\r\n");
    std::string before = ReadFileBytes(settings.ConfigIni);
    // The callback mixes plain edits, the autostart box, an exercise mode and a preset, then
    // leaves through the lblCancel label.
    int result = Open([](TOptionsForm& f) {
        f.rbNeverEndSession->click();
        Type(f.cbCardsInSession, "7");
        f.seInterval->setValue(44);
        f.CheckBox1->click();
        Choose(f.ModeComboBox1, 0);
        f.ApplyBrushingUpPreset();
        Click(f.lblCancel);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    // The file is compared byte for byte with its state before the showing.
    EXPECT_EQ(ReadFileBytes(settings.ConfigIni), before);
    EXPECT_EQ(settings.End_Session_Mode, 0);
    EXPECT_EQ(settings.WordsInOneSession, 20);
    EXPECT_EQ(settings.PopupInMinutes, 15);
    EXPECT_FALSE(platform::AutostartEntryExists());
    EXPECT_EQ(Form1->BreakMinutes, 15);
    Open([](TOptionsForm& f) {
        EXPECT_TRUE(f.rbCardsInSession->isChecked());
        EXPECT_EQ(f.cbCardsInSession->currentText(), "20");
        EXPECT_EQ(f.seInterval->value(), 15);
        EXPECT_FALSE(f.CheckBox1->isChecked());
        // Index 1 for the first stage's exercise shows its penalty group, which index 0 would
        // hide.
        EXPECT_EQ(f.ModeComboBox1->currentIndex(), 1);
        EXPECT_FALSE(f.PenaltiesGroupBox1->isHidden());
        EXPECT_FALSE(f.chkOfferToAddExamples->isChecked());
    });
}

// A warning puts the box back to its reset text, "20" for the cards-in-session box and "10" for
// the promoted-cards box; "0", "-5" and "0x1F" are kept as typed without a warning.
TEST_F(OptionsDialogTest, NumberBoxesWarnOnTextThatIsNoWholeNumber) {
    struct Case {
        QString typed;
        bool warns;
    };
    const Case cases[] = {{"2x", true}, {"", true},    {"abc", true},
                          {"0", false}, {"-5", false}, {"0x1F", false}};
    Open([&](TOptionsForm& f) {
        for (auto [box, reset] : {std::pair{f.cbCardsInSession, "20"},
                                  std::pair{f.cbbMinNumCardsPromotedInSession, "10"}}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(box->objectName().toStdString() + " \"" + c.typed.toStdString() +
                             "\"");
                // The message count is taken before each typing, so each case adds exactly one box
                // or none.
                size_t shown = boxes.Shown().size();
                Type(box, c.typed);
                ASSERT_EQ(boxes.Shown().size(), shown + (c.warns ? 1 : 0));
                EXPECT_EQ(box->currentText(), c.warns ? QString(reset) : c.typed);
                if (c.warns) {
                    // This box is the last recorded message, shadowing the combo box of the loop;
                    // a null owner means it was shown without a parent.
                    const auto& box = boxes.Shown().back();
                    EXPECT_EQ(box.text,
                              QString::fromUtf8("Будьте внимательнее! Вы ввели не число!"));
                    EXPECT_EQ(box.caption, QString::fromUtf8("Ошибка ввода"));
                    EXPECT_EQ(box.owner, nullptr);
                }
            }
        }
        // Choosing from the list is checked too, and always passes.
        Choose(f.cbCardsInSession, 0);
        Type(f.cbbMinNumCardsPromotedInSession, "-5");
        f.Button1->click();
    });
    EXPECT_EQ(settings.WordsInOneSession, 3);
    EXPECT_EQ(settings.Cards_To_Promote_In_Session, -5);
    EXPECT_EQ(Stored("Cards_To_Promote_In_Session"), "-5");
}

TEST_F(OptionsDialogTest, OkWithABoxHoldingNoNumberWarnsAndStoresNothing) {
    int result = Open([&](TOptionsForm& f) {
        f.rbNeverEndSession->click();
        f.seInterval->setValue(40);
        // A profile can put any text into a box; no handler checks it then.
        f.cbCardsInSession->setEditText("abc");
        f.cbbMinNumCardsPromotedInSession->setEditText("");
        f.Button1->click();
        // OK warns once for each of the two boxes, puts both back to their reset text, keeps the
        // dialog open and stores nothing: the settings are unchanged and no config file is
        // written.
        EXPECT_EQ(boxes.Shown().size(), 2u);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.cbCardsInSession->currentText(), "20");
        EXPECT_EQ(f.cbbMinNumCardsPromotedInSession->currentText(), "10");
        EXPECT_EQ(settings.End_Session_Mode, 0);
        EXPECT_EQ(settings.PopupInMinutes, 15);
        EXPECT_FALSE(platform::FileExists(settings.ConfigIni));
        EXPECT_EQ(Form1->BreakMinutes, 15);
        // The boxes hold numbers again: OK goes through.
        f.Button1->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(settings.End_Session_Mode, 2);
    EXPECT_EQ(Stored("popup in minutes"), "40");
}

// Before, a number box emptied by the learner kept the value it had; now a
// text that is no integer reads as the box's lower limit, at OK and when the
// focus leaves the box.
TEST_F(OptionsDialogTest, AnEmptiedNumberBoxReadsAsItsLowerLimit) {
    // The starting values sit above each box's lower limit, so a fall to that limit shows.
    settings.PopupInMinutes = 40;
    settings.CloseRightAnswerDelay = 6;
    settings.Stages[0].DecreaseRating = -7;
    settings.Stages[1].QuestionsToChoose = 40;
    Open([](TOptionsForm& f) {
        for (QSpinBox* box : {f.seInterval, f.spinCloseRightAnswerDelay,
                              f.Stage[0].DecreaseRatingSpinEdit, f.Stage[1].QuestionsSpinEdit})
            box->findChild<QLineEdit*>()->clear();
        f.seIncrementInterval->findChild<QLineEdit*>()->setText("-");
        // A FocusOut event sent straight to the box stands in for the focus leaving it; "-" then
        // reads as the limit 0.
        QFocusEvent left(QEvent::FocusOut);
        QApplication::sendEvent(f.seIncrementInterval, &left);
        EXPECT_EQ(f.seIncrementInterval->text(), "0");
        f.Button1->click();
        // The interval box's empty text reads as its lower limit 1 once OK is pressed.
        EXPECT_EQ(f.seInterval->text(), "1");
    });
    EXPECT_EQ(settings.PopupInMinutes, 1);
    EXPECT_EQ(settings.IncrementInterval, 0);
    EXPECT_EQ(settings.CloseRightAnswerDelay, 2);
    // The lower limits read here are 2 for the right-answer delay, -100 for the stage 1 rating
    // decrease and 7 for the stage 2 question count.
    EXPECT_EQ(settings.Stages[0].DecreaseRating, -100);
    EXPECT_EQ(settings.Stages[1].QuestionsToChoose, 7);
    EXPECT_EQ(Stored("popup in minutes"), "1");
}

TEST_F(OptionsDialogTest, PresetsThenOkStoreTheirValuesAndLeaveTheRest) {
    // Each preset pairs its expected values with a pointer to its menu action and the penalty
    // groups it should show per stage: Drilling shows all three, Brushing up hides stage 1's.
    struct Preset {
        const char* name;
        std::function<OptionsPreset()> values;
        QAction* TOptionsForm::*item;
        std::array<bool, 3> penaltiesShown;
    };
    const Preset presets[] = {
        {"Drilling", DrillingPreset, &TOptionsForm::miDrilling, {true, true, true}},
        {"Brushing up", BrushingUpPreset, &TOptionsForm::miBrushingUp, {false, true, true}},
    };
    for (const Preset& preset : presets) {
        SCOPED_TRACE(preset.name);
        // Stored values away from both presets, and an autostart entry.
        settings.End_Session_Mode = 2;
        settings.WordsInOneSession = 99;
        settings.Cards_To_Promote_In_Session = 98;
        settings.PopupInMinutes = 97;
        settings.IncrementInterval = 17;
        settings.Show_Dream_Example_Dialog = false;
        settings.Demote_To_Stage_One = false;
        settings.Use_New_Algorithm = true;
        settings.IKnow_Shortcut = "q";
        settings.CloseRightAnswerDelay = 7;
        settings.Auto_Speak = false;
        settings.EngineIndex = {3, 0, 2, 0, 0, 0, 4, 0};
        for (StageSettings& s : settings.Stages)
            SetStage(s, {0, 50, 50, -50, 2, 0, 1, -9, -9, -9, -9, 99, -50, 3});
        // An entry naming a path that does not exist gives the preset an autostart entry to
        // remove.
        ASSERT_TRUE(platform::WriteAutostartEntry("/opt/not-installed/bin/mnemorion"));

        Open([&](TOptionsForm& f) {
            (f.*preset.item)->trigger();
            EXPECT_TRUE(f.rbCardsInSession->isChecked());
            EXPECT_FALSE(f.rbNeverEndSession->isChecked());
            EXPECT_FALSE(f.CheckBox1->isChecked());
            for (int s = 0; s < 3; ++s)
                EXPECT_EQ(!f.Stage[s].PenaltiesGroupBox->isHidden(), preset.penaltiesShown[s]);
            f.Button1->click();
        });
        // ExpectPresetValues compares the settings with the values the preset function returns.
        ExpectPresetValues(preset.values(), settings);
        // Left as they were.
        EXPECT_EQ(settings.CloseRightAnswerDelay, 7);
        EXPECT_FALSE(settings.Auto_Speak);
        EXPECT_EQ(Stored("Auto_Speak"), "0");
        EXPECT_EQ(settings.EngineIndex, (std::array<int32_t, 8>{3, 0, 2, 0, 0, 0, 4, 0}));
        // Both presets switch starting at login off.
        EXPECT_FALSE(platform::AutostartEntryExists());
    }
}

// Exercise mode 0 hides the stage's penalty group, while modes 1 and 2 show it.
TEST_F(OptionsDialogTest, PenaltiesShowForFlashCardsAndSpellingOnly) {
    settings.Stages[0].UseMode = 0;
    settings.Stages[1].UseMode = 1;
    settings.Stages[2].UseMode = 2;
    auto shown = [](TOptionsForm& f) {
        return std::array<bool, 3>{!f.PenaltiesGroupBox1->isHidden(),
                                   !f.PenaltiesGroupBox2->isHidden(),
                                   !f.PenaltiesGroupBox3->isHidden()};
    };
    Open([&](TOptionsForm& f) {
        EXPECT_EQ(shown(f), (std::array<bool, 3>{false, true, true}));
        // Changing a stage's mode updates its group at once, before OK.
        Choose(f.ModeComboBox1, 2);
        Choose(f.ModeComboBox3, 0);
        EXPECT_EQ(shown(f), (std::array<bool, 3>{true, true, false}));
        Choose(f.ModeComboBox2, 1);
        EXPECT_FALSE(f.PenaltiesGroupBox2->isHidden());
    });
    // Cancelled: the next showing follows the stored exercises again.
    Open([&](TOptionsForm& f) { EXPECT_EQ(shown(f), (std::array<bool, 3>{false, true, true})); });
}

TEST_F(OptionsDialogTest, OpensCentredOverTheMainWindowAndOnlyOnce) {
    // The main window's centre is at (400, 330).
    Form1->setGeometry(100, 80, 600, 500);
    Open([&](TOptionsForm& f) {
        // Centred over it, frames aside (the desktop adds them later).
        const QPoint gap = f.geometry().center() - Form1->geometry().center();
        // A tolerance of one pixel allows for rounding when the two sizes differ by an odd amount.
        EXPECT_LE(std::abs(gap.x()), 1);
        EXPECT_LE(std::abs(gap.y()), 1);
        // Asking again while it shows does not open it a second time.
        Form1->OptionsClick();
    });
    // modalCount counts the modal showings, so the click made during the showing did not start
    // another.
    EXPECT_EQ(modalCount, 1);
}

TEST_F(OptionsDialogTest, StartAtLoginFollowsTheAutostartEntry) {
    // Shows the options, clicks the box when asked to, and presses OK.
    auto confirm = [this](bool clickBox) {
        Open([clickBox](TOptionsForm& f) {
            if (clickBox) f.CheckBox1->click();
            f.Button1->click();
        });
    };
    // execLine returns the entry's Exec line without its newline, or the whole text when no such
    // line follows a newline: for "[Desktop Entry]\nExec=x\n" the search finds the newline before
    // "Exec=" and the substring runs from just after it to the next newline, giving "Exec=x".
    auto execLine = [this] {
        std::string text = ReadFileBytes(entry);
        size_t at = text.find("\nExec=");
        return at == std::string::npos ? text : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    };
    // The program name is the last path component of the running executable.
    const std::string programName = platform::ExecutablePath().substr(
        platform::ExecutablePath().find_last_of('/') + 1);
    // The folder is kept so the last step can run as the build-tree program again.
    const std::string savedFolder = Form1->ProgramFolder;

    // Run from the build tree: the program by its own path.
    confirm(true);
    ASSERT_TRUE(platform::AutostartEntryExists());
    // From the build tree the Exec line names the executable by its full path, in the form
    // DesktopExecValue gives.
    EXPECT_EQ(execLine(), "Exec=" + platform::DesktopExecValue(platform::ExecutablePath()));
    EXPECT_NE(ReadFileBytes(entry).find("\nIcon=org.example.mnemorion\n"), std::string::npos);

    // Installed (<prefix>/lib/mnemorion beside <prefix>/bin/mnemorion, which
    // the PATH finds): an entry naming a place the program has left is
    // brought up to date by OK with the box ticked; its other lines stay.
    const std::string prefix = testing_support::MakeTempDir("prefix");
    // The layout built here links prefix/lib/mnemorion/<name> to the executable and
    // prefix/bin/mnemorion to it by a relative path, and PATH puts prefix/bin first, so the
    // program is found under that bare name.
    for (const char* folder : {"/lib", "/lib/mnemorion", "/bin"})
        ASSERT_EQ(::mkdir((prefix + folder).c_str(), 0755), 0);
    ASSERT_EQ(::symlink(platform::ExecutablePath().c_str(),
                        (prefix + "/lib/mnemorion/" + programName).c_str()),
              0);
    ASSERT_EQ(::symlink(("../lib/mnemorion/" + programName).c_str(), (prefix + "/bin/mnemorion").c_str()),
              0);
    testing_support::ScopedEnv path("PATH", prefix + "/bin:/usr/bin:/bin");
    Form1->ProgramFolder = prefix + "/lib/mnemorion/";
    std::string before = ReadFileBytes(entry);
    const std::string built =
        "Exec=" + platform::DesktopExecValue(platform::ExecutablePath()) + "\n";
    // The build-tree Exec line is replaced by one naming a folder that does not exist, and an
    // extra key is added to check that other lines survive.
    before.replace(before.find(built), built.size(), "Exec=\"" + prefix + "/gone/mnemorion\"\n");
    WriteFileBytes(entry, before + "X-Mine=kept\n");
    Open([](TOptionsForm& f) {
        EXPECT_TRUE(f.CheckBox1->isChecked());
        f.Button1->click();
    });
    // Once PATH finds the installed program, the rewritten entry names it by its bare command.
    EXPECT_EQ(execLine(), "Exec=mnemorion");
    EXPECT_NE(ReadFileBytes(entry).find("\nX-Mine=kept\n"), std::string::npos);
    const std::string upToDate = ReadFileBytes(entry);
    // OK with the box left ticked and the entry already current leaves the file byte for byte.
    confirm(false);
    EXPECT_EQ(ReadFileBytes(entry), upToDate);

    // A fresh entry of the installed program.
    confirm(true);  // unticked: removed
    EXPECT_FALSE(platform::AutostartEntryExists());
    // Ticking again writes a complete new entry with exactly these lines.
    confirm(true);
    EXPECT_EQ(ReadFileBytes(entry), "[Desktop Entry]\nType=Application\nName=Mnemorion\nExec=mnemorion\n"
                                    "Icon=org.example.mnemorion\nTerminal=false\n");
    // Back in the build tree, the click unticks the box, and OK removes the entry.
    Form1->ProgramFolder = savedFolder;
    confirm(true);
    EXPECT_FALSE(platform::AutostartEntryExists());
    // No step of this test showed a message box.
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(OptionsDialogTest, StartAtLoginIsOffForAnEntryTheDesktopSwitchedOff) {
    // A wrapper of the learner's, switched off in the desktop's settings.
    const std::string own =
        "[Desktop Entry]\nType=Application\nExec=/bin/sh -c \"sleep 30; exec mnemorion\"\n";
    // Either line marks the entry as switched off, and each is tried with the same learner's
    // entry.
    for (const char* off : {"Hidden=true\n", "X-GNOME-Autostart-enabled=false\n"}) {
        SCOPED_TRACE(off);
        ::mkdir((config + "/autostart").c_str(), 0755);
        WriteFileBytes(entry, own + off);
        // Shown off; OK with the box left off keeps the learner's entry.
        Open([](TOptionsForm& f) {
            EXPECT_FALSE(f.CheckBox1->isChecked());
            f.Button1->click();
        });
        EXPECT_EQ(ReadFileBytes(entry), own + off);
        // Ticked: on again, the learner's command kept.
        Open([](TOptionsForm& f) {
            EXPECT_FALSE(f.CheckBox1->isChecked());
            f.CheckBox1->click();
            f.Button1->click();
        });
        // Ticking the box removes only the switched-off line; the learner's Exec command stays.
        EXPECT_EQ(ReadFileBytes(entry), own);
        EXPECT_TRUE(platform::AutostartEntryEnabled());
        Open([](TOptionsForm& f) {
            EXPECT_TRUE(f.CheckBox1->isChecked());
            f.Button1->click();
        });
        EXPECT_EQ(ReadFileBytes(entry), own);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(OptionsDialogTest, UnwritableAutostartFolderIsReportedAndTheRestTakesEffect) {
    // A plain file where the autostart folder belongs makes writing the entry fail.
    WriteFileBytes(config + "/autostart", "a file where the folder belongs");
    Form1->SessionCardCount = 3;
    int result = Open([](TOptionsForm& f) {
        f.seInterval->setValue(25);
        f.CheckBox1->click();
        f.Button1->click();
    });
    // The dialog still closes as accepted: the failure is reported in a message box with the Stop
    // icon while the interval is stored, Form1 takes the new break length and its session count is
    // reset.
    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const auto& box = boxes.Shown()[0];
    EXPECT_TRUE(box.text.startsWith("Unable to write to " + QString::fromStdString(entry)))
        << box.text.toStdString();
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.icon, platform::MbIcon::Stop);
    EXPECT_EQ(Stored("popup in minutes"), "25");
    EXPECT_EQ(Form1->BreakMinutes, 25);
    EXPECT_EQ(Form1->SessionCardCount, 0);
}

TEST_F(OptionsDialogTest, CaptionsFollowTheInterfaceLanguage) {
    struct Caption {
        std::function<QString(TOptionsForm&)> text;
        const char* rus;
        const char* eng;
    };
    // Each entry reads one caption from the form and gives the expected Russian and English texts.
    const Caption captions[] = {
        {[](TOptionsForm& f) { return f.windowTitle(); }, "Настройки", "Options"},
        {[](TOptionsForm& f) { return f.lblCancel->text(); }, "Отмена", "Cancel"},
        {[](TOptionsForm& f) { return f.PageControl1->tabText(2); }, "Повторение",
         "First Repetition"},
        {[](TOptionsForm& f) { return f.PageControl1->tabText(4); }, "Проговаривание",
         "Text to Speech"},
        {[](TOptionsForm& f) { return f.CheckBox1->text(); }, "Запускаться при входе в систему",
         "Start when I log in"},
        {[](TOptionsForm& f) { return f.rbMinCardsPromotedInSession->text(); },
         "Когда переведено на следующий этап карточек:",
         "After promoting to next stage no. cards:"},
        {[](TOptionsForm& f) { return f.lbShowAnswer->text(); }, "Проверить", "Check Answer"},
        {[](TOptionsForm& f) { return f.miBrushingUp->text(); },
         "Профиль по умолчанию 2 (Освежение!)", "Default Profile 2: Brushing up"},
        {[](TOptionsForm& f) { return f.Stage[1].StageGroupBox->title(); }, "Этап 2: повторение",
         "Stage 2: 1st Repetition"},
        {[](TOptionsForm& f) { return f.ModeComboBox3->itemText(2); }, "Написание", "Spelling"},
        {[](TOptionsForm& f) { return f.Stage[2].DirectionComboBox->itemText(1); },
         "ответ - вопрос", "answer->question"},
        {[](TOptionsForm& f) { return f.Stage[2].QuestionsWordLabel->text(); }, "вопросов",
         "questions"},
        {[](TOptionsForm& f) { return f.Stage[0].ScrambleWordsLabel->text(); },
         "за перемешанные буквы", "for scrambled letters hint"},
        {[](TOptionsForm& f) { return f.Stage[2].VocabularyFontsCheckBox->text(); },
         "Использовать шрифт урока", "Use own lesson fonts"},
        {[](TOptionsForm& f) { return f.chkAutoSpeak->text(); },
         "Автоматически проговаривать текст", "Read text automatically"},
        {[](TOptionsForm& f) { return f.Voices[7].TestButton->text(); }, "Тест", "Test"},
        {[](TOptionsForm& f) { return f.Voices[6].Label->text(); }, "Russian", "Russian"},
        {[](TOptionsForm& f) { return f.lbDownloadSpeech->text(); },
         "https://ru.mnemorion.example.org/download.htm",
         "https://mnemorion.example.org/download.htm"},
    };
    // Any language other than "eng" expects the Russian texts, so "deu" is checked against them
    // too.
    for (const char* language : {"rus", "eng", "deu"}) {
        SCOPED_TRACE(language);
        settings.InterfaceLanguage = language;
        // The form is built directly, without Open, since only its captions are read.
        TOptionsForm form;
        for (const Caption& c : captions)
            EXPECT_EQ(c.text(form),
                      QString::fromUtf8(std::string(language) == "eng" ? c.eng : c.rus));
        // The object names carry the stage numbers.
        EXPECT_NE(form.findChild<QLabel*>("Label5"), nullptr);
        EXPECT_NE(form.findChild<QSpinBox*>("NumAnswersMultiChoiceStage3"), nullptr);
        EXPECT_NE(form.findChild<QPushButton*>("btnTestPortuguese"), nullptr);
    }
}

TEST_F(OptionsDialogTest, ProfileMenuHoldsTheFiveFixedItemsUnderItsButton) {
    Open([](TOptionsForm& f) {
        // The menu holds exactly the fixed items: save, manage, a separator and the two presets.
        QList<QAction*> items = f.PopupMenu1->actions();
        ASSERT_EQ(items.size(), f.FixedMenuItemCount);
        EXPECT_EQ(items[0], f.miSaveProfile);
        EXPECT_EQ(items[1], f.miManageProfiles);
        EXPECT_TRUE(items[2]->isSeparator());
        EXPECT_EQ(items[3], f.miDrilling);
        EXPECT_EQ(items[4], f.miBrushingUp);
        f.btnProfiles->click();
        EXPECT_TRUE(f.PopupMenu1->isVisible());
        // The menu is hidden again before the callback returns.
        f.PopupMenu1->hide();
    });
}
