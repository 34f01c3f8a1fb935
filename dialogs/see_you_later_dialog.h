// The notice at the end of a session: the break length in minutes, which the
// learner may change before the main window goes to the notification area.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <string>

class TdlgSeeYouLater : public QDialog {
    Q_OBJECT
public:
    explicit TdlgSeeYouLater(QWidget* owner = nullptr);

    // Creation handler: the English captions when the interface is English.
    void TntFormCreate();
    // The English texts for "eng"; nothing for any other language.
    void SetEnglishCaptions(const std::string& language);

    // The word after the number takes the number's form ("1 минуту",
    // "2 минуты", "5 минут"), also while the learner changes the number.
    void ceIntervalChange();

    // The notice has only one way out: Esc and the window manager's close
    // count as OK, and the number is always read back.
    void done(int result) override;

    QLabel* Label1 = nullptr;
    QSpinBox* ceInterval = nullptr;  // 1 to 1000 minutes
    QLabel* lblMinutes = nullptr;
    QLabel* lblFarewell = nullptr;
    QPushButton* btnOK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TdlgSeeYouLater* dlgSeeYouLater;
