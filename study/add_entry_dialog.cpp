#include "study/add_entry_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/my_messages.h"
#include "common/settings.h"
#include "platform/link_label_ui.h"
#include "platform/message_box.h"
#include "platform/window_frame_ui.h"
#include "study/card_editing.h"
#include "study/lesson_font_ui.h"
#include "study/main_window.h"
#include "study/window_placement_ui.h"

TdlgAddEntry* dlgAddEntry = nullptr;

TdlgAddEntry::TdlgAddEntry(QWidget* owner) : QDialog(owner) {
    setObjectName("dlgAddEntry");
    setWindowTitle(QString::fromUtf8("Добавить карточку"));
    platform::SetWindowFrame(this, platform::Frame::DialogCloseOnly);

    auto* layout = new QVBoxLayout(this);
    auto field = [this, layout](QLabel*& label, const char* labelName, const char* caption,
                                QLineEdit*& edit, const char* editName) {
        label = new QLabel(QString::fromUtf8(caption), this);
        label->setObjectName(labelName);
        edit = new QLineEdit(this);
        edit->setObjectName(editName);
        edit->setMinimumWidth(380);
        edit->installEventFilter(this);
        label->setBuddy(edit);
        layout->addWidget(label);
        layout->addWidget(edit);
    };
    field(Question, "Question", "Вопрос:", NewQuestion, "NewQuestion");
    field(Answer, "Answer", "Ответ:", NewAnswer, "NewAnswer");
    field(Comment, "Comment", "Комментарий:", NewComment, "NewComment");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnAddCard = new QPushButton(QString::fromUtf8("Добавить карточку"), this);
    btnAddCard->setObjectName("btnAddCard");
    btnAddCard->setDefault(true);
    btnDone = new QPushButton(QString::fromUtf8("Готово"), this);
    btnDone->setObjectName("btnDone");
    btnDone->setAutoDefault(false);
    btnCancel = new QPushButton(QString::fromUtf8("Отмена"), this);
    btnCancel->setObjectName("btnCancel");
    btnCancel->hide();
    connect(btnAddCard, &QPushButton::clicked, this, &TdlgAddEntry::btnAddCardClick);
    connect(btnDone, &QPushButton::clicked, this, &TdlgAddEntry::btnDoneClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(btnAddCard);
    buttons->addWidget(btnDone);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    // A fixed frame that follows its contents (the fonts change at each show).
    layout->setSizeConstraint(QLayout::SetFixedSize);
    MakeLabelsPlainText(this);
    TntFormCreate();
}

void TdlgAddEntry::TntFormCreate() {
    if (settings.InterfaceLanguage != "eng") return;
    setWindowTitle("Add Cards");
    Question->setText("Question");
    Answer->setText("Answer");
    Comment->setText("Comment");
    btnAddCard->setText("Add Card");
    btnDone->setText("Done");
    btnCancel->setText("Cancel");
}

void TdlgAddEntry::TntFormShow() {
    if (!Form1) return;
    const OpenLesson& lesson = Form1->Lesson;
    Question->setText(myMessages.Lookup("Question") + " (" + lesson.QuestionLanguage + "):");
    Answer->setText(myMessages.Lookup("Answer") + " (" + lesson.AnswerLanguage + "):");
    auto font = [](const std::shared_ptr<platform::Font>& f) {
        return LessonQFont(f ? *f : platform::Font(), 14);
    };
    NewQuestion->setFont(font(lesson.QuestionFont));
    NewAnswer->setFont(font(lesson.AnswerFont));
    NewComment->setFont(font(lesson.CommentFont));
    NewQuestion->setFocus();
}

void TdlgAddEntry::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        CentreOverMainWindow(this);
        TntFormShow();
    }
}

bool TdlgAddEntry::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == NewQuestion)
            NewQuestionEnter();
        else if (watched == NewAnswer)
            NewAnswerEnter();
        else if (watched == NewComment)
            NewCommentEnter();
    }
    return QDialog::eventFilter(watched, event);
}

void TdlgAddEntry::btnAddCardClick() {
    AddCard();
}

void TdlgAddEntry::btnDoneClick() {
    accept();
}

void TdlgAddEntry::AddCard() {
    // Exactly empty only: blanks are text.
    if (NewQuestion->text().isEmpty()) {
        platform::MessageBox(this, myMessages.Lookup("Enter_Question"), QString());
        NewQuestion->setFocus();
        return;
    }
    if (NewAnswer->text().isEmpty()) {
        platform::MessageBox(this, myMessages.Lookup("Enter_Answer"), QString());
        NewAnswer->setFocus();
        return;
    }
    if (!Form1) return;
    card_editing::InsertNewCard(Form1->Lesson, NewQuestion->text(), NewAnswer->text(),
                                NewComment->text());
    NewQuestion->clear();
    NewAnswer->clear();
    NewComment->clear();
    NewQuestion->setFocus();
}

void TdlgAddEntry::NewQuestionEnter() {
    if (Form1) Form1->ActivateLanguageKeyboard(Form1->Lesson.QuestionLangId);
}

void TdlgAddEntry::NewAnswerEnter() {
    if (Form1) Form1->ActivateLanguageKeyboard(Form1->Lesson.AnswerLangId);
}

void TdlgAddEntry::NewCommentEnter() {
    if (Form1) Form1->ActivateLanguageKeyboard(Form1->Lesson.CommentLangId);
}
