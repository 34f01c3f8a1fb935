/*
 * Lists the profile names held by the options dialog and, after a yes/no confirmation, deletes the
 * selected profile from the profiles file. The list is filled once, in the constructor, from
 * OptionsForm's profile names, and a successful deletion asks OptionsForm to rebuild its own list.
 * Close only hides the dialog, plain Escape is swallowed, and the first showing centres it over
 * the main window.
 */
#include "dialogs/delete_profile_dialog.h"

#include <QGridLayout>
#include <QKeyEvent>

#include "common/my_messages.h"
#include "common/settings.h"
#include "dialogs/options_dialog.h"
#include "platform/ini_file.h"
#include "platform/link_label_ui.h"
#include "platform/message_box.h"
#include "platform/window_frame_ui.h"
#include "study/window_placement_ui.h"

TfrmDeleteProfile* frmDeleteProfile = nullptr;

TfrmDeleteProfile::TfrmDeleteProfile(QWidget* owner) : QDialog(owner) {
    setObjectName("frmDeleteProfile");
    setWindowTitle(QString::fromUtf8("Удалить профили"));
    platform::SetWindowFrame(this, platform::Frame::DialogCloseOnly);

    auto* layout = new QGridLayout(this);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    btnDeleteProfile = new QPushButton(QString::fromUtf8("Удалить"), this);
    btnDeleteProfile->setObjectName("btnDeleteProfile");
    btnOK = new QPushButton(QString::fromUtf8("&Закрыть"), this);
    btnOK->setObjectName("btnOK");
    btnOK->hide();
    // No default button: Enter presses nothing.
    btnDeleteProfile->setAutoDefault(false);
    btnOK->setAutoDefault(false);
    layout->addWidget(ListBox1, 0, 0, 3, 1);
    layout->addWidget(btnDeleteProfile, 0, 1);
    layout->addWidget(btnOK, 1, 1);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(0, 1);
    connect(btnDeleteProfile, &QPushButton::clicked, this,
            &TfrmDeleteProfile::btnDeleteProfileClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmDeleteProfile::btnOKClick);

    // At least 259 by 264, and larger when the layout's size hint asks for more.
    resize(sizeHint().expandedTo(QSize(259, 264)));
    MakeLabelsPlainText(this);
    TntFormCreate();
    // Rows are filled in the order of Names(); btnDeleteProfileClick relies on that order to turn
    // a row number back into a profile name and index.
    if (OptionsForm) ShowProfiles(OptionsForm->Profiles.Names());
}

void TfrmDeleteProfile::TntFormCreate() {
    SetEnglishCaptions(settings.InterfaceLanguage);
}

void TfrmDeleteProfile::SetEnglishCaptions(const std::string& language) {
    if (language != "eng") return;
    setWindowTitle("Delete Profiles");
    btnDeleteProfile->setText("Delete");
    btnOK->setText("Close");
}

void TfrmDeleteProfile::ShowProfiles(const std::vector<QString>& names) {
    ListBox1->clear();
    for (const QString& name : names) ListBox1->addItem(name);
}

void TfrmDeleteProfile::btnDeleteProfileClick() {
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    if (selected.isEmpty() || !OptionsForm) return;
    int index = ListBox1->row(selected.front());
    // The row number serves as the index into both Names() and Delete, e.g. the third row names
    // and deletes profile 2.
    const QString name = OptionsForm->Profiles.Names().at(static_cast<size_t>(index));
    if (platform::MessageBox(this, myMessages.Lookup("Confirm_Delete_Profile") + name + "?",
                             QString(), platform::MbButtons::YesNo) != platform::MbResult::Yes)
        return;
    try {
        OptionsForm->Profiles.Delete(settings.ProfilesIni, index);
    } catch (const platform::IniWriteError& e) {
        // The profile and the file stay as they were.
        ShowWriteFailure(this, e.what());
        return;
    }
    OptionsForm->ShowProfileList();
}

void TfrmDeleteProfile::btnOKClick() {
    // Hides instead of finishing with a result, so the same instance and its rows can be shown
    // again.
    hide();
}

void TfrmDeleteProfile::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // placed_ limits the centring to one time, so later showings keep the place where the learner
    // left the dialog; spontaneous shows from the window system are skipped.
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        CentreOverMainWindow(this);
    }
}

void TfrmDeleteProfile::keyPressEvent(QKeyEvent* event) {
    // Plain Escape is accepted and dropped, so it does not reject the dialog as QDialog would; any
    // other key, or Escape with a modifier, goes on to QDialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
