#include "study/add_entry_dialog.h"

TdlgAddEntry* dlgAddEntry = nullptr;

TdlgAddEntry::TdlgAddEntry(QWidget* owner) : QDialog(owner) {
    setObjectName("dlgAddEntry");
    setWindowTitle(QString::fromUtf8("Добавить карточку"));
    FormCreate();
}

void TdlgAddEntry::FormCreate() {}
