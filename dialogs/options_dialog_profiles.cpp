// The named profiles of the profile menu: saving the controls' values under
// a name, loading them back into the controls, and the two windows that
// name and delete profiles. Only OK stores what a profile put into the
// controls.
#include <QHideEvent>
#include <cstdint>

#include "common/settings.h"
#include "dialogs/delete_profile_dialog.h"
#include "dialogs/number_box_ui.h"
#include "dialogs/options_dialog.h"
#include "dialogs/options_rules.h"
#include "dialogs/profile_name_dialog.h"
#include "platform/first_use.h"
#include "platform/window_place_ui.h"

TOptionsForm::~TOptionsForm() {
    // Shown as our children so that they take input beside the modal
    // dialog; destroyed on their own.
    for (QWidget* window :
         {static_cast<QWidget*>(frmProfileName), static_cast<QWidget*>(frmDeleteProfile)})
        if (window && window->parentWidget() == this) window->setParent(nullptr);
}

void TOptionsForm::hideEvent(QHideEvent* event) {
    // The profile windows work on this dialog's controls: they close with it.
    if (!event->spontaneous()) {
        if (frmProfileName) frmProfileName->hide();
        if (frmDeleteProfile) frmDeleteProfile->hide();
    }
    QDialog::hideEvent(event);
}

void TOptionsForm::BuildProfileMenu() {
    Profiles.Read(settings.ProfilesIni);
    ShowProfileList();
}

void TOptionsForm::ShowProfileList() {
    const QList<QAction*> items = PopupMenu1->actions();
    for (qsizetype i = FixedMenuItemCount; i < items.size(); ++i) {
        PopupMenu1->removeAction(items[i]);
        delete items[i];
    }
    for (const QString& name : Profiles.Names()) {
        // The caption shows the name as it is: no mnemonic, no shortcut column.
        QString caption = name;
        caption.replace(u'&', QStringLiteral("&&")).replace(u'\t', u' ');
        QAction* item = PopupMenu1->addAction(caption);
        item->setData(name);
        connect(item, &QAction::triggered, this, [this, item] { ProfileMenuItemClick(item); });
    }
    if (frmDeleteProfile) frmDeleteProfile->ShowProfiles(Profiles.Names());
}

void TOptionsForm::SaveProfile(const QString& name) {
    Profiles.Save(settings.ProfilesIni, name, ProfileFromControls());
    ShowProfileList();
}

ProfileValues TOptionsForm::ProfileFromControls() const {
    ProfileValues v;
    v.End_Session_Mode = rbMinCardsPromotedInSession->isChecked() ? 1
                         : rbNeverEndSession->isChecked()         ? 2
                                                                  : 0;
    v.PopupInMinutes = SpinValue(seInterval);
    v.Cards_To_Promote_In_Session = cbbMinNumCardsPromotedInSession->currentText();
    v.IncrementInterval = SpinValue(seIncrementInterval);
    for (int i = 0; i < 8; ++i)
        v.EngineIndex[i] = VoiceIndexToStore(VoiceItemOf(i), settings.EngineIndex[i]);
    v.Use_New_Algorithm = cbNewAlgorithm->isChecked();
    v.Demote_To_Stage_One = cbDemoteToStageOne->isChecked();
    v.Minimize_To_Tray = cbMinimizeToTray->isChecked();
    v.Display_Scheduler = chkDisplayScheduler->isChecked();
    v.WordsInOneSession = cbCardsInSession->currentText();
    v.Show_Dream_Example_Dialog = cbShowDreamExampleDialog->isChecked();
    v.OfferToAddExamples = chkOfferToAddExamples->isChecked();
    v.CloseRightAnswerDelay = SpinValue(spinCloseRightAnswerDelay);
    for (int stage = 0; stage < 3; ++stage) v.Stages[stage] = StageFromControls(stage);
    return v;
}

void TOptionsForm::LoadProfile(const QString& name) {
    ShowProfile(ReadProfile(settings.ProfilesIni, name));
}

void TOptionsForm::ShowProfile(const ProfileValues& v) {
    // Only the lowest eight bits of the session end count.
    ShowEndSessionMode(static_cast<uint8_t>(v.End_Session_Mode));
    seInterval->setValue(v.PopupInMinutes);
    cbbMinNumCardsPromotedInSession->setEditText(v.Cards_To_Promote_In_Session);
    seIncrementInterval->setValue(v.IncrementInterval);
    for (int i = 0; i < 8; ++i) ShowVoiceItem(i, v.EngineIndex[i]);
    // A check box set here runs its handler, as after a click.
    cbNewAlgorithm->setChecked(v.Use_New_Algorithm);
    cbDemoteToStageOne->setChecked(v.Demote_To_Stage_One);
    cbMinimizeToTray->setChecked(v.Minimize_To_Tray);
    chkDisplayScheduler->setChecked(v.Display_Scheduler);
    cbCardsInSession->setEditText(v.WordsInOneSession);
    cbShowDreamExampleDialog->setChecked(v.Show_Dream_Example_Dialog);
    chkOfferToAddExamples->setChecked(v.OfferToAddExamples);
    spinCloseRightAnswerDelay->setValue(v.CloseRightAnswerDelay);
    for (int stage = 0; stage < 3; ++stage) ShowStage(stage, v.Stages[stage]);
}

void TOptionsForm::ProfileMenuItemClick(QAction* Sender) {
    if (PopupMenu1->actions().indexOf(Sender) < FixedMenuItemCount) return;
    LoadProfile(Sender->data().toString());
    for (int stage = 0; stage < 3; ++stage) ModeComboBoxChange(stage);
}

void TOptionsForm::ShowOver(QDialog* window, bool centred) {
    // A window that is not a child of the running modal dialog takes no
    // input, so the profile windows become children of this one.
    if (window->parentWidget() != this) window->setParent(this, window->windowFlags());
    if (centred) platform::CentreWindowOver(window, geometry());
    window->show();
    window->raise();
    window->activateWindow();
}

void TOptionsForm::miSaveProfileClick() {
    if (platform::Created(frmProfileName)) ShowOver(frmProfileName, true);
}

void TOptionsForm::miManageProfilesClick() {
    if (platform::Created(frmDeleteProfile)) ShowOver(frmDeleteProfile, false);
}
