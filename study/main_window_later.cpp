// Functions that later work builds in full; each does the least its callers
// need until then.
#include "common/settings.h"
#include "study/main_window.h"

// For now: an empty mask, and no answer-length penalty.
QString TForm1::BuildAnswerMask(const QString&) {
    return {};
}

// For now: an empty hint, and no first-letter penalty.
QString TForm1::FirstLetterHint() {
    return {};
}

// For now: an empty hint, and no scramble-words penalty.
QString TForm1::ScrambleWordsHint(const QString&) {
    return {};
}

// For now: only drops a pending multiple-choice step (no dialog yet).
void TForm1::ShowSeeYouLater() {
    tmrMultipleChoice->stop();
}

// For now: nothing; the session goes on without a break.
void TForm1::HideToTray() {}

// For now: the window just comes back.
void TForm1::PopUpFromTray() {
    showNormal();
    raise();
    activateWindow();
}

// For now: switches nothing (keyboard layouts come with the spelling exercise).
void TForm1::ActivateLanguageKeyboard(int) {}
void TForm1::ActivateSpellingKeyboard() {}

// For now: nothing (the special-characters panel comes with the spelling exercise).
void TForm1::ShowCapitalSymbols() {}
void TForm1::ShowSmallSymbols() {}

// For now: the flash-card buttons' state only (the exercise builds the steps).
// I know: the card is answered right.
void TForm1::SpeedButton1Click() {
    SpeedButton1->hide();
    SpeedButton2->hide();
    btnShowAnswerForFlashCards->show();
}
// I don't know: the card is answered wrong.
void TForm1::SpeedButton2Click() {
    SpeedButton1->hide();
    SpeedButton2->hide();
    btnShowAnswerForFlashCards->show();
}
// Shows the answer: the right and wrong buttons take the check button's place.
void TForm1::btnShowAnswerForFlashCardsClick() {
    btnShowAnswerForFlashCards->hide();
    SpeedButton1->show();
    SpeedButton2->show();
}
