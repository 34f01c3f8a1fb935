// Least versions of main-window handlers that later work builds in full.
#include "dialogs/options_dialog.h"
#include "platform/exec_modal.h"
#include "study/main_window.h"

// For now: shows the options dialog modally and nothing more.
void TForm1::OptionsClick() {
    if (OptionsForm) platform::ExecModal(OptionsForm);
}
