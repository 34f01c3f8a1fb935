// The dlgExampleAdvice window.
#pragma once

#include <QDialog>

class TdlgExampleAdvice : public QDialog {
    Q_OBJECT
public:
    explicit TdlgExampleAdvice(QWidget* owner = nullptr);

    // Creation handler: runs once the window is built.
    void FormCreate();
};

extern TdlgExampleAdvice* dlgExampleAdvice;
