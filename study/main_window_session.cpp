// The study session of the main window.
#include "study/main_window.h"

void TForm1::StartSession(bool /*applyViewSettings*/) {
    // The study session itself comes with the session engine; so far a
    // session regroups the cards and opens the study panel. A lesson
    // without cards is never studied.
    if (Lesson.IsEmpty()) return;
    Lesson.RegroupByStage();
    Options->setEnabled(true);
    LaunchEditor1->setEnabled(true);
    N7->setEnabled(true);
    ShowStudyPanel();
    UpdateStatistics();
}

void TForm1::UpdateStatistics() {}
