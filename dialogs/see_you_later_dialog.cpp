/*
 * Builds the end-of-session notice in code: a spin box for the minutes, a word after it that
 * follows the number's grammatical form, and one OK button. done turns every way of closing into
 * acceptance after reading the spin box back, and each showing centres the window over the main
 * window.
 */
#include "dialogs/see_you_later_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/my_messages.h"
#include "common/number_words.h"
#include "common/settings.h"
#include "dialogs/number_box_ui.h"
#include "platform/link_label_ui.h"
#include "platform/window_frame_ui.h"
#include "study/window_placement_ui.h"

TdlgSeeYouLater* dlgSeeYouLater = nullptr;

TdlgSeeYouLater::TdlgSeeYouLater(QWidget* owner) : QDialog(owner) {
    setObjectName("dlgSeeYouLater");
    setWindowTitle(QString::fromUtf8("Сеанс окончен!"));
    // On top, and a title bar without buttons.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    platform::SetWindowFrame(this, platform::Frame::DialogNoButtons);

    auto* layout = new QVBoxLayout(this);
    auto* line = new QHBoxLayout;
    Label1 = new QLabel(QString::fromUtf8("Увидимся через"), this);
    Label1->setObjectName("Label1");
    ceInterval = new SpinEdit(this);
    ceInterval->setObjectName("ceInterval");
    // Bounds the break length; done clamps typed text to the same range.
    ceInterval->setRange(1, 1000);
    // Each change of value, typed or stepped, rewrites the word after the number.
    connect(ceInterval, &QSpinBox::valueChanged, this, &TdlgSeeYouLater::ceIntervalChange);
    lblMinutes = new QLabel(QString::fromUtf8("минут!"), this);
    lblMinutes->setObjectName("lblMinutes");
    line->addStretch(1);
    line->addWidget(Label1);
    line->addWidget(ceInterval);
    line->addWidget(lblMinutes);
    line->addStretch(1);
    layout->addLayout(line);
    lblFarewell = new QLabel(QString::fromUtf8("Не скучайте без меня!"), this);
    lblFarewell->setObjectName("lblFarewell");
    lblFarewell->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblFarewell);
    btnOK = new QPushButton("OK", this);
    btnOK->setObjectName("btnOK");
    // Enter presses OK.
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(btnOK, 0, Qt::AlignHCenter);

    // The layout's size hint, but never smaller than 208 by 94; the size is then fixed.
    setFixedSize(sizeHint().expandedTo(QSize(208, 94)));
    MakeLabelsPlainText(this);
    TntFormCreate();
}

void TdlgSeeYouLater::TntFormCreate() {
    SetEnglishCaptions(settings.InterfaceLanguage);
}

void TdlgSeeYouLater::SetEnglishCaptions(const std::string& language) {
    if (language != "eng") return;
    setWindowTitle("See You Later");
    btnOK->setText("OK");
    Label1->setText("See you in ");
    lblFarewell->setText("Have fun without me!");
    lblMinutes->setText("minutes!");
    // The English texts change the widths, so the fixed size is worked out again.
    setFixedSize(sizeHint().expandedTo(QSize(208, 94)));
}

void TdlgSeeYouLater::ceIntervalChange() {
    lblMinutes->setText(MinutesWord(ceInterval->value(), myMessages));
}

void TdlgSeeYouLater::done(int) {
    // A number still being typed counts as it stands, clamped to 1..1000; a
    // text that is no number reads as 1.
    SpinValue(ceInterval);
    // Whatever result was passed in, the dialog ends as Accepted.
    QDialog::done(QDialog::Accepted);
}

void TdlgSeeYouLater::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Runs on every showing, so the window is placed again each time it appears.
    CentreOverMainWindow(this);
}
