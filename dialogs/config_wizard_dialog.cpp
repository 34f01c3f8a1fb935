// The configuration wizard: creation, showing, walking the pages and Finish.
#include "dialogs/config_wizard_dialog.h"

#include <QShowEvent>
#include <QTabBar>
#include <exception>

#include "common/my_messages.h"
#include "common/page_helpers.h"
#include "common/settings.h"
#include "dialogs/lesson_list_dialog.h"
#include "dialogs/number_box_ui.h"
#include "dialogs/options_dialog.h"
#include "dialogs/options_rules.h"
#include "platform/exec_modal.h"
#include "platform/first_use.h"
#include "platform/link_label_ui.h"
#include "platform/message_box.h"
#include "platform/str_to_int.h"
#include "study/main_window.h"
#include "study/window_placement_ui.h"

TdlgConfigWizard* dlgConfigWizard = nullptr;

TdlgConfigWizard::TdlgConfigWizard(QWidget* owner) : QDialog(owner) {
    setObjectName("dlgConfigWizard");
    BuildLayout();
    MakeLabelsPlainText(this);
    TntFormCreate();
}

void TdlgConfigWizard::TntFormCreate() {
    // The pages change only through the buttons.
    TntPageControl1->tabBar()->hide();
    TntPageControl1->setCurrentWidget(tsWelcome);
    setWindowTitle(QString::fromUtf8("Мастер настройки ") + settings.ProductTitle);
    SetLanguageCaptions(settings.InterfaceLanguage);
    settings.First_Run = false;
}

void TdlgConfigWizard::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        CentreOverMainWindow(this);
        TntFormShow();
    }
    QDialog::showEvent(event);
}

void TdlgConfigWizard::TntFormShow() {
    seSessionInterval->setValue(settings.PopupInMinutes);
    seIncrementInterval->setValue(settings.IncrementInterval);
    seCardsInOneSession->setEditText(QString::number(settings.WordsInOneSession));
    if (settings.Queue_Mode >= 0 && settings.Queue_Mode <= 2)
        rgModesItems[settings.Queue_Mode]->setChecked(true);
}

void TdlgConfigWizard::btnContinueClick() {
    QWidget* page = TntPageControl1->currentWidget();
    if (page == tsWelcome) {
        TntPageControl1->setCurrentWidget(tsSession);
        btnContinue->setText(myMessages.Lookup("Continue"));
        btnBack->show();
    } else if (page == tsSession) {
        TntPageControl1->setCurrentWidget(tsVocabListMode);
        btnContinue->setText(myMessages.Lookup("Continue"));
    } else if (page == tsVocabListMode) {
        TntPageControl1->setCurrentWidget(tsSelectVocabs);
        btnContinue->setText(myMessages.Lookup("Finish"));
    } else if (page == tsSelectVocabs) {
        Finish();
    }
}

void TdlgConfigWizard::btnBackClick() {
    btnContinue->setText(myMessages.Lookup("Continue"));
    QWidget* page = TntPageControl1->currentWidget();
    if (page == tsSession) {
        TntPageControl1->setCurrentWidget(tsWelcome);
        btnBack->hide();
    } else if (page == tsVocabListMode) {
        TntPageControl1->setCurrentWidget(tsSession);
    } else if (page == tsSelectVocabs) {
        TntPageControl1->setCurrentWidget(tsVocabListMode);
    }
}

void TdlgConfigWizard::Finish() {
    ApplyAndSave();
    if (cbShowVocabman->isChecked()) ShowLessonList();
    QDialog::done(QDialog::Accepted);
    // The next showing starts at the welcome page.
    TntPageControl1->setCurrentWidget(tsWelcome);
    btnContinue->setText(myMessages.Lookup("Continue"));
    btnBack->hide();
}

void TdlgConfigWizard::ApplyAndSave() {
    settings.PopupInMinutes = SpinValue(seSessionInterval);
    settings.IncrementInterval = SpinValue(seIncrementInterval);
    // The change check keeps the text a whole number; one that is not (set
    // from code) stores the box's fallback.
    const QString cards = seCardsInOneSession->currentText();
    settings.WordsInOneSession = platform::TryStrToInt(cards).value_or(
        *platform::TryStrToInt(std::string_view(kWordsInOneSessionReset)));
    if (OptionsForm) {
        OptionsForm->seInterval->setValue(SpinValue(seSessionInterval));
        OptionsForm->seIncrementInterval->setValue(SpinValue(seIncrementInterval));
        OptionsForm->cbCardsInSession->setEditText(cards);
    }
    // The page promises the new interval: the next break takes it.
    if (Form1) Form1->BreakMinutes = settings.PopupInMinutes;
    const int mode = rgModesGroup->checkedId();
    if (mode >= 0 && mode <= 2) settings.Queue_Mode = static_cast<int8_t>(mode);
    try {
        settings.Save();
    } catch (const std::exception& e) {
        // The values are taken over all the same; they are saved again when
        // the program ends.
        platform::MessageBox(this, QString::fromStdString(e.what()), myMessages.Lookup("Error"),
                             platform::MbButtons::Ok, platform::MbIcon::Stop);
    }
}

void TdlgConfigWizard::seCardsInOneSessionChange() {
    if (!CheckIntegerText(seCardsInOneSession->currentText()))
        seCardsInOneSession->setEditText(kWordsInOneSessionReset);
}

void TdlgConfigWizard::ShowLessonList() {
    if (!platform::Created(OpenVocs)) return;
    // The lesson grid holds the learner's lesson list, as when the dialog is
    // opened from the menu: its OK stores the grid as the new list.
    if (Form1) Form1->FillLessonListDialog();
    OpenVocs->SetFolder(settings.CardsFolder);
    // In front of the main window, as when it is opened from the menu (the
    // wizard hides itself meanwhile).
    OpenVocs->KeepInFrontOf(Form1);
    platform::ExecModal(OpenVocs);
}
