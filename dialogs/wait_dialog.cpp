/*
 * Builds the please-wait window: a borderless, always-on-top white dialog of fixed 301 by 143 size
 * holding one centred label.
 */
#include "dialogs/wait_dialog.h"

#include <QVBoxLayout>

#include "platform/link_label_ui.h"

TdlgWait* dlgWait = nullptr;

TdlgWait::TdlgWait(QWidget* owner) : QDialog(owner) {
    setObjectName("dlgWait");
    // A borderless white window on top.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // Without it the white window colour would not be painted behind the label.
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    lblWait = new QLabel(QString::fromUtf8("Подождите, идет загрузка списка словарей..."), this);
    lblWait->setObjectName("lblWait");
    lblWait->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblWait);
    setFixedSize(301, 143);
    MakeLabelsPlainText(this);
}
