#include "dialogs/wait_dialog.h"

TdlgWait* dlgWait = nullptr;

TdlgWait::TdlgWait(QWidget* owner) : QDialog(owner) {
    setObjectName("dlgWait");
    setWindowTitle(QString::fromUtf8(""));
    FormCreate();
}

void TdlgWait::FormCreate() {}
