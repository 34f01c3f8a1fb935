// The dlgDreamExample window.
#pragma once

#include <QDialog>

class TdlgDreamExample : public QDialog {
    Q_OBJECT
public:
    explicit TdlgDreamExample(QWidget* owner = nullptr);

    // Creation handler: runs once the window is built.
    void FormCreate();
};

extern TdlgDreamExample* dlgDreamExample;
