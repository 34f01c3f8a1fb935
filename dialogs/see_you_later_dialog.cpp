#include "dialogs/see_you_later_dialog.h"

TdlgSeeYouLater* dlgSeeYouLater = nullptr;

TdlgSeeYouLater::TdlgSeeYouLater(QWidget* owner) : QDialog(owner) {
    setObjectName("dlgSeeYouLater");
    setWindowTitle(QString::fromUtf8("Сеанс окончен!"));
    FormCreate();
}

void TdlgSeeYouLater::FormCreate() {}
