// Functions that later work builds in full; each does the least its callers
// need until then.
#include "common/settings.h"
#include "study/main_window.h"

// For now: the tab of the current exercise is the only one shown and is active.
void TForm1::ShowExerciseTab() {
    QWidget* pages[3] = {TabSheet1, TabSheet2, TabSheet3};
    if (Exercise < 0 || Exercise > 2) return;
    PageControl1->setCurrentWidget(pages[Exercise]);
    for (int i = 0; i < 3; ++i)
        PageControl1->setTabVisible(PageControl1->indexOf(pages[i]), i == Exercise);
}

// For now: only refreshes the statistics (the pages come with the exercises).
void TForm1::ShowCardInDirection() {
    UpdateStatistics();
}

// For now: nothing (the multiple-choice labels come with that exercise).
void TForm1::RewrapChoiceLabels() {}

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
