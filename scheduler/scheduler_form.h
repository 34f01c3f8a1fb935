// The review window: the learner picks a language with due cards, sees the
// answer of its latest due card with a masked hint of the question, reveals
// the card and grades it right, wrong or learned; cards can be pronounced
// and edited. The window owns the one review store for the whole run.
//
// States: no card due (the no-cards page, pnlExercise disabled); question
// (btnCheckAnswer shown, the grading buttons hidden, so neither Enter nor
// Tab can grade an unseen card); answer and full card (btnCheckAnswer
// hidden, the grading buttons shown).
#pragma once

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <memory>
#include <string>

#include "lesson/card.h"
#include "platform/html_viewer_ui.h"
#include "scheduler/card_html.h"
#include "scheduler/review_pages.h"
#include "scheduler/review_store_notice.h"
#include "scheduler/scheduler.h"

class TSchedulerForm : public QDialog {
    Q_OBJECT
public:
    explicit TSchedulerForm(QWidget* owner = nullptr);
    ~TSchedulerForm() override;

    // Handlers.
    // Opens the store and shows the first due card or the no-cards page.
    void FormCreate();
    // Every showing starts over on the question page of the selected
    // language's latest due card. A store that could not be opened or read
    // is told once a run, when the window is on screen.
    void FormShow();
    // The main window's voice again, and the main window back.
    void FormHide();
    // Closing (close box or Esc) returns to the question state.
    void TntFormClose();
    // Closes the store.
    void FormDestroy();
    // The learner chose a language (also the one already selected).
    void lstLanguagesClick();
    void btnCheckAnswerClick();
    void btnRightAnswerClick();
    void btnWrongAnswerClick();
    void btnLearnedClick();
    void btnPlaySoundClick();
    void btnEditCardClick();
    void htmlCardHotSpotClick(const QString& link);
    // One key press anywhere in the program (key and typed text): F2
    // pronounces while the window is visible; the answer keys of the
    // settings grade and reveal while it is active with a card on show.
    void ApplicationEvents1Message(int key, const QString& typed);

    // Operations.
    // Rebuilds the language list from the store, keeping the selection where
    // it can.
    void FillLanguageList();
    void UpdateLanguageCode();
    // The main window's voice for the selected language.
    void SyncMainFormLanguage();
    void ShowNextCard();
    void UpdateCounters();
    // Pronounces the card's question when automatic pronunciation is on.
    void AutoPronounce(const card& c);
    void SetEnglishCaptions(const std::string& interfaceLanguage);

    // The pages.
    void ShowNoCardsPage();
    void ShowQuestion(const card& c);
    void ShowAnswer(const card& c);
    void ShowFullCard(const card& c);
    std::string BuildExamplesHtml(const card& c) const {
        return ::BuildExamplesHtml(c, languageCode);
    }
    static QString MakeHint(const QString& text) { return ::MakeHint(text); }
    static QString MaskWord(const QString& word) { return ::MaskWord(word); }

    // The index of the selected language; -1 when the list is empty.
    int SelectedIndex() const;

    // Controls.
    QToolBar* ToolBar1 = nullptr;
    QToolButton* btnPlaySound = nullptr;
    QToolButton* btnEditCard = nullptr;
    QToolButton* btnLearned = nullptr;
    QWidget* pnlLanguages = nullptr;
    QListWidget* lstLanguages = nullptr;
    QWidget* pnlStatistics2 = nullptr;
    QLabel* lblQueue = nullptr;
    QLabel* lblQueueNumber = nullptr;
    QLabel* lblTotalCards = nullptr;
    QLabel* lblTotalCardsNumber = nullptr;
    QWidget* pnlExercise = nullptr;
    QWidget* pnlAnswers = nullptr;
    platform::HtmlViewer* htmlCard = nullptr;
    QPushButton* btnWrongAnswer = nullptr;
    QPushButton* btnRightAnswer = nullptr;
    QPushButton* btnCheckAnswer = nullptr;

    // The code of the selected language; empty until the first selection.
    QString languageCode;
    // The window's copy of the card on show (the one the store returned last).
    card currentCard;
    // The one review store, open for the whole run.
    std::unique_ptr<Scheduler> scheduler;
    UnreadableStoreNotice storeNotice;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Esc and the close box.
    void reject() override;
    // The application-wide key hook.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    // The question state: btnCheckAnswer shown, the grading buttons hidden.
    void ShowCheckAnswer();
    // The answer state: the grading buttons uncovered.
    void HideCheckAnswer();
    // Puts the window in the middle of the main window.
    void CentreOnMainWindow();
};

extern TSchedulerForm* SchedulerForm;
