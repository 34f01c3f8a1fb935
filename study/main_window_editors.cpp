// The card editors on the main window.
#include "platform/exec_modal.h"
#include "study/add_entry_dialog.h"
#include "study/main_window.h"

void TForm1::TntSpeedButton3Click() {
    // Only while a lesson is studied and its current card exists.
    if (pnlStudy->isHidden() || !Lesson.CurrentCard() || !dlgAddEntry) return;
    platform::ExecModal(dlgAddEntry);
    // However the dialog was closed, the cards it added join the session.
    Lesson.CountStages();
    Lesson.UpdateStageBounds();
    StartSession(false);
    UpdateStatistics();
}
