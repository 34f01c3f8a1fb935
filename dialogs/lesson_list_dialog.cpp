#include "dialogs/lesson_list_dialog.h"

TOpenVocs* OpenVocs = nullptr;

TOpenVocs::TOpenVocs(QWidget* owner) : QDialog(owner) {
    setObjectName("OpenVocs");
    setWindowTitle(QString::fromUtf8("Выбрать словари/уроки"));
    FormCreate();
}

void TOpenVocs::FormCreate() {}
