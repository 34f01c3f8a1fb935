// The notification-area icon and its menu.
#include "study/main_window.h"

#include "common/my_messages.h"
#include "common/settings.h"
#include "platform/shell.h"
#include "scheduler/scheduler_form.h"

void TForm1::AddTrayIcon() {
    if (!TrayIcon) TrayIcon = new QSystemTrayIcon(this);
    TrayIcon->setIcon(ProgramIcon());
    TrayIcon->setToolTip(settings.ProductTitle.left(127));
    BuildTrayMenu();
    TrayIcon->setContextMenu(PopupMenu1);
    connect(TrayIcon, &QSystemTrayIcon::activated, this, &TForm1::TrayIconMessage,
            Qt::UniqueConnection);
    // Without a notification area the program runs all the same.
    if (QSystemTrayIcon::isSystemTrayAvailable()) TrayIcon->show();
}

void TForm1::RemoveTrayIcon() {
    if (TrayIcon) TrayIcon->hide();
}

void TForm1::TrayIconMessage(QSystemTrayIcon::ActivationReason reason) {
    // The context menu opens by itself; other reasons are ignored.
    if (reason == QSystemTrayIcon::DoubleClick) miShowQuartolyClick();
}

void TForm1::BuildTrayMenu() {
    if (PopupMenu1) return;
    auto u = [](const char* s) { return QString::fromUtf8(s); };
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    auto item = [this](const char* name, const QString& caption, void (TForm1::*handler)()) {
        QAction* action = PopupMenu1->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    miQuartolyVocs =
        item("miQuartolyVocs", u("Дополнительные словари >>"), &TForm1::QuartolyVocsClick);
    miQuartolyVocs->setVisible(false);
    MenuItem1 = item("MenuItem1", u("Написать автору >>"), &TForm1::MenuItem1Click);
    miBugReport = item("miBugReport", u("Сообщить об ошибке >>"), &TForm1::Bug_ReportClick);
    N11 = PopupMenu1->addSeparator();
    N11->setObjectName("N11");
    miOptions = item("miOptions", u("Настройки..."), &TForm1::OptionsClick);
    // With no lesson open the options' OK would refresh a card that does not
    // exist: the item follows the main menu's Options.
    miOptions->setEnabled(Options->isEnabled());
    connect(Options, &QAction::enabledChanged, miOptions, &QAction::setEnabled);
    miShowQuartoly = item("miShowQuartoly", u("Открыть"), &TForm1::miShowQuartolyClick);
    PopupMenu1->setDefaultAction(miShowQuartoly);  // shown bold
    miShutDownQuartoly = item("miShutDownQuartoly", u("Выход"), &TForm1::miShutDownQuartolyClick);
}

void TForm1::MenuItem1Click() {
    platform::ShellOpen(myMessages.Lookup("Write_Feedback"));
}

void TForm1::miShowQuartolyClick() {
    if (BringBackReviewWindow()) return;
    PopUpFromTray();
}

bool TForm1::BringBackReviewWindow() {
    // While the review window is on screen the main window stays hidden, so
    // a restore brings the review window back, also from minimised.
    if (!SchedulerForm || SchedulerForm->isHidden()) return false;
    SchedulerForm->setWindowState(SchedulerForm->windowState() & ~Qt::WindowMinimized);
    SchedulerForm->show();
    SchedulerForm->raise();
    SchedulerForm->activateWindow();
    return true;
}

void TForm1::miShutDownQuartolyClick() {
    // Closing the main window ends the program, with the lesson saved.
    close();
}
