#include "tests/dialogs/options_fixture.h"

namespace {

// The engine's order; the lists show them by name after "no voice".
const QStringList kVoices = {"Not Selected", "English (Great Britain)", "German", "Russian",
                             "Dutch"};
const QStringList kVoicesByName = {"Not Selected", "Dutch", "English (Great Britain)", "German",
                                   "Russian"};

QStringList Items(QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
}

// Chooses the voice of that name, as the learner does.
void ChooseVoice(QComboBox* list, const char* name) {
    const int row = list->findText(name);
    ASSERT_GE(row, 0) << name;
    list->setCurrentIndex(row);
    emit list->activated(row);
}

}  // namespace

TEST_F(OptionsDialogTest, WithoutSpeechTheVoicesAreDisabledAndTheStoredOnesKept) {
    settings.EngineIndex = {3, 0, 2, -1, 0, 0, 7, 1};
    Open([&](TOptionsForm& f) {
        EXPECT_FALSE(f.gbSelectLanguages->isEnabled());
        EXPECT_FALSE(f.Voices[0].TestButton->isEnabled());
        for (const auto& row : f.Voices) EXPECT_EQ(row.List->count(), 0);
        EXPECT_TRUE(f.txtTTSWarning->text().startsWith("You don't have"));
        f.Button1->click();
    });
    EXPECT_EQ(settings.EngineIndex, (std::array<int32_t, 8>{3, 0, 2, -1, 0, 0, 7, 1}));
    EXPECT_EQ(Stored("English Engine Index"), "3");
    EXPECT_EQ(Stored("Russian Engine Index"), "7");
    EXPECT_TRUE(selected.empty());
}

TEST_F(OptionsDialogTest, VoiceListsCopyTheMainWindowsAndKeepAVoiceNoLongerListed) {
    Form1->SpeechAvailable = true;
    Form1->VoiceList = kVoices;
    // English voice 2, German none chosen, French beyond the list, the
    // others none.
    settings.EngineIndex = {2, 0, 9, 0, 0, 0, 0, 0};
    Open([&](TOptionsForm& f) {
        EXPECT_TRUE(f.gbSelectLanguages->isEnabled());
        EXPECT_EQ(f.txtTTSWarning->text(), myMessages.Lookup("Download_Speech_Components"));
        for (const auto& row : f.Voices) EXPECT_EQ(Items(row.List), kVoicesByName);
        // The stored index names the same voice as before.
        EXPECT_EQ(f.Voices[0].List->currentText(), "German");
        EXPECT_EQ(f.Voices[1].List->currentText(), "Not Selected");
        EXPECT_EQ(f.Voices[2].List->currentIndex(), -1);
        // Filling the lists selects no voice.
        EXPECT_TRUE(selected.empty());
        ChooseVoice(f.Voices[6].List, "Russian");
        f.Button1->click();
    });
    EXPECT_EQ(settings.EngineIndex, (std::array<int32_t, 8>{2, 0, 9, 0, 0, 0, 3, 0}));
    EXPECT_EQ(Stored("French Engine Index"), "9");
    EXPECT_EQ(Stored("Russian Engine Index"), "3");

    // The lists are filled anew at every showing.
    Form1->VoiceList = QStringList{"Not Selected", "Only voice"};
    Open([&](TOptionsForm& f) {
        EXPECT_EQ(Items(f.Voices[3].List), Form1->VoiceList);
        EXPECT_EQ(f.Voices[6].List->currentIndex(), -1);
    });
}

TEST_F(OptionsDialogTest, ChoosingAVoiceSelectsItAtOnceAndCancelStoresNothing) {
    Form1->SpeechAvailable = true;
    Form1->VoiceList = kVoices;
    int result = Open([&](TOptionsForm& f) {
        ChooseVoice(f.Voices[1].List, "German");        // the engine's voice 1
        ChooseVoice(f.Voices[7].List, "Dutch");         // voice 3
        ChooseVoice(f.Voices[0].List, "Not Selected");  // nothing
        f.cbFrenchChange();                             // nothing chosen in the list: nothing
        Click(f.lblCancel);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(selected, (std::vector<int>{1, 3}));
    EXPECT_EQ(settings.EngineIndex, (std::array<int32_t, 8>{}));
}

TEST_F(OptionsDialogTest, TestSpeaksTheEditsTextAsUtf8WithTheListsVoice) {
    Form1->SpeechAvailable = true;
    Form1->VoiceList = kVoices;
    settings.EngineIndex = {1, 0, 0, 0, 0, 0, 3, 4};
    Open([&](TOptionsForm& f) {
        f.Voices[0].TestButton->click();
        f.Voices[6].TestButton->click();
        f.Voices[7].TestEdit->setText(QString::fromUtf8("Goedendag, één keer"));
        f.Voices[7].TestButton->click();
        f.Voices[1].TestButton->click();  // no voice chosen: nothing
        selectSucceeds = false;
        f.Voices[0].TestButton->click();  // the engine refuses the voice: silence
    });
    EXPECT_EQ(selected, (std::vector<int>{0, 2, 3, 0}));
    EXPECT_EQ(spoken, (std::vector<std::string>{"I love this game!",
                                                "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82!",
                                                "Goedendag, \xC3\xA9\xC3\xA9n keer"}));
}

TEST_F(OptionsDialogTest, OpensOnTheVoicePageWhenAskedAndTheLinkGoesThroughTheShell) {
    // As the pronounce button does when no voice is chosen.
    OptionsForm->PageControl1->setCurrentWidget(OptionsForm->TeTabSheet5);
    Open([&](TOptionsForm& f) {
        EXPECT_EQ(f.PageControl1->currentWidget(), f.TeTabSheet5);
        Click(f.lbDownloadSpeech);
    });
    EXPECT_EQ(opened, (std::vector<QString>{myMessages.Lookup("Downloads_Page")}));
}
