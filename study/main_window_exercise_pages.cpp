// The three exercise pages of the study tab: multiple choice (the question
// over the options, the give-up button at the bottom), flash cards (the card
// viewer; its answer buttons go below it) and spelling (the question, the
// answer box with the transcription above or below it, the hint panel).
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/colors.h"
#include "platform/html_viewer_ui.h"
#include "platform/link_label_ui.h"
#include "study/main_window.h"

namespace {

QLabel* PageLabel(QWidget* parent, const char* name, int pixelSize, bool bold = false) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

}  // namespace

void TForm1::BuildExercisePages() {
    auto u = [](const char* s) { return QString::fromUtf8(s); };

    // Multiple choice.
    auto* choiceLayout = new QVBoxLayout(TabSheet1);
    choiceLayout->setContentsMargins(4, 4, 4, 4);
    pnlChoiceQuestion = new QWidget(TabSheet1);
    pnlChoiceQuestion->setObjectName("pnlChoiceQuestion");
    pnlChoiceQuestion->setMinimumHeight(90);
    auto* questionLayout = new QVBoxLayout(pnlChoiceQuestion);
    questionLayout->addStretch(1);
    lblChoiceQuestion = PageLabel(pnlChoiceQuestion, "lblChoiceQuestion", 24, true);
    lblChoiceQuestion->setCursor(Qt::PointingHandCursor);
    questionLayout->addWidget(lblChoiceQuestion);
    lblChoiceComment->setParent(pnlChoiceQuestion);
    QFont commentFont = lblChoiceComment->font();
    commentFont.setPixelSize(19);
    lblChoiceComment->setFont(commentFont);
    questionLayout->addWidget(lblChoiceComment);
    questionLayout->addStretch(1);
    choiceLayout->addWidget(pnlChoiceQuestion);

    htmlMultipleChoice = new platform::HtmlViewer(TabSheet1);
    htmlMultipleChoice->setObjectName("htmlMultipleChoice");
    htmlMultipleChoice->setFrameShape(QFrame::NoFrame);
    htmlMultipleChoice->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                                Qt::LinksAccessibleByKeyboard);
    htmlMultipleChoice->setFont(QFont("Tahoma"));
    // The option under the pointer shows in maroon.
    htmlMultipleChoice->SetOverLinkColor(
        QColor(clMaroon & 0xFF, (clMaroon >> 8) & 0xFF, (clMaroon >> 16) & 0xFF));
    choiceLayout->addWidget(htmlMultipleChoice, 1);

    Label19 = PageLabel(TabSheet1, "Label19", 19);
    choiceLayout->addWidget(Label19);
    pnlChoiceButtons = new QWidget(TabSheet1);
    pnlChoiceButtons->setObjectName("pnlChoiceButtons");
    auto* buttonsLayout = new QHBoxLayout(pnlChoiceButtons);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    btnShowAnswer = new QPushButton(u("Я не знаю"), pnlChoiceButtons);
    btnShowAnswer->setObjectName("btnShowAnswer");
    btnShowAnswer->setMinimumWidth(160);
    buttonsLayout->addStretch(1);
    buttonsLayout->addWidget(btnShowAnswer);
    buttonsLayout->addStretch(1);
    choiceLayout->addWidget(pnlChoiceButtons);

    OnClick(lblChoiceQuestion, this, [this] { lblChoiceQuestionClick(); });
    connect(btnShowAnswer, &QPushButton::clicked, this, &TForm1::lblChoiceQuestionClick);
    connect(htmlMultipleChoice, &platform::HtmlViewer::HotSpotClick, this,
            &TForm1::htmlMultipleChoiceHotSpotClick);
    connect(htmlMultipleChoice, &platform::HtmlViewer::HotSpotCovered, this,
            &TForm1::htmlMultipleChoiceHotSpotCovered);
    connect(tmrMultipleChoice, &QTimer::timeout, this, &TForm1::tmrMultipleChoiceTimer);

    // Flash cards: the card viewer; a border shows while it has the focus.
    auto* cardLayout = new QVBoxLayout(TabSheet2);
    cardLayout->setContentsMargins(4, 4, 4, 4);
    htmlCard = new platform::HtmlViewer(TabSheet2);
    htmlCard->setObjectName("htmlCard");
    htmlCard->setFont(QFont("Times New Roman"));
    htmlCard->setStyleSheet(
        "#htmlCard { border: 1px solid transparent; }"
        "#htmlCard:focus { border: 1px solid palette(highlight); }");
    cardLayout->addWidget(htmlCard, 1);
    connect(htmlCard, &platform::HtmlViewer::HotSpotClick, this, &TForm1::htmlCardHotSpotClick);

    // Spelling: the question, the answer panel, and the hint panel at the
    // bottom with the hint and correction lines over its check boxes.
    auto* spellingLayout = new QVBoxLayout(TabSheet3);
    spellingLayout->setContentsMargins(4, 4, 4, 4);
    TypingLabel1 = PageLabel(TabSheet3, "TypingLabel1", 24, true);
    TypingCommentsLabel1 = PageLabel(TabSheet3, "TypingCommentsLabel1", 19);
    pnlSpellingAnswer = new QWidget(TabSheet3);
    pnlSpellingAnswer->setObjectName("pnlSpellingAnswer");
    auto* answerLayout = new QVBoxLayout(pnlSpellingAnswer);
    answerLayout->setContentsMargins(0, 0, 0, 0);
    pnlSpellingAnswerRow = new QWidget(pnlSpellingAnswer);
    pnlSpellingAnswerRow->setObjectName("pnlSpellingAnswerRow");
    auto* rowLayout = new QHBoxLayout(pnlSpellingAnswerRow);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    Edit1->setParent(pnlSpellingAnswerRow);
    rowLayout->addWidget(Edit1, 1);
    answerLayout->addWidget(pnlSpellingAnswerRow);
    TypingCommentsLabel2 = PageLabel(pnlSpellingAnswer, "TypingCommentsLabel2", 19);
    answerLayout->addWidget(TypingCommentsLabel2);
    ShowHintsLabel = PageLabel(pnlSpellingHints, "ShowHintsLabel", 16);
    Label16 = PageLabel(pnlSpellingHints, "Label16", 16);
    QPalette red = Label16->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label16->setPalette(red);
    auto* hintsLayout = static_cast<QVBoxLayout*>(pnlSpellingHints->layout());
    hintsLayout->insertWidget(0, ShowHintsLabel);
    hintsLayout->insertWidget(1, Label16);
    spellingLayout->addStretch(1);
    spellingLayout->addWidget(TypingLabel1);
    spellingLayout->addWidget(TypingCommentsLabel1);
    spellingLayout->addWidget(pnlSpellingAnswer);
    spellingLayout->addStretch(1);
    spellingLayout->addWidget(pnlSpellingHints);

    // The learner picks another tab by hand: explained once the page has changed.
    connect(PageControl1, &QTabWidget::tabBarClicked, this, [this](int index) {
        if (index < 0 || index == PageControl1->currentIndex() ||
            !PageControl1->isTabEnabled(index))
            return;
        PageControl1->setCurrentIndex(index);
        QMetaObject::invokeMethod(this, &TForm1::PageControl1Change, Qt::QueuedConnection);
    });
    PageControl1->setCurrentWidget(TabSheet2);
}

void TForm1::LocalizeExercisePagesToEnglish() {
    btnShowAnswer->setText("I don't know");
    // The flash-card buttons in the words the English interface uses
    // elsewhere; their hints name the same keys as the Russian ones.
    btnShowAnswer2->setText("Show answer");
    btnShowAnswer2->setToolTip("Show answer - 0");
    btnWrongAnswer->setText("I don't know");
    btnWrongAnswer->setToolTip("I don't know - 4");
    btnCorrectAnswer->setText("I know");
    btnCorrectAnswer->setToolTip("I know - 6");
}
