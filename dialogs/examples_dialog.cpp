// The examples dialog: creation, showing, the stored flag and Done.
#include "dialogs/examples_dialog.h"

#include <QShowEvent>
#include <exception>

#include "common/my_messages.h"
#include "common/settings.h"
#include "platform/ini_file.h"
#include "platform/link_label_ui.h"
#include "platform/message_box.h"
#include "study/card_pages.h"  // LessonFontFamilies
#include "study/main_window.h"
#include "study/window_placement_ui.h"

TdlgDreamExample* dlgDreamExample = nullptr;

namespace {

const char* const kCloseKey = "Automatically Close Example Dialog";

}  // namespace

TdlgDreamExample::TdlgDreamExample(QWidget* owner) : QDialog(owner) {
    setObjectName("dlgDreamExample");
    BuildLayout();
    MakeLabelsPlainText(this);
    TntFormCreate();
}

void TdlgDreamExample::TntFormCreate() {
    LoadDialogSettings();
    SetEnglishCaptions(settings.InterfaceLanguage);
}

void TdlgDreamExample::LoadDialogSettings() {
    platform::IniFile ini(settings.ConfigIni);
    CloseAutomatically = ini.ReadBool("User", kCloseKey, false);
    chkOfferToAddExamples->setChecked(settings.OfferToAddExamples);
}

void TdlgDreamExample::SaveDialogSettings() {
    // The dialog has no close box: a failed write must not keep the learner
    // in it, so it is shown and Done goes on.
    try {
        platform::IniFile ini(settings.ConfigIni);
        ini.WriteBool("User", kCloseKey, CloseAutomatically);
    } catch (const std::exception& e) {
        platform::MessageBox(this, QString::fromStdString(e.what()), myMessages.Lookup("Error"),
                             platform::MbButtons::Ok, platform::MbIcon::Stop);
    }
}

void TdlgDreamExample::showEvent(QShowEvent* event) {
    // Only the program's own showing starts the pages afresh, not the
    // desktop bringing the window back.
    if (!event->spontaneous()) {
        CentreOverMainWindow(this);
        FormShow();
    }
    QDialog::showEvent(event);
}

void TdlgDreamExample::FormShow() {
    chkOfferToAddExamples->setChecked(settings.OfferToAddExamples);
    BuildCorrectAnswerPage();
    BuildCompactAnswerPage();

    const card* current = CurrentCard();
    const size_t examples = current ? current->examples.size() : 0;
    btnPreviousExample->setEnabled(false);
    btnNextExample->setEnabled(true);
    btnNextExample->setText(myMessages.Lookup(examples == 1 ? "Continue" : "Next_Example"));
    ApplyLessonFonts();
    FillExampleList();

    // After multiple choice the answer comes first; after the flash cards
    // the learner has seen it already.
    if (Form1 && Form1->Exercise == 0) {
        ShowOnlyTab(TntTabSheet1);
        btnNextTab1->setFocus();
    } else if (examples > 0) {
        ShowReadingPage();
    } else {
        ShowAddPage();
    }
}

void TdlgDreamExample::ShowOnlyTab(QWidget* page) {
    const int shown = TntPageControl1->indexOf(page);
    TntPageControl1->setTabVisible(shown, true);
    TntPageControl1->setCurrentIndex(shown);
    for (int i = 0; i < TntPageControl1->count(); ++i)
        if (i != shown) TntPageControl1->setTabVisible(i, false);
    // Enter goes on from every page, wherever on it the focus is (a button
    // with the focus takes Enter itself, the add page's boxes add): the
    // page's own button is the default, not one left over from another page
    // or the last showing.
    QPushButton* pageButton = page == TntTabSheet1   ? btnNextTab1
                              : page == TntTabSheet2 ? btnNextExample
                                                     : btnDone;
    // Set afresh: a button that took the default with the focus keeps the
    // flag, and setting it again would not make it the dialog's default.
    pageButton->setDefault(false);
    pageButton->setDefault(true);
}

void TdlgDreamExample::ShowAddPage() {
    ShowOnlyTab(shtAddExamples);
    edtExample->setFocus();
}

void TdlgDreamExample::btnNextTab1Click() {
    const card* current = CurrentCard();
    if (current && !current->examples.empty())
        ShowReadingPage();
    else if (chkOfferToAddExamples->isChecked())
        ShowAddPage();
    else
        CloseDialog();
}

void TdlgDreamExample::chkOfferToAddExamplesClick() {
    settings.OfferToAddExamples = chkOfferToAddExamples->isChecked();
}

void TdlgDreamExample::btnOKClick() {
    SaveDialogSettings();
    ExampleIndex = 0;
    btnDelete->setEnabled(false);
    btnReplace->setEnabled(false);
    lstExamples->clearSelection();
    CloseDialog();
}

void TdlgDreamExample::reject() {
    btnOKClick();
}

void TdlgDreamExample::CloseDialog() {
    QDialog::done(QDialog::Accepted);
}

card* TdlgDreamExample::CurrentCard() {
    return Form1 ? Form1->CurrentCard() : nullptr;
}

CardPageFamilies TdlgDreamExample::LessonFaces() const {
    return Form1 ? LessonFontFamilies(Form1->Lesson) : CardPageFamilies{};
}
