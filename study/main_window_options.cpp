// The options dialog as the main window opens it.
#include "dialogs/options_dialog.h"
#include "platform/exec_modal.h"
#include "platform/first_use.h"
#include "platform/window_place_ui.h"
#include "study/main_window.h"

void TForm1::OptionsClick() {
    if (!platform::Created(OptionsForm)) return;
    // Centred over the main window (a dialog wider or taller than it keeps
    // its whole frame on the screen), in the same place at every showing;
    // with the penalties it shows, so at the size it shows with.
    if (!OptionsForm->isHidden()) {
        platform::CentreWindowOver(OptionsForm, geometry());
        return;
    }
    // Flash cards (1) and spelling (2) offer hints: their penalties show.
    QComboBox* modes[3] = {OptionsForm->ModeComboBox1, OptionsForm->ModeComboBox2,
                           OptionsForm->ModeComboBox3};
    QGroupBox* penalties[3] = {OptionsForm->PenaltiesGroupBox1, OptionsForm->PenaltiesGroupBox2,
                               OptionsForm->PenaltiesGroupBox3};
    for (int stage = 0; stage < 3; ++stage) {
        int exercise = modes[stage]->currentIndex();
        if (exercise == 1 || exercise == 2) penalties[stage]->show();
    }
    platform::CentreWindowOver(OptionsForm, geometry());
    platform::ExecModal(OptionsForm);
    ActivateSpellingKeyboard();
}
