// Pronunciation on the main window: recorded sound files first, a speech
// voice of the card's language when there is none.
#include "common/my_messages.h"
#include "common/settings.h"
#include "common/speech.h"
#include "dialogs/examples_dialog.h"
#include "dialogs/options_dialog.h"
#include "platform/first_use.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/utf8.h"
#include "scheduler/scheduler_form.h"
#include "study/audio_files.h"
#include "study/main_window.h"

void TForm1::CreatePronunciation() {
    if (!Timer3) {
        Timer3 = new QTimer(this);
        Timer3->setObjectName("Timer3");
        Timer3->setInterval(300);
        Timer3->setSingleShot(true);
        connect(Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);
        connect(btnPlaySound, &QAction::triggered, this, &TForm1::btnPlaySoundClick);
    }
    CurrentSound.reset();
    pronunciationReady_ = false;
    if (!DeferPronunciation) EnsurePronunciation();
}

void TForm1::EnsurePronunciation() {
    if (pronunciationReady_) return;
    pronunciationReady_ = true;
    AudioDevice = platform::OpenAudioDevice();

    // Item 0 of the voice list stands for "no voice"; voice i is item i + 1.
    VoiceList.clear();
    VoiceSelected = false;
    SpeechAvailable = false;
    bool started = SpeechInit();
    bool enumerated = SpeechCreateEnumerator();
    VoiceList.append(myMessages.Lookup("Not_Selected"));
    bool listed = enumerated && SpeechListVoices(VoiceList);
    SpeechAvailable = started && enumerated && listed;

    // The voice asked for while speech was not set up yet.
    if (voiceAsked_) SelectVoiceForLanguage(*voiceAsked_);
    voiceAsked_.reset();
}

void TForm1::ReleasePronunciation() {
    if (Timer3) Timer3->stop();
    CurrentSound.reset();
    AudioDevice.reset();
    SpeechReleaseAll();
    SpeechDone();
    VoiceList.clear();
    VoiceSelected = false;
    SpeechAvailable = false;
    voiceAsked_.reset();
}

QString TForm1::AudioFileName(const QString& text) {
    return ::AudioFileName(text);
}

bool TForm1::PlayCardAudio(const QString& text, const QString& languageCode) {
    std::string path = FindAudioFile(ProgramFolder, languageCode, text);
    // No recording: a sound that is playing goes on.
    if (path.empty()) return false;
    EnsurePronunciation();
    if (CurrentSound && CurrentSound->IsPlaying()) CurrentSound->Stop();
    CurrentSound = AudioDevice ? AudioDevice->OpenSound(path) : nullptr;
    if (!CurrentSound) return false;
    CurrentSound->Play();
    return true;
}

void TForm1::Timer3Timer() {
    if (settings.Auto_Speak) {
        if (const card* current = Lesson.CurrentCard()) {
            const QString& language = Lesson.QuestionLanguage;
            bool examplesShown = dlgDreamExample && !dlgDreamExample->isHidden();
            if (!PlayCardAudio(current->question, language) && !examplesShown)
                SpeakText(current->question, language);
        }
    }
    Timer3->stop();
}

void TForm1::btnPlaySoundClick() {
    if (pnlStudy->isHidden()) return;
    const card* current = Lesson.CurrentCard();
    if (!current) return;
    const QString& language = Lesson.QuestionLanguage;
    if (!PlayCardAudio(current->question, language) && CheckSpeechReady())
        SpeakText(current->question, language);
}

void TForm1::SelectVoiceForLanguage(int langId) {
    VoiceSelected = false;
    if (!pronunciationReady_) {
        voiceAsked_ = langId;  // selected once speech is set up
        return;
    }
    if (!SpeechAvailable) return;
    for (size_t i = 0; i < kVoiceLanguages.size(); ++i) {
        if (kVoiceLanguages[i].langId != langId) continue;
        int32_t& stored = settings.EngineIndex[i];
        if (stored >= 1) {
            VoiceSelected = SpeechSelectVoice(stored - 1);
            if (VoiceSelected) return;
        }
        // No voice chosen yet, or the chosen one cannot speak (not installed
        // on this run): the default voice of the language. Only a language
        // without a chosen voice stores it; a learner's choice stays in the
        // settings for the runs where its voice is there again.
        int found = SelectVoiceByName(QString::fromUtf8(kVoiceLanguages[i].defaultVoice));
        if (stored < 1) stored = found;
        return;
    }
}

int TForm1::SelectVoiceByName(const QString& name) {
    int position = -1;
    for (int i = 0; i < VoiceList.size(); ++i) {
        if (VoiceList[i].compare(name, Qt::CaseInsensitive) == 0) {
            position = i;
            break;
        }
    }
    if (position <= 0) return 0;
    VoiceSelected = SpeechSelectVoice(position - 1);
    return VoiceSelected ? position : 0;
}

void TForm1::SpeakText(const QString& text, const QString& /*languageCode*/) {
    EnsurePronunciation();
    if (!VoiceSelected) return;
    bool active = isActiveWindow() || (SchedulerForm && SchedulerForm->isActiveWindow()) ||
                  (dlgDreamExample && dlgDreamExample->isActiveWindow());
    if (!active || !SpeechAvailable) return;
    SpeechStop();
    SpeechSpeak(platform::Utf8Encode(text));
}

bool TForm1::CheckSpeechReady() {
    using platform::MbButtons;
    using platform::MbIcon;
    using platform::MbResult;
    EnsurePronunciation();
    if (SpeechAvailable) {
        if (VoiceSelected) return true;
        if (platform::MessageBox(this, myMessages.Lookup("Select_Speech_Engine"), QString(),
                                 MbButtons::YesNo, MbIcon::None) == MbResult::Yes) {
            if (platform::Created(OptionsForm) && OptionsForm->PageControl1 &&
                OptionsForm->TeTabSheet5)
                OptionsForm->PageControl1->setCurrentWidget(OptionsForm->TeTabSheet5);
            // As a click on the menu item: nothing while it is disabled.
            if (Options->isEnabled()) OptionsClick();
        }
        return false;
    }
    if (platform::MessageBox(this, myMessages.Lookup("Speech_Not_Installed"), QString(),
                             MbButtons::YesNo, MbIcon::None) == MbResult::Yes) {
        platform::ShellOpen(myMessages.Lookup("Home_Page"));
        close();
    }
    return false;
}
