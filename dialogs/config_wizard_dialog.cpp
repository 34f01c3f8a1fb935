#include "dialogs/config_wizard_dialog.h"

TdlgConfigWizard* dlgConfigWizard = nullptr;

TdlgConfigWizard::TdlgConfigWizard(QWidget* owner) : QDialog(owner) {
    setObjectName("dlgConfigWizard");
    setWindowTitle(QString::fromUtf8("Мастер настройки"));
    FormCreate();
}

void TdlgConfigWizard::FormCreate() {}
