/*
 * Reports the given panel width as its preferred size, wider only for its text, and zero as its
 * minimum so the bar can squeeze it.
 */
#include "platform/status_panel_ui.h"

#include <algorithm>

namespace platform {

void StatusPanel::SetPanelWidth(int width) {
    width_ = width;
    // Makes the layout ask for the size hints again.
    updateGeometry();
}

QSize StatusPanel::sizeHint() const {
    const QSize text = QLabel::sizeHint();
    return {std::max(width_, text.width()), text.height()};
}

QSize StatusPanel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

}  // namespace platform
