// Controls of the exercise pages whose state the session and the view
// settings set: the flash-card countdown and its buttons, the permanent hint
// check boxes, the spelling answer box. The exercise pages are laid out
// around them (main_window_exercise_pages.cpp).
#include <QVBoxLayout>

#include "study/main_window.h"

void TForm1::BuildExerciseStateControls() {
    auto u = [](const char* s) { return QString::fromUtf8(s); };
    auto name = [](QObject* o, const char* n) { o->setObjectName(n); };

    Timer2 = new QTimer(this);
    name(Timer2, "Timer2");
    Timer2->setInterval(50);
    tmrMultipleChoice = new QTimer(this);
    name(tmrMultipleChoice, "tmrMultipleChoice");
    tmrMultipleChoice->setInterval(2000);
    tmrMultipleChoice->setSingleShot(true);

    // Multiple choice: the transcription under a direct question.
    lblChoiceComment = new QLabel(TabSheet1);
    name(lblChoiceComment, "lblChoiceComment");
    lblChoiceComment->setAlignment(Qt::AlignCenter);
    lblChoiceComment->setWordWrap(true);

    // The flash-card state that no page shows.
    TabSheet2old = new QWidget(this);
    name(TabSheet2old, "TabSheet2old");
    TabSheet2old->hide();
    auto* oldLayout = new QVBoxLayout(TabSheet2old);
    ProgressBar1 = new QProgressBar(TabSheet2old);
    name(ProgressBar1, "ProgressBar1");
    ProgressBar1->setRange(0, 100);
    TrackBar1 = new QSlider(Qt::Horizontal, TabSheet2old);
    name(TrackBar1, "TrackBar1");
    TrackBar1->setRange(0, 20);
    TrackBar1->setSingleStep(1);
    TrackBar1->setValue(10);
    btnShowAnswerForFlashCards = new QPushButton(u("Проверить!"), TabSheet2old);
    name(btnShowAnswerForFlashCards, "btnShowAnswerForFlashCards");
    btnShowAnswerForFlashCards->setToolTip(u("Клавиша - 0"));
    btnShowAnswerForFlashCards->hide();
    SpeedButton1 = new QToolButton(TabSheet2old);
    name(SpeedButton1, "SpeedButton1");
    SpeedButton1->setToolTip(u("Я знаю - 4"));
    SpeedButton1->hide();
    SpeedButton2 = new QToolButton(TabSheet2old);
    name(SpeedButton2, "SpeedButton2");
    SpeedButton2->setToolTip(u("Я не знаю - 6"));
    SpeedButton2->hide();
    pnlDoYouKnowHints = new QWidget(TabSheet2old);
    name(pnlDoYouKnowHints, "pnlDoYouKnowHints");
    new QVBoxLayout(pnlDoYouKnowHints);
    // A check box of a hint panel, laid out in it.
    auto check = [&](QWidget* panel, const char* n, const QString& text, const QString& tip) {
        auto* box = new QCheckBox(text, panel);
        name(box, n);
        box->setToolTip(tip);
        panel->layout()->addWidget(box);
        return box;
    };
    chkAnswerLength2 = check(pnlDoYouKnowHints, "chkAnswerLength2", {}, {});
    chkFirstLetter2 = check(pnlDoYouKnowHints, "chkFirstLetter2", {}, {});
    chkScrambleWords2 = check(pnlDoYouKnowHints, "chkScrambleWords2", {}, {});
    lbHintsDoYouKnow = new QLabel(TabSheet2old);
    name(lbHintsDoYouKnow, "lbHintsDoYouKnow");
    for (QWidget* w : std::initializer_list<QWidget*>{
             ProgressBar1, TrackBar1, btnShowAnswerForFlashCards, SpeedButton1, SpeedButton2,
             pnlDoYouKnowHints, lbHintsDoYouKnow})
        oldLayout->addWidget(w);

    // Spelling: the answer box and the hint panel.
    Edit1 = new QLineEdit(TabSheet3);
    name(Edit1, "Edit1");
    pnlSpellingHints = new QWidget(TabSheet3);
    name(pnlSpellingHints, "pnlSpellingHints");
    new QVBoxLayout(pnlSpellingHints);
    chkScrambleWords = check(pnlSpellingHints, "chkScrambleWords", {}, u("Буквы вперемешку"));
    ShowCurrentLetterCheckBox =
        check(pnlSpellingHints, "ShowCurrentLetterCheckBox", {}, u("Показать текущую букву"));
    ShowAnswerLengthCheckBox =
        check(pnlSpellingHints, "ShowAnswerLengthCheckBox", {}, u("Длина ответа"));
    ShowFirstLetterCheckBox =
        check(pnlSpellingHints, "ShowFirstLetterCheckBox", {}, u("Первая буква"));
    CompareCheckBox1 = check(pnlSpellingHints, "CompareCheckBox1", u("Учитывать регистр"), {});
    cbSpecialSymbolsYes =
        check(pnlSpellingHints, "cbSpecialSymbolsYes", u("Учитывать пунктуацию"), {});
}
