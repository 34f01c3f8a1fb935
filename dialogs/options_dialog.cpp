#include "dialogs/options_dialog.h"

TOptionsForm* OptionsForm = nullptr;

TOptionsForm::TOptionsForm(QWidget* owner) : QDialog(owner) {
    setObjectName("OptionsForm");
    setWindowTitle(QString::fromUtf8("Настройки"));
    FormCreate();
}

void TOptionsForm::FormCreate() {}
