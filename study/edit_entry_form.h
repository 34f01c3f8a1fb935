// The card editor: edits every text and the examples of a copy of one card.
// The caller fills Card, shows the editor modally and, after OK, takes over
// what it needs (card_editing::TakeOverEdit); after Cancel it takes nothing.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "lesson/card.h"

class ExamplesModel;

class TEditEntryForm : public QDialog {
    Q_OBJECT
public:
    explicit TEditEntryForm(QWidget* owner = nullptr);
    // The grid goes first: while the dialog's children are destroyed it may
    // still ask its cells, which read this window's card.
    ~TEditEntryForm() override;

    // The editor's copy of the card; every change lands here at once.
    card Card;

    // Creation handler: the English captions, and the grid of an empty card.
    void TntFormCreate();
    // On show: the grid's rows and the five boxes from Card.
    void TntFormShow();
    void EditQuestionChange();
    void EditAnswerChange();
    void EditCommentChange();
    void edtQuestionCommentChange();
    void edtAnswerCommentChange();
    void EditQuestionEnter() {}
    void EditAnswerEnter() {}
    void EditCommentEnter() {}
    // The grid's cells, by grid row (row 0 the blank header).
    QString grdExamplesDrawCell(int row, int column) const;
    QString grdExamplesGetEditText(int row, int column) const;
    void grdExamplesSetEditText(int row, int column, const QString& text);
    // Enter appends an example, Ctrl+Del removes the current row's; true when
    // the key was one of them.
    bool grdExamplesKeyDown(int key, Qt::KeyboardModifiers modifiers);

    // The grid row of the cursor (1 and up), and moving it.
    int CurrentRow() const;
    void SetCurrentCell(int row, int column);

    QLabel* Question = nullptr;
    QLineEdit* EditQuestion = nullptr;
    QLabel* Answer = nullptr;
    QLineEdit* EditAnswer = nullptr;
    QLabel* lblTranscription = nullptr;
    QLineEdit* EditComment = nullptr;
    QLabel* lblQuestionComment = nullptr;
    QLineEdit* edtQuestionComment = nullptr;
    QLabel* lblAnswerComment = nullptr;
    QLineEdit* edtAnswerComment = nullptr;
    QLabel* lblExamples = nullptr;
    QLabel* lblAddExample = nullptr;
    QLabel* lblDeleteExample = nullptr;
    QTableView* grdExamples = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    // The headers of the examples grid's columns, so the learner sees which
    // column holds what.
    QString ExampleColumnCaptions[3];

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Closes a cell editor that is open, keeping what was typed.
    void LeaveEditing();
    // The grid follows the number of examples; each column at least as
    // wide as the layout gives it, or as its header and texts need.
    void RefreshGrid();

    ExamplesModel* model_ = nullptr;
};
