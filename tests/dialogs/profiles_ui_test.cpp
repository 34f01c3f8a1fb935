/*
 * Drives the options dialog's profile features from end to end: saving the dialog's values under a
 * typed name, listing profiles in the popup menu and the delete window, loading them back,
 * deleting them, and reporting names or files that cannot be stored. SetUp removes the profiles
 * file before the base fixture builds the options form, so each test starts with no profiles.
 * Restart rebuilds the form so that it reads the file again, as a new run of the program would.
 * Shown checks that the menu, the delete window's list and Profiles.Names agree before returning
 * them, and Profile reads one stored key back from the file.
 */
#include <fcntl.h>
#include <unistd.h>

#include <QTest>
#include <cstdio>

#include "dialogs/delete_profile_dialog.h"
#include "dialogs/profile_name_dialog.h"
#include "dialogs/profiles.h"
#include "platform/codepage.h"
#include "platform/file_util.h"
#include "tests/dialogs/options_fixture.h"
#include "tests/dialogs/options_values.h"

using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

namespace {

// A Cyrillic name, used to check that non-ASCII profile names reach the file and come back
// unchanged in the menu and list.
const QString kFast = QString::fromUtf8("Быстро");

// The options dialog with the two profile windows, on a fresh
// "profiles.ini".
class ProfilesDialogTest : public OptionsDialogTest {
protected:
    void SetUp() override {
        // Removed before the base SetUp runs, so the options form it creates finds no profiles
        // left by an earlier test.
        std::remove(settings.ProfilesIni.c_str());
        OptionsDialogTest::SetUp();
        // Created after the base fixture's form and deleted in TearDown before the base tears
        // down, so each test gets fresh profile windows.
        frmDeleteProfile = new TfrmDeleteProfile;
        frmProfileName = new TfrmProfileName;
    }
    void TearDown() override {
        // Set to null after deletion so that nothing later reaches a freed window.
        delete frmProfileName;
        frmProfileName = nullptr;
        delete frmDeleteProfile;
        frmDeleteProfile = nullptr;
        OptionsDialogTest::TearDown();
        // Puts back the path captured in profilesIni_ when the fixture object was built.
        settings.ProfilesIni = profilesIni_;
    }

    // A new run: the options dialog reads the file again.
    void Restart() {
        // The new form's constructor reads the profiles file anew. The voice hook is installed
        // again so that voice choices keep being recorded in selected.
        delete OptionsForm;
        OptionsForm = new TOptionsForm;
        OptionsForm->SelectVoice = [this](int voice) {
            selected.push_back(voice);
            return true;
        };
    }

    // Profile entries follow the form's own actions. The offset 5 matches the five actions a form
    // without profiles has (see the size checks of 5), so Item(0) is the first profile.
    // QList::value gives null past the end.
    QAction* Item(int k) const { return OptionsForm->PopupMenu1->actions().value(5 + k); }
    // Names as the menu and the delete window show them; both must agree.
    std::vector<QString> Shown() const {
        std::vector<QString> menu, list;
        const auto items = OptionsForm->PopupMenu1->actions();
        // Reads each action's data, which holds the stored name, rather than its text, which has
        // ampersands doubled for display.
        for (qsizetype i = OptionsForm->FixedMenuItemCount; i < items.size(); ++i)
            menu.push_back(items[i]->data().toString());
        for (int i = 0; i < frmDeleteProfile->ListBox1->count(); ++i)
            list.push_back(frmDeleteProfile->ListBox1->item(i)->text());
        // EXPECT rather than ASSERT, so a mismatch is reported and the menu's names are still
        // returned for the caller's own check.
        EXPECT_EQ(menu, list);
        EXPECT_EQ(menu, OptionsForm->Profiles.Names());
        return menu;
    }

    // The learner saves the dialog's values under a typed name.
    static void SaveAs(TOptionsForm& f, const QString& typed) {
        // On a refused name or a failed write the name window stays open, as later tests check.
        f.miSaveProfile->trigger();
        frmProfileName->Edit1->setText(typed);
        frmProfileName->btnOK->click();
    }
    static void DeleteEntry(int row) {
        // The click brings up the confirmation box, so tests queue its answer with boxes.Answer
        // before calling this.
        frmDeleteProfile->ListBox1->setCurrentRow(row);
        frmDeleteProfile->btnDeleteProfile->click();
    }

    std::string Profile(const QString& section, const std::string& key) const {
        // Goes through the same file class and section mapping that the program uses, so a name
        // such as kFast is found under its own section. "<missing>" marks an absent key.
        return ProfilesFile(settings.ProfilesIni)
            .ReadString(ProfileSection(section), key, "<missing>");
    }


private:
    // Captured when the fixture object is constructed, before SetUp, for TearDown to restore.
    std::string profilesIni_ = settings.ProfilesIni;
};

TEST_F(ProfilesDialogTest, MenuAndDeleteListShowTheFileList) {
    // Profiles_Number says 3 but only two names are present, so the third entry shows as empty.
    // Profile_1 holds non-UTF-8 bytes that the test expects to appear as kFast.
    WriteFileBytes(settings.ProfilesIni,
                   "[General]\r\nProfiles_Number=3\r\nProfile_0=A&B\r\n"
                   "Profile_1=\xC1\xFB\xF1\xF2\xF0\xEE\r\n");
    Restart();
    EXPECT_EQ(Shown(), (std::vector<QString>{"A&B", kFast, ""}));
    // Five actions of the form's own plus the three profiles.
    ASSERT_EQ(OptionsForm->PopupMenu1->actions().size(), 8);
    // "&" shows as itself, not as a mnemonic.
    EXPECT_EQ(Item(0)->text(), "A&&B");
    EXPECT_EQ(Item(1)->text(), kFast);
    EXPECT_TRUE(OptionsForm->miSaveProfile->isEnabled());
    EXPECT_TRUE(OptionsForm->miManageProfiles->isEnabled());

    // A count that is not a number lists no profiles at all, even though Profile_0 is present.
    WriteFileBytes(settings.ProfilesIni, "[General]\r\nProfiles_Number=x\r\nProfile_0=A\r\n");
    Restart();
    EXPECT_EQ(OptionsForm->PopupMenu1->actions().size(), 5);
    EXPECT_EQ(frmDeleteProfile->ListBox1->count(), 0);
}

TEST_F(ProfilesDialogTest, SavedValuesComeBackFromTheMenuAndOnlyOkStoresThem) {
    // The first voice's engine index is 3. With no speech, this stored value is what the profile
    // saves.
    settings.EngineIndex = {3, 0, 0, 0, 0, 0, 0, 0};
    int result = Open([&](TOptionsForm& f) {
        f.rbNeverEndSession->click();
        f.seInterval->setValue(40);
        Type(f.cbCardsInSession, "25");
        f.cbDemoteToStageOne->click();
        Choose(f.ModeComboBox1, 2);
        f.Stage[0].QuestionsSpinEdit->setValue(50);

        // The profile is saved while the modal options dialog is still open.
        f.miSaveProfile->trigger();
        EXPECT_FALSE(frmProfileName->isHidden());
        // Children of the modal dialog, so they take input beside it.
        EXPECT_EQ(frmProfileName->parentWidget(), &f);
        // The menu later lists "Fast", so the saved name is trimmed, while the field keeps exactly
        // what was typed.
        QTest::keyClicks(frmProfileName->Edit1, "  Fast ");
        EXPECT_EQ(frmProfileName->Edit1->text(), "  Fast ");
        frmProfileName->btnOK->click();
        EXPECT_TRUE(frmProfileName->isHidden());
        EXPECT_EQ(frmProfileName->Edit1->text(), "  Fast ");  // kept for next time
        EXPECT_EQ(Shown(), std::vector<QString>{"Fast"});

        // Other values, then the profile again.
        f.ApplyBrushingUpPreset();
        Item(0)->trigger();
        EXPECT_TRUE(f.rbNeverEndSession->isChecked());
        EXPECT_EQ(f.seInterval->value(), 40);
        EXPECT_EQ(f.cbCardsInSession->currentText(), "25");
        EXPECT_FALSE(f.cbDemoteToStageOne->isChecked());
        EXPECT_EQ(f.ModeComboBox1->currentIndex(), 2);
        EXPECT_FALSE(f.PenaltiesGroupBox1->isHidden());
        EXPECT_EQ(f.Stage[0].QuestionsSpinEdit->value(), 50);
        // Cancelling the options dialog: the profile was already written on save, but the settings
        // must stay as they were.
        f.lblCancelClick();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    // The interval of 40, the 25 typed cards and the never-end button's mode 2 are read back from
    // the Fast section.
    EXPECT_EQ(Profile("Fast", "popup in minutes"), "40");
    EXPECT_EQ(Profile("Fast", "WordsInOneSession"), "25");
    EXPECT_EQ(Profile("Fast", "End_Session_Mode"), "2");
    // No voice list (no speech): the stored voice, as OK keeps it.
    EXPECT_EQ(Profile("Fast", "English Engine Index"), "3");
    // Loading stored nothing.
    EXPECT_EQ(settings.PopupInMinutes, 15);
    EXPECT_EQ(settings.End_Session_Mode, 0);
    EXPECT_EQ(Stored("popup in minutes"), "<missing>");
}

TEST_F(ProfilesDialogTest, LoadingPutsEveryValueIntoItsControlAsItsLimitsAllow) {
    // Speech is turned on with three voices so that the profile's voice indices can be applied.
    Form1->SpeechAvailable = true;
    Form1->VoiceList = {"Not Selected", "Voice A", "Voice B"};
    // P holds values beyond the controls' limits or not numbers at all. Q holds only a mode. Empty
    // is listed but has no section.
    WriteFileBytes(settings.ProfilesIni,
                   "[General]\r\nProfiles_Number=3\r\nProfile_0=P\r\nProfile_1=Q\r\n"
                   "Profile_2=Empty\r\n"
                   "[P]\r\nEnd_Session_Mode=257\r\nQuestionsToChoose_Stage1=500\r\n"
                   "UseMode_Stage1=1\r\nUseMode_Stage3=0\r\nDirection_Stage2=7\r\n"
                   "Promote_In_One_Session=abc\r\nEnglish Engine Index=2\r\n"
                   "German Engine Index=3\r\npopup in minutes=0\r\n"
                   "[Q]\r\nEnd_Session_Mode=3\r\n");
    Restart();
    Open([&](TOptionsForm& f) {
        // Chosen first, so that loading must switch the radio buttons.
        f.rbNeverEndSession->click();
        Item(0)->trigger();
        EXPECT_TRUE(f.rbMinCardsPromotedInSession->isChecked());
        EXPECT_FALSE(f.rbNeverEndSession->isChecked());
        // 500 is capped at the spin box's maximum of 100, and the popup interval of 0 rises to the
        // minimum of 1.
        EXPECT_EQ(f.Stage[0].QuestionsSpinEdit->value(), 100);
        EXPECT_EQ(f.seInterval->value(), 1);
        // Direction 7 has no item, so the combo box is left with no selection.
        EXPECT_EQ(f.Stage[1].DirectionComboBox->currentIndex(), -1);
        // A text that is no number is left to OK's check.
        EXPECT_EQ(f.cbbMinNumCardsPromotedInSession->currentText(), "abc");
        EXPECT_TRUE(boxes.Shown().empty());
        // English index 2 picks Voice B. German index 3 lies past the three-item list and clears
        // that selection.
        EXPECT_EQ(f.Voices[0].List->currentIndex(), 2);
        EXPECT_EQ(f.Voices[1].List->currentIndex(), -1);  // beyond the list
        EXPECT_TRUE(selected.empty());                    // no voice chosen
        // The penalties follow the exercises loaded.
        EXPECT_FALSE(f.PenaltiesGroupBox1->isHidden());
        EXPECT_TRUE(f.PenaltiesGroupBox2->isHidden());
        EXPECT_TRUE(f.PenaltiesGroupBox3->isHidden());

        Item(1)->trigger();
        EXPECT_TRUE(f.rbCardsInSession->isChecked());

        // A profile without a section: the profile reader's defaults.
        Item(2)->trigger();
        // With no section, 21 cards, 10 promoted and the first voice come from the reader's
        // defaults.
        EXPECT_EQ(f.cbCardsInSession->currentText(), "21");
        EXPECT_EQ(f.cbbMinNumCardsPromotedInSession->currentText(), "10");
        EXPECT_EQ(f.Voices[1].List->currentIndex(), 0);
        using S = StageRow;
        EXPECT_EQ(StageShown(f.Stage[0]), (S{0, 4, 2, -1, 0, 1, 1, -1, -1, -1, -1, 14, -4, 4}));
        EXPECT_EQ(StageShown(f.Stage[2]), (S{1, 12, 6, -3, 1, 1, 1, -1, -1, -1, -1, 60, -12, 4}));
        EXPECT_FALSE(f.PenaltiesGroupBox3->isHidden());
        EXPECT_TRUE(f.chkOfferToAddExamples->isChecked());
        f.lblCancelClick();
    });
}

TEST_F(ProfilesDialogTest, ACyrillicProfileIsListedByTheNextRun) {
    // The written entry is checked byte for byte, then a new run must list and show the name
    // unchanged.
    Open([&](TOptionsForm& f) { SaveAs(f, kFast); });
    EXPECT_NE(ReadFileBytes(settings.ProfilesIni).find("Profile_0=\xC1\xFB\xF1\xF2\xF0\xEE\r\n"),
              std::string::npos);
    Restart();
    EXPECT_EQ(Shown(), std::vector<QString>{kFast});
    EXPECT_EQ(Item(0)->text(), kFast);
}

TEST_F(ProfilesDialogTest, NamesThatDifferOnlyInLetterCaseAreOneProfile) {
    Open([&](TOptionsForm& f) {
        // "fast" overwrites Fast and "БЫСТРО" overwrites kFast after the interval becomes 50. The
        // list keeps the first spellings, both sections hold 50, and no message appears.
        SaveAs(f, "Fast");
        SaveAs(f, kFast);
        f.seInterval->setValue(50);
        SaveAs(f, "fast");
        SaveAs(f, QString::fromUtf8("БЫСТРО"));
    });
    EXPECT_EQ(Shown(), (std::vector<QString>{"Fast", kFast}));
    EXPECT_EQ(Profile("Fast", "popup in minutes"), "50");
    EXPECT_EQ(Profile(kFast, "popup in minutes"), "50");
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ProfilesDialogTest, RefusedNamesGetAMessageAndSaveNothing) {
    struct Case {
        const char* typed;
        const char* key;
    };
    // Empty or blank names ask for a name. Brackets, quotes and "Öl" are refused as names that
    // cannot be stored.
    const Case cases[] = {{"", "Enter_Profile_Name"},
                          {" \t ", "Enter_Profile_Name"},
                          {"a[b]", "Profile_Name_Not_Storable"},
                          {"\"Fast\"", "Profile_Name_Not_Storable"},
                          {"Öl", "Profile_Name_Not_Storable"}};
    Open([&](TOptionsForm& f) {
        for (const Case& c : cases) {
            // Boxes are counted before each attempt, so every case must add exactly one message.
            size_t shown = boxes.Shown().size();
            SaveAs(f, QString::fromUtf8(c.typed));
            ASSERT_EQ(boxes.Shown().size(), shown + 1) << c.typed;
            const auto& box = boxes.Shown().back();
            EXPECT_EQ(box.text, myMessages.Lookup(c.key)) << c.typed;
            EXPECT_EQ(box.caption, "Error");
            // The message is owned by the name window, which stays open with the text typed so it
            // can be edited.
            EXPECT_EQ(box.owner, frmProfileName);
            EXPECT_EQ(box.buttons, platform::MbButtons::Ok);
            EXPECT_EQ(box.icon, platform::MbIcon::None);
            // The window stays open with the name typed.
            EXPECT_FALSE(frmProfileName->isHidden());
            EXPECT_EQ(frmProfileName->Edit1->text(), QString::fromUtf8(c.typed));
        }
    });
    EXPECT_TRUE(Shown().empty());
    // No refused name creates the file.
    EXPECT_FALSE(platform::FileExists(settings.ProfilesIni));
}

TEST_F(ProfilesDialogTest, DeletingAsksAndThenTakesTheProfileEverywhere) {
    Open([&](TOptionsForm& f) {
        for (const char* name : {"A", "B", "C"}) SaveAs(f, name);
        f.miManageProfiles->trigger();
        EXPECT_FALSE(frmDeleteProfile->isHidden());
        EXPECT_EQ(frmDeleteProfile->parentWidget(), &f);

        // Nothing selected: nothing asked.
        frmDeleteProfile->ListBox1->clearSelection();
        frmDeleteProfile->btnDeleteProfile->click();
        EXPECT_TRUE(boxes.Shown().empty());

        // The answer is queued before the click that shows the box. No leaves all three profiles
        // in place.
        boxes.Answer(platform::MbResult::No);
        DeleteEntry(1);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, "Do you really want to delete profile B?");
        EXPECT_EQ(boxes.Shown()[0].caption, "");
        EXPECT_EQ(boxes.Shown()[0].buttons, platform::MbButtons::YesNo);
        EXPECT_EQ(boxes.Shown()[0].owner, frmDeleteProfile);
        EXPECT_EQ(Shown(), (std::vector<QString>{"A", "B", "C"}));

        boxes.Answer(platform::MbResult::Yes);
        DeleteEntry(1);
        EXPECT_EQ(Shown(), (std::vector<QString>{"A", "C"}));
        // Yes removes B from the menu, the list and the file's sections.
        EXPECT_EQ(Profile("B", "End_Session_Mode"), "<missing>");

        // A profile saved in this run goes the same way.
        SaveAs(f, "D");
        boxes.Answer(platform::MbResult::Yes);
        DeleteEntry(2);
        boxes.Answer(platform::MbResult::Yes);
        DeleteEntry(0);
        boxes.Answer(platform::MbResult::Yes);
        DeleteEntry(0);
        EXPECT_TRUE(Shown().empty());
        EXPECT_EQ(f.PopupMenu1->actions().size(), 5);
    });
    // The count written back is 0, and a new run lists nothing.
    EXPECT_EQ(Profile("General", "Profiles_Number"), "0");
    Restart();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ProfilesDialogTest, AFileThatCannotBeWrittenChangesNeitherMenuNorList) {
    Open([&](TOptionsForm& f) {
        for (const char* name : {"A", "B"}) SaveAs(f, name);
    });
    const std::string before = ReadFileBytes(settings.ProfilesIni);
    Open([&](TOptionsForm& f) {
        // Nothing can be written while the windows are used, whoever runs the test.
        testing_support::FileSizeLimit nothingWritten(0);
        f.miManageProfiles->trigger();
        boxes.Answer(platform::MbResult::Yes);
        DeleteEntry(0);
        // The first box is the confirmation and the second the write error. The menu and list keep
        // both profiles.
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_TRUE(boxes.Shown()[1].text.startsWith(
            QString::fromStdString("Unable to write to " + settings.ProfilesIni)))
            << boxes.Shown()[1].text.toStdString();
        EXPECT_EQ(boxes.Shown()[1].caption, "Error");
        EXPECT_EQ(Shown(), (std::vector<QString>{"A", "B"}));

        // Saving fails the same way: a third box appears, and the name window stays open.
        SaveAs(f, "C");
        ASSERT_EQ(boxes.Shown().size(), 3u);
        EXPECT_TRUE(boxes.Shown()[2].text.startsWith("Unable to write to "));
        EXPECT_FALSE(frmProfileName->isHidden());
        EXPECT_EQ(Shown(), (std::vector<QString>{"A", "B"}));
    });
    // The file's bytes are the same as before this dialog was opened.
    EXPECT_EQ(ReadFileBytes(settings.ProfilesIni), before);
}

TEST_F(ProfilesDialogTest, ProfileWindowsOutliveTheOptionsDialog) {
    Open([&](TOptionsForm& f) {
        f.miSaveProfile->trigger();
        f.miManageProfiles->trigger();
    });
    // The windows had the form as their parent while it was open. Deleting the form must leave
    // them intact and without a parent.
    delete OptionsForm;
    OptionsForm = nullptr;
    // Still whole: destroyed on their own.
    EXPECT_EQ(frmProfileName->objectName(), "frmProfileName");
    EXPECT_EQ(frmDeleteProfile->parentWidget(), nullptr);
    // Puts a form back in the fixture, as SetUp left it.
    OptionsForm = new TOptionsForm;
}

TEST_F(ProfilesDialogTest, ProfileWindowsCloseWithTheOptionsDialog) {
    Open([&](TOptionsForm& f) {
        f.miSaveProfile->trigger();
        frmProfileName->Edit1->setText("Fast");
        // Cancel hides the window but keeps the typed text.
        frmProfileName->btnCancel->click();
        // Shown again: the name kept, ready to be typed over.
        f.miSaveProfile->trigger();
        // When shown again, the kept name is selected whole.
        EXPECT_EQ(frmProfileName->Edit1->selectedText(), "Fast");
        f.miManageProfiles->trigger();
        f.lblCancelClick();
    });
    // Cancelling the options dialog hides both profile windows with it.
    EXPECT_TRUE(frmProfileName->isHidden());
    EXPECT_TRUE(frmDeleteProfile->isHidden());
}

TEST_F(ProfilesDialogTest, CaptionsFollowTheInterfaceLanguage) {
    struct Case {
        const char* language;
        const char* nameTitle;
        const char* label;
        const char* cancel;
        const char* deleteTitle;
        const char* deleteButton;
    };
    const Case cases[] = {
        {"eng", "New Profile's Name", "New profile's name:", "Cancel", "Delete Profiles", "Delete"},
        {"rus", "Введите название профиля", "Название нового профиля:", "Отмена", "Удалить профили",
         "Удалить"},
    };
    // The language is saved and restored around the loop because the settings are shared by every
    // test.
    std::string saved = settings.InterfaceLanguage;
    for (const Case& c : cases) {
        settings.InterfaceLanguage = c.language;
        TfrmProfileName name;
        TfrmDeleteProfile remove;
        EXPECT_EQ(name.windowTitle(), QString::fromUtf8(c.nameTitle));
        EXPECT_EQ(name.Label1->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(name.btnOK->text(), "OK");
        EXPECT_EQ(name.btnCancel->text(), QString::fromUtf8(c.cancel));
        EXPECT_EQ(remove.windowTitle(), QString::fromUtf8(c.deleteTitle));
        EXPECT_EQ(remove.btnDeleteProfile->text(), QString::fromUtf8(c.deleteButton));
        // The delete window has an OK button, but it is hidden.
        EXPECT_TRUE(remove.btnOK->isHidden());
        // No close box on the name window; Esc cancels it.
        EXPECT_FALSE(name.windowFlags() & Qt::WindowCloseButtonHint);
        // OK is neither default nor autoDefault, so Enter in the field does not press it.
        EXPECT_FALSE(name.btnOK->isDefault() || name.btnOK->autoDefault());
    }
    settings.InterfaceLanguage = saved;
}

TEST_F(ProfilesDialogTest, EscCancelsTheNameWindowOnly) {
    Open([&](TOptionsForm& f) {
        f.miSaveProfile->trigger();
        frmProfileName->Edit1->setText("X");
        // Esc hides the name window. In the delete window's list, Esc closes neither that window
        // nor the options dialog.
        QTest::keyClick(frmProfileName->Edit1, Qt::Key_Escape);
        EXPECT_TRUE(frmProfileName->isHidden());
        f.miManageProfiles->trigger();
        QTest::keyClick(frmDeleteProfile->ListBox1, Qt::Key_Escape);
        EXPECT_FALSE(frmDeleteProfile->isHidden());
        EXPECT_FALSE(f.isHidden());
    });
    // "X" was cancelled, so no profile exists.
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
