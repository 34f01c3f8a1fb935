// The add-card dialog: new cards, one after another, into the stage-0 group
// of the open lesson. It lives for the whole run.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class TdlgAddEntry : public QDialog {
    Q_OBJECT
public:
    explicit TdlgAddEntry(QWidget* owner = nullptr);

    // Creation handler: the English captions when the interface is English.
    void TntFormCreate();
    // On show: the labels name the lesson's languages, the boxes take the
    // lesson's fonts at 14 points, and the question box gets the focus.
    void TntFormShow();
    void btnAddCardClick();
    void btnDoneClick();
    // Adds the typed card after the last stage-0 card, or asks for the
    // missing question or answer.
    void AddCard();
    // Entering a box switches the keyboard to its language.
    void NewQuestionEnter();
    void NewAnswerEnter();
    void NewCommentEnter();

    QLabel* Question = nullptr;
    QLineEdit* NewQuestion = nullptr;
    QLabel* Answer = nullptr;
    QLineEdit* NewAnswer = nullptr;
    QLabel* Comment = nullptr;
    QLineEdit* NewComment = nullptr;
    QPushButton* btnAddCard = nullptr;
    QPushButton* btnDone = nullptr;
    QPushButton* btnCancel = nullptr;  // hidden

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TdlgAddEntry* dlgAddEntry;
