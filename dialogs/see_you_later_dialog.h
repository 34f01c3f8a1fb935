// The dlgSeeYouLater window.
#pragma once

#include <QDialog>

class TdlgSeeYouLater : public QDialog {
    Q_OBJECT
public:
    explicit TdlgSeeYouLater(QWidget* owner = nullptr);

    // Creation handler: runs once the window is built.
    void FormCreate();
};

extern TdlgSeeYouLater* dlgSeeYouLater;
