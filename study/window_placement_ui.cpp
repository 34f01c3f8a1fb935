#include "study/window_placement_ui.h"

#include <QScreen>
#include <QWidget>

#include "platform/window_place_ui.h"
#include "study/main_window.h"

void CentreOverMainWindow(QWidget* window) {
    QRect over;
    if (Form1)
        over = Form1->geometry();
    else if (QScreen* screen = window->screen())
        over = screen->availableGeometry();
    if (over.isNull()) return;
    platform::CentreWindowOver(window, over);
}
