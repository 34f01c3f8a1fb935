// The keys the main window watches in every window of the program.
#include <QClipboard>
#include <QLineEdit>

#include "dialogs/examples_dialog.h"
#include "scheduler/scheduler_form.h"
#include "tests/study/studied_lesson_test_util.h"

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
    Activate(SchedulerForm);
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

    Activate(dlgDreamExample);
    Press(dlgDreamExample, Qt::Key_F2);
    EXPECT_EQ(sound->log->played.size(), 2u);

    // The review window pronounces its own card, not through this window.
    SchedulerForm->hide();
    QWidget other;
    Activate(&other);
    Press(&other, Qt::Key_F2);
    EXPECT_EQ(sound->log->played.size(), 2u);
}

}  // namespace
