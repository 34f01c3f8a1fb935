// The one call through which every modal dialog is shown. Tests install a
// handler that answers without running a modal loop.
#pragma once

#include <functional>

class QDialog;

namespace platform {

// Shows dialog modally; returns its result (QDialog::Accepted or Rejected).
// While the desktop session ends (DesktopSessionEnding) it shows nothing and
// returns Rejected, as if the learner had closed it.
int ExecModal(QDialog* dialog);

using ExecModalHandler = std::function<int(QDialog*)>;
// Installs the handler; returns the one before. Without one, QDialog::exec runs.
ExecModalHandler SetExecModalHandler(ExecModalHandler handler);

}  // namespace platform
