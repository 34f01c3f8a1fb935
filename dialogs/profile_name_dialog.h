// The frmProfileName window.
#pragma once

#include <QDialog>

class TfrmProfileName : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProfileName(QWidget* owner = nullptr);

    // Creation handler: runs once the window is built.
    void FormCreate();
};

extern TfrmProfileName* frmProfileName;
