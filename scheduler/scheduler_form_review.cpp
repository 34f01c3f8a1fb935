// The review window's flow: the language list, the next card, revealing,
// grading, pronouncing, editing, and the pages in the viewer.
#include <QFontDatabase>
#include <QSignalBlocker>
#include <algorithm>
#include <memory>

#include "common/language_codes.h"
#include "common/my_messages.h"
#include "common/settings.h"
#include "platform/exec_modal.h"
#include "platform/window_place_ui.h"
#include "scheduler/scheduler_form.h"
#include "study/edit_entry_form.h"
#include "study/main_window.h"

namespace {

// Gives a control the font family `name`, keeping its size; an empty name
// keeps its font.
void SetFontName(QWidget* control, const std::string& name) {
    if (name.empty()) return;
    QFont font = control->font();
    font.setFamily(QString::fromStdString(name));
    control->setFont(font);
}

}  // namespace

int TSchedulerForm::SelectedIndex() const {
    return lstLanguages->count() > 0 ? lstLanguages->currentRow() : -1;
}

// ---- The language list ----

void TSchedulerForm::FillLanguageList() {
    int position = 0;
    QString text;
    if (SelectedIndex() >= 0) {
        position = SelectedIndex();
        text = lstLanguages->item(position)->text();
    }
    QSignalBlocker quiet(lstLanguages);  // code selects: no lstLanguagesClick
    lstLanguages->clear();
    for (const QString& code : scheduler->GetLanguageList())
        lstLanguages->addItem(languageCodes.NameOf(code));
    const QList<QListWidgetItem*> same = lstLanguages->findItems(text, Qt::MatchExactly);
    if (!same.isEmpty()) {
        // The same language as before: its voice is selected already.
        lstLanguages->setCurrentItem(same.first());
    } else if (lstLanguages->count() > 0) {
        lstLanguages->setCurrentRow(std::min(position, lstLanguages->count() - 1));
        SyncMainFormLanguage();
    }
    UpdateLanguageCode();
}

void TSchedulerForm::UpdateLanguageCode() {
    if (SelectedIndex() < 0) return;
    languageCode = languageCodes.CodeOf(lstLanguages->currentItem()->text());
}

void TSchedulerForm::SyncMainFormLanguage() {
    if (SelectedIndex() < 0 || !Form1) return;
    const QString code = languageCodes.CodeOf(lstLanguages->currentItem()->text());
    Form1->SelectVoiceForLanguage(TForm1::LanguageToLangId(code));
}

void TSchedulerForm::lstLanguagesClick() {
    const int index = SelectedIndex();
    if (index < 0) return;
    currentCard = scheduler->GetNextCard(index);
    UpdateLanguageCode();
    ShowQuestion(currentCard);
    ShowCheckAnswer();
    UpdateCounters();
    SyncMainFormLanguage();
}

// ---- The next card ----

void TSchedulerForm::ShowNextCard() {
    FillLanguageList();
    if (lstLanguages->count() == 0) {
        pnlExercise->setEnabled(false);
        ShowNoCardsPage();  // the total keeps its last number
        return;
    }
    currentCard = scheduler->GetNextCard(SelectedIndex());
    ShowQuestion(currentCard);
    UpdateCounters();
    pnlExercise->setEnabled(true);
}

void TSchedulerForm::UpdateCounters() {
    const int index = SelectedIndex();
    lblQueueNumber->setText(QString::number(scheduler->CountDueCards(index)));
    lblTotalCardsNumber->setText(QString::number(scheduler->CountCards(index)));
}

void TSchedulerForm::ShowCheckAnswer() {
    // A grading button with the focus hands it to the button that replaces it.
    const bool focused = focusWidget() == btnRightAnswer || focusWidget() == btnWrongAnswer;
    btnCheckAnswer->show();
    btnRightAnswer->hide();
    btnWrongAnswer->hide();
    if (focused) btnCheckAnswer->setFocus();
}

void TSchedulerForm::HideCheckAnswer() {
    const bool focused = focusWidget() == btnCheckAnswer;
    btnRightAnswer->show();
    btnWrongAnswer->show();
    btnCheckAnswer->hide();
    if (focused) btnRightAnswer->setFocus();
}

// ---- Revealing and grading ----

void TSchedulerForm::btnCheckAnswerClick() {
    HideCheckAnswer();
    ShowAnswer(currentCard);
    AutoPronounce(currentCard);
}

void TSchedulerForm::AutoPronounce(const card& c) {
    if (!settings.Auto_Speak || !Form1) return;
    if (!Form1->PlayCardAudio(c.question, languageCode)) Form1->SpeakText(c.question, languageCode);
}

void TSchedulerForm::btnRightAnswerClick() {
    ShowCheckAnswer();
    scheduler->AnswerRight();
    ShowNextCard();
}

void TSchedulerForm::btnWrongAnswerClick() {
    ShowCheckAnswer();
    scheduler->AnswerWrong();
    ShowNextCard();
}

void TSchedulerForm::btnLearnedClick() {
    if (!pnlExercise->isEnabled()) return;
    scheduler->MarkLearned();
    ShowCheckAnswer();
    ShowNextCard();
}

// ---- Pronouncing and editing ----

void TSchedulerForm::btnPlaySoundClick() {
    // With no card on show: the card shown last.
    if (!Form1) return;
    if (!Form1->PlayCardAudio(currentCard.question, languageCode))
        Form1->SpeakText(currentCard.question, languageCode);
}

void TSchedulerForm::btnEditCardClick() {
    if (!pnlExercise->isEnabled()) return;
    auto editor = std::make_unique<TEditEntryForm>(this);
    const ReviewEditorFonts fonts = ReviewEditorFontsFor(
        languageCode, QFontDatabase::families().contains(QStringLiteral("Arial Unicode MS")));
    SetFontName(editor->EditQuestion, fonts.question);
    SetFontName(editor->EditAnswer, fonts.answer);
    SetFontName(editor->EditComment, fonts.comment);
    SetFontName(editor->grdExamples, fonts.examples);
    editor->Card = currentCard;
    platform::CentreWindowOverOwner(editor.get());
    const bool ok = platform::ExecModal(editor.get()) == QDialog::Accepted;
    // The answer keys need this window active again, also where no window
    // manager hands the focus back.
    activateWindow();
    if (!ok) return;
    // The texts as typed, blanks included.
    currentCard = editor->Card;
    scheduler->UpdateCard(currentCard);
    ShowQuestion(currentCard);
    ShowCheckAnswer();
}

void TSchedulerForm::htmlCardHotSpotClick(const QString& link) {
    if (link != QLatin1String("show_full_card")) return;
    ShowFullCard(currentCard);
    htmlCard->setFocus();
}

// ---- The pages ----

void TSchedulerForm::ShowNoCardsPage() {
    htmlCard->LoadFromString(ReviewNoCardsHtml(myMessages.Language));
    lblQueueNumber->setText("0");
}

void TSchedulerForm::ShowQuestion(const card& c) {
    htmlCard->LoadFromString(ReviewQuestionHtml(c));
}

void TSchedulerForm::ShowAnswer(const card& c) {
    htmlCard->LoadFromString(ReviewAnswerHtml(c, languageCode, myMessages.Language));
}

void TSchedulerForm::ShowFullCard(const card& c) {
    htmlCard->LoadFromString(ReviewFullCardHtml(c, languageCode));
}
