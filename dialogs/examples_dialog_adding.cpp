// The examples dialog's add page: the list of the card's examples, the three
// boxes of a new example, adding, replacing, deleting and the advice link.
#include <QFocusEvent>
#include <QKeyEvent>

#include "common/my_messages.h"
#include "dialogs/example_advice_dialog.h"
#include "dialogs/examples_dialog.h"
#include "platform/codepage.h"
#include "platform/exec_modal.h"
#include "platform/file_util.h"
#include "platform/first_use.h"
#include "platform/message_box.h"
#include "study/main_window.h"

void TdlgDreamExample::ApplyLessonFonts() {
    // Without the main window there is no lesson, so the boxes keep their laid-out fonts.
    if (!Form1) return;
    // Only the faces follow the lesson; sizes and styles stay as laid out.
    auto withFace = [](QWidget* w, const std::shared_ptr<platform::Font>& font) {
        // A lesson font that is not set leaves that widget's face unchanged.
        if (!font) return;
        QFont f = w->font();
        // The lesson stores face names in the system code page, so they are converted before use.
        f.setFamily(platform::FromSystemCodePage(font->name));
        w->setFont(f);
    };
    // The example box and the list hold sentences in the question language; the two translation
    // boxes below use the answer font.
    withFace(edtExample, Form1->Lesson.QuestionFont);
    withFace(lstExamples, Form1->Lesson.QuestionFont);
    withFace(translation, Form1->Lesson.AnswerFont);
    withFace(literal_translation, Form1->Lesson.AnswerFont);
}

void TdlgDreamExample::FillExampleList() {
    lstExamples->clear();
    // One row per example, in the card's order, so list row n is examples[n]; selection, replace
    // and delete all rely on this.
    if (const card* current = CurrentCard())
        for (const example& e : current->examples) lstExamples->addItem(e.value);
}

int TdlgDreamExample::SelectedExampleRow() const {
    const QList<QListWidgetItem*> selected = lstExamples->selectedItems();
    // The list allows a single selection, so the first selected item is the only one.
    return selected.isEmpty() ? -1 : lstExamples->row(selected.first());
}

void TdlgDreamExample::lstExamplesClick() {
    const card* current = CurrentCard();
    const int row = SelectedExampleRow();
    // With no card, no selection, or a row past the card's examples, the boxes and buttons stay as
    // they are.
    if (!current || row < 0 || row >= static_cast<int>(current->examples.size())) return;
    const example& e = current->examples[row];
    edtExample->setText(e.value);
    translation->setText(e.translation);
    literal_translation->setText(e.comment);
    btnReplace->setEnabled(true);
    btnDelete->setEnabled(true);
}

void TdlgDreamExample::btnAddExampleClick() {
    StoreExample(-1);
}

void TdlgDreamExample::btnReplaceClick() {
    // With nothing selected this passes -1, which StoreExample takes as an append.
    StoreExample(SelectedExampleRow());
}

void TdlgDreamExample::btnDeleteClick() {
    DeleteSelectedExample();
}

void TdlgDreamExample::StoreExample(int index) {
    // Only the sentence is required; the translation and comment may be empty.
    if (edtExample->text().isEmpty()) {
        platform::MessageBox(this, myMessages.Lookup("Enter_Example"),
                             myMessages.Lookup("Example_Not_Added"));
        edtExample->setFocus();
        return;
    }
    card* current = CurrentCard();
    if (!current) return;
    // As typed: an example of blanks is the learner's own choice.
    example typed{edtExample->text(), translation->text(), literal_translation->text()};
    // An index at or past the end of the examples stores nothing, but the boxes are still cleared
    // below.
    if (index < 0)
        current->examples.push_back(std::move(typed));
    else if (index < static_cast<int>(current->examples.size()))
        current->examples[index] = std::move(typed);
    edtExample->clear();
    translation->clear();
    literal_translation->clear();
    edtExample->setFocus();
    // Rebuilding the list keeps rows aligned with the card after an append or an overwrite.
    FillExampleList();
}

void TdlgDreamExample::DeleteSelectedExample() {
    card* current = CurrentCard();
    const int row = SelectedExampleRow();
    if (!current || row < 0 || row >= static_cast<int>(current->examples.size())) return;
    // Erasing moves later examples up one place; the list is rebuilt so each row matches its
    // example again.
    current->examples.erase(current->examples.begin() + row);
    FillExampleList();
    btnDelete->setEnabled(false);
}

bool TdlgDreamExample::edtExampleKeyDown(int key) {
    // Both the main Return key and the keypad Enter key add the example.
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    // Enter appends, whichever of the three boxes has the focus, and never replaces.
    StoreExample(-1);
    return true;
}

void TdlgDreamExample::edtExampleEnter() {
    // Switches the keyboard to the lesson's question language as the example box gains focus; the
    // two translation boxes switch to the answer language.
    if (Form1) Form1->ActivateLanguageKeyboard(Form1->Lesson.QuestionLangId);
}

void TdlgDreamExample::translationEnter() {
    if (Form1) Form1->ActivateLanguageKeyboard(Form1->Lesson.AnswerLangId);
}

void TdlgDreamExample::literal_translationEnter() {
    if (Form1) Form1->ActivateLanguageKeyboard(Form1->Lesson.AnswerLangId);
}

bool TdlgDreamExample::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // Returning true stops the Enter key here, so the dialog's default button does not also
        // act on it.
        if (edtExampleKeyDown(static_cast<QKeyEvent*>(event)->key())) return true;
    } else if (event->type() == QEvent::FocusIn) {
        if (watched == edtExample)
            edtExampleEnter();
        else if (watched == translation)
            translationEnter();
        else if (watched == literal_translation)
            literal_translationEnter();
    }
    // Other keys and all other events go on to the normal handling.
    return QDialog::eventFilter(watched, event);
}

void TdlgDreamExample::lblShowExampleAdviceClick() {
    // When platform::Created reports the advice window unavailable, the link does nothing.
    if (!platform::Created(dlgExampleAdvice)) return;
    dlgExampleAdvice->setWindowTitle(myMessages.Lookup("Think_Up_Example"));
    // The ".rvf" name is resolved by the advice window into the document for the interface
    // language.
    dlgExampleAdvice->FileName = platform::ProgramFolder() + "HTML/dreaming_up_examples.rvf";
    platform::ExecModal(dlgExampleAdvice);
}
