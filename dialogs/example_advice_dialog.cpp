#include "dialogs/example_advice_dialog.h"

TdlgExampleAdvice* dlgExampleAdvice = nullptr;

TdlgExampleAdvice::TdlgExampleAdvice(QWidget* owner) : QDialog(owner) {
    setObjectName("dlgExampleAdvice");
    setWindowTitle(QString::fromUtf8("Совет"));
    FormCreate();
}

void TdlgExampleAdvice::FormCreate() {}
