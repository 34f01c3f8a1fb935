// The flash-card exercise on the main window: the answer countdown, the
// show-answer button, "I know" and "I don't know", the scramble-words hint
// and the permanent hints of the hidden flash-card page.
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QStyle>

#include "common/my_messages.h"
#include "common/settings.h"
#include "common/speech.h"
#include "study/flash_rules.h"
#include "study/main_window.h"
#include "study/spelling_rules.h"

void TForm1::BuildFlashCardPage() {
    auto u = [](const char* s) { return QString::fromUtf8(s); };
    // Below the card viewer: the show-answer button while the learner
    // recalls the answer, the two self-assessment buttons once it shows.
    auto* page = static_cast<QBoxLayout*>(TabSheet2->layout());
    btnShowAnswer2 = new QPushButton(u("Посмотреть ответ"), TabSheet2);
    btnShowAnswer2->setObjectName("btnShowAnswer2");
    btnShowAnswer2->setToolTip(u("Клавиша - 0"));
    QFont bold = btnShowAnswer2->font();
    bold.setBold(true);
    btnShowAnswer2->setFont(bold);
    btnShowAnswer2->setMinimumSize(374, 35);
    btnShowAnswer2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto answerButton = [&](const char* name, const char* text, const char* tip,
                            QStyle::StandardPixmap picture) {
        auto* button = new QToolButton(TabSheet2);
        button->setObjectName(name);
        button->setText(u(text));
        button->setToolTip(u(tip));
        button->setIcon(style()->standardIcon(picture));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        button->setMinimumHeight(35);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->hide();
        return button;
    };
    // The hints name the keys that press the buttons by default ("6" I know,
    // "4" I don't know).
    btnWrongAnswer = answerButton("btnWrongAnswer", "Ответил(а) неправильно", "Я не знаю - 4",
                                  QStyle::SP_DialogCancelButton);
    btnCorrectAnswer = answerButton("btnCorrectAnswer", "Ответил(а) правильно", "Я знаю - 6",
                                    QStyle::SP_DialogApplyButton);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnShowAnswer2);
    buttons->addWidget(btnWrongAnswer);
    buttons->addWidget(btnCorrectAnswer);
    page->addLayout(buttons);

    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(TrackBar1, &QSlider::valueChanged, this, &TForm1::TrackBar1Change);
    for (QPushButton* b : {btnShowAnswer2, btnShowAnswerForFlashCards})
        connect(b, &QAbstractButton::clicked, this, &TForm1::btnShowAnswerForFlashCardsClick);
    for (QAbstractButton* b : {btnCorrectAnswer, SpeedButton1})
        connect(b, &QAbstractButton::clicked, this, &TForm1::SpeedButton1Click);
    for (QAbstractButton* b : {btnWrongAnswer, SpeedButton2})
        connect(b, &QAbstractButton::clicked, this, &TForm1::SpeedButton2Click);
    // Setting a box from code runs its handler, as a click does.
    connect(chkScrambleWords2, &QCheckBox::toggled, this, &TForm1::chkScrambleWords2Click);
    connect(chkAnswerLength2, &QCheckBox::toggled, this, &TForm1::chkAnswerLength2Click);
    connect(chkFirstLetter2, &QCheckBox::toggled, this, &TForm1::chkFirstLetter2Click);
}

QString TForm1::ExpectedAnswerText() {
    const card* c = CurrentCard();
    return c ? ExpectedText(*c, Direction, ShownReversed != 0) : QString();
}

void TForm1::SetFlashCardAnswered(bool answered) {
    btnShowAnswerForFlashCards->setHidden(answered);
    btnShowAnswer2->setHidden(answered);
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton2, btnCorrectAnswer,
                                                      btnWrongAnswer})
        w->setVisible(answered);
}

void TForm1::Timer2Timer() {
    if (!CountdownTick(CountdownTicks, TrackBar1->value())) {
        ProgressBar1->setValue(ProgressBar1->value() + 1);
        return;
    }
    // The delay has passed: the answer shows by itself.
    ProgressBar1->setValue(0);
    Timer2->stop();
    btnShowAnswerForFlashCards->hide();
    SpeedButton1->show();
    SpeedButton2->show();
    ShowFlashCardAnswer();
}

void TForm1::btnShowAnswerForFlashCardsClick() {
    if (CardGuessPending) return;
    CountdownTicks = 0;
    Timer2->stop();
    ProgressBar1->setValue(0);
    ShowFlashCardAnswer();
}

void TForm1::ShowFlashCardAnswer() {
    btnShowAnswerForFlashCards->setText(myMessages.Lookup("Show_Answer"));
    if (const card* c = CurrentCard()) BuildAnswerHtml(*c);
    if (PageControl1->currentWidget() == TabSheet2) Timer3->start();
    SetFlashCardAnswered(true);
}

void TForm1::SpeedButton1Click() {
    // A second press (a double click, a repeating key) before CardGuessed has
    // run would credit the next card without showing it.
    if (CardGuessPending) return;
    CardGuessPending = true;
    QMetaObject::invokeMethod(this, &TForm1::CardGuessed, Qt::QueuedConnection);
}

void TForm1::CardGuessed() {
    CardGuessPending = false;
    if (SpeechAvailable && isVisible() && VoiceSelected) SpeechStop();
    SetFlashCardAnswered(false);
    if (!Timer2->isActive()) Timer2->start();
    ProgressBar1->setValue(0);
    CountdownTicks = 0;
    ApplyHintPenalties();
    CardAnswered();
}

void TForm1::SpeedButton2Click() {
    if (CardGuessPending) return;
    if (SpeechAvailable && isVisible() && VoiceSelected) SpeechStop();
    Timer2->stop();
    ProgressBar1->setValue(0);
    CountdownTicks = 0;
    ShowExamplesDialog();
    SetFlashCardAnswered(false);
    // The pending hint penalties stay for the next right answer.
    RecordFailedAttempt();
    CardAnswered();
}

void TForm1::TrackBar1Change() {
    const int seconds = TrackBar1->value();
    ProgressBar1->setMaximum(CountdownTickLimit(seconds));
    Timer2->stop();
    ProgressBar1->setValue(0);
    settings.Answer_Delay_For_Do_You_Know = seconds;
}

QString TForm1::ScrambleWordsHint(const QString& text) {
    HintPenalties[kScrambleWordsPenalty] = PenaltyForScrambleWords;
    return ::ScrambleWordsHint(text);
}

QString TForm1::ScramblePieces(const QStringList& pieces) {
    return ::ScramblePieces(pieces);
}

// The hints of the hidden flash-card page: nobody sees their text, but each
// one computed sets its pending penalty. The scramble-words hint excludes the
// other two.
void TForm1::chkScrambleWords2Click() {
    const bool checked = chkScrambleWords2->isChecked();
    if (checked) {
        chkAnswerLength2->setChecked(false);
        chkFirstLetter2->setChecked(false);
        lbHintsDoYouKnow->setText(ScrambleWordsHint(ExpectedAnswerText()));
    } else {
        lbHintsDoYouKnow->clear();
        AnswerMask.clear();
    }
    settings.Scramble_Words_2 = checked;
}

void TForm1::chkAnswerLength2Click() {
    const bool checked = chkAnswerLength2->isChecked();
    if (checked) {
        chkScrambleWords2->setChecked(false);
        lbHintsDoYouKnow->setText(BuildAnswerMask(ExpectedAnswerText()));
    } else {
        lbHintsDoYouKnow->clear();
        AnswerMask.clear();
    }
    if (chkFirstLetter2->isChecked()) lbHintsDoYouKnow->setText(FirstLetterHint());
    settings.Show_Answer_Length_2 = checked;
}

void TForm1::chkFirstLetter2Click() {
    const bool checked = chkFirstLetter2->isChecked();
    if (checked) {
        chkScrambleWords2->setChecked(false);
        lbHintsDoYouKnow->setText(FirstLetterHint());
    } else {
        lbHintsDoYouKnow->clear();
        if (chkAnswerLength2->isChecked())
            lbHintsDoYouKnow->setText(BuildAnswerMask(ExpectedAnswerText()));
    }
    settings.Show_First_Letter_2 = checked;
}
