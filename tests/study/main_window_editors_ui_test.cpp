// The card editor and the outside lesson editor as the main window opens them.
#include <QScreen>
#include <QSignalSpy>

#include "platform/file_util.h"
#include "platform/ini_file.h"
#include "platform/shell.h"
#include "platform/window_place_ui.h"
#include "study/edit_entry_form.h"
#include "tests/study/studied_lesson_test_util.h"

namespace {

using namespace studied_lesson_test;
using platform::MbButtons;
using platform::MbResult;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

class CardEditorTest : public StudiedLessonTest {
protected:
    // Shows the editor through the edit button; `edit` works on it while it
    // is open and says whether it ends with OK.
    void Edit(const std::function<bool(TEditEntryForm&)>& edit) {
        // Stands in for the editor's modal run. It checks that the dialog is a TEditEntryForm and
        // shows it so fonts and geometry are real. It then lets `edit` work, accepts or rejects by
        // its answer, and returns that result code to the main window.
        whileModal = [&](QDialog* dialog) {
            auto* editor = dynamic_cast<TEditEntryForm*>(dialog);
            EXPECT_NE(editor, nullptr);
            // A dialog of any other type is reported as a cancel, so the window under test is left
            // unchanged.
            if (!editor) return int(QDialog::Rejected);
            editor->show();
            const bool ok = edit(*editor);
            ok ? editor->accept() : editor->reject();
            return editor->result();
        };
        Form1->btnEditEntry->trigger();
    }
};

TEST_F(CardEditorTest, OkTakesTheTrimmedTextsAndExamplesIntoTheCardOnShow) {
    std::vector<card> cards = ThreeCards();
    for (card& c : cards) {
        c.card_id = 7;
        c.rating = 2;
        c.examples = {{"e", "f", "g"}};
    }
    TForm1& form = Study(cards, 1);
    form.Lesson.QuestionFont->name = "Serif";
    form.Lesson.CommentFont->italic = true;
    // The answer is put on show first, so the test can later see that the edited card is presented
    // again with its answer hidden.
    form.btnShowAnswerForFlashCardsClick();  // the answer is on show
    ASSERT_TRUE(form.btnShowAnswerForFlashCards->isHidden());
    // The index is taken before editing because the card is looked up again by index afterwards.
    const int index = form.CurrentCardIndex();
    const card before = *form.CurrentCard();

    Edit([&](TEditEntryForm& editor) {
        EXPECT_EQ(editor.Card, before);
        EXPECT_EQ(editor.EditQuestion->text(), before.question);
        EXPECT_EQ(editor.EditQuestion->font().family(), "Serif");
        // Question and answer fields use 14 pt, the card comment 12 pt in the lesson's italic, and
        // the two side comments 10 pt.
        EXPECT_EQ(editor.EditQuestion->font().pointSize(), 14);
        EXPECT_EQ(editor.EditAnswer->font().pointSize(), 14);
        EXPECT_EQ(editor.EditComment->font().pointSize(), 12);
        EXPECT_TRUE(editor.EditComment->font().italic());
        EXPECT_EQ(editor.edtQuestionComment->font().pointSize(), 10);
        EXPECT_EQ(editor.edtAnswerComment->font().pointSize(), 10);
        // Centred over the main window, moved as little as its frame needs
        // to be on the screen (the main window is at the screen's top).
        const QRect room = form.screen()->availableGeometry();
        // The x position must match the centred rectangle exactly. The full geometry must equal
        // the centred rectangle kept on screen with the editor's frame, and the framed rectangle
        // must fit in the available area.
        const QRect centred = platform::CentredOver(form.geometry(), editor.size());
        EXPECT_EQ(editor.geometry().x(), centred.x());
        EXPECT_EQ(editor.geometry(),
                  platform::KeepFrameOnScreen(room, centred, platform::FrameExtentsOf(&editor),
                                              editor.size()));
        EXPECT_TRUE(room.contains(
            platform::FrameAround(editor.geometry(), platform::FrameExtentsOf(&editor))));
        // Surrounding blanks and tabs test the trimming: " cat \t" must be saved as "cat" and "
        // note" as "note".
        editor.EditAnswer->setText(" cat \t");
        editor.edtQuestionComment->setText("  note");
        editor.SetCurrentCell(1, 0);
        // Return on row 1 adds an empty example after the existing one, giving {"e","f","g"}
        // followed by {}.
        QTest::keyClick(editor.grdExamples, Qt::Key_Return);  // an empty example
        return true;
    });
    ASSERT_EQ(modals.size(), 1u);
    const card& after = form.Cards[index];
    EXPECT_EQ(after.answer, "cat");
    EXPECT_EQ(after.question_comment, "note");
    EXPECT_EQ(after.question, before.question);
    EXPECT_EQ(after.examples, (std::vector<example>{{"e", "f", "g"}, {}}));
    // The editor changes only texts and examples; the card's id and rating come through as they
    // were.
    EXPECT_EQ(after.card_id, 7);
    EXPECT_EQ(after.rating, 2);
    // The card is presented again, its answer hidden.
    EXPECT_FALSE(form.btnShowAnswerForFlashCards->isHidden());
    EXPECT_TRUE(form.btnCorrectAnswer->isHidden());

    // Saved at the end of the run, trimmed.
    form.FormClose();
    // FormClose writes the lesson to the file, and the trimmed answer is what is stored there.
    EXPECT_NE(ReadFileBytes(path).find("<answer>cat</answer>"), std::string::npos);
}

TEST_F(CardEditorTest, CancelLeavesTheCardAloneAfterGridEdits) {
    std::vector<card> cards = ThreeCards();
    for (card& c : cards) c.examples = {{"e1", "", ""}, {"e2", "", ""}};
    TForm1& form = Study(cards, 1);
    const card before = *form.CurrentCard();
    // A cancel after a changed question, a Ctrl+Delete in the grid and a Return must leave the
    // card exactly as it was.
    Edit([](TEditEntryForm& editor) {
        editor.EditQuestion->setText("changed");
        editor.SetCurrentCell(1, 0);
        QTest::keyClick(editor.grdExamples, Qt::Key_Delete, Qt::ControlModifier);
        QTest::keyClick(editor.grdExamples, Qt::Key_Return);
        return false;
    });
    EXPECT_EQ(*form.CurrentCard(), before);
}

TEST_F(CardEditorTest, EditButtonDoesNothingWithoutACardOnShow) {
    TForm1& form = Study(ThreeCards(), 1);
    // No modal opens with the welcome panel up, nor with the index at 3, one past the last of
    // three cards.
    form.ShowWelcomePanel();
    form.btnEditEntry->trigger();
    form.ShowStudyPanel();
    form.SetCurrentCardIndex(3);
    form.btnEditEntry->trigger();
    EXPECT_TRUE(modals.empty());
}

// A pending move to the next multiple-choice card waits while the editor is
// open, and the edit lands in the card that was copied.
TEST_F(CardEditorTest, PendingMultipleChoiceStepWaitsAndTheEditGoesToTheCopiedCard) {
    TForm1& form = Study(ThreeCards(), 0);
    const int copied = form.CurrentCardIndex();
    const int other = (copied + 1) % 3;
    const QString otherQuestion = form.Cards[other].question;
    // A multiple-choice step started with 1500 ms must be stopped while the editor is open. After
    // both OK and Cancel it must be restarted with 0 ms left, so it runs at once.
    form.tmrMultipleChoice->start(1500);
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        form.SetCurrentCardIndex(copied);
        form.tmrMultipleChoice->start(1500);
        Edit([&](TEditEntryForm& editor) {
            EXPECT_FALSE(form.tmrMultipleChoice->isActive());
            // Something moved the lesson on meanwhile.
            form.SetCurrentCardIndex(other);
            editor.EditQuestion->setText("edited");
            return ok;
        });
        // The step runs as soon as the editor has closed.
        EXPECT_TRUE(form.tmrMultipleChoice->isActive());
        EXPECT_EQ(form.tmrMultipleChoice->remainingTime(), 0);
        EXPECT_EQ(form.Cards[other].question, otherQuestion);
    }
    EXPECT_EQ(form.Cards[copied].question, "edited");
    form.tmrMultipleChoice->stop();

    // No step pending: none is started.
    Edit([](TEditEntryForm&) { return true; });
    // With no step pending before the edit, closing the editor starts none.
    EXPECT_FALSE(form.tmrMultipleChoice->isActive());
}

class OutsideEditorTest : public StudiedLessonTest {
protected:
    void SetUp() override {
        StudiedLessonTest::SetUp();
        // The shell handler replaces starting a program. It records the program, runs whileEditing
        // as though the editor were open, and reports success or file-not-found according to
        // editorFound. TearDown restores the previous handler.
        previousShell_ = platform::SetShellHandler(
            {{}, [this](const QString& program, const QStringList& arguments) {
                 started.push_back(program);
                 EXPECT_TRUE(arguments.isEmpty());
                 if (whileEditing) whileEditing();
                 return editorFound ? platform::kShellOk : platform::kShellFileNotFound;
             }});
    }
    void TearDown() override {
        platform::SetShellHandler(previousShell_);
        StudiedLessonTest::TearDown();
    }
    // The key event carries the control character that Ctrl+E produces as its text.
    void PressCtrlE() { Press(Form1, Qt::Key_E, "\x05", Qt::ControlModifier); }
    std::string EditorIni() const {
        // Returns the lesson path left in editor.ini under User/OpenDialog1_FileName, or empty
        // when there is none.
        return platform::IniFile(data + "/editor.ini")
            .ReadString("User", "OpenDialog1_FileName", "");
    }

    bool editorFound = false;
    std::function<void()> whileEditing;
    std::vector<QString> started;

private:
    platform::ShellHandler previousShell_;
};

TEST_F(OutsideEditorTest, SavesHandsThePathOverAndAsksToReloadAlsoWithoutTheEditor) {
    // Both cases must save the in-memory rating 4 before launching and record the path in
    // editor.ini. They must also stop the pending step and then ask to reload. Without the editor
    // an error box comes first, answered Ok; the reload question is answered No.
    for (bool found : {false, true}) {
        SCOPED_TRACE(found ? "editor found" : "no editor");
        editorFound = found;
        TForm1& form = Study(ThreeCards(), 1);
        form.CurrentCard()->rating = 4;  // only in memory so far
        form.tmrMultipleChoice->start(1500);
        QSignalSpy step(form.tmrMultipleChoice, &QTimer::timeout);
        whileEditing = [&] {
            EXPECT_NE(ReadFileBytes(path).find("rating=\"4\""), std::string::npos);
            EXPECT_EQ(EditorIni(), path);
            EXPECT_FALSE(form.tmrMultipleChoice->isActive());
        };
        if (!found) boxes.Answer(MbResult::Ok);
        boxes.Answer(MbResult::No);
        const size_t shown = boxes.Shown().size();

        PressCtrlE();

        EXPECT_EQ(started, std::vector<QString>{QString::fromStdString(program) + "Editor"});
        const auto& box = boxes.Shown();
        ASSERT_EQ(box.size(), shown + (found ? 1 : 2));
        if (!found) {
            EXPECT_EQ(box[shown].text, myMessages.Lookup("Editor_Not_Found"));
            EXPECT_EQ(box[shown].caption, myMessages.Lookup("Error"));
            EXPECT_EQ(box[shown].owner, &form);
        }
        EXPECT_EQ(box.back().text, myMessages.Lookup("Reload_Lesson"));
        EXPECT_TRUE(box.back().caption.isEmpty());
        EXPECT_EQ(box.back().buttons, MbButtons::YesNo);
        // No: the lesson goes on as it was, and so does the pending step.
        QCoreApplication::processEvents();
        EXPECT_EQ(step.count(), 1);
        EXPECT_EQ(form.LessonPath(), path);
        started.clear();
        // The windows are destroyed so the next pass studies a fresh window.
        DestroyWindows();
    }
}

TEST_F(OutsideEditorTest, YesReadsTheEditedLessonAndStartsItsSession) {
    TForm1& form = Study(ThreeCards(), 1);
    whileEditing = [&] {
        std::string lesson = ReadFileBytes(path);
        const size_t at = lesson.find("<answer>a1</answer>");
        ASSERT_NE(at, std::string::npos);
        // 19 is the length of "<answer>a1</answer>", which is replaced whole by the edited answer.
        lesson.replace(at, 19, "<answer>edited</answer>");
        WriteFileBytes(path, lesson);
    };
    boxes.Answer(MbResult::Ok);
    boxes.Answer(MbResult::Yes);
    form.tmrMultipleChoice->start(1500);
    PressCtrlE();
    EXPECT_EQ(form.Cards.size(), 3u);
    bool found = false;
    for (const card& c : form.Cards) found = found || c.answer == "edited";
    EXPECT_TRUE(found);
    EXPECT_FALSE(form.pnlStudy->isHidden());
    EXPECT_TRUE(form.LaunchEditor1->isEnabled());
    EXPECT_EQ(form.LessonPath(), path);
    // The step of the card before the reread is dropped.
    EXPECT_FALSE(form.tmrMultipleChoice->isActive());
}

// The editor leaves a cut-off file behind. The reread fails, no lesson stays open, the welcome
// panel returns and the lesson menu items are disabled. Closing must not write over the file, and
// Ctrl+E must then do nothing.
TEST_F(OutsideEditorTest, AFailedRereadLeavesNoLessonOpen) {
    TForm1& form = Study(ThreeCards(), 1);
    whileEditing = [&] { WriteFileBytes(path, "<stack version=\"2.0\"><info>"); };
    boxes.Answer(MbResult::Ok);
    boxes.Answer(MbResult::Yes);
    PressCtrlE();
    EXPECT_TRUE(form.LessonPath().empty());
    EXPECT_TRUE(form.pnlStudy->isHidden());
    EXPECT_FALSE(form.pnlWelcome->isHidden());
    for (QAction* item : {form.LaunchEditor1, form.N7, form.Options})
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    // Nothing is written over the file at the end of the run.
    form.FormClose();
    EXPECT_EQ(ReadFileBytes(path), "<stack version=\"2.0\"><info>");
    // And Ctrl+E does nothing more.
    const size_t shown = boxes.Shown().size();
    started.clear();
    PressCtrlE();
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(boxes.Shown().size(), shown);
}

// Ctrl+E before any lesson starts nothing. LaunchEditor1Click with no lesson still tries the
// editor, which is not found here, so the error box appears. editor.ini is not written because
// there is no lesson path.
TEST_F(OutsideEditorTest, CtrlEBeforeAnyLessonDoesNothingAndWithNoLessonOnlyStartsTheEditor) {
    CreateWindows();
    Activate(Form1);
    PressCtrlE();
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(boxes.Shown().empty());

    Form1->ProgramFolder = program;
    Form1->LaunchEditor1Click();
    EXPECT_EQ(started.size(), 1u);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, myMessages.Lookup("Editor_Not_Found"));
    EXPECT_FALSE(platform::FileExists(data + "/editor.ini"));
}

}  // namespace
