// Functions that later work builds in full; each does the least its callers
// need until then.
#include "common/settings.h"
#include "study/main_window.h"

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
