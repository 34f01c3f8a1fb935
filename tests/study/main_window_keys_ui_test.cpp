// The keys the main window watches in every window of the program.
#include <QClipboard>
#include <QLineEdit>
#include <QToolButton>

#include "dialogs/examples_dialog.h"
#include "dialogs/options_dialog.h"
#include "platform/first_use.h"
#include "scheduler/scheduler_form.h"
#include "tests/study/studied_lesson_test_util.h"
#include "tests/support/key_places_ui.h"

namespace {

using namespace studied_lesson_test;

class MainWindowKeysTest : public StudiedLessonTest {
protected:
    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
};

TEST_F(MainWindowKeysTest, CtrlCCopiesTheCardFromAnyWindowAndAnEditBoxStillCopiesItsSelection) {
    std::vector<card> cards = ThreeCards();
    for (card& c : cards) c.transcription.clear();
    cards[1].transcription = QString::fromUtf8("[ˈkæt]");
    TForm1& form = Study(cards, 1);
    card& current = *form.CurrentCard();

    QGuiApplication::clipboard()->clear();
    Press(&form, Qt::Key_C, "\x03", Qt::ControlModifier);
    const QString expected = current.question + ' ' + current.transcription + ' ' + current.answer;
    EXPECT_EQ(Clipboard(), expected);
    if (current.transcription.isEmpty()) {  // two blanks between question and answer
        EXPECT_EQ(Clipboard(), current.question + "  " + current.answer);
    }

    // Another window of the program has the focus: the card all the same.
    current.transcription.clear();
    QGuiApplication::clipboard()->clear();
    Activate(platform::Created(SchedulerForm));
    Press(SchedulerForm, Qt::Key_C, "\x03", Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), current.question + "  " + current.answer);

    // The key goes on: an edit box with a selection copies the selection.
    QLineEdit box("selected text");
    Activate(&box);
    box.setFocus();
    box.selectAll();
    Press(&box, Qt::Key_C, "\x03", Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "selected text");

    // C without Ctrl copies nothing.
    QGuiApplication::clipboard()->clear();
    Activate(&form);
    Press(&form, Qt::Key_C, "c");
    EXPECT_TRUE(Clipboard().isEmpty());
}

TEST_F(MainWindowKeysTest, CtrlCAndF2DoNothingWithoutACardOnShow) {
    TForm1& form = Study(ThreeCards(), 1);
    AddRecording("q0");
    AddRecording("q1");
    AddRecording("q2");
    for (const char* state : {"welcome panel", "index outside the list"}) {
        SCOPED_TRACE(state);
        if (state[0] == 'w') {
            form.ShowWelcomePanel();
        } else {
            form.ShowStudyPanel();
            form.SetCurrentCardIndex(3);
        }
        QGuiApplication::clipboard()->setText("kept");
        Press(&form, Qt::Key_C, "\x03", Qt::ControlModifier);
        Press(&form, Qt::Key_F2);
        EXPECT_EQ(Clipboard(), "kept");
        EXPECT_TRUE(sound->log->played.empty());
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

TEST_F(MainWindowKeysTest, F2PronouncesWhileTheMainWindowOrTheExamplesDialogIsActive) {
    TForm1& form = Study(ThreeCards(), 1);
    const QString question = form.CurrentCard()->question;
    AddRecording(question);
    const std::string recording = program + "Audio/eng/" + question.toStdString() + ".wav";

    Press(&form, Qt::Key_F2);
    ASSERT_EQ(sound->log->played, std::vector<std::string>{recording});

    Activate(platform::Created(dlgDreamExample));
    Press(dlgDreamExample, Qt::Key_F2);
    EXPECT_EQ(sound->log->played.size(), 2u);

    // The review window pronounces its own card, not through this window.
    platform::Created(SchedulerForm)->hide();
    QWidget other;
    Activate(&other);
    Press(&other, Qt::Key_F2);
    EXPECT_EQ(sound->log->played.size(), 2u);
}

enum class Outcome { Nothing, Right, Wrong, Revealed };

TEST_F(MainWindowKeysTest, AnswerKeysByPageStateSettingAndActiveWindow) {
    const struct Case {
        const char* name;
        const char* iKnow;
        int exercise;
        bool answerShown;
        enum { Main, Options, Other } active;
        Qt::Key key;
        const char* typed;
        Qt::KeyboardModifiers modifiers;
        Outcome outcome;
    } cases[] = {
        {"6 shown", "6", 1, true, Case::Main, Qt::Key_6, "6", {}, Outcome::Right},
        {"4 shown", "6", 1, true, Case::Main, Qt::Key_4, "4", {}, Outcome::Wrong},
        {"0 hidden", "6", 1, false, Case::Main, Qt::Key_0, "0", {}, Outcome::Revealed},
        {"0 shown", "6", 1, true, Case::Main, Qt::Key_0, "0", {}, Outcome::Revealed},
        {"6 hidden", "6", 1, false, Case::Main, Qt::Key_6, "6", {}, Outcome::Nothing},
        {"4 hidden", "6", 1, false, Case::Main, Qt::Key_4, "4", {}, Outcome::Nothing},
        {"keypad 6", "6", 1, true, Case::Main, Qt::Key_6, "6", Qt::KeypadModifier, Outcome::Right},
        {"keypad 4", "6", 1, true, Case::Main, Qt::Key_4, "4", Qt::KeypadModifier, Outcome::Wrong},
        {"keypad 0", "6", 1, false, Case::Main, Qt::Key_0, "0", Qt::KeypadModifier,
         Outcome::Revealed},
        {"options open", "6", 1, true, Case::Options, Qt::Key_6, "6", {}, Outcome::Nothing},
        {"options open, 0", "6", 1, false, Case::Options, Qt::Key_0, "0", {}, Outcome::Nothing},
        {"other window", "6", 1, true, Case::Other, Qt::Key_6, "6", {}, Outcome::Nothing},
        {"other window, 0", "6", 1, false, Case::Other, Qt::Key_0, "0", {}, Outcome::Nothing},
        {"multiple choice", "6", 0, true, Case::Main, Qt::Key_6, "6", {}, Outcome::Nothing},
        {"spelling", "6", 2, false, Case::Main, Qt::Key_0, "0", {}, Outcome::Nothing},
        {"IKnow empty, 0", "", 1, false, Case::Main, Qt::Key_0, "0", {}, Outcome::Nothing},
        {"IKnow empty, 4", "", 1, true, Case::Main, Qt::Key_4, "4", {}, Outcome::Nothing},
        {"Ctrl+6", "6", 1, true, Case::Main, Qt::Key_6, "6", Qt::ControlModifier, Outcome::Nothing},
        {"other key", "6", 1, true, Case::Main, Qt::Key_5, "5", {}, Outcome::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.IKnow_Shortcut = c.iKnow;
        TForm1& form = Study(ThreeCards(), c.exercise);
        if (c.answerShown) form.btnShowAnswerForFlashCardsClick();
        QWidget other;
        if (c.active == Case::Options) {
            platform::Created(OptionsForm)->show();
        } else if (c.active == Case::Other) {
            Activate(&other);
        }
        const int index = form.CurrentCardIndex();
        const card before = form.Cards[index];
        const bool checkShown = !form.btnShowAnswerForFlashCards->isHidden();

        Press(&form, c.key, c.typed, c.modifiers);
        QCoreApplication::processEvents();  // "I know" runs after its click

        // The session may reorder its working set: the card by its question.
        const card& after = *std::find_if(form.Cards.begin(), form.Cards.end(), [&](const card& k) {
            return k.question == before.question;
        });
        const int answered = c.outcome == Outcome::Right || c.outcome == Outcome::Wrong;
        EXPECT_EQ(form.SessionCardCount, answered);  // once per press
        switch (c.outcome) {
            case Outcome::Nothing:
                EXPECT_EQ(after, before);
                EXPECT_EQ(!form.btnShowAnswerForFlashCards->isHidden(), checkShown);
                break;
            case Outcome::Right:
                // A higher rating, or the next stage with the rating back at 0.
                EXPECT_TRUE(after.rating > before.rating || after.stage > before.stage);
                break;
            case Outcome::Wrong:
                EXPECT_LT(after.rating, before.rating);
                break;
            case Outcome::Revealed:
                EXPECT_EQ(after, before);
                EXPECT_TRUE(form.btnShowAnswerForFlashCards->isHidden());
                EXPECT_FALSE(form.btnCorrectAnswer->isHidden());
                break;
        }
        DestroyWindows();
    }
}

TEST_F(MainWindowKeysTest, LetterKeysActAtTheirPlacesInACyrillicLayout) {
    using platform::XkbCodeOfLatinLetter;
    testing_support::ScopedXkbScanCodes xkb;
    settings.IKnow_Shortcut = "y";
    settings.IDontKnow_Shortcut = "N";
    TForm1& form = Study(ThreeCards(), 1);
    // The key at Y's place types "н": "I know" as the "y" key.
    form.btnShowAnswerForFlashCardsClick();
    testing_support::PressAtPlace(&form, 0x41D, QString::fromUtf8("н"), XkbCodeOfLatinLetter('Y'));
    QCoreApplication::processEvents();
    EXPECT_EQ(form.SessionCardCount, 1);
    // The key at N's place with Shift types "Т": "I don't know" as "N".
    form.btnShowAnswerForFlashCardsClick();
    testing_support::PressAtPlace(&form, 0x422, QString::fromUtf8("Т"), XkbCodeOfLatinLetter('N'),
                                  Qt::ShiftModifier);
    EXPECT_EQ(form.SessionCardCount, 2);
    // Without Shift it is "n", which is no answer key.
    form.btnShowAnswerForFlashCardsClick();
    testing_support::PressAtPlace(&form, 0x422, QString::fromUtf8("т"), XkbCodeOfLatinLetter('N'));
    EXPECT_EQ(form.SessionCardCount, 2);

    // Ctrl and the key at C's place copies the card.
    QGuiApplication::clipboard()->clear();
    testing_support::PressAtPlace(&form, 0x421, QString(), XkbCodeOfLatinLetter('C'),
                                  Qt::ControlModifier);
    EXPECT_TRUE(Clipboard().startsWith(form.CurrentCard()->question));
}

TEST_F(MainWindowKeysTest, KeysSharingACharacterActInTurnOnThePageTheyLeave) {
    settings.ShowAnswer_Shortcut = std::string("6");
    TForm1& form = Study(ThreeCards(), 1);
    // Hidden answer: "I know" does not act, the same key then shows it.
    Press(&form, Qt::Key_6, "6");
    EXPECT_TRUE(form.btnShowAnswerForFlashCards->isHidden());
    EXPECT_EQ(form.SessionCardCount, 0);
    // Shown: "I know" acts, and the pending step keeps the show-answer key off.
    Press(&form, Qt::Key_6, "6");
    QCoreApplication::processEvents();
    EXPECT_EQ(form.SessionCardCount, 1);
    EXPECT_FALSE(form.btnShowAnswerForFlashCards->isHidden());
}

TEST_F(MainWindowKeysTest, ShiftShowsCapitalSpecialCharactersWhileHeld) {
    TForm1& form = Study(ThreeCards(), 2);
    QToolButton* grave = form.SymbolButtons.at(0);
    ASSERT_EQ(grave->text(), QString::fromUtf8("à"));
    QTest::sendKeyEvent(QTest::Press, form.windowHandle(), Qt::Key_Shift, QString(),
                        Qt::ShiftModifier);
    EXPECT_EQ(grave->text(), QString::fromUtf8("À"));
    // A key typed with Shift held keeps the capitals.
    QTest::sendKeyEvent(QTest::Click, form.windowHandle(), Qt::Key_A, "A", Qt::ShiftModifier);
    EXPECT_EQ(grave->text(), QString::fromUtf8("À"));
    QTest::sendKeyEvent(QTest::Release, form.windowHandle(), Qt::Key_Shift, QString(),
                        Qt::NoModifier);
    EXPECT_EQ(grave->text(), QString::fromUtf8("à"));

    // Any key without Shift shows the small ones, in any window.
    form.ShowCapitalSymbols();
    Activate(platform::Created(SchedulerForm));
    QTest::sendKeyEvent(QTest::Press, SchedulerForm->windowHandle(), Qt::Key_A, "a",
                        Qt::NoModifier);
    EXPECT_EQ(grave->text(), QString::fromUtf8("à"));
}

}  // namespace
