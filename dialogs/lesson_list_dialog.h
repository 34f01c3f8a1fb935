// The OpenVocs window.
#pragma once

#include <QDialog>

class TOpenVocs : public QDialog {
    Q_OBJECT
public:
    explicit TOpenVocs(QWidget* owner = nullptr);

    // Creation handler: runs once the window is built.
    void FormCreate();
};

extern TOpenVocs* OpenVocs;
