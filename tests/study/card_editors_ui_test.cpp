#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "common/my_messages.h"
#include "common/settings.h"
#include "platform/exec_modal.h"
#include "study/add_entry_dialog.h"
#include "study/card_editing.h"
#include "study/edit_entry_form.h"
#include "study/main_window.h"
#include "tests/study/study_ui_test_util.h"
#include "tests/support/test_support.h"

namespace {

card CardWithExamples(int n) {
    card c;
    c.card_id = 9;
    c.question = "cat";
    c.answer = "kot";
    c.transcription = "[k]";
    c.question_comment = "qc";
    c.answer_comment = "ac";
    c.rating = 3;
    c.stage = 1;
    for (int i = 0; i < n; ++i) c.examples.push_back({QString("v%1").arg(i), "", ""});
    return c;
}

class EditEntryFormTest : public ::testing::Test {
protected:
    // Opens the editor on a copy of c, as a caller does.
    std::unique_ptr<TEditEntryForm> Open(const card& c) {
        auto form = std::make_unique<TEditEntryForm>();
        form->Card = c;
        form->show();
        return form;
    }
    // Starts editing a cell and types into its editor.
    static void TypeIntoCell(TEditEntryForm& form, int row, int column, const QString& text) {
        form.SetCurrentCell(row, column);
        QModelIndex index = form.grdExamples->currentIndex();
        form.grdExamples->edit(index);
        QWidget* editor = form.grdExamples->indexWidget(index);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text);
    }
    static QWidget* OpenEditor(TEditEntryForm& form) {
        return form.grdExamples->indexWidget(form.grdExamples->currentIndex());
    }
    static int ViewRows(TEditEntryForm& form) { return form.grdExamples->model()->rowCount(); }

private:
    KeptMainWindowSettings kept_;
};

TEST_F(EditEntryFormTest, LayoutAndCaptions) {
    settings.InterfaceLanguage = "rus";
    TEditEntryForm russian;
    EXPECT_EQ(russian.windowTitle(), QString::fromUtf8("Редактировать карточку"));
    EXPECT_EQ(russian.lblDeleteExample->text(), QString::fromUtf8("Удалить: Ctrl + Del"));
    EXPECT_TRUE(russian.Question->font().bold());
    EXPECT_EQ(russian.size(), QSize(449, 559));
    EXPECT_EQ(russian.minimumSize(), QSize(416, 446));
    EXPECT_EQ(russian.grdExamples->model()->columnCount(), 3);
    EXPECT_EQ(russian.grdExamples->columnWidth(1), 113);
    EXPECT_EQ(ViewRows(russian), 1);  // the one empty line of the empty card
    // The columns are named, so the learner knows what goes where.
    auto headers = [](const TEditEntryForm& form) {
        QStringList names;
        for (int i = 0; i < 3; ++i)
            names << form.grdExamples->model()->headerData(i, Qt::Horizontal).toString();
        return names;
    };
    EXPECT_EQ(headers(russian), QString::fromUtf8("Пример,Перевод,Комментарий").split(','));

    settings.InterfaceLanguage = "eng";
    TEditEntryForm english;
    const std::pair<QString, QString> captions[] = {
        {english.windowTitle(), "Edit Card"},
        {english.Question->text(), "Question:"},
        {english.Answer->text(), "Answer:"},
        {english.lblTranscription->text(), "Transcription:"},
        {english.lblQuestionComment->text(), "Question comment:"},
        {english.lblAnswerComment->text(), "AnswerComment"},
        {english.lblExamples->text(), "Examples"},
        {english.lblAddExample->text(), "Add example: Enter"},
        {english.lblDeleteExample->text(), "Delete example: Ctrl + Del"},
        {english.btnOK->text(), "OK"},
        {english.btnCancel->text(), "Cancel"},
    };
    for (const auto& [shown, expected] : captions) EXPECT_EQ(shown, expected);
    EXPECT_EQ(headers(english), QString("Example,Translation,Comment").split(','));
}

TEST_F(EditEntryFormTest, ShowFillsTheBoxesAndEveryChangeIsStoredAtOnce) {
    auto form = Open(CardWithExamples(2));
    EXPECT_EQ(form->EditQuestion->text(), "cat");
    EXPECT_EQ(form->EditAnswer->text(), "kot");
    EXPECT_EQ(form->EditComment->text(), "[k]");
    EXPECT_EQ(form->edtQuestionComment->text(), "qc");
    EXPECT_EQ(form->edtAnswerComment->text(), "ac");
    EXPECT_EQ(ViewRows(*form), 2);
    EXPECT_EQ(form->grdExamples->model()->index(1, 0).data().toString(), "v1");

    form->EditAnswer->clear();
    QTest::keyClicks(form->EditAnswer, " pies ");
    QTest::keyClicks(form->edtAnswerComment, "!");
    EXPECT_EQ(form->Card.answer, " pies ");
    EXPECT_EQ(form->Card.answer_comment, "ac!");

    TypeIntoCell(*form, 2, 1, "dwa");
    // Stored while the cell is still being edited.
    EXPECT_NE(OpenEditor(*form), nullptr);
    EXPECT_EQ(form->Card.examples[1].translation, "dwa");
}

TEST_F(EditEntryFormTest, GridKeys) {
    struct Case {
        const char* name;
        int examples;
        int row;
        bool ctrlDel;       // else Enter
        bool whileEditing;  // the key reaches the cell editor
        QStringList valuesAfter;
        int cursorAfter;
    };
    const Case cases[] = {
        {"Enter on a one-example list", 1, 1, false, false, {"v0", ""}, 2},
        {"Enter on the first of three", 3, 1, false, false, {"v0", "v1", "v2", ""}, 2},
        {"Enter while editing the first of three", 3, 1, false, true, {"x", "v1", "v2", ""}, 2},
        {"Enter with no examples", 0, 1, false, false, {""}, 1},
        {"Ctrl+Del on the second of three", 3, 2, true, false, {"v0", "v2"}, 2},
        {"Ctrl+Del while editing the last", 3, 3, true, true, {"v0", "v1"}, 2},
        {"Ctrl+Del with no examples", 0, 1, true, false, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = Open(CardWithExamples(c.examples));
        form->SetCurrentCell(c.row, 1);
        QWidget* target = form->grdExamples;
        if (c.whileEditing) {
            TypeIntoCell(*form, c.row, 0, "x");
            target = OpenEditor(*form);
            ASSERT_NE(target, nullptr);
        }
        if (c.ctrlDel)
            QTest::keyClick(target, Qt::Key_Delete, Qt::ControlModifier);
        else
            QTest::keyClick(target, Qt::Key_Return);
        QStringList values;
        for (const example& e : form->Card.examples) values << e.value;
        EXPECT_EQ(values, c.valuesAfter);
        EXPECT_EQ(ViewRows(*form), card_editing::ExampleRowCount(form->Card) - 1);
        EXPECT_EQ(form->CurrentRow(), c.cursorAfter);
        EXPECT_EQ(OpenEditor(*form), nullptr);  // the grid left editing
        // The grid's keys never close the editor.
        EXPECT_TRUE(form->isVisible());
    }
}

TEST_F(EditEntryFormTest, FirstExampleTypedIntoTheEmptyLine) {
    auto form = Open(CardWithExamples(0));
    TypeIntoCell(*form, 1, 2, "note");
    ASSERT_EQ(form->Card.examples.size(), 1u);
    EXPECT_EQ(form->Card.examples[0], (example{"", "", "note"}));
    EXPECT_EQ(ViewRows(*form), 1);
}

// The caller's side of the exchange: after OK the copy goes back trimmed,
// with its examples (empty ones too); after Cancel nothing does.
TEST_F(EditEntryFormTest, OkTakesTheEditOverCancelLeavesTheCardAlone) {
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        card lessonCard = CardWithExamples(2);
        const card before = lessonCard;
        auto form = Open(lessonCard);
        form->EditQuestion->setText("  dog\t");
        form->SetCurrentCell(1, 0);
        QTest::keyClick(form->grdExamples, Qt::Key_Return);
        QTest::keyClick(form->grdExamples, Qt::Key_Return);
        form->SetCurrentCell(1, 0);
        QTest::keyClick(form->grdExamples, Qt::Key_Delete, Qt::ControlModifier);
        if (ok)
            form->btnOK->click();
        else
            QTest::keyClick(form.get(), Qt::Key_Escape);
        ASSERT_TRUE(form->isHidden());
        if (form->result() == QDialog::Accepted) card_editing::TakeOverEdit(lessonCard, form->Card);
        if (ok) {
            EXPECT_EQ(lessonCard.question, "dog");
            ASSERT_EQ(lessonCard.examples.size(), 3u);  // v0 removed, v1 and two empty ones
            EXPECT_EQ(lessonCard.examples[0].value, "v1");
            EXPECT_EQ(lessonCard.examples[2], example{});
            EXPECT_EQ(lessonCard.card_id, before.card_id);
        } else {
            EXPECT_EQ(lessonCard, before);
        }
    }
}

// The main window with a lesson of five stage-0 and three stage-1 cards
// studied, and the add-card dialog.
class AddEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        myMessages.SetLanguage("eng");
        Form1 = new TForm1;
        dlgAddEntry = new TdlgAddEntry;
        for (int i = 0; i < 8; ++i) {
            card c;
            c.question = QString("q%1").arg(i);
            c.answer = "a";
            c.stage = i < 5 ? 0 : 1;
            Form1->Lesson.Cards.push_back(c);
        }
        Form1->Lesson.QuestionLanguage = "eng";
        Form1->Lesson.AnswerLanguage = "rus";
        Form1->Lesson.QuestionFont->name = "Serif";
        Form1->Lesson.QuestionFont->bold = true;
        Form1->SetLessonPath(testing_support::MakeTempDir("add") + "/lesson.lesx");
        Form1->StartSession(false);
        previousModal_ = platform::SetExecModalHandler([this](QDialog* dialog) {
            ++modals;
            if (dialog == dlgAddEntry) {
                dlgAddEntry->show();
                if (whileShown) whileShown();
                dlgAddEntry->close();  // the close box
            }
            return dialog->result();
        });
    }
    void TearDown() override {
        platform::SetExecModalHandler(previousModal_);
        delete dlgAddEntry;
        dlgAddEntry = nullptr;
        Form1->SetLessonPath("");  // nothing to save
        delete Form1;
    }
    void Type(const QString& question, const QString& answer, const QString& comment = {}) {
        dlgAddEntry->NewQuestion->setText(question);
        dlgAddEntry->NewAnswer->setText(answer);
        dlgAddEntry->NewComment->setText(comment);
    }

    int modals = 0;
    std::function<void()> whileShown;
    testing_support::ScriptedMessageBoxes boxes;

private:
    KeptMainWindowSettings kept_;
    platform::ExecModalHandler previousModal_;
};

TEST_F(AddEntryTest, CardsAddedInOneShowingGoInFrontOfTheFirstStage1Card) {
    whileShown = [this] {
        for (const char* q : {"A", "B", "C"}) {
            Type(q, " x ", " [t] ");
            QTest::keyClick(dlgAddEntry->NewAnswer, Qt::Key_Return);  // the default button
            EXPECT_TRUE(dlgAddEntry->NewQuestion->text().isEmpty());
            EXPECT_TRUE(dlgAddEntry->NewComment->text().isEmpty());
        }
    };
    Form1->TntSpeedButton3Click();
    const OpenLesson& lesson = Form1->Lesson;
    ASSERT_EQ(lesson.Cards.size(), 11u);
    // The restarted session shuffles its working set, so only the group is
    // fixed: the three new cards sit among the stage-0 cards, before "q5".
    auto indexOf = [&](const QString& q) {
        for (size_t i = 0; i < lesson.Cards.size(); ++i)
            if (lesson.Cards[i].question == q) return static_cast<int>(i);
        return -1;
    };
    for (const char* q : {"A", "B", "C"}) {
        int i = indexOf(q);
        ASSERT_GE(i, 0) << q;
        EXPECT_LE(i, 7) << q;
        EXPECT_EQ(lesson.Cards[i].stage, 0) << q;
    }
    EXPECT_EQ(lesson.Cards[indexOf("A")].answer, " x ");  // as typed
    EXPECT_EQ(lesson.Cards[indexOf("A")].transcription, " [t] ");
    EXPECT_EQ(lesson.Cards[8].question, "q5");
    // Closed with the close box, the new total is counted all the same.
    EXPECT_EQ(lesson.CardCount, 11);
    EXPECT_EQ(lesson.StageCount[0], 8);
    EXPECT_EQ(lesson.StageLast[0], 7);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(AddEntryTest, MissingQuestionOrAnswerIsAskedFor) {
    struct Case {
        const char* question;
        const char* answer;
        const char* message;  // nullptr: the card is added
        QLineEdit* TdlgAddEntry::*focus;
    };
    const Case cases[] = {
        {"", "a", "Enter_Question", &TdlgAddEntry::NewQuestion},
        {"", "", "Enter_Question", &TdlgAddEntry::NewQuestion},
        {"q", "", "Enter_Answer", &TdlgAddEntry::NewAnswer},
        {" ", " ", nullptr, &TdlgAddEntry::NewQuestion},  // blanks are text
    };
    dlgAddEntry->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.question << "\" \"" << c.answer << '"');
        size_t cards = Form1->Lesson.Cards.size();
        size_t shown = boxes.Shown().size();
        Type(c.question, c.answer);
        dlgAddEntry->btnAddCard->click();
        if (c.message) {
            ASSERT_EQ(boxes.Shown().size(), shown + 1);
            const auto& box = boxes.Shown().back();
            EXPECT_EQ(box.text, myMessages.Lookup(c.message));
            EXPECT_TRUE(box.caption.isEmpty());
            EXPECT_EQ(box.owner, dlgAddEntry);
            EXPECT_EQ(Form1->Lesson.Cards.size(), cards);
            EXPECT_EQ(dlgAddEntry->NewAnswer->text(), c.answer);  // kept for correction
        } else {
            EXPECT_EQ(boxes.Shown().size(), shown);
            EXPECT_EQ(Form1->Lesson.Cards.size(), cards + 1);
        }
        EXPECT_EQ(dlgAddEntry->focusWidget(), dlgAddEntry->*c.focus);
    }
}

TEST_F(AddEntryTest, ShowingNamesTheLanguagesAndSetsTheFonts) {
    for (const char* language : {"eng", "rus"}) {
        SCOPED_TRACE(language);
        myMessages.SetLanguage(language);
        dlgAddEntry->NewAnswer->setText("kept");
        dlgAddEntry->show();
        QString question =
            QString::fromUtf8(language == std::string("eng") ? "Question (eng):" : "Вопрос (eng):");
        EXPECT_EQ(dlgAddEntry->Question->text(), question);
        EXPECT_EQ(dlgAddEntry->Answer->text(), myMessages.Lookup("Answer") + " (rus):");
        EXPECT_EQ(dlgAddEntry->NewQuestion->font().family(), "Serif");
        EXPECT_TRUE(dlgAddEntry->NewQuestion->font().bold());
        for (QLineEdit* box :
             {dlgAddEntry->NewQuestion, dlgAddEntry->NewAnswer, dlgAddEntry->NewComment})
            EXPECT_EQ(box->font().pointSize(), 14);
        EXPECT_EQ(dlgAddEntry->focusWidget(), dlgAddEntry->NewQuestion);
        EXPECT_EQ(dlgAddEntry->NewAnswer->text(), "kept");
        dlgAddEntry->btnDone->click();
        EXPECT_TRUE(dlgAddEntry->isHidden());
        EXPECT_EQ(dlgAddEntry->result(), QDialog::Accepted);
    }
}

TEST_F(AddEntryTest, EnglishCaptions) {
    settings.InterfaceLanguage = "eng";
    TdlgAddEntry english;
    EXPECT_EQ(english.windowTitle(), "Add Cards");
    EXPECT_EQ(english.Comment->text(), "Comment");
    EXPECT_EQ(english.btnAddCard->text(), "Add Card");
    EXPECT_EQ(english.btnDone->text(), "Done");
    EXPECT_EQ(english.btnCancel->text(), "Cancel");
    EXPECT_TRUE(english.btnCancel->isHidden());
    EXPECT_TRUE(english.btnAddCard->isDefault());
}

TEST_F(AddEntryTest, AddButtonStaysHiddenAndActsOnlyWhileALessonIsStudied) {
    EXPECT_FALSE(Form1->TntSpeedButton3->isVisible());
    Form1->ShowWelcomePanel();
    Form1->TntSpeedButton3Click();
    EXPECT_EQ(modals, 0);
    Form1->ShowStudyPanel();
    Form1->Lesson.SetCurrentCardIndex(8);  // outside the card list
    Form1->TntSpeedButton3Click();
    EXPECT_EQ(modals, 0);
    Form1->Lesson.SetCurrentCardIndex(0);
    Form1->TntSpeedButton3Click();
    EXPECT_EQ(modals, 1);
}

}  // namespace
