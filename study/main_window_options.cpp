// The options dialog as the main window opens it.
#include <QScreen>
#include <algorithm>

#include "dialogs/options_dialog.h"
#include "platform/exec_modal.h"
#include "platform/first_use.h"
#include "study/main_window.h"

void TForm1::OptionsClick() {
    if (!platform::Created(OptionsForm)) return;
    QRect frame = frameGeometry();
    int left = frame.left() + (frame.width() - OptionsForm->width()) / 2;
    int top = frame.top() + (frame.height() - OptionsForm->height()) / 2;
    // A dialog wider or taller than the main window stays on its screen.
    QRect screenArea = screen()->availableGeometry();
    left =
        std::max(screenArea.left(), std::min(left, screenArea.right() + 1 - OptionsForm->width()));
    top =
        std::max(screenArea.top(), std::min(top, screenArea.bottom() + 1 - OptionsForm->height()));
    OptionsForm->move(left, top);
    if (!OptionsForm->isHidden()) return;
    // Flash cards (1) and spelling (2) offer hints: their penalties show.
    QComboBox* modes[3] = {OptionsForm->ModeComboBox1, OptionsForm->ModeComboBox2,
                           OptionsForm->ModeComboBox3};
    QGroupBox* penalties[3] = {OptionsForm->PenaltiesGroupBox1, OptionsForm->PenaltiesGroupBox2,
                               OptionsForm->PenaltiesGroupBox3};
    for (int stage = 0; stage < 3; ++stage) {
        int exercise = modes[stage]->currentIndex();
        if (exercise == 1 || exercise == 2) penalties[stage]->show();
    }
    platform::ExecModal(OptionsForm);
    ActivateSpellingKeyboard();
}
