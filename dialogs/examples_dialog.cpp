#include "dialogs/examples_dialog.h"

TdlgDreamExample* dlgDreamExample = nullptr;

TdlgDreamExample::TdlgDreamExample(QWidget* owner) : QDialog(owner) {
    setObjectName("dlgDreamExample");
    setWindowTitle(QString::fromUtf8("Примеры"));
    FormCreate();
}

void TdlgDreamExample::FormCreate() {}
