/*
 * Wraps the platform speech backend in a fixed call order, kept in one shared state. SpeechInit
 * starts the library, SpeechCreateEnumerator allows listing, SpeechListVoices records the voice
 * ids, and SpeechSelectVoice picks one by its list position. Speaking and stopping act only while
 * a voice is selected, and SpeechReleaseAll and SpeechDone undo the steps.
 */
#include "common/speech.h"

#include <vector>

#include "platform/message_box.h"
#include "platform/speech_backend.h"

const std::array<VoiceLanguage, 8> kVoiceLanguages{{
    {9, "English (Great Britain)"},
    {7, "German"},
    {12, "French (France)"},
    {10, "Spanish (Spain)"},
    {16, "Italian"},
    {22, "Portuguese (Brazil)"},
    {25, "Russian"},
    {19, "Dutch"},
}};

const char* const kSingleWordsSuffix = " (Могу произносить только отдельные слова!)";

namespace {

// Each flag gates the next step: enumerator can be set only after started, and engine only after a
// selection succeeds.
struct SpeechState {
    bool started = false;
    bool enumerator = false;
    bool engine = false;  // a voice is selected
    // The ids of the listed voices, in the order of the list: it grows with
    // the list, however many voices the library has.
    std::vector<std::string> voiceIds;
};

SpeechState& State() {
    // A function-local static, built on the first call and shared by every operation here.
    static SpeechState state;
    return state;
}

}  // namespace

bool SpeechInit() {
    State().started = platform::Speech().Initialize();
    return State().started;
}

bool SpeechCreateEnumerator() {
    State().engine = false;
    // Listing becomes possible only if the library has started, and any earlier selection is
    // dropped.
    State().enumerator = State().started;
    return State().enumerator;
}

bool SpeechListVoices(QStringList& voices) {
    std::vector<platform::SpeechVoice> listed;
    if (!State().enumerator || !platform::Speech().ListVoices(listed)) {
        platform::MessageBox(nullptr, QStringLiteral("Невозможно клонировать ITTSEnum state"),
                             QStringLiteral("Error"));
        return false;
    }
    // An empty list returns before the stored ids are cleared, so the ids from an earlier listing
    // remain.
    if (listed.empty()) return false;
    State().voiceIds.clear();
    for (const platform::SpeechVoice& voice : listed) {
        voices.append(voice.anyWord ? voice.name
                                    : voice.name + QString::fromUtf8(kSingleWordsSuffix));
        State().voiceIds.push_back(voice.id);
    }
    return true;
}

bool SpeechSelectVoice(int index) {
    SpeechState& s = State();
    // The old voice is stopped and deselected before the index is checked, so an out-of-range
    // index leaves no voice selected.
    if (s.engine) platform::Speech().Stop();
    s.engine = false;
    if (index < 0 || index >= static_cast<int>(s.voiceIds.size())) return false;
    s.engine = platform::Speech().SelectVoice(s.voiceIds[index]);
    return s.engine;
}

void SpeechSpeak(const std::string& text) {
    if (State().engine) platform::Speech().Speak(text);
}

void SpeechStop() {
    if (State().engine) platform::Speech().Stop();
}

void SpeechReleaseAll() {
    SpeechState& s = State();
    if (s.engine) platform::Speech().Stop();
    s.engine = false;
    s.enumerator = false;
    s.voiceIds.clear();
}

void SpeechDone() {
    if (State().started) platform::Speech().Terminate();
    State().started = false;
}
