// The notification-area icon.
#include "study/main_window.h"

#include "common/settings.h"

void TForm1::AddTrayIcon() {
    if (!TrayIcon) TrayIcon = new QSystemTrayIcon(this);
    TrayIcon->setIcon(ProgramIcon());
    TrayIcon->setToolTip(settings.ProductTitle.left(127));
    connect(TrayIcon, &QSystemTrayIcon::activated, this, &TForm1::TrayIconMessage,
            Qt::UniqueConnection);
    // Without a notification area the program runs all the same.
    if (QSystemTrayIcon::isSystemTrayAvailable()) TrayIcon->show();
}

void TForm1::RemoveTrayIcon() {
    if (TrayIcon) TrayIcon->hide();
}

void TForm1::TrayIconMessage(QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::DoubleClick) RestoreFromSecondInstance();
}
