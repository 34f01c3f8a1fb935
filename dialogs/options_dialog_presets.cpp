// The two fixed presets of the profile menu. They fill the controls only;
// OK stores them like any other edit.
#include "dialogs/options_dialog.h"
#include "dialogs/options_presets.h"
#include "dialogs/options_rules.h"

// Both menu handlers only fill the controls; nothing is stored until OK.
void TOptionsForm::miDrillingClick() {
    ApplyDrillingPreset();
}

void TOptionsForm::miBrushingUpClick() {
    ApplyBrushingUpPreset();
}

void TOptionsForm::ApplyDrillingPreset() {
    ApplyPreset(DrillingPreset());
}

void TOptionsForm::ApplyBrushingUpPreset() {
    ApplyPreset(BrushingUpPreset());
}

// Writes a preset into the visible controls. Unlike ShowProfile, it leaves the voice lists and the
// hidden closing delay as they are. It also sets start-at-login and the three hot keys.
void TOptionsForm::ApplyPreset(const OptionsPreset& p) {
    ShowEndSessionMode(p.End_Session_Mode);
    cbCardsInSession->setEditText(p.WordsInOneSession);
    cbbMinNumCardsPromotedInSession->setEditText(p.Cards_To_Promote_In_Session);
    seInterval->setValue(p.PopupInMinutes);
    seIncrementInterval->setValue(p.IncrementInterval);
    cbShowDreamExampleDialog->setChecked(p.Show_Dream_Example_Dialog);
    chkOfferToAddExamples->setChecked(p.OfferToAddExamples);
    cbDemoteToStageOne->setChecked(p.Demote_To_Stage_One);
    cbNewAlgorithm->setChecked(p.Use_New_Algorithm);
    cbMinimizeToTray->setChecked(p.Minimize_To_Tray);
    chkDisplayScheduler->setChecked(p.Display_Scheduler);
    CheckBox1->setChecked(p.StartAtLogin);
    IKnowEdit->setText(p.IKnow_Shortcut);
    IDontKnowEdit->setText(p.IDontKnow_Shortcut);
    ShowAnswerEdit->setText(p.ShowAnswer_Shortcut);
    // Each of the three stages is filled from its own entry of the preset's Stages.
    for (int stage = 0; stage < 3; ++stage) ShowStage(stage, p.Stages[stage]);
}
