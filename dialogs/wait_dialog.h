// The dlgWait window.
#pragma once

#include <QDialog>

class TdlgWait : public QDialog {
    Q_OBJECT
public:
    explicit TdlgWait(QWidget* owner = nullptr);

    // Creation handler: runs once the window is built.
    void FormCreate();
};

extern TdlgWait* dlgWait;
