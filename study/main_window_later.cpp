// Least versions of main-window functions that later work builds in full.
#include "dialogs/options_dialog.h"
#include "platform/exec_modal.h"
#include "study/main_window.h"

// For now the window just comes back.
void TForm1::PopUpFromTray() {
    showNormal();
    raise();
    activateWindow();
}

// For now only shows the options dialog modally, unless it is open already.
void TForm1::OptionsClick() {
    if (OptionsForm && OptionsForm->isHidden()) platform::ExecModal(OptionsForm);
}

// For now switches nothing.
void TForm1::ActivateLanguageKeyboard(int) {}
