// The frmDeleteProfile window.
#pragma once

#include <QDialog>

class TfrmDeleteProfile : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDeleteProfile(QWidget* owner = nullptr);

    // Creation handler: runs once the window is built.
    void FormCreate();
};

extern TfrmDeleteProfile* frmDeleteProfile;
