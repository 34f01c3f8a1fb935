// Text-to-speech: the eight operations the windows use, over the speech
// backend of platform/ (espeak-ng).
#pragma once

#include <QStringList>
#include <array>
#include <string>

// Starts the speech library; false when it cannot.
bool SpeechInit();
// Prepares the listing of the installed voices (forgetting the selected
// one); false when they cannot be listed.
bool SpeechCreateEnumerator();
// Appends the names of the installed voices; false when they cannot be
// listed or there is none. The voice listed n-th (from 0) is voice n.
bool SpeechListVoices(QStringList& voices);
// Selects voice index (counted from 0 in the order listed), replacing the
// voice selected before; true when the voice now speaks.
bool SpeechSelectVoice(int index);
// Speaks UTF-8 text with the selected voice without waiting; nothing
// happens while no voice is selected.
void SpeechSpeak(const std::string& text);
// Stops speaking at once.
void SpeechStop();
// Forgets the listed voices and the selected one.
void SpeechReleaseAll();
// Ends the speech library.
void SpeechDone();

// The languages that have a voice of their own, in the order of
// Settings::EngineIndex: the Windows primary language identifier and the
// voice used while the learner has chosen none (the library's voice of the
// language).
struct VoiceLanguage {
    int langId;
    const char* defaultVoice;
};
extern const std::array<VoiceLanguage, 8> kVoiceLanguages;

// Added to the name of a voice that can speak only single words.
extern const char* const kSingleWordsSuffix;
