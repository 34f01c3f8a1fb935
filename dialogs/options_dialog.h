// The OptionsForm window.
#pragma once

#include <QDialog>

class TOptionsForm : public QDialog {
    Q_OBJECT
public:
    explicit TOptionsForm(QWidget* owner = nullptr);

    // Creation handler: runs once the window is built.
    void FormCreate();
};

extern TOptionsForm* OptionsForm;
