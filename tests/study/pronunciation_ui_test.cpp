/*
 * Tests how the main window pronounces things: the voice list it builds at start-up, recordings
 * played from the program's Audio folder, the voice chosen for each language, speech only while
 * certain windows are active, Timer3's automatic pronunciation, the pronounce button, and the
 * prompts shown when no voice or no speech engine is ready. The fixture installs fake speech and
 * sound backends and scripted message boxes. It also installs handlers that record modal dialogs
 * and shell opens instead of running them. Each test builds the window through Create, which puts
 * one card on the study panel. TearDown deletes the global windows and restores the handlers and
 * the saved settings, so no test leaves state behind for the next.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

#include "common/my_messages.h"
#include "common/settings.h"
#include "common/speech.h"
#include "dialogs/examples_dialog.h"
#include "dialogs/options_dialog.h"
#include "platform/exec_modal.h"
#include "platform/shell.h"
#include "scheduler/scheduler_form.h"
#include "study/main_window.h"
#include "tests/support/fake_pronunciation.h"
#include "tests/support/test_support.h"

using namespace testing_support;
using platform::MbResult;

namespace {

// The main window on fake speech and sound, with one card on the study panel
// and a program folder of its own.
class Pronunciation : public ::testing::Test {
protected:
    void SetUp() override {
        myMessages.SetLanguage("eng");
        savedEngines_ = settings.EngineIndex;
        savedAutoSpeak_ = settings.Auto_Speak;
        // Empty braces zero every stored voice index, so no language starts with a voice of its
        // own and each one falls back to its default voice.
        settings.EngineIndex = {};
        settings.Auto_Speak = true;
        // Another voice first, the default voices in reverse order, one name
        // in other letter case.
        speech->voices.push_back({"Afrikaans", "af", true});
        // Afrikaans comes first and the defaults follow in reverse order, so list positions differ
        // from kVoiceLanguages order; tests therefore look voices up by name through Item. Every
        // default voice's id is "id " plus its name, while Afrikaans has the id "af".
        for (auto it = kVoiceLanguages.rbegin(); it != kVoiceLanguages.rend(); ++it)
            speech->voices.push_back(
                {QString::fromUtf8(it->defaultVoice), std::string("id ") + it->defaultVoice});
        // The last voice pushed is the default of kVoiceLanguages[0], so that one name differs in
        // case, and matching by name has to ignore case.
        speech->voices.back().name = speech->voices.back().name.toUpper();
        // Dialogs are only recorded and reported as returning 0, never run; the previous handler
        // is kept so TearDown can put it back.
        previousModal_ = platform::SetExecModalHandler([this](QDialog* dialog) {
            modals.push_back(dialog);
            return 0;
        });
        // Every shell open is recorded and reported as successful, so nothing outside the test is
        // launched.
        previousShell_ = platform::SetShellHandler({[this](const QString& target) {
                                                        opened.push_back(target);
                                                        return platform::kShellOk;
                                                    },
                                                    {}});
    }
    void TearDown() override {
        // Deleting a null pointer does nothing, so tests that never created one of these windows
        // are covered too; the pointers are then cleared so no later test sees a deleted window.
        for (QWidget* w :
             std::initializer_list<QWidget*>{Form1, dlgDreamExample, SchedulerForm, OptionsForm})
            delete w;
        Form1 = nullptr;
        dlgDreamExample = nullptr;
        SchedulerForm = nullptr;
        OptionsForm = nullptr;
        platform::SetExecModalHandler(previousModal_);
        platform::SetShellHandler(previousShell_);
        settings.EngineIndex = savedEngines_;
        settings.Auto_Speak = savedAutoSpeak_;
    }

    // The single card's question language is "eng", which is why recordings are looked for under
    // Audio/eng. The window is activated because speaking depends on which window is active.
    TForm1& Create() {
        Form1 = new TForm1;
        Form1->ProgramFolder = program;
        card question;
        question.question = "I love this game!";
        Form1->Lesson.Cards = {question};
        Form1->Lesson.CardCount = 1;
        Form1->Lesson.QuestionLanguage = "eng";
        Form1->Lesson.SetCurrentCardIndex(0);
        Form1->ShowStudyPanel();
        Form1->show();
        Activate(Form1);
        return *Form1;
    }
    static void Activate(QWidget* window) {
        window->show();
        QApplication::setActiveWindow(window);
    }
    // An empty bytes argument gives a file that cannot be decoded, which RecordingsPlayOneAtATime
    // relies on.
    void AddRecording(const std::string& name, const std::string& bytes = "sound") {
        for (std::string folder : {program + "Audio", program + "Audio/eng"})
            QDir().mkpath(QString::fromStdString(folder));
        WriteFileBytes(program + "Audio/eng/" + name, bytes);
    }
    // The index of the voice called name in the voice list.
    int Item(const char* name) const {
        for (int i = 0; i < Form1->VoiceList.size(); ++i)
            if (Form1->VoiceList[i].compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    // Members are built in declaration order, so both fakes exist before the scoped installers
    // below receive them.
    std::shared_ptr<FakeSpeechBackend> speech = std::make_shared<FakeSpeechBackend>();
    std::shared_ptr<FakeSoundBackend> sound = std::make_shared<FakeSoundBackend>();
    ScopedSpeechBackend speechInstalled{speech};
    ScopedSoundBackend soundInstalled{sound};
    ScriptedMessageBoxes boxes;
    std::string program = MakeTempDir("program") + "/";
    std::vector<QDialog*> modals;
    std::vector<QString> opened;

private:
    std::array<int32_t, 8> savedEngines_;
    bool savedAutoSpeak_ = true;
    platform::ExecModalHandler previousModal_;
    platform::ShellHandler previousShell_;
};

}  // namespace

TEST_F(Pronunciation, StartUpListsTheVoicesAfterNotSelected) {
    TForm1& form = Create();
    EXPECT_TRUE(form.SpeechAvailable);
    // The 10 entries are "Not selected", Afrikaans and the default voices, so the list holds one
    // item per fake voice after the "Not selected" entry.
    ASSERT_EQ(form.VoiceList.size(), 10);
    EXPECT_EQ(form.VoiceList[0], myMessages.Lookup("Not_Selected"));
    EXPECT_EQ(form.VoiceList[1], "Afrikaans");
    EXPECT_FALSE(form.VoiceSelected);
    EXPECT_TRUE(form.AudioDevice);
    EXPECT_TRUE(form.Timer3 && !form.Timer3->isActive() && form.Timer3->interval() == 300);
    delete Form1;
    Form1 = nullptr;
    // Destroying the window shuts the speech engine down exactly once.
    EXPECT_EQ(speech->terminated, 1);

    speech->starts = false;
    sound->hasDevice = false;
    TForm1& without = Create();
    EXPECT_FALSE(without.SpeechAvailable);
    EXPECT_EQ(without.VoiceList, QStringList{myMessages.Lookup("Not_Selected")});
    EXPECT_FALSE(without.AudioDevice);
    // Without speech or a sound device, start-up still shows no message box.
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(Pronunciation, RecordingsPlayOneAtATime) {
    TForm1& form = Create();
    EXPECT_FALSE(form.PlayCardAudio("I love this game!", "eng"));
    AddRecording("i_love_this_game.wav");
    // With both a .wav and an .mp3 present, only the .mp3 is played. The question becomes the file
    // name i_love_this_game: lower case, spaces turned into underscores, and the "!" dropped.
    AddRecording("i_love_this_game.mp3");
    ASSERT_TRUE(form.PlayCardAudio("I love this game!", "eng"));
    EXPECT_EQ(sound->log->played,
              std::vector<std::string>{program + "Audio/eng/i_love_this_game.mp3"});

    // No recording: the sound goes on.
    EXPECT_FALSE(form.PlayCardAudio("Something else", "eng"));
    // A text with no recording leaves the current playback running.
    EXPECT_TRUE(form.CurrentSound->IsPlaying());
    EXPECT_EQ(sound->log->stops, 0);

    // Again: the first playback stops, the recording starts anew.
    ASSERT_TRUE(form.PlayCardAudio("I love this game", "eng"));
    EXPECT_EQ(sound->log->stops, 1);
    EXPECT_EQ(sound->log->played.size(), 2u);

    // A file that cannot be decoded: the sound stops and none is left.
    AddRecording("broken.mp3", "");
    // The empty file fails to decode: the running sound is stopped, and CurrentSound ends up null.
    EXPECT_FALSE(form.PlayCardAudio("Broken", "eng"));
    EXPECT_EQ(sound->log->stops, 2);
    EXPECT_FALSE(form.CurrentSound);
}

TEST_F(Pronunciation, NoAudioDevicePlaysNothing) {
    sound->hasDevice = false;
    TForm1& form = Create();
    AddRecording("i_love_this_game.mp3");
    EXPECT_FALSE(form.PlayCardAudio("I love this game!", "eng"));
    EXPECT_TRUE(sound->log->played.empty());
}

TEST_F(Pronunciation, EachLanguageGetsItsDefaultVoiceThenItsStoredOne) {
    TForm1& form = Create();
    for (size_t i = 0; i < kVoiceLanguages.size(); ++i) {
        const VoiceLanguage& language = kVoiceLanguages[i];
        int item = Item(language.defaultVoice);
        ASSERT_GT(item, 0);
        form.SelectVoiceForLanguage(language.langId);
        EXPECT_TRUE(form.VoiceSelected) << language.defaultVoice;
        // The index stored for the language is the voice's position in VoiceList, counted with
        // "Not selected" at 0.
        EXPECT_EQ(settings.EngineIndex[i], item) << language.defaultVoice;
        EXPECT_EQ(speech->selected, std::string("id ") + language.defaultVoice);

        // The stored index is used from now on, whatever voice it names.
        settings.EngineIndex[i] = 1;
        form.SelectVoiceForLanguage(language.langId);
        EXPECT_TRUE(form.VoiceSelected);
        EXPECT_EQ(speech->selected, "af");
    }
    // These language ids have no voice, so nothing ends up selected.
    for (int other : {1, -1, 0}) {
        form.SelectVoiceForLanguage(other);
        EXPECT_FALSE(form.VoiceSelected) << other;
    }
}

TEST_F(Pronunciation, AVoiceThatCannotBeSelectedIsNotSelected) {
    TForm1& form = Create();
    // A stored voice no longer installed: the default voice speaks for now,
    // and the learner's choice is kept for the runs that have it.
    settings.EngineIndex[0] = 40;
    // Language id 9 is the language at position 0, as the index and default voice checked below
    // show.
    form.SelectVoiceForLanguage(9);
    EXPECT_TRUE(form.VoiceSelected);
    EXPECT_EQ(speech->selected, std::string("id ") + kVoiceLanguages[0].defaultVoice);
    EXPECT_EQ(settings.EngineIndex[0], 40);
    form.SelectVoiceForLanguage(9);
    EXPECT_EQ(settings.EngineIndex[0], 40);

    // Neither the stored voice nor the default one speaks: nothing selected,
    // and the learner's choice is kept.
    settings.EngineIndex[1] = 1;
    // Both the stored voice (Afrikaans, index 1) and German, the default for language 7, are
    // refused by the engine.
    speech->refused = {"af", "id German"};
    form.SelectVoiceForLanguage(7);
    EXPECT_FALSE(form.VoiceSelected);
    EXPECT_EQ(settings.EngineIndex[1], 1);
    // A refused voice, an unknown name and the "Not selected" entry all give 0.
    EXPECT_EQ(form.SelectVoiceByName("German"), 0);
    EXPECT_EQ(form.SelectVoiceByName("No such voice"), 0);
    EXPECT_EQ(form.SelectVoiceByName(myMessages.Lookup("Not_Selected")), 0);

    // With speech marked unavailable, even a language that has a voice gets none.
    form.SpeechAvailable = false;
    form.SelectVoiceForLanguage(9);
    EXPECT_FALSE(form.VoiceSelected);
}

TEST_F(Pronunciation, SpeaksOnlyWhileOneOfThreeWindowsIsActive) {
    TForm1& form = Create();
    dlgDreamExample = new TdlgDreamExample;
    SchedulerForm = new TSchedulerForm;
    OptionsForm = new TOptionsForm;
    // Language 25 has not been selected yet, so nothing is spoken.
    form.SpeakText("Привет", "rus");
    EXPECT_TRUE(speech->spoken.empty());  // no voice selected
    form.SelectVoiceForLanguage(25);

    struct Case {
        QWidget* active;
        bool speaks;
    } cases[] = {
        {&form, true}, {SchedulerForm, true}, {dlgDreamExample, true}, {OptionsForm, false}};
    for (const Case& c : cases) {
        Activate(c.active);
        speech->spoken.clear();
        int stops = speech->stops;
        // The text goes to the voice that is currently selected (Russian, for language 25),
        // whatever language is passed in. Each call first stops any earlier speech, so the stop
        // count rises by one.
        form.SpeakText("Привет, łódź", "ukr");
        if (c.speaks) {
            ASSERT_EQ(speech->spoken.size(), 1u) << c.active->objectName().toStdString();
            EXPECT_EQ(speech->spoken[0].text, "Привет, łódź");  // UTF-8, whatever the language
            EXPECT_EQ(speech->spoken[0].voice, "id Russian");
            EXPECT_EQ(speech->stops, stops + 1);
        } else {
            EXPECT_TRUE(speech->spoken.empty()) << c.active->objectName().toStdString();
        }
    }
}

TEST_F(Pronunciation, Timer3PronouncesTheQuestionOnce) {
    TForm1& form = Create();
    dlgDreamExample = new TdlgDreamExample;
    form.SelectVoiceForLanguage(9);
    // Timer3's handler is called directly after the timer is started; each call must leave the
    // timer stopped, so the question is pronounced once per start.
    auto fire = [&] {
        form.Timer3->start();
        form.Timer3Timer();
        EXPECT_FALSE(form.Timer3->isActive());
    };

    settings.Auto_Speak = false;
    fire();
    EXPECT_TRUE(speech->spoken.empty());

    settings.Auto_Speak = true;
    fire();
    ASSERT_EQ(speech->spoken.size(), 1u);
    EXPECT_EQ(speech->spoken[0].text, "I love this game!");

    // While the examples dialog shows, a recording plays but nothing speaks.
    dlgDreamExample->show();
    Activate(&form);
    fire();
    EXPECT_EQ(speech->spoken.size(), 1u);
    AddRecording("i_love_this_game.ogg");
    fire();
    EXPECT_EQ(sound->log->played.size(), 1u);
    EXPECT_EQ(speech->spoken.size(), 1u);

    // No card at all.
    form.Lesson.Cards.clear();
    // With no cards at all, the handler only has to return without doing anything.
    fire();
}

TEST_F(Pronunciation, PronounceButtonPlaysOrSpeaksTheQuestion) {
    TForm1& form = Create();
    form.SelectVoiceForLanguage(9);
    // On the welcome panel the button pronounces nothing.
    form.ShowWelcomePanel();
    form.btnPlaySound->trigger();
    EXPECT_TRUE(speech->spoken.empty());

    form.ShowStudyPanel();
    form.btnPlaySound->trigger();
    ASSERT_EQ(speech->spoken.size(), 1u);
    EXPECT_EQ(speech->spoken[0].text, "I love this game!");

    // Once a recording exists, it is played instead of spoken.
    AddRecording("i_love_this_game.mp3");
    form.btnPlaySound->trigger();
    EXPECT_EQ(sound->log->played.size(), 1u);
    EXPECT_EQ(speech->spoken.size(), 1u);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(Pronunciation, NoVoiceAsksToChooseOne) {
    TForm1& form = Create();
    OptionsForm = new TOptionsForm;
    OptionsForm->PageControl1->setCurrentIndex(0);
    // Language 1 has no voice, so VoiceSelected is false and the button asks the user to choose
    // one.
    form.SelectVoiceForLanguage(1);  // a language without a voice

    // No: nothing more.
    boxes.Answer(MbResult::No);
    form.btnPlaySoundClick();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, myMessages.Lookup("Select_Speech_Engine"));
    EXPECT_EQ(boxes.Shown()[0].caption, "");
    EXPECT_EQ(boxes.Shown()[0].buttons, platform::MbButtons::YesNo);
    EXPECT_EQ(boxes.Shown()[0].icon, platform::MbIcon::None);
    EXPECT_EQ(boxes.Shown()[0].owner, &form);
    EXPECT_EQ(OptionsForm->PageControl1->currentIndex(), 0);
    EXPECT_TRUE(modals.empty());

    // Yes while the Options item is disabled: the page is chosen, no dialog.
    form.Options->setEnabled(false);
    boxes.Answer(MbResult::Yes);
    EXPECT_FALSE(form.CheckSpeechReady());
    EXPECT_EQ(OptionsForm->PageControl1->currentWidget(), OptionsForm->TeTabSheet5);
    EXPECT_TRUE(modals.empty());

    // Yes: the options dialog opens on its voice page.
    form.Options->setEnabled(true);
    OptionsForm->PageControl1->setCurrentIndex(0);
    boxes.Answer(MbResult::Yes);
    EXPECT_FALSE(form.CheckSpeechReady());
    EXPECT_EQ(OptionsForm->PageControl1->currentWidget(), OptionsForm->TeTabSheet5);
    EXPECT_EQ(modals, std::vector<QDialog*>{OptionsForm});
    EXPECT_TRUE(speech->spoken.empty());
    EXPECT_TRUE(opened.empty());
}

TEST_F(Pronunciation, NoSpeechAsksToInstallIt) {
    // If the speech engine fails to start, CheckSpeechReady offers to install speech instead of
    // asking for a voice.
    speech->starts = false;
    TForm1& form = Create();
    boxes.Answer(MbResult::No);
    EXPECT_FALSE(form.CheckSpeechReady());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, myMessages.Lookup("Speech_Not_Installed"));
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(form.isHidden());

    // Yes: the home page opens and the program ends.
    boxes.Answer(MbResult::Yes);
    // Yes opens the home page through the shell and hides the main window.
    form.btnPlaySoundClick();
    EXPECT_EQ(opened, std::vector<QString>{myMessages.Lookup("Home_Page")});
    EXPECT_TRUE(form.isHidden());
}
