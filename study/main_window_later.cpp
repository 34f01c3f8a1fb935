// Least versions of main-window functions that later work builds in full.
// Each says what it does for now.
#include "common/settings.h"
#include "study/main_window.h"

// For now the window just comes back.
void TForm1::PopUpFromTray() {
    showNormal();
    raise();
    activateWindow();
}

// For now switches nothing.
void TForm1::ActivateLanguageKeyboard(int) {}

// Nothing yet: the session engine copies the current mode's stage record.
void TForm1::LoadModeSettings() {}
// Shows the page of the current mode's exercise (mode 0 stage record 1, modes 1 and 3 record 2,
// modes 2 and 4 record 3).
void TForm1::ShowExerciseTab() {
    static const int kRecord[5] = {0, 1, 2, 1, 2};
    int mode = Lesson.Mode >= 0 && Lesson.Mode < 5 ? Lesson.Mode : 0;
    int exercise = settings.Stages[kRecord[mode]].UseMode;
    if (exercise >= 0 && exercise < PageControl1->count()) PageControl1->setCurrentIndex(exercise);
}
// Nothing yet: the session engine deals the multiple-choice slots.
void TForm1::ShuffleChoiceSlots() {}
// Nothing yet: the session engine keeps the choice slots.
void TForm1::OffsetChoiceToStudiedGroup() {}
// Nothing yet: the card pages show the current card.
void TForm1::ShowCardInDirection() {}
// Nothing yet: keyboard layouts come with the spelling exercise.
void TForm1::ActivateSpellingKeyboard() {}
