#include "dialogs/profile_name_dialog.h"

TfrmProfileName* frmProfileName = nullptr;

TfrmProfileName::TfrmProfileName(QWidget* owner) : QDialog(owner) {
    setObjectName("frmProfileName");
    setWindowTitle(QString::fromUtf8("Имя профиля"));
    FormCreate();
}

void TfrmProfileName::FormCreate() {}
