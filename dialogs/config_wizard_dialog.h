// The dlgConfigWizard window.
#pragma once

#include <QDialog>

class TdlgConfigWizard : public QDialog {
    Q_OBJECT
public:
    explicit TdlgConfigWizard(QWidget* owner = nullptr);

    // Creation handler: runs once the window is built.
    void FormCreate();
};

extern TdlgConfigWizard* dlgConfigWizard;
