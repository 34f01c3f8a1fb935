/*
 * Builds the new-profile window in code and handles its buttons. OK trims and checks the typed
 * name, reports a refused name through the message table, and hands an accepted one to
 * OptionsForm's SaveProfile, hiding the window only when that save succeeds. Cancel, Esc and
 * closing only hide the window, so it keeps its text for the next showing.
 */
#include "dialogs/profile_name_dialog.h"

#include <QGridLayout>
#include <QShowEvent>

#include "common/my_messages.h"
#include "common/settings.h"
#include "dialogs/options_dialog.h"
#include "dialogs/profiles.h"
#include "platform/ini_file.h"
#include "platform/link_label_ui.h"
#include "platform/message_box.h"
#include "platform/window_frame_ui.h"

TfrmProfileName* frmProfileName = nullptr;

TfrmProfileName::TfrmProfileName(QWidget* owner) : QDialog(owner) {
    setObjectName("frmProfileName");
    setWindowTitle(QString::fromUtf8("Введите название профиля"));
    // A title bar without a close box.
    platform::SetWindowFrame(this, platform::Frame::SizeableNoButtons);

    auto* layout = new QGridLayout(this);
    Label1 = new QLabel(QString::fromUtf8("Название нового профиля:"), this);
    Label1->setObjectName("Label1");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setMinimumWidth(177);
    btnOK = new QPushButton("OK", this);
    btnOK->setObjectName("btnOK");
    btnCancel = new QPushButton(QString::fromUtf8("Отмена"), this);
    btnCancel->setObjectName("btnCancel");
    // Neither button is the default: Enter in the name presses nothing.
    btnOK->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(btnOK, 0, 1);
    layout->addWidget(Edit1, 1, 0);
    layout->addWidget(btnCancel, 1, 1);
    layout->setColumnStretch(0, 1);
    connect(btnOK, &QPushButton::clicked, this, &TfrmProfileName::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmProfileName::btnCancelClick);

    // The layout's size hint, enlarged where needed to at least 273 by 274... no, 273 by 64.
    resize(sizeHint().expandedTo(QSize(273, 64)));
    MakeLabelsPlainText(this);
    // Must come after the widgets exist, since SetEnglishCaptions writes their texts.
    TntFormCreate();
}

void TfrmProfileName::TntFormCreate() {
    SetEnglishCaptions(settings.InterfaceLanguage);
}

void TfrmProfileName::SetEnglishCaptions(const std::string& language) {
    if (language != "eng") return;
    setWindowTitle("New Profile's Name");
    Label1->setText("New profile's name:");
    btnOK->setText("OK");
    btnCancel->setText("Cancel");
}

void TfrmProfileName::btnOKClick() {
    QString name = TrimProfileName(Edit1->text());
    const char* refused = nullptr;
    switch (CheckProfileName(name)) {
        case ProfileNameFault::Empty:
            refused = "Enter_Profile_Name";
            break;
        case ProfileNameFault::NotStorable:
            refused = "Profile_Name_Not_Storable";
            break;
        case ProfileNameFault::None:
            break;
    }
    if (refused) {
        // The window stays open with the name, so the learner can correct it.
        platform::MessageBox(this, myMessages.Lookup(refused), myMessages.Lookup("Error"));
        return;
    }
    // With no options dialog there is nothing to save; the window stays open.
    if (!OptionsForm) return;
    try {
        OptionsForm->SaveProfile(name);
    } catch (const platform::IniWriteError& e) {
        // A failed write is reported and the window stays open with the typed name.
        ShowWriteFailure(this, e.what());
        return;
    }
    hide();
}

void TfrmProfileName::btnCancelClick() {
    hide();
}

void TfrmProfileName::reject() {
    // Esc and closing take the Cancel path, which only hides the window.
    btnCancelClick();
}

void TfrmProfileName::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A show from the window system, such as a restore, leaves focus and selection as they were;
    // only a show from the program selects the name for typing over.
    if (event->spontaneous()) return;
    Edit1->setFocus();
    Edit1->selectAll();
}
