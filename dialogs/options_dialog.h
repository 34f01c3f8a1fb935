// The OptionsForm window.
#pragma once

#include <QDialog>
#include <QTabWidget>

class TOptionsForm : public QDialog {
    Q_OBJECT
public:
    explicit TOptionsForm(QWidget* owner = nullptr);

    // Creation handler: runs once the window is built.
    void FormCreate();

    // The pages, the voice page last; none until the pages are built.
    QTabWidget* PageControl1 = nullptr;
    QWidget* TeTabSheet5 = nullptr;
};

extern TOptionsForm* OptionsForm;
