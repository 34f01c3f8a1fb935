/*
 * Runs the options dialog: construction builds the pages and the profile menu once, each showing
 * the program makes copies the global settings and the autostart state into the controls, and OK
 * copies the controls back, saves and refreshes the main window. Cancel only rejects, so unsaved
 * edits stay in the controls until the next showing overwrites them. The three stage pages use one
 * StageControls set per index, and the per-stage and per-box slots forward to shared helpers with
 * their index or reset text. The session-number texts are checked with CheckIntegerText both while
 * typing and again before anything is stored.
 */
#include "dialogs/options_dialog.h"

#include <QShowEvent>

#include "common/my_messages.h"
#include "common/page_helpers.h"
#include "common/settings.h"
#include "dialogs/number_box_ui.h"
#include "dialogs/options_rules.h"
#include "platform/autostart.h"
#include "platform/codepage.h"
#include "platform/file_util.h"
#include "platform/link_label_ui.h"
#include "platform/message_box.h"
#include "platform/str_to_int.h"
#include "study/main_window.h"

// Starts null; nothing in this file assigns it.
TOptionsForm* OptionsForm = nullptr;

namespace {

// The running program, in the program folder the main window knows.
std::string RunningProgram() {
    const std::string executable = platform::ExecutablePath();
    // find_last_of gives npos when there is no slash, and npos + 1 wraps to 0, so the whole path
    // is the name: "/opt/app/vocab" gives "vocab", a bare "vocab" stays "vocab".
    const std::string name = executable.substr(executable.find_last_of('/') + 1);
    // The name is appended directly, so the folder is used with its trailing separator; without a
    // main window the platform's program folder stands in.
    return (Form1 ? Form1->ProgramFolder : platform::ProgramFolder()) + name;
}

}  // namespace

TOptionsForm::TOptionsForm(QWidget* owner) : QDialog(owner) {
    setObjectName("OptionsForm");
    BuildLayout();
    BuildVoiceCalls();
    MakeLabelsPlainText(this);
    // TntFormCreate uses the pages BuildLayout makes, so it comes last.
    TntFormCreate();
}

void TOptionsForm::TntFormCreate() {
    SetEnglishCaptions(settings.InterfaceLanguage);
    BuildProfileMenu();
    // A new dialog always opens on the first page.
    PageControl1->setCurrentWidget(TeTabSheet1);
}

void TOptionsForm::showEvent(QShowEvent* event) {
    // Only the program's own showing reloads the controls, not the desktop
    // bringing the window back.
    if (!event->spontaneous()) TntFormShow();
    QDialog::showEvent(event);
}

void TOptionsForm::TntFormShow() {
    FixedMenuItemCount = 5;
    // An entry the desktop has switched off starts nothing: the box is off.
    CheckBox1->setChecked(platform::AutostartEntryEnabled());

    // Mode 0 and any unknown value select the cards-in-session button.
    ShowEndSessionMode(settings.End_Session_Mode);
    seInterval->setValue(settings.PopupInMinutes);
    // setEditText shows the number even when the list has no such item.
    cbbMinNumCardsPromotedInSession->setEditText(
        QString::number(settings.Cards_To_Promote_In_Session));
    seIncrementInterval->setValue(settings.IncrementInterval);
    cbCardsInSession->setEditText(QString::number(settings.WordsInOneSession));

    cbShowDreamExampleDialog->setChecked(settings.Show_Dream_Example_Dialog);
    // Only the unchecked case sets these; cbShowDreamExampleDialogClick later flips them from the
    // label's enabled state.
    if (!cbShowDreamExampleDialog->isChecked()) {
        lblCloseRightAnswerDelay->setEnabled(false);
        spinCloseRightAnswerDelay->setEnabled(false);
        TntLabel1->setEnabled(false);
    }
    chkOfferToAddExamples->setChecked(settings.OfferToAddExamples);
    spinCloseRightAnswerDelay->setValue(settings.CloseRightAnswerDelay);
    cbNewAlgorithm->setChecked(settings.Use_New_Algorithm);
    cbDemoteToStageOne->setChecked(settings.Demote_To_Stage_One);
    cbMinimizeToTray->setChecked(settings.Minimize_To_Tray);
    chkDisplayScheduler->setChecked(settings.Display_Scheduler);
    // The shortcuts are kept in the system code page and converted on each way in and out.
    IKnowEdit->setText(platform::FromSystemCodePage(settings.IKnow_Shortcut));
    IDontKnowEdit->setText(platform::FromSystemCodePage(settings.IDontKnow_Shortcut));
    ShowAnswerEdit->setText(platform::FromSystemCodePage(settings.ShowAnswer_Shortcut));
    chkAutoSpeak->setChecked(settings.Auto_Speak);

    for (int stage = 0; stage < 3; ++stage) ShowStage(stage, settings.Stages[stage]);
    ShowVoicePage();
}

void TOptionsForm::ShowEndSessionMode(int mode) {
    // Checking one radio button unchecks the other two.
    switch (mode) {
        case 1:
            rbMinCardsPromotedInSession->setChecked(true);
            break;
        case 2:
            rbNeverEndSession->setChecked(true);
            break;
        default:
            rbCardsInSession->setChecked(true);
    }
}

void TOptionsForm::ShowStage(int stage, const StageSettings& s) {
    StageControls& c = Stage[stage];
    // A stored value outside the list shows no selection.
    c.ModeComboBox->setCurrentIndex(s.UseMode >= 0 && s.UseMode < 3 ? s.UseMode : -1);
    c.CriticalRatingSpinEdit->setValue(s.CriticalRating);
    c.IncreaseRatingSpinEdit->setValue(s.IncreaseRating);
    c.DecreaseRatingSpinEdit->setValue(s.DecreaseRating);
    c.DirectionComboBox->setCurrentIndex(s.Direction >= 0 && s.Direction < 3 ? s.Direction : -1);
    c.VocabularyFontsCheckBox->setChecked(s.FontsChecked);
    c.ShowCommentsCheckBox->setChecked(s.ShowComments);
    c.AnswerLengthSpinEdit->setValue(s.PenaltyForAnswerLength);
    c.CurrentLetterSpinEdit->setValue(s.PenaltyForCurrentLetter);
    c.FirstLetterSpinEdit->setValue(s.PenaltyForFirstLetter);
    c.ScrambleWordsSpinEdit->setValue(s.PenaltyForScrambleWords);
    c.QuestionsSpinEdit->setValue(s.QuestionsToChoose);
    c.LimitNegativeRating->setValue(s.LimitNegativeRating);
    c.NumAnswersMultiChoice->setValue(s.NumAnswersMultiChoice);
    // The penalties follow the exercise, also when a cancelled edit left
    // the group showing.
    c.PenaltiesGroupBox->setVisible(PenaltiesShownFor(s.UseMode));
}

void TOptionsForm::Button1Click() {
    if (!ApplyAndSave()) return;
    // The window is hidden before the main window is refreshed; done() then closes with Accepted.
    setResult(QDialog::Accepted);
    hide();
    if (Form1) RefreshMainWindowAfterOptions(*Form1);
    done(QDialog::Accepted);
}

bool TOptionsForm::ApplyAndSave() {
    // Nothing is stored while a number box holds no whole number: a profile
    // can put any text there.
    bool numbersValid = true;
    // Both boxes are always checked, so every invalid one is reset to its own default in the same
    // click.
    for (auto [box, reset] : {std::pair{cbCardsInSession, kWordsInOneSessionReset},
                              std::pair{cbbMinNumCardsPromotedInSession, kCardsToPromoteReset}}) {
        if (!CheckIntegerText(box->currentText())) {
            box->setEditText(reset);
            numbersValid = false;
        }
    }
    // Returning false keeps the dialog open with nothing stored.
    if (!numbersValid) return false;

    // With no button checked, End_Session_Mode keeps its old value.
    if (rbCardsInSession->isChecked())
        settings.End_Session_Mode = 0;
    else if (rbMinCardsPromotedInSession->isChecked())
        settings.End_Session_Mode = 1;
    else if (rbNeverEndSession->isChecked())
        settings.End_Session_Mode = 2;
    // Reached only when both texts passed CheckIntegerText above.
    settings.WordsInOneSession = *platform::TryStrToInt(cbCardsInSession->currentText());
    settings.Cards_To_Promote_In_Session =
        *platform::TryStrToInt(cbbMinNumCardsPromotedInSession->currentText());
    // SpinValue also writes the clamped value back into each box.
    settings.PopupInMinutes = SpinValue(seInterval);
    settings.IncrementInterval = SpinValue(seIncrementInterval);
    // The main window's break interval takes the new value at once.
    if (Form1) Form1->BreakMinutes = settings.PopupInMinutes;

    StoreVoiceIndexes();

    settings.Show_Dream_Example_Dialog = cbShowDreamExampleDialog->isChecked();
    settings.OfferToAddExamples = chkOfferToAddExamples->isChecked();
    settings.CloseRightAnswerDelay = SpinValue(spinCloseRightAnswerDelay);
    settings.Use_New_Algorithm = cbNewAlgorithm->isChecked();
    settings.Demote_To_Stage_One = cbDemoteToStageOne->isChecked();
    settings.Minimize_To_Tray = cbMinimizeToTray->isChecked();
    settings.Display_Scheduler = chkDisplayScheduler->isChecked();
    settings.IKnow_Shortcut = platform::ToSystemCodePage(IKnowEdit->text());
    settings.IDontKnow_Shortcut = platform::ToSystemCodePage(IDontKnowEdit->text());
    settings.ShowAnswer_Shortcut = platform::ToSystemCodePage(ShowAnswerEdit->text());
    settings.Auto_Speak = chkAutoSpeak->isChecked();
    for (int stage = 0; stage < 3; ++stage) settings.Stages[stage] = StageFromControls(stage);

    // A failure to write is shown; the settings are taken over all the same
    // (they are saved again when the program ends).
    try {
        // A failed save is shown but not rethrown, so OK still returns true and closes the dialog.
        settings.Save();
    } catch (const std::exception& e) {
        ShowWriteFailure(this, e.what());
    }
    if (CheckBox1->isChecked()) {
        // The entry is written on every OK with the current program path; a failure is shown and
        // the dialog still closes.
        std::string error;
        if (!platform::WriteAutostartEntry(RunningProgram(), &error))
            ShowWriteFailure(this, error);
    } else if (platform::AutostartEntryEnabled()) {
        // One the desktop has switched off is left as the learner keeps it.
        platform::DeleteAutostartEntry();
    }
    return true;
}

StageSettings TOptionsForm::StageFromControls(int stage) const {
    StageSettings s;
    const StageControls& c = Stage[stage];
    // currentIndex is -1 when nothing is chosen, and is stored as it is.
    s.UseMode = c.ModeComboBox->currentIndex();
    s.CriticalRating = SpinValue(c.CriticalRatingSpinEdit);
    s.IncreaseRating = SpinValue(c.IncreaseRatingSpinEdit);
    s.DecreaseRating = SpinValue(c.DecreaseRatingSpinEdit);
    s.Direction = c.DirectionComboBox->currentIndex();
    s.FontsChecked = c.VocabularyFontsCheckBox->isChecked();
    s.ShowComments = c.ShowCommentsCheckBox->isChecked();
    s.PenaltyForAnswerLength = SpinValue(c.AnswerLengthSpinEdit);
    s.PenaltyForCurrentLetter = SpinValue(c.CurrentLetterSpinEdit);
    s.PenaltyForFirstLetter = SpinValue(c.FirstLetterSpinEdit);
    s.PenaltyForScrambleWords = SpinValue(c.ScrambleWordsSpinEdit);
    s.QuestionsToChoose = SpinValue(c.QuestionsSpinEdit);
    s.LimitNegativeRating = SpinValue(c.LimitNegativeRating);
    s.NumAnswersMultiChoice = SpinValue(c.NumAnswersMultiChoice);
    return s;
}

void ShowWriteFailure(QWidget* owner, const std::string& reason) {
    // One Ok button with the stop icon.
    platform::MessageBox(owner, QString::fromStdString(reason), myMessages.Lookup("Error"),
                         platform::MbButtons::Ok, platform::MbIcon::Stop);
}

void TOptionsForm::lblCancelClick() {
    reject();
}

void TOptionsForm::ModeComboBoxChange(int stage) {
    // The penalties group is shown or hidden as soon as the exercise changes.
    Stage[stage].PenaltiesGroupBox->setVisible(
        PenaltiesShownFor(Stage[stage].ModeComboBox->currentIndex()));
}

void TOptionsForm::ModeComboBox1Change() {
    ModeComboBoxChange(0);
}
void TOptionsForm::ModeComboBox2Change() {
    ModeComboBoxChange(1);
}
void TOptionsForm::ModeComboBox3Change() {
    ModeComboBoxChange(2);
}

void TOptionsForm::NumberBoxChanged(QComboBox* box, const char* reset) {
    // An invalid text is replaced by the box's reset text while the learner types.
    if (!CheckIntegerText(box->currentText())) box->setEditText(reset);
}

void TOptionsForm::cbCardsInSessionChanged() {
    NumberBoxChanged(cbCardsInSession, kWordsInOneSessionReset);
}

void TOptionsForm::cbbMinNumCardsPromotedInSessionChange() {
    NumberBoxChanged(cbbMinNumCardsPromotedInSession, kCardsToPromoteReset);
}

void TOptionsForm::cbShowDreamExampleDialogClick() {
    // Flips from the label's current enabled state, not from the check box, so the two stay in
    // step only if they started in step.
    bool enable = !lblCloseRightAnswerDelay->isEnabled();
    lblCloseRightAnswerDelay->setEnabled(enable);
    spinCloseRightAnswerDelay->setEnabled(enable);
    TntLabel1->setEnabled(enable);
}

void TOptionsForm::btnProfilesClick() {
    // The menu drops down at the button's bottom-left corner.
    PopupMenu1->popup(btnProfiles->mapToGlobal(QPoint(0, btnProfiles->height())));
}
