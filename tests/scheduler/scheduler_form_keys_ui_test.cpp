/*
 * Checks how key presses in the review window map to revealing, grading right and grading wrong.
 * ReviewKeysTest::Start rebuilds the form over three German cards; each test then sets the
 * shortcut settings, presses keys and reads back the stored stage of "drei". Stage 1 means
 * ungraded, 2 means graded right and 0 means graded wrong. The first test runs a table of cases
 * through one loop and calls Start again for every case. The other tests cover keys at fixed
 * places under another layout, one key shared by reveal and right, Enter and Tab before the answer
 * is shown, and F2 while the editor dialog runs.
 */
#include <QWidget>

#include "study/edit_entry_form.h"
#include "tests/scheduler/review_window_test_util.h"
#include "tests/support/key_places_ui.h"

namespace {

using namespace review_window_test;

// Fixture whose Start can be called repeatedly within one test, so every case begins on the same
// card with an ungraded store.
class ReviewKeysTest : public ReviewWindowTest {
protected:
    // A fresh store with three German cards and the window on the first.
    void Start() {
        // Deleting the form left by an earlier call lets the next Review build a new one; delete
        // does nothing on null, so the first call is covered too.
        delete SchedulerForm;
        data = testing_support::MakeTempDir("keys");
        settings.DataFolder = data;
        // The three due dates differ by a day, and "drei", handed over last, is the card the tests
        // expect on show first, with "zwei" next after grading.
        Insert("deu", "eins", "one", kNow.addDays(-4));
        Insert("deu", "zwei", "two", kNow.addDays(-3));
        Insert("deu", "drei", "three", kNow.addDays(-2));
        Review();
        ShowReview();
    }
};

// Expected effect of one press: Nothing leaves stage 1 and the page state as it was, Right or
// Wrong store stage 2 or 0 and move on to "zwei", and Revealed shows the answer page of "drei" and
// plays its recording once.
enum class Outcome { Nothing, Right, Wrong, Revealed };

TEST_F(ReviewKeysTest, AnswerKeysByStateSettingAndActiveWindow) {
    MainWindow();
    // The recording makes a reveal play a file, so the sound log counts how often a press
    // pronounces the card.
    AddRecording("deu", "drei.wav");
    QWidget other;
    // The three shortcut strings go into the settings; answerShown reveals by click before the
    // press, and active false hands activation to another window; key, typed text and modifiers
    // make up the press itself.
    const struct Case {
        const char* name;
        const char* iKnow;
        const char* iDontKnow;
        const char* showAnswer;
        bool answerShown;
        bool active;
        Qt::Key key;
        QString typed;
        Qt::KeyboardModifiers modifiers;
        Outcome outcome;
    } cases[] = {
        {"right", "6", "4", "0", true, true, Qt::Key_6, "6", {}, Outcome::Right},
        {"wrong", "6", "4", "0", true, true, Qt::Key_4, "4", {}, Outcome::Wrong},
        {"reveal", "6", "4", "0", false, true, Qt::Key_0, "0", {}, Outcome::Revealed},
        {"reveal again", "6", "4", "0", true, true, Qt::Key_0, "0", {}, Outcome::Revealed},
        {"keypad", "6", "4", "0", false, true, Qt::Key_0, "0", Qt::KeypadModifier,
         Outcome::Revealed},
        {"right unseen", "6", "4", "0", false, true, Qt::Key_6, "6", {}, Outcome::Nothing},
        {"wrong unseen", "6", "4", "0", false, true, Qt::Key_4, "4", {}, Outcome::Nothing},
        {"inactive", "6", "4", "0", true, false, Qt::Key_6, "6", {}, Outcome::Nothing},
        {"inactive reveal", "6", "4", "0", false, false, Qt::Key_0, "0", {}, Outcome::Nothing},
        {"y typed", "y", "4", "0", true, true, Qt::Key_Y, "y", {}, Outcome::Right},
        {"y shifted", "y", "4", "0", true, true, Qt::Key_Y, "Y", Qt::ShiftModifier,
         Outcome::Nothing},
        {"Y key", "Y", "4", "0", true, true, Qt::Key_Y, "y", {}, Outcome::Right},
        {"Y shifted", "Y", "4", "0", true, true, Qt::Key_Y, "Y", Qt::ShiftModifier, Outcome::Right},
        {"one empty", "", "4", "0", false, true, Qt::Key_0, "0", {}, Outcome::Nothing},
        {"one empty, wrong", "6", "4", "", true, true, Qt::Key_4, "4", {}, Outcome::Nothing},
        {"Cyrillic",
         "\xD0\xBD",
         "4",
         "0",
         true,
         true,
         static_cast<Qt::Key>(0x41D),
         QString::fromUtf8("н"),
         {},
         Outcome::Nothing},
        {"no key", "6", "4", "0", true, true, Qt::Key_5, "5", {}, Outcome::Nothing},
    };
    // Per case: with shortcut "y", Shift+Y typing "Y" acts on nothing, while shortcut "Y" accepts
    // both; an empty string in any of the three shortcuts leaves every key without effect, as the
    // two "one empty" cases show.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.IKnow_Shortcut = c.iKnow;
        settings.IDontKnow_Shortcut = c.iDontKnow;
        settings.ShowAnswer_Shortcut = c.showAnswer;
        Start();
        TSchedulerForm& form = *SchedulerForm;
        ASSERT_EQ(form.currentCard.question, "drei");
        // The reveal by click can also play the recording, which is why the sound baseline is read
        // only after it.
        if (c.answerShown) form.btnCheckAnswer->click();
        // Showing and activating another window makes the review window inactive; the two inactive
        // cases expect no effect even for keys that act otherwise.
        if (!c.active) {
            other.show();
            QApplication::setActiveWindow(&other);
        }
        // Baseline taken after setup so that the final check counts only sounds caused by the
        // press.
        const size_t played = sound->log->played.size();

        Press(c.key, c.typed, c.modifiers);

        // The first member of Stored's pair is the card's stage.
        const int64_t stage = Stored("drei").first;
        switch (c.outcome) {
            case Outcome::Nothing:
                EXPECT_EQ(stage, 1);
                // With no effect, the page stays in the question state exactly when the answer was
                // not revealed before the press.
                EXPECT_EQ(QuestionState(), !c.answerShown);
                EXPECT_EQ(form.currentCard.question, "drei");
                break;
            case Outcome::Right:
            case Outcome::Wrong:
                // Graded right, stage 1 becomes 2; graded wrong, it falls to 0.
                EXPECT_EQ(stage, c.outcome == Outcome::Right ? 2 : 0);
                EXPECT_TRUE(QuestionState());
                EXPECT_EQ(form.currentCard.question, "zwei");
                break;
            case Outcome::Revealed:
                EXPECT_EQ(stage, 1);
                EXPECT_TRUE(AnswerState());
                EXPECT_TRUE(Page().startsWith("drei\nthree"));
                break;
        }
        // One press reveals and pronounces once.
        EXPECT_EQ(sound->log->played.size() - played, c.outcome == Outcome::Revealed ? 1u : 0u);
        // Hidden again so that the next case starts with the review window active; hiding a window
        // never shown is harmless.
        other.hide();
    }
}

// Presses keys by their physical place through simulated XKB scan codes; y is the code of the
// place where Y sits, and each case sends a different key and text from that place.
TEST_F(ReviewKeysTest, LetterKeysAnswerAtTheirPlacesInACyrillicLayout) {
    MainWindow();
    testing_support::ScopedXkbScanCodes xkb;
    const uint32_t y = platform::XkbCodeOfLatinLetter('Y');
    const struct {
        const char* name;
        const char* iKnow;
        int key;
        const char* typed;
        Qt::KeyboardModifiers modifiers;
        bool right;
    } cases[] = {
        // The key at Y's place types "н" or, with Shift, "Н".
        {"Y", "Y", 0x41D, "н", {}, true},
        {"Y shifted", "Y", 0x41D, "Н", Qt::ShiftModifier, true},
        {"y", "y", 0x41D, "н", {}, true},
        {"y shifted", "y", 0x41D, "Н", Qt::ShiftModifier, false},
        // A layout whose key there is another Latin letter keeps its letter.
        {"QWERTZ", "Y", Qt::Key_Z, "z", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings.IKnow_Shortcut = c.iKnow;
        Start();
        SchedulerForm->btnCheckAnswer->click();
        testing_support::PressAtPlace(SchedulerForm, c.key, QString::fromUtf8(c.typed), y,
                                      c.modifiers);
        // Only a right grade changes the stage, to 2; otherwise it stays 1.
        EXPECT_EQ(Stored("drei").first, c.right ? 2 : 1);
    }
}

// With "6" as both the reveal and the right shortcut, a press on the question page reveals and a
// press on the answer page grades right, after which the next card is already revealed.
TEST_F(ReviewKeysTest, SameKeyForRightAndRevealGradesThenRevealsTheNextCard) {
    settings.ShowAnswer_Shortcut = "6";
    Start();
    TSchedulerForm& form = *SchedulerForm;
    Press(Qt::Key_6, "6");
    EXPECT_TRUE(AnswerState());
    Press(Qt::Key_6, "6");
    EXPECT_EQ(Stored("drei").first, 2);
    EXPECT_EQ(form.currentCard.question, "zwei");
    EXPECT_TRUE(AnswerState());
    // After the last card the reveal finds no card on show.
    Press(Qt::Key_6, "6");
    Press(Qt::Key_6, "6");
    EXPECT_FALSE(form.pnlExercise->isEnabled());
    EXPECT_EQ(Page(), "No more cards left for review");
}

// Return and keypad Enter, with focus on the language list or on the card view, must not grade
// while only the question shows.
TEST_F(ReviewKeysTest, EnterInTheQuestionStateGradesNothing) {
    Start();
    TSchedulerForm& form = *SchedulerForm;
    for (QWidget* focus : std::initializer_list<QWidget*>{form.lstLanguages, form.htmlCard}) {
        focus->setFocus();
        Press(Qt::Key_Return, "\r");
        Press(Qt::Key_Enter, "\r", Qt::KeypadModifier);
        EXPECT_TRUE(QuestionState());
    }
    // Tab never reaches a grading button: they are hidden.
    for (int i = 0; i < 12; ++i) {
        Press(Qt::Key_Tab, "\t");
        EXPECT_NE(form.focusWidget(), form.btnRightAnswer);
        EXPECT_NE(form.focusWidget(), form.btnWrongAnswer);
    }
    EXPECT_EQ(Stored("drei").first, 1);

    // Revealed, Enter presses the default button.
    form.btnCheckAnswer->setFocus();
    Press(Qt::Key_Return, "\r");  // the focused button reveals
    EXPECT_TRUE(AnswerState());
    // After the reveal, focus sits on the right-answer button, so the next Return grades right and
    // focus goes back to the reveal button.
    EXPECT_EQ(form.focusWidget(), form.btnRightAnswer);
    EXPECT_EQ(Stored("drei").first, 1);
    Press(Qt::Key_Return, "\r");
    EXPECT_EQ(Stored("drei").first, 2);
    EXPECT_TRUE(QuestionState());
    EXPECT_EQ(form.focusWidget(), form.btnCheckAnswer);
}

// whileModal stands in for the editor's modal run: the keys go to the editor's window and the
// lambda returns Rejected.
TEST_F(ReviewKeysTest, F2WithTheEditorOpenPlaysTheRecordingAndDigitsGradeNothing) {
    MainWindow();
    Start();
    TSchedulerForm& form = *SchedulerForm;
    // Before any recording exists the reveal speaks, giving the one speech entry the later checks
    // compare against.
    form.btnCheckAnswer->click();  // spoken: no recording yet
    ASSERT_EQ(speech->spoken.size(), 1u);
    whileModal = [&](QDialog* editor) {
        editor->show();
        QApplication::setActiveWindow(editor);
        for (Qt::Key key : {Qt::Key_F2, Qt::Key_6, Qt::Key_4, Qt::Key_0})
            QTest::keyClick(editor->windowHandle(), key);
        AddRecording("deu", "drei.ogg");
        QTest::keyClick(editor->windowHandle(), Qt::Key_F2);
        editor->hide();
        return int(QDialog::Rejected);
    };
    form.btnEditCard->click();
    EXPECT_EQ(modals, 1);
    // Speech stays silent while the editor is the active window.
    EXPECT_EQ(speech->spoken.size(), 1u);
    // Only the F2 sent after the recording was added plays anything; the first F2 neither plays
    // nor speaks, and the digit keys grade nothing.
    EXPECT_EQ(sound->log->played, std::vector<std::string>{program + "Audio/deu/drei.ogg"});
    EXPECT_EQ(Stored("drei").first, 1);
    EXPECT_TRUE(AnswerState());
    // The window is active again: its keys work.
    QApplication::processEvents();
    Press(Qt::Key_4, "4");
    EXPECT_EQ(Stored("drei").first, 0);

    // F2 needs only the window to be visible.
    AddRecording("deu", "zwei.ogg");
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    Press(Qt::Key_F2, "");
    EXPECT_EQ(sound->log->played.size(), 2u);
    form.hide();
    Press(Qt::Key_F2, "");
    EXPECT_EQ(sound->log->played.size(), 2u);
}

}  // namespace
