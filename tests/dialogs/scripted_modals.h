// Modal dialogs answered from a script while it lives: each is recorded and
// shown, `whileShown` acts on it, and it is hidden again (result 0).
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "platform/exec_modal.h"

class ScriptedModals {
public:
    ScriptedModals()
        : previous_(platform::SetExecModalHandler([this](QDialog* dialog) {
              shown.push_back(dialog);
              dialog->show();
              if (whileShown) whileShown(dialog);
              dialog->hide();
              return 0;
          })) {}
    ~ScriptedModals() { platform::SetExecModalHandler(previous_); }
    ScriptedModals(const ScriptedModals&) = delete;
    ScriptedModals& operator=(const ScriptedModals&) = delete;

    std::vector<QDialog*> shown;
    std::function<void(QDialog*)> whileShown;

private:
    platform::ExecModalHandler previous_;
};
