// The spelling exercise on the main window: the typed answer and its check,
// the hint line with its check boxes and buttons, the comparison options,
// the wrong-letter sound and the keyboard layout of the expected text.
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <functional>

#include "common/settings.h"
#include "platform/keyboard_layouts.h"
#include "platform/link_label_ui.h"
#include "platform/sound.h"
#include "study/main_window.h"
#include "study/spelling_rules.h"

namespace {

// Runs a handler on every key release in the watched box (not on the
// releases that a held key repeats, so one press gives one release).
class KeyReleaseWatcher : public QObject {
public:
    KeyReleaseWatcher(QObject* watched, std::function<void()> handler)
        : QObject(watched), handler_(std::move(handler)) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            handler_();
        return false;
    }

private:
    std::function<void()> handler_;
};

}  // namespace

void TForm1::BuildSpellingPage() {
    auto u = [](const char* s) { return QString::fromUtf8(s); };
    auto name = [](QObject* o, const char* n) { o->setObjectName(n); };
    auto flat = [&](QWidget* parent, const char* n, const char* text) {
        auto* button = new QToolButton(parent);
        name(button, n);
        button->setText(u(text));
        button->setAutoRaise(true);
        return button;
    };

    // The check button beside the answer box.
    btnCheckAnswer = new QPushButton(u("Проверить!"), pnlSpellingAnswerRow);
    name(btnCheckAnswer, "btnCheckAnswer");
    pnlSpellingAnswerRow->layout()->addWidget(btnCheckAnswer);

    // The bar that shows or hides the hint panel, above it at the bottom.
    auto* page = static_cast<QBoxLayout*>(TabSheet3->layout());
    pnlSpellingHideHints = new QWidget(TabSheet3);
    name(pnlSpellingHideHints, "pnlSpellingHideHints");
    auto* bar = new QHBoxLayout(pnlSpellingHideHints);
    bar->setContentsMargins(4, 2, 4, 2);
    lblSpellingHideHints =
        MakeLinkLabel(pnlSpellingHideHints, "lblSpellingHideHints", u("Подсказки"));
    bar->addWidget(lblSpellingHideHints);
    bar->addStretch(1);
    page->insertWidget(page->indexOf(pnlSpellingHints), pnlSpellingHideHints);
    // The whole bar answers a click, its caption included: the caption lets
    // the click through to the bar, so one click toggles once.
    lblSpellingHideHints->setAttribute(Qt::WA_TransparentForMouseEvents);
    pnlSpellingHideHints->setCursor(Qt::PointingHandCursor);
    OnClick(pnlSpellingHideHints, this, [this] { lblSpellingHideHintsClick(); });

    // Under the hint and correction lines of the hint panel: a check box
    // beside each hint button, the comparison options and the special
    // characters.
    auto* hints = static_cast<QBoxLayout*>(pnlSpellingHints->layout());
    for (QCheckBox* box : {chkScrambleWords, ShowCurrentLetterCheckBox, ShowAnswerLengthCheckBox,
                           ShowFirstLetterCheckBox, CompareCheckBox1, cbSpecialSymbolsYes})
        hints->removeWidget(box);
    btnScrambleWordsNow = flat(pnlSpellingHints, "btnScrambleWordsNow", "Буквы вперемешку");
    btnShowNextLetterNow = flat(pnlSpellingHints, "btnShowNextLetterNow", "Показать текущую букву");
    SpeedButton4 = flat(pnlSpellingHints, "SpeedButton4", "Длина ответа");
    btnShowFirstLetterNow = flat(pnlSpellingHints, "btnShowFirstLetterNow", "Первая буква");
    auto* grid = new QGridLayout;
    const std::pair<QCheckBox*, QToolButton*> rows[] = {
        {chkScrambleWords, btnScrambleWordsNow},
        {ShowCurrentLetterCheckBox, btnShowNextLetterNow},
        {ShowAnswerLengthCheckBox, SpeedButton4},
        {ShowFirstLetterCheckBox, btnShowFirstLetterNow},
    };
    int r = 0;
    for (const auto& [box, button] : rows) {
        grid->addWidget(box, r, 0);
        grid->addWidget(button, r, 1, Qt::AlignLeft);
        ++r;
    }
    grid->setColumnStretch(1, 1);
    hints->addLayout(grid);
    auto* options = new QHBoxLayout;
    options->addWidget(CompareCheckBox1);
    options->addWidget(cbSpecialSymbolsYes);
    options->addStretch(1);
    BitBtn1 = new QPushButton(u("Спецсимволы"), pnlSpellingHints);
    name(BitBtn1, "BitBtn1");
    options->addWidget(BitBtn1);
    hints->addLayout(options);

    connect(btnCheckAnswer, &QPushButton::clicked, this, &TForm1::btnCheckAnswerClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &TForm1::Edit1KeyPress);
    new KeyReleaseWatcher(Edit1, [this] { Edit1KeyUp(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == TabSheet3) TabSheet3Show();
    });
    // Setting a box from code runs its handler, as a click does.
    connect(ShowCurrentLetterCheckBox, &QCheckBox::toggled, this,
            &TForm1::ShowCurrentLetterCheckBoxClick);
    connect(ShowAnswerLengthCheckBox, &QCheckBox::toggled, this,
            &TForm1::ShowAnswerLengthCheckBoxClick);
    connect(ShowFirstLetterCheckBox, &QCheckBox::toggled, this,
            &TForm1::ShowFirstLetterCheckBoxClick);
    connect(chkScrambleWords, &QCheckBox::toggled, this, &TForm1::chkScrambleWordsClick);
    connect(CompareCheckBox1, &QCheckBox::toggled, this, &TForm1::CompareCheckBox1Click);
    connect(cbSpecialSymbolsYes, &QCheckBox::toggled, this, &TForm1::cbSpecialSymbolsYesClick);
    connect(btnScrambleWordsNow, &QToolButton::clicked, this, &TForm1::btnScrambleWordsNowClick);
    connect(btnShowNextLetterNow, &QToolButton::clicked, this, &TForm1::btnShowNextLetterNowClick);
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm1::btnShowAnswerLengthNowClick);
    connect(btnShowFirstLetterNow, &QToolButton::clicked, this,
            &TForm1::btnShowFirstLetterNowClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
}

void TForm1::LocalizeSpellingToEnglish() {
    btnCheckAnswer->setText("Check!");
    lblSpellingHideHints->setText("Hints");
    btnScrambleWordsNow->setText("Scramble letters");
    btnShowNextLetterNow->setText("Show next letter");
    SpeedButton4->setText("Show answer length");
    btnShowFirstLetterNow->setText("Show first letter");
    BitBtn1->setText("Special Characters");
    lblPressShiftForCapitalLetters->setText("Press Shift for capital letters");
}

void TForm1::btnCheckAnswerClick() {
    CheckTypedAnswer();
    if (!TabSheet3->isHidden() && isVisible()) Edit1->setFocus();
}

void TForm1::Edit1KeyPress() {
    CheckTypedAnswer();
}

void TForm1::CheckTypedAnswer() {
    card* c = CurrentCard();
    if (!c) return;  // no lesson is studied
    const QString expected = ExpectedAnswerText();
    const QString typed = Edit1->text();
    Edit1->clear();
    Label16->clear();
    if (TypedAnswerMatches(expected, typed, CompareCheckBox1->isChecked(),
                           cbSpecialSymbolsYes->isChecked())) {
        SpeakQuestionForDirection(1);
        ApplyHintPenalties();
        CardAnswered();
        return;
    }
    // The correction line shows the text as it stands, punctuation and all;
    // the card stays until it is typed right.
    Label16->setText(expected);
    RecordFailedAttempt();
}

void TForm1::TabSheet3Show() {
    Edit1->setFocus();
}

QString TForm1::StripSpecialSymbols(const QString& text) {
    return ::StripSpecialSymbols(text);
}

QString TForm1::BuildAnswerMask(const QString& text) {
    AnswerMask = ::BuildAnswerMask(text);
    HintPenalties[kAnswerLengthPenalty] = PenaltyForAnswerLength;
    return AnswerMask;
}

QString TForm1::FirstLetterHint() {
    HintPenalties[kFirstLetterPenalty] = PenaltyForFirstLetter;
    return ::FirstLetterHint(ExpectedAnswerText(), AnswerMask);
}

void TForm1::SetHintLineColor(const QColor& color) {
    QPalette palette = ShowHintsLabel->palette();
    palette.setColor(QPalette::WindowText, color);
    ShowHintsLabel->setPalette(palette);
}

void TForm1::PlayWrongLetterSound() {
    EnsurePronunciation();
    platform::PlaySystemSound(AudioDevice.get(), ProgramFolder + "Wrong.wav");
}

void TForm1::CompareTypedPrefix() {
    const TypedPrefixHint hint = ::CompareTypedPrefix(ExpectedAnswerText(), Edit1->text(),
                                                      AnswerMask, CompareCheckBox1->isChecked());
    if (hint.wrong) {
        SetHintLineColor(Qt::red);
        PlayWrongLetterSound();
        // Every wrong letter costs the penalty again, down to the limit.
        const card* c = CurrentCard();
        int& pending = HintPenalties[kCurrentLetterPenalty];
        pending = GrowCurrentLetterPenalty(c ? c->rating : 0, pending, PenaltyForCurrentLetter,
                                           LimitNegativeRating);
    } else {
        SetHintLineColor(Qt::black);
    }
    ShowHintsLabel->setText(hint.line);
}

void TForm1::Edit1KeyUp() {
    if (!ShowCurrentLetterCheckBox->isChecked()) return;
    if (ShowFirstLetterCheckBox->isChecked() && Edit1->text().isEmpty()) {
        SetHintLineColor(Qt::black);
        return;
    }
    CompareTypedPrefix();
}

void TForm1::ShowCurrentLetterCheckBoxClick() {
    const bool checked = ShowCurrentLetterCheckBox->isChecked();
    if (checked) {
        chkScrambleWords->setChecked(false);
        CompareTypedPrefix();
        if (ShowFirstLetterCheckBox->isChecked() && Edit1->text().isEmpty())
            ShowHintsLabel->setText(FirstLetterHint());
    } else {
        SetHintLineColor(Qt::black);
        if (ShowAnswerLengthCheckBox->isChecked()) {
            ShowHintsLabel->setText(AnswerMask);
            if (ShowFirstLetterCheckBox->isChecked()) ShowHintsLabel->setText(FirstLetterHint());
        } else {
            ShowHintsLabel->clear();
        }
    }
    settings.Show_Current_Letter = checked;
}

void TForm1::ShowAnswerLengthCheckBoxClick() {
    const bool checked = ShowAnswerLengthCheckBox->isChecked();
    if (checked) {
        chkScrambleWords->setChecked(false);
        ShowHintsLabel->setText(BuildAnswerMask(ExpectedAnswerText()));
    } else {
        ShowHintsLabel->clear();
        AnswerMask.clear();
    }
    if (ShowFirstLetterCheckBox->isChecked()) ShowHintsLabel->setText(FirstLetterHint());
    if (ShowCurrentLetterCheckBox->isChecked() && !Edit1->text().isEmpty()) CompareTypedPrefix();
    settings.Show_Answer_Length = checked;
}

void TForm1::ShowFirstLetterCheckBoxClick() {
    const bool checked = ShowFirstLetterCheckBox->isChecked();
    if (checked) {
        chkScrambleWords->setChecked(false);
        ShowHintsLabel->setText(FirstLetterHint());
        if (ShowCurrentLetterCheckBox->isChecked() && !Edit1->text().isEmpty())
            CompareTypedPrefix();
    } else {
        ShowHintsLabel->clear();
        if (ShowAnswerLengthCheckBox->isChecked())
            ShowHintsLabel->setText(BuildAnswerMask(ExpectedAnswerText()));
        if (ShowCurrentLetterCheckBox->isChecked()) CompareTypedPrefix();
    }
    settings.Show_First_Letter = checked;
}

void TForm1::btnShowNextLetterNowClick() {
    AnswerMask.clear();
    SetHintLineColor(Qt::black);
    ShowHintsLabel->setText(NextLetterHint(ExpectedAnswerText(), Edit1->text().size()));
}

void TForm1::btnShowAnswerLengthNowClick() {
    ShowHintsLabel->setText(BuildAnswerMask(ExpectedAnswerText()));
    AnswerMask.clear();
}

void TForm1::btnShowFirstLetterNowClick() {
    AnswerMask.clear();
    ShowHintsLabel->setText(FirstLetterHint());
}

void TForm1::CompareCheckBox1Click() {
    settings.Case_Sensitive_Comparison = CompareCheckBox1->isChecked();
}

void TForm1::cbSpecialSymbolsYesClick() {
    settings.Compare_With_Special_Symbols = cbSpecialSymbolsYes->isChecked();
}

// The scramble-words hint excludes the three letter hints: checking it
// unchecks them, and each of them unchecks it.
void TForm1::chkScrambleWordsClick() {
    const bool checked = chkScrambleWords->isChecked();
    if (checked) {
        for (QCheckBox* box :
             {ShowCurrentLetterCheckBox, ShowAnswerLengthCheckBox, ShowFirstLetterCheckBox})
            box->setChecked(false);
        ShowHintsLabel->setText(ScrambleWordsHint(ExpectedAnswerText()));
    } else {
        ShowHintsLabel->clear();
        AnswerMask.clear();
    }
    settings.Scramble_Words = checked;
}

void TForm1::btnScrambleWordsNowClick() {
    ShowHintsLabel->setText(ScrambleWordsHint(ExpectedAnswerText()));
}

void TForm1::lblSpellingHideHintsClick() {
    if (!pnlSpellingHints->isHidden()) {
        pnlSpellingHints->hide();
    } else {
        pnlSpellingHints->show();
    }
    settings.Show_Spelling_Hints = !pnlSpellingHints->isHidden();
}

void TForm1::ActivateSpellingKeyboard() {
    if (PageControl1->currentWidget() != TabSheet3) return;
    const int langId =
        Direction != 0 && ShownReversed ? Lesson.QuestionLangId : Lesson.AnswerLangId;
    if (langId == -1) return;  // a language without identifier
    ActivateLanguageKeyboard(langId);
}

void TForm1::ActivateLanguageKeyboard(int langId) {
    platform::ActivateLanguageLayouts(langId);
}
