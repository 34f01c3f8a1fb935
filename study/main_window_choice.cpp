// The multiple-choice exercise: the options page, a click on an option,
// giving up, the transcription of the option under the pointer, the delay
// before the next card, and the examples dialog after a failure.
#include <algorithm>

#include "common/settings.h"
#include "dialogs/examples_dialog.h"
#include "platform/exec_modal.h"
#include "platform/first_use.h"
#include "platform/html_viewer_ui.h"
#include "platform/str_to_int.h"
#include "study/card_pages.h"
#include "study/choices_page.h"
#include "study/main_window.h"

void TForm1::BuildChoicesHtml(int direction, bool reveal) {
    const card* current = CurrentCard();
    const QString question = current ? current->question : QString();
    htmlMultipleChoice->LoadFromString(::BuildChoicesHtml(direction, reveal, Cards, ChoiceSlots,
                                                          NumAnswersMultiChoice, question,
                                                          LessonFontFamilies(Lesson)));
    choicesRevealed_ = reveal;
    // A new card's options: no option lies under the pointer until it moves.
    if (!reveal) Label19->clear();
}

void TForm1::htmlMultipleChoiceHotSpotClick(const QString& link) {
    // Only the options of a page that still offers them; any other link (one
    // that a card's text brings) does nothing.
    if (choicesRevealed_) return;
    const int k = ChoiceLinkOption(link, ChoiceSlots, NumAnswersMultiChoice, CardCount);
    const card* current = CurrentCard();
    if (k < 0 || !current) return;
    const card& chosen = Cards[ChoiceSlots[k]];
    const bool right = chosen.question == current->question || chosen.answer == current->answer;

    SpeakQuestionForDirection(1);
    BuildChoicesHtml(Direction == 2 ? ShownReversed : Direction, true);
    if (right) {
        StartChoiceDelay(false);
        return;
    }
    const bool examplesShown = ShowExamplesDialog();
    if (!examplesShown) {
        StartChoiceDelay(true);
        SpeakQuestionForDirection(0);
    }
    RecordFailedAttempt();
    if (examplesShown) AnswerAfterExamples();
}

void TForm1::lblChoiceQuestionClick() {
    const card* current = CurrentCard();
    if (!current) return;
    if (settings.Auto_Speak && !PlayCardAudio(current->question, Lesson.QuestionLanguage))
        SpeakText(current->question, Lesson.QuestionLanguage);
    BuildChoicesHtml(Direction == 2 ? ShownReversed : Direction, true);
    const bool examplesShown = ShowExamplesDialog();
    if (!examplesShown) StartChoiceDelay(true);
    RecordFailedAttempt();
    if (examplesShown) AnswerAfterExamples();
}

void TForm1::AnswerAfterExamples() {
    // A delay still running from a right answer given before must not
    // answer the next card as well.
    tmrMultipleChoice->stop();
    CardAnswered();
}

void TForm1::htmlMultipleChoiceHotSpotCovered(const QString& link) {
    if (!platform::TryStrToInt(link)) {
        Label19->clear();  // the pointer left an option
        return;
    }
    if (choicesRevealed_) return;
    const int k = ChoiceLinkOption(link, ChoiceSlots, NumAnswersMultiChoice, CardCount);
    if (k < 0) return;
    if (Direction == 1 || ShownReversed == 1) Label19->setText(Cards[ChoiceSlots[k]].transcription);
}

void TForm1::StartChoiceDelay(bool wrong) {
    const card* current = CurrentCard();
    const int length = current ? static_cast<int>(current->question.size()) : 0;
    const int64_t interval = wrong ? std::clamp<int64_t>(length * int64_t{300}, 3000, 6000)
                                   : std::clamp<int64_t>(length * int64_t{100}, 1000, 3000);
    tmrMultipleChoice->setInterval(static_cast<int>(interval));
    tmrMultipleChoice->start();
}

void TForm1::tmrMultipleChoiceTimer() {
    tmrMultipleChoice->stop();
    CardAnswered();
}

bool TForm1::ShowExamplesDialog() {
    if (!settings.Show_Dream_Example_Dialog && !settings.OfferToAddExamples) return false;
    const card* current = CurrentCard();
    if (!current) return false;
    if (settings.Show_Dream_Example_Dialog && current->examples.empty() &&
        !settings.OfferToAddExamples)
        return false;
    if (settings.Auto_Speak && PageControl1->currentWidget() != TabSheet2 &&
        !PlayCardAudio(current->question, Lesson.QuestionLanguage))
        SpeakText(current->question, Lesson.QuestionLanguage);
    // The dialog works on the current card in place; what it returns does
    // not matter.
    if (platform::Created(dlgDreamExample)) platform::ExecModal(dlgDreamExample);
    return true;
}
