#include "study/window_placement_ui.h"

#include <QScreen>
#include <QWidget>

#include "study/main_window.h"

void CentreOverMainWindow(QWidget* window) {
    QRect over;
    if (Form1)
        over = Form1->frameGeometry();
    else if (QScreen* screen = window->screen())
        over = screen->availableGeometry();
    if (over.isNull()) return;
    QRect frame = window->frameGeometry();
    window->move(over.left() + (over.width() - frame.width()) / 2,
                 over.top() + (over.height() - frame.height()) / 2);
}
