// The please-wait notice: created with the other windows, never shown.
#pragma once

#include <QDialog>
#include <QLabel>

class TdlgWait : public QDialog {
    Q_OBJECT
public:
    explicit TdlgWait(QWidget* owner = nullptr);

    QLabel* lblWait = nullptr;
};

extern TdlgWait* dlgWait;
