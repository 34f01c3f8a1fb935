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

// For now: the next active lesson of the list is read and started; with none
// (or an empty list) the same lesson goes on; no break and no dialog yet.
void TForm1::GoToNextLesson(bool /*breakFirst*/) {
    if (Lessons->empty()) return;
    int next = FindNextActiveLesson(static_cast<short>(LessonIndex));
    if (next < 0) return;
    LessonIndex = next;
    SetLessonPath((*Lessons)[next].path);
    if (SelectLessonReader(LessonPath()) && LessonReader()) {
        StartSession(false);
        return;
    }
    SetLessonPath("");
    ShowWelcomePanel();
    LaunchEditor1->setEnabled(false);
    N7->setEnabled(false);
    Options->setEnabled(false);
}

// For now: the next entry marked "true" after from, wrapping round; -1 for none.
int TForm1::FindNextActiveLesson(short from) {
    const int count = static_cast<int>(Lessons->size());
    for (int i = from + 1; i < count; ++i)
        if ((*Lessons)[i].active == "true") return i;
    for (int i = 0; i <= from && i < count; ++i)
        if ((*Lessons)[i].active == "true") return i;
    return -1;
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
