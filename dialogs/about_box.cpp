#include "dialogs/about_box.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner) {
    setObjectName("AboutBox");
    setWindowTitle(QString::fromUtf8("О программе..."));
    FormCreate();
}

void TAboutBox::FormCreate() {}
