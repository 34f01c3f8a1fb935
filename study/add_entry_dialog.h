// The dlgAddEntry window.
#pragma once

#include <QDialog>

class TdlgAddEntry : public QDialog {
    Q_OBJECT
public:
    explicit TdlgAddEntry(QWidget* owner = nullptr);

    // Creation handler: runs once the window is built.
    void FormCreate();
};

extern TdlgAddEntry* dlgAddEntry;
