// The options dialog beside a main window with no lesson, on fresh settings,
// an autostart folder of its own, scripted message boxes, a recording shell
// and fake speech.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <cstdio>
#include <functional>

#include "common/my_messages.h"
#include "common/settings.h"
#include "dialogs/options_dialog.h"
#include "platform/exec_modal.h"
#include "platform/ini_file.h"
#include "platform/shell.h"
#include "study/main_window.h"
#include "tests/dialogs/options_values.h"
#include "tests/support/test_support.h"

// A stage page's controls as a row of values (see options_values.h).
inline StageRow StageShown(const TOptionsForm::StageControls& c) {
    // Reads a stage page's controls in the same order as StageOf, so the page can be compared with
    // a StageSettings row. Combo boxes give their current index, and check boxes give 1 or 0.
    return {c.ModeComboBox->currentIndex(),      c.CriticalRatingSpinEdit->value(),
            c.IncreaseRatingSpinEdit->value(),   c.DecreaseRatingSpinEdit->value(),
            c.DirectionComboBox->currentIndex(), c.VocabularyFontsCheckBox->isChecked(),
            c.ShowCommentsCheckBox->isChecked(), c.AnswerLengthSpinEdit->value(),
            c.CurrentLetterSpinEdit->value(),    c.FirstLetterSpinEdit->value(),
            c.ScrambleWordsSpinEdit->value(),    c.QuestionsSpinEdit->value(),
            c.LimitNegativeRating->value(),      c.NumAnswersMultiChoice->value()};
}

// Each test gets new global Form1 and OptionsForm objects. The modal and shell handlers are
// replaced for the test, and the voice selections, spoken texts and opened links are kept in
// members so tests can check them.
class OptionsDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The shipped defaults: no "config.ini" yet.
        std::remove(settings.ConfigIni.c_str());
        settings.Vocabularies.clear();
        settings.Load();
        settings.DictionaryDirectory.clear();
        myMessages.SetLanguage("eng");
        // Replaces the modal run. It counts the run, shows the dialog and lets the test act on it,
        // then returns whatever result the dialog ends with. The handler it replaces is kept for
        // TearDown.
        previousModal_ = platform::SetExecModalHandler([this](QDialog* dialog) {
            ++modalCount;
            dialog->show();
            // The action always gets the global OptionsForm, whichever dialog is being run.
            if (whileShown) whileShown(*OptionsForm);
            // If the action left the dialog open, rejecting it here makes the modal call return
            // instead of leaving the dialog shown.
            if (dialog->isVisible()) dialog->reject();
            return dialog->result();
        });
        // Every target passed to the shell is recorded and reported as opened.
        previousShell_ = platform::SetShellHandler({[this](const QString& target) {
                                                        opened.push_back(target);
                                                        return platform::kShellOk;
                                                    },
                                                    {}});
        Form1 = new TForm1;
        OptionsForm = new TOptionsForm;
        // Returns selectSucceeds, so a test can make the voice selection fail and then check that
        // nothing was spoken.
        OptionsForm->SelectVoice = [this](int voice) {
            selected.push_back(voice);
            return selectSucceeds;
        };
        OptionsForm->Speak = [this](const std::string& text) { spoken.push_back(text); };
    }

    void TearDown() override {
        // The forms are deleted in the reverse of their creation order, and then the previous
        // handlers are put back.
        delete OptionsForm;
        OptionsForm = nullptr;
        delete Form1;
        platform::SetExecModalHandler(previousModal_);
        platform::SetShellHandler(previousShell_);
    }

    // Opens the dialog from the main window's menu; act runs while it shows.
    // Returns the dialog's result (Rejected when act left it open).
    int Open(std::function<void(TOptionsForm&)> act = {}) {
        whileShown = std::move(act);
        Form1->OptionsClick();
        // Cleared after the call, so a modal dialog that a later step opens outside Open does not
        // repeat the action.
        whileShown = {};
        return OptionsForm->result();
    }

    std::string Stored(const std::string& key) const {
        // Reads from the file rather than from settings, so a test sees what was actually written;
        // an absent key reads as "<missing>".
        return platform::IniFile(settings.ConfigIni).ReadString("User", key, "<missing>");
    }

    // The learner's own edits.
    static void Choose(QComboBox* box, int item) {
        box->setCurrentIndex(item);
        // setCurrentIndex alone does not emit activated, so the signal is emitted here by hand to
        // reach the handlers that answer the learner's choice.
        emit box->activated(item);
    }
    static void Type(QComboBox* box, const QString& text) {
        box->lineEdit()->setText(text);
        // setText does not emit textEdited, so it is emitted by hand, as typing would.
        emit box->lineEdit()->textEdited(text);
    }
    static void Click(QWidget* label) {
        // Only a left-button release at (2,2) is sent; no press comes before it.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &release);
    }

    // Members are set up in the order they are declared: config must exist before configEnv points
    // XDG_CONFIG_HOME at it and before entry is built from it.
    std::string config = testing_support::MakeTempDir("config");
    testing_support::ScopedEnv configEnv{"XDG_CONFIG_HOME", config};
    std::string entry = config + "/autostart/Mnemorion.desktop";
    testing_support::ScriptedMessageBoxes boxes;
    std::function<void(TOptionsForm&)> whileShown;
    // Counts every modal run through the handler, not only runs of the options dialog.
    int modalCount = 0;
    std::vector<QString> opened;
    std::vector<int> selected;
    std::vector<std::string> spoken;
    bool selectSucceeds = true;

private:
    platform::ExecModalHandler previousModal_;
    platform::ShellHandler previousShell_;
};
