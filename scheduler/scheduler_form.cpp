// The review window's frame: layout and captions, creation, showing, hiding
// and closing, and the application-wide key hook.
#include "scheduler/scheduler_form.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "common/settings.h"
#include "platform/latin_keys_ui.h"
#include "platform/least_size_ui.h"
#include "platform/link_label_ui.h"
#include "platform/window_frame_ui.h"
#include "platform/window_place_ui.h"
#include "scheduler/review_keys.h"
#include "study/main_window.h"

TSchedulerForm* SchedulerForm = nullptr;

namespace {

// The language list, which reports the learner's choices with the mouse as
// a list box's click does: a click on an entry, the one selected included,
// and the entry a press was dragged to.
class LanguageList : public QListWidget {
public:
    LanguageList(QWidget* parent, std::function<void()> chosen)
        : QListWidget(parent), chosen_(std::move(chosen)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        rowAtPress_ = currentRow();
        QListWidget::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QListWidget::mouseReleaseEvent(event);
        if (indexAt(event->position().toPoint()).isValid() || currentRow() != rowAtPress_)
            chosen_();
    }

private:
    std::function<void()> chosen_;
    int rowAtPress_ = -1;
};

}  // namespace

TSchedulerForm::TSchedulerForm(QWidget* owner) : QDialog(owner) {
    setObjectName("SchedulerForm");
    BuildLayout();
    MakeLabelsPlainText(this);
    FormCreate();
    // 598 by 496, or larger where the texts need it.
    platform::KeepFixedLeastSize(this, QSize(598, 496));
    qApp->installEventFilter(this);
}

TSchedulerForm::~TSchedulerForm() {
    qApp->removeEventFilter(this);
    FormDestroy();
    if (SchedulerForm == this) SchedulerForm = nullptr;
}

void TSchedulerForm::BuildLayout() {
    // A fixed frame without minimise and maximise boxes.
    platform::SetWindowFrame(this, platform::Frame::DialogCloseOnly);
    setWindowTitle(QString::fromUtf8("Планировщик повторений"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setIconSize(QSize(32, 32));
    auto tool = [this](QToolButton*& button, const char* name, QStyle::StandardPixmap icon,
                       const char* hint) {
        button = new QToolButton(ToolBar1);
        button->setObjectName(name);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);  // the keyboard stays with the card
        button->setFixedSize(40, 40);
        button->setIcon(style()->standardIcon(icon));
        button->setToolTip(QString::fromUtf8(hint));
        ToolBar1->addWidget(button);
    };
    // The tool tips are the hints' short parts (before "|").
    tool(btnPlaySound, "btnPlaySound", QStyle::SP_MediaVolume, "Произнести - F2 ");
    ToolBar1->addSeparator()->setObjectName("ToolButton5");
    tool(btnEditCard, "btnEditCard", QStyle::SP_FileDialogDetailedView, "Редактировать карточку ");
    ToolBar1->addSeparator()->setObjectName("ToolButton4");
    tool(btnLearned, "btnLearned", QStyle::SP_DialogApplyButton, "Пометить карточку как выученную");
    layout->addWidget(ToolBar1);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(6, 6, 6, 6);
    body->setSpacing(6);
    layout->addLayout(body, 1);

    // Left column: the languages with due cards and the two counters.
    pnlLanguages = new QWidget(this);
    pnlLanguages->setObjectName("pnlLanguages");
    pnlLanguages->setFixedWidth(160);
    auto* left = new QVBoxLayout(pnlLanguages);
    left->setContentsMargins(0, 0, 0, 0);
    lstLanguages = new LanguageList(pnlLanguages, [this] { lstLanguagesClick(); });
    lstLanguages->setObjectName("lstLanguages");
    lstLanguages->setSelectionMode(QAbstractItemView::SingleSelection);
    left->addWidget(lstLanguages, 1);
    pnlStatistics2 = new QWidget(pnlLanguages);
    pnlStatistics2->setObjectName("pnlStatistics2");
    auto* counters = new QGridLayout(pnlStatistics2);
    counters->setContentsMargins(2, 4, 2, 4);
    auto label = [this](QLabel*& target, const char* name, const char* caption, bool number) {
        target = new QLabel(QString::fromUtf8(caption), pnlStatistics2);
        target->setObjectName(name);
        if (number) target->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    label(lblQueue, "lblQueue", "Ждут очереди:", false);
    label(lblQueueNumber, "lblQueueNumber", "0", true);
    label(lblTotalCards, "lblTotalCards", "Всего карточек:", false);
    label(lblTotalCardsNumber, "lblTotalCardsNumber", "0", true);
    counters->addWidget(lblQueue, 0, 0);
    counters->addWidget(lblQueueNumber, 0, 1);
    counters->addWidget(lblTotalCards, 1, 0);
    counters->addWidget(lblTotalCardsNumber, 1, 1);
    left->addWidget(pnlStatistics2);
    body->addWidget(pnlLanguages);

    // Right column: the card and the button row under it.
    pnlExercise = new QWidget(this);
    pnlExercise->setObjectName("pnlExercise");
    auto* right = new QVBoxLayout(pnlExercise);
    right->setContentsMargins(0, 0, 0, 0);
    pnlAnswers = new QWidget(pnlExercise);
    pnlAnswers->setObjectName("pnlAnswers");
    auto* answers = new QVBoxLayout(pnlAnswers);
    answers->setContentsMargins(0, 0, 0, 0);
    htmlCard = new platform::HtmlViewer(pnlAnswers);
    htmlCard->setObjectName("htmlCard");
    // The page stays legible while the panel is disabled (no card due).
    QPalette palette = htmlCard->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::Base})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    htmlCard->setPalette(palette);
    answers->addWidget(htmlCard);
    right->addWidget(pnlAnswers, 1);

    // btnCheckAnswer spans the row of the two grading buttons; only one of
    // the two sets is shown at a time.
    auto* row = new QGridLayout;
    btnWrongAnswer = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                     QString::fromUtf8("Ответил(а) &неправильно"), pnlExercise);
    btnWrongAnswer->setObjectName("btnWrongAnswer");
    btnRightAnswer = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                                     QString::fromUtf8("Ответил(а) &правильно"), pnlExercise);
    btnRightAnswer->setObjectName("btnRightAnswer");
    btnRightAnswer->setDefault(true);
    btnCheckAnswer = new QPushButton(QString::fromUtf8("Посмотреть ответ"), pnlExercise);
    btnCheckAnswer->setObjectName("btnCheckAnswer");
    for (QPushButton* button : {btnWrongAnswer, btnRightAnswer, btnCheckAnswer}) {
        button->setMinimumHeight(32);
        // The window keeps its size whichever set of buttons shows.
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
    }
    row->addWidget(btnWrongAnswer, 0, 0);
    row->addWidget(btnRightAnswer, 0, 1);
    row->addWidget(btnCheckAnswer, 0, 0, 1, 2);
    right->addLayout(row);
    body->addWidget(pnlExercise, 1);
    btnWrongAnswer->hide();
    btnRightAnswer->hide();

    connect(btnPlaySound, &QToolButton::clicked, this, &TSchedulerForm::btnPlaySoundClick);
    connect(btnEditCard, &QToolButton::clicked, this, &TSchedulerForm::btnEditCardClick);
    connect(btnLearned, &QToolButton::clicked, this, &TSchedulerForm::btnLearnedClick);
    connect(btnCheckAnswer, &QPushButton::clicked, this, &TSchedulerForm::btnCheckAnswerClick);
    connect(btnRightAnswer, &QPushButton::clicked, this, &TSchedulerForm::btnRightAnswerClick);
    connect(btnWrongAnswer, &QPushButton::clicked, this, &TSchedulerForm::btnWrongAnswerClick);
    connect(htmlCard, &platform::HtmlViewer::HotSpotClick, this,
            &TSchedulerForm::htmlCardHotSpotClick);
    // The learner's moves with the keyboard (the mouse's choices come when
    // its button is released); never a selection made in code, for which
    // FillLanguageList blocks the list's signals.
    connect(lstLanguages, &QListWidget::currentRowChanged, this, [this] {
        if (QGuiApplication::mouseButtons() == Qt::NoButton) lstLanguagesClick();
    });
    // As in a list box, an entry stays selected (Ctrl+click would clear it).
    connect(lstLanguages, &QListWidget::itemSelectionChanged, this, [this] {
        if (lstLanguages->selectedItems().isEmpty() && lstLanguages->currentItem())
            lstLanguages->currentItem()->setSelected(true);
    });
}

void TSchedulerForm::SetEnglishCaptions(const std::string& interfaceLanguage) {
    if (interfaceLanguage != "eng") return;
    setWindowTitle("Spaced Repetition");
    btnPlaySound->setToolTip("Speak - F2");
    btnEditCard->setToolTip("Edit Card");
    btnLearned->setToolTip("Mark Card as Learned");
    lblQueue->setText("Overdue cards:");
    lblTotalCards->setText("Total cards:");
    btnCheckAnswer->setText("See the answer");
    btnRightAnswer->setText("Got it right");
    btnWrongAnswer->setText("Got it wrong");
}

void TSchedulerForm::FormCreate() {
    scheduler = std::make_unique<Scheduler>(settings.DataFolder);
    FillLanguageList();
    if (lstLanguages->count() == 0) {
        // Also a store that cannot be used: it lists no language.
        pnlExercise->setEnabled(false);
        ShowNoCardsPage();
    } else {
        {
            QSignalBlocker quiet(lstLanguages);
            lstLanguages->setCurrentRow(0);
        }
        currentCard = scheduler->GetNextCard(0);
        ShowQuestion(currentCard);
        pnlExercise->setEnabled(true);
        UpdateCounters();
        // Filling the list selected the voice of the first review language;
        // the main window keeps its own until this window shows.
        if (Form1) Form1->SelectVoiceForLanguage(Form1->Lesson.QuestionLangId);
    }
    SetEnglishCaptions(settings.InterfaceLanguage);
}

void TSchedulerForm::FormShow() {
    SyncMainFormLanguage();
    ShowNextCard();
    // Once the window is on screen, so the box comes over it.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && scheduler) storeNotice.Tell(this, *scheduler);
    });
}

void TSchedulerForm::FormHide() {
    if (!Form1) return;
    Form1->SelectVoiceForLanguage(Form1->Lesson.QuestionLangId);
    Form1->show();
    Form1->raise();
    Form1->activateWindow();
}

void TSchedulerForm::TntFormClose() {
    ShowCheckAnswer();
}

void TSchedulerForm::FormDestroy() {
    scheduler.reset();
}

void TSchedulerForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;  // the desktop restoring the window
    CentreOnMainWindow();
    FormShow();
}

void TSchedulerForm::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) FormHide();
}

void TSchedulerForm::reject() {
    TntFormClose();
    QDialog::reject();
}

void TSchedulerForm::CentreOnMainWindow() {
    // Wider than the main window: kept on its screen all the same.
    if (Form1) platform::CentreWindowOver(this, Form1->geometry());
}

bool TSchedulerForm::eventFilter(QObject* watched, QEvent* event) {
    // A key press from the keyboard reaches the window system's window of the
    // active window first and is then passed on to widgets, each passing
    // showing it to this filter again: taking it only at the window acts
    // once per press.
    if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
        // The letter keys answer as the Latin letters at their places, in
        // whatever layout is active.
        const platform::KeyPress latin = platform::LatinKeyPress(*static_cast<QKeyEvent*>(event));
        ApplicationEvents1Message(latin.key, latin.typed);
    }
    return false;  // the key goes on to its window as usual
}

void TSchedulerForm::ApplicationEvents1Message(int key, const QString& typed) {
    if (!isVisible()) return;
    if (key == Qt::Key_F2) btnPlaySoundClick();
    if (settings.IKnow_Shortcut.empty() || settings.IDontKnow_Shortcut.empty() ||
        settings.ShowAnswer_Shortcut.empty())
        return;
    // Each test sees the state the one before it left: a grade shows the next
    // question (or the no-cards page), where the grading keys do nothing.
    auto cardOnShow = [this] { return isActiveWindow() && pnlExercise->isEnabled(); };
    if (cardOnShow() && btnCheckAnswer->isHidden() &&
        ReviewKeyMatches(settings.IKnow_Shortcut, key, typed))
        btnRightAnswerClick();
    if (cardOnShow() && btnCheckAnswer->isHidden() &&
        ReviewKeyMatches(settings.IDontKnow_Shortcut, key, typed))
        btnWrongAnswerClick();
    if (cardOnShow() && ReviewKeyMatches(settings.ShowAnswer_Shortcut, key, typed))
        btnCheckAnswerClick();
}
