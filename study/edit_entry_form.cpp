/*
 * Builds the card editor dialog: five labelled text boxes and an examples grid, all reading and
 * writing the dialog's Card member. Each box's textChanged handler copies its text into Card. The
 * grid's ExamplesModel reads and stores cells through the form's grdExamples* methods, which hand
 * them to card_editing. ExamplesDelegate's line editors commit every keystroke and pass Enter and
 * Ctrl+Del to grdExamplesKeyDown, as the form's own event filter on the grid also does. That
 * method closes any open editor, changes the examples, resets the model and puts the cursor back.
 * Showing the dialog from the program reloads the grid and boxes from Card.
 */
#include "study/edit_entry_form.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "common/settings.h"
#include "platform/link_label_ui.h"
#include "study/card_editing.h"

// The examples of the editor's card as the grid's cells. View row i is grid
// row i + 1: the view's own header stands for the grid's blank header row.
class ExamplesModel : public QAbstractTableModel {
public:
    // The form is the Qt parent, and form_ is used only to reach Card through the form's grid
    // methods.
    explicit ExamplesModel(TEditEntryForm* form) : QAbstractTableModel(form), form_(form) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        // Minus one for the header row the view draws itself: with ExampleRowCount 3 the view has
        // rows 0 and 1, which are grid rows 1 and 2. A valid parent has no rows, as in a flat
        // table.
        return parent.isValid() ? 0 : card_editing::ExampleRowCount(form_->Card) - 1;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : card_editing::kExampleColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // Both roles read the same cell text, so an editor opens on exactly what the cell shows.
        if (role == Qt::DisplayRole)
            return form_->grdExamplesDrawCell(index.row() + 1, index.column());
        if (role == Qt::EditRole)
            return form_->grdExamplesGetEditText(index.row() + 1, index.column());
        return {};
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::EditRole) return false;
        // The text goes into Card at once, and the emitted change makes the view repaint just this
        // cell.
        form_->grdExamplesSetEditText(index.row() + 1, index.column(), value.toString());
        emit dataChanged(index, index);
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex&) const override {
        // Every cell can be edited; there are no read-only columns.
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }
    QVariant headerData(int, Qt::Orientation, int role) const override {
        // Blank captions for both headers; other roles fall back to the view's defaults.
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    }
    void Refresh() {
        // Nothing changes between begin and end, because the rows live in the form's Card. The
        // reset only makes the view ask again for the row count and cells. It also drops the
        // view's current cell and any open editor.
        beginResetModel();
        endResetModel();
    }

private:
    TEditEntryForm* form_;
};

namespace {

// Cell editors that store every keystroke at once, and hand Enter and
// Ctrl+Del to the grid's key handler also while a cell is being edited.
class ExamplesDelegate : public QStyledItemDelegate {
public:
    explicit ExamplesDelegate(TEditEntryForm* form) : QStyledItemDelegate(form), form_(form) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        // createEditor is const, but connecting the editor to this delegate and remembering it in
        // open_ need a non-const pointer.
        auto* self = const_cast<ExamplesDelegate*>(this);
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        // textEdited fires for typing but not for setText. Each commitData makes the view write
        // the editor's text through setData into Card, so nothing waits for the editor to close.
        connect(editor, &QLineEdit::textEdited, self,
                [self, editor] { emit self->commitData(editor); });
        // Only the latest editor is remembered, and Finish acts on that one.
        open_ = editor;
        return editor;
    }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        // Forgets the editor only when it is the remembered one, so closing an older editor leaves
        // a newer one tracked.
        if (open_ == editor) open_ = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }
    bool eventFilter(QObject* object, QEvent* event) override {
        // The view installs the delegate as a filter on its editors, so this sees keys typed into
        // a cell. A key the form handles is swallowed, which keeps the default filter from
        // treating Enter as the end of editing.
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (form_->grdExamplesKeyDown(key->key(), key->modifiers())) return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }
    // Closes the open cell editor, keeping its text.
    void Finish() {
        if (!open_) return;
        QWidget* editor = open_;
        // Cleared before the signals, so the destroyEditor they lead to, or a second Finish, finds
        // nothing to do.
        open_ = nullptr;
        // Stores the text first, then closes with NoHint so the view moves to no other cell.
        emit commitData(editor);
        emit closeEditor(editor, NoHint);
    }

private:
    TEditEntryForm* form_;
    // A guarded pointer, so it reads as null once the editor object is deleted by any path.
    mutable QPointer<QWidget> open_;  // the cell editor being used
};

}  // namespace

TEditEntryForm::~TEditEntryForm() {
    // A deleted QObject leaves its parent's child list, so the dialog's later clean-up does not
    // delete the grid or the model a second time.
    delete grdExamples;
    grdExamples = nullptr;
    delete model_;
    model_ = nullptr;
}

TEditEntryForm::TEditEntryForm(QWidget* owner) : QDialog(owner) {
    setObjectName("EditEntryForm");
    setWindowTitle(QString::fromUtf8("Редактировать карточку"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    // Adds one caption and its text box below the previous ones, with the caption as the box's
    // buddy; bold marks only the question and answer captions.
    auto field = [this, layout](QLabel*& label, const char* labelName, const char* caption,
                                QLineEdit*& edit, const char* editName, bool bold) {
        label = new QLabel(QString::fromUtf8(caption), this);
        label->setObjectName(labelName);
        if (bold) {
            QFont font = label->font();
            font.setBold(true);
            label->setFont(font);
        }
        edit = new QLineEdit(this);
        edit->setObjectName(editName);
        label->setBuddy(edit);
        layout->addWidget(label);
        layout->addWidget(edit);
    };
    field(Question, "Question", "Вопрос:", EditQuestion, "EditQuestion", true);
    field(Answer, "Answer", "Ответ:", EditAnswer, "EditAnswer", true);
    field(lblTranscription, "lblTranscription", "Транскрипция:", EditComment, "EditComment", false);
    field(lblQuestionComment, "lblQuestionComment", "Комментарий к вопросу:", edtQuestionComment,
          "edtQuestionComment", false);
    field(lblAnswerComment, "lblAnswerComment", "Комментарий к ответу:", edtAnswerComment,
          "edtAnswerComment", false);
    // textChanged also fires for setText from code, so filling a box from Card writes the same
    // text back into Card.
    connect(EditQuestion, &QLineEdit::textChanged, this, &TEditEntryForm::EditQuestionChange);
    connect(EditAnswer, &QLineEdit::textChanged, this, &TEditEntryForm::EditAnswerChange);
    connect(EditComment, &QLineEdit::textChanged, this, &TEditEntryForm::EditCommentChange);
    connect(edtQuestionComment, &QLineEdit::textChanged, this,
            &TEditEntryForm::edtQuestionCommentChange);
    connect(edtAnswerComment, &QLineEdit::textChanged, this,
            &TEditEntryForm::edtAnswerCommentChange);

    auto* help = new QHBoxLayout;
    lblExamples = new QLabel(QString::fromUtf8("Примеры:"), this);
    lblExamples->setObjectName("lblExamples");
    lblAddExample = new QLabel(QString::fromUtf8("Добавить: Enter"), this);
    lblAddExample->setObjectName("lblAddExample");
    lblDeleteExample = new QLabel(QString::fromUtf8("Удалить: Ctrl + Del"), this);
    lblDeleteExample->setObjectName("lblDeleteExample");
    help->addWidget(lblExamples);
    help->addStretch(1);
    help->addWidget(lblAddExample);
    help->addWidget(lblDeleteExample);
    layout->addLayout(help);

    grdExamples = new QTableView(this);
    grdExamples->setObjectName("grdExamples");
    model_ = new ExamplesModel(this);
    grdExamples->setModel(model_);
    grdExamples->setItemDelegate(new ExamplesDelegate(this));
    // Rows are 20 pixels high and may shrink to 1; the columns start at fixed widths that the
    // learner can drag.
    grdExamples->verticalHeader()->hide();  // no fixed column
    grdExamples->verticalHeader()->setMinimumSectionSize(1);
    grdExamples->verticalHeader()->setDefaultSectionSize(20);
    grdExamples->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grdExamples->setColumnWidth(0, 125);
    grdExamples->setColumnWidth(1, 113);
    grdExamples->setColumnWidth(2, 143);
    grdExamples->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // AnyKeyPressed lets typing on a selected cell open its editor, while Enter and Ctrl+Del are
    // taken first by the form's filter on the grid.
    grdExamples->setEditTriggers(
        QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
        QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    grdExamples->setTabKeyNavigation(true);
    // Key presses on the grid itself, when no cell editor is open, reach the form's eventFilter
    // first.
    grdExamples->installEventFilter(this);
    // Stretch 1 gives the grid all spare height when the dialog is resized.
    layout->addWidget(grdExamples, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOK = new QPushButton("OK", this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QString::fromUtf8("Отмена"), this);
    btnCancel->setObjectName("btnCancel");
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    resize(449, 559);
    setMinimumSize(416, 446);
    MakeLabelsPlainText(this);
    // Runs last because it sets the captions of the widgets made above.
    TntFormCreate();
}

void TEditEntryForm::TntFormCreate() {
    RefreshGrid();
    // Any other language keeps the Russian captions set in the constructor.
    if (settings.InterfaceLanguage != "eng") return;
    setWindowTitle("Edit Card");
    Question->setText("Question:");
    Answer->setText("Answer:");
    lblTranscription->setText("Transcription:");
    lblQuestionComment->setText("Question comment:");
    lblAnswerComment->setText("AnswerComment");
    lblExamples->setText("Examples");
    lblAddExample->setText("Add example: Enter");
    lblDeleteExample->setText("Delete example: Ctrl + Del");
    btnOK->setText("OK");
    btnCancel->setText("Cancel");
}

void TEditEntryForm::TntFormShow() {
    // The reset comes first, so the grid has Card's rows before the cursor is placed on them.
    RefreshGrid();
    // Copies first: each box's change handler stores the box's text.
    card shown = Card;
    EditQuestion->setText(shown.question);
    EditAnswer->setText(shown.answer);
    EditComment->setText(shown.transcription);
    edtQuestionComment->setText(shown.question_comment);
    edtAnswerComment->setText(shown.answer_comment);
    // Puts the cursor on the first example row; when the view has no rows the index is invalid and
    // no cell becomes current.
    SetCurrentCell(1, 0);
}

void TEditEntryForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimized window.
    // Only a show called by the program reloads the boxes and grid from Card.
    if (!event->spontaneous()) TntFormShow();
}

void TEditEntryForm::EditQuestionChange() {
    // Each handler copies one box into its own field of Card, so Card follows the boxes as they
    // are typed in.
    Card.question = EditQuestion->text();
}

void TEditEntryForm::EditAnswerChange() {
    Card.answer = EditAnswer->text();
}

void TEditEntryForm::EditCommentChange() {
    Card.transcription = EditComment->text();
}

void TEditEntryForm::edtQuestionCommentChange() {
    Card.question_comment = edtQuestionComment->text();
}

void TEditEntryForm::edtAnswerCommentChange() {
    Card.answer_comment = edtAnswerComment->text();
}

QString TEditEntryForm::grdExamplesDrawCell(int row, int column) const {
    // Draw text and edit text are the same cell text, from card_editing.
    return card_editing::ExampleCellText(Card, row, column);
}

QString TEditEntryForm::grdExamplesGetEditText(int row, int column) const {
    return card_editing::ExampleCellText(Card, row, column);
}

void TEditEntryForm::grdExamplesSetEditText(int row, int column, const QString& text) {
    // card_editing decides what the grid row and column mean in Card.
    card_editing::StoreExampleCell(Card, row, column, text);
}

bool TEditEntryForm::grdExamplesKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    bool ctrl = modifiers & Qt::ControlModifier;
    if (key == Qt::Key_Delete && ctrl) {
        // The editor is closed first so its typed text is in Card before a row is removed and the
        // grid is reset.
        LeaveEditing();
        int row = CurrentRow();
        // An invalid current index has column -1, so this falls back to column 0.
        int column = std::max(grdExamples->currentIndex().column(), 0);
        if (card_editing::RemoveExampleAtRow(Card, row)) {
            RefreshGrid();
            // Keeps the cursor on the same row, or on the new last grid row. If the count drops
            // from 3 to 2, removing row 2 puts the cursor on row min(2, 1) = 1.
            SetCurrentCell(std::min(row, card_editing::ExampleRowCount(Card) - 1), column);
        }
        // Ctrl+Del is consumed even when nothing was removed, so the view never handles it.
        return true;
    }
    // Ctrl+Enter is not taken here, so it passes on as usual.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !ctrl) {
        LeaveEditing();
        // AppendExample gets the cursor's grid row and returns the grid row the cursor moves to,
        // in column 0.
        int row = card_editing::AppendExample(Card, CurrentRow());
        RefreshGrid();
        SetCurrentCell(row, 0);
        return true;
    }
    return false;
}

bool TEditEntryForm::eventFilter(QObject* watched, QEvent* event) {
    // These are the same keys as in a cell editor, handled here for the grid when no editor is
    // open; other events and objects go to QDialog.
    if (watched == grdExamples && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (grdExamplesKeyDown(key->key(), key->modifiers())) return true;
    }
    return QDialog::eventFilter(watched, event);
}

int TEditEntryForm::CurrentRow() const {
    QModelIndex current = grdExamples->currentIndex();
    // No current cell counts as grid row 1, the first example row.
    return current.isValid() ? current.row() + 1 : 1;
}

void TEditEntryForm::SetCurrentCell(int row, int column) {
    // Grid row to view row, so grid row 1 is view row 0; a row out of range gives an invalid
    // index.
    grdExamples->setCurrentIndex(model_->index(row - 1, column));
}

void TEditEntryForm::LeaveEditing() {
    // The cast holds because the constructor set an ExamplesDelegate on the grid.
    static_cast<ExamplesDelegate*>(grdExamples->itemDelegate())->Finish();
}

void TEditEntryForm::RefreshGrid() {
    // Re-reads rows and cells from Card; the current cell and any open editor are dropped.
    model_->Refresh();
}
