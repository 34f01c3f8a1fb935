#include "dialogs/lesson_list_dialog.h"

#include "lesson/legacy_headers.h"

TOpenVocs* OpenVocs = nullptr;

TOpenVocs::TOpenVocs(QWidget* owner) : QDialog(owner) {
    setObjectName("OpenVocs");
    setWindowTitle(QString::fromUtf8("Выбрать словари/уроки"));
    FormCreate();
}

void TOpenVocs::FormCreate() {}

bool TOpenVocs::ReadUnivocHeader(const std::string& path, vocabinfo* header) {
    return ::ReadUnivocHeader(path, header, this);
}

bool TOpenVocs::ReadLutHeader(const std::string& path, vocabinfo* header) {
    return ::ReadLutHeader(path, header, this);
}
