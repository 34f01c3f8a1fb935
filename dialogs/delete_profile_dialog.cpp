#include "dialogs/delete_profile_dialog.h"

TfrmDeleteProfile* frmDeleteProfile = nullptr;

TfrmDeleteProfile::TfrmDeleteProfile(QWidget* owner) : QDialog(owner) {
    setObjectName("frmDeleteProfile");
    setWindowTitle(QString::fromUtf8("Удалить профиль"));
    FormCreate();
}

void TfrmDeleteProfile::FormCreate() {}
