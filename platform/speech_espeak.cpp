/*
 * Implements speech over espeak-ng, loading the library on first use and binding its functions
 * into a table. Initialize must succeed before the other methods act; each returns or does nothing
 * until then, and Terminate clears that flag so Initialize can run again. In Playback mode espeak
 * speaks on the audio output itself. In Memory mode synthesis is synchronous, and a callback
 * appends each block of samples to the vector whose address Speak passes as user data.
 */
#include "platform/speech_espeak.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <cstdio>

#include "platform/shared_library.h"

namespace platform {

namespace {

// The functions of espeak-ng the backend calls; the library is loaded when
// speech is first started.
struct EspeakApi {
    decltype(&::espeak_ng_InitializePath) InitializePath;
    decltype(&::espeak_ng_Initialize) Initialize;
    decltype(&::espeak_ng_InitializeOutput) InitializeOutput;
    decltype(&::espeak_ng_Terminate) Terminate;
    decltype(&::espeak_ng_PrintStatusCodeMessage) PrintStatusCodeMessage;
    decltype(&::espeak_ng_ClearErrorContext) ClearErrorContext;
    decltype(&::espeak_ng_GetSampleRate) GetSampleRate;
    decltype(&::espeak_ng_SetVoiceByName) SetVoiceByName;
    decltype(&::espeak_ng_Synthesize) Synthesize;
    decltype(&::espeak_ng_Cancel) Cancel;
    decltype(&::espeak_SetSynthCallback) SetSynthCallback;
    decltype(&::espeak_ListVoices) ListVoices;
};

// Loaded once; null when the library or one of the functions is missing.
const EspeakApi* Espeak() {
    // The lambda runs once. A failure is kept as null, so later calls never retry loading.
    static const EspeakApi* api = []() -> const EspeakApi* {
        static SharedLibrary library;
        static EspeakApi f;
        if (!library.Open(MN_ESPEAK_NG_LIBRARY)) return nullptr;
        const bool bound =
            library.Bind(f.InitializePath, "espeak_ng_InitializePath") &&
            library.Bind(f.Initialize, "espeak_ng_Initialize") &&
            library.Bind(f.InitializeOutput, "espeak_ng_InitializeOutput") &&
            library.Bind(f.Terminate, "espeak_ng_Terminate") &&
            library.Bind(f.PrintStatusCodeMessage, "espeak_ng_PrintStatusCodeMessage") &&
            library.Bind(f.ClearErrorContext, "espeak_ng_ClearErrorContext") &&
            library.Bind(f.GetSampleRate, "espeak_ng_GetSampleRate") &&
            library.Bind(f.SetVoiceByName, "espeak_ng_SetVoiceByName") &&
            library.Bind(f.Synthesize, "espeak_ng_Synthesize") &&
            library.Bind(f.Cancel, "espeak_ng_Cancel") &&
            library.Bind(f.SetSynthCallback, "espeak_SetSynthCallback") &&
            library.Bind(f.ListVoices, "espeak_ListVoices");
        return bound ? &f : nullptr;
    }();
    return api;
}

void Report(const char* what, espeak_ng_STATUS status, espeak_ng_ERROR_CONTEXT* context = nullptr) {
    std::fprintf(stderr, "Speech: %s failed: ", what);
    // Prints the library's message for status, with the error context when one came back, and then
    // clears that context.
    Espeak()->PrintStatusCodeMessage(status, stderr, context ? *context : nullptr);
    if (context) Espeak()->ClearErrorContext(context);
}

// Memory output: each block of samples goes to the backend that spoke the text.
int CollectSamples(short* samples, int count, espeak_EVENT* events) {
    // Returns 0 in every case, which tells espeak to go on synthesising.
    if (!samples || count <= 0) return 0;
    // Walks the events up to the list terminator and takes the first that carries user data, which
    // Speak set to the backend's samples_.
    for (espeak_EVENT* e = events; e && e->type != espeakEVENT_LIST_TERMINATED; ++e) {
        if (auto* target = static_cast<std::vector<int16_t>*>(e->user_data)) {
            target->insert(target->end(), samples, samples + count);
            break;
        }
    }
    return 0;
}

}  // namespace

bool EspeakSpeechBackend::Initialize() {
    if (initialized_) return true;
    const EspeakApi* espeak = Espeak();
    if (!espeak) {
        std::fprintf(stderr, "Speech: the speech library cannot be loaded\n");
        return false;
    }
    // A null path leaves espeak its default data directory.
    espeak->InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak->Initialize(&context);
    if (status != ENS_OK) {
        Report("start", status, &context);
        return false;
    }
    // Memory output uses synchronous mode, so Synthesize returns only after every sample has
    // reached CollectSamples.
    bool memory = output_ == Output::Memory;
    status = espeak->InitializeOutput(
        memory ? ENOUTPUT_MODE_SYNCHRONOUS : ENOUTPUT_MODE_SPEAK_AUDIO, 0, nullptr);
    if (status != ENS_OK) {
        Report("audio output", status);
        // Undoes the successful start so that a later Initialize begins afresh.
        espeak->Terminate();
        return false;
    }
    // Playback needs no callback, since espeak sends the audio out itself.
    espeak->SetSynthCallback(memory ? CollectSamples : nullptr);
    sampleRate_ = espeak->GetSampleRate();
    initialized_ = true;
    return true;
}

bool EspeakSpeechBackend::ListVoices(std::vector<SpeechVoice>& voices) {
    if (!initialized_) return false;
    // A null filter asks for every voice, and the array ends at a null entry. Voices lacking a
    // name or identifier are skipped, and every voice listed speaks any text.
    const espeak_VOICE** list = Espeak()->ListVoices(nullptr);
    if (!list) return false;
    for (; *list; ++list) {
        const espeak_VOICE* v = *list;
        if (!v->name || !v->identifier) continue;
        voices.push_back({QString::fromUtf8(v->name), v->identifier, true});
    }
    return true;
}

bool EspeakSpeechBackend::SelectVoice(const std::string& id) {
    if (!initialized_) return false;
    espeak_ng_STATUS status = Espeak()->SetVoiceByName(id.c_str());
    if (status != ENS_OK) {
        Report("voice selection", status);
        return false;
    }
    return true;
}

void EspeakSpeechBackend::Speak(const std::string& text) {
    if (!initialized_) return;
    void* target = output_ == Output::Memory ? &samples_ : nullptr;
    // The size counts the terminating NUL. Position 0 and end position 0 cover the whole text, and
    // target becomes each event's user data; it is null in Playback.
    espeak_ng_STATUS status = Espeak()->Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER,
                                                   0, espeakCHARS_UTF8, nullptr, target);
    if (status != ENS_OK) Report("speaking", status);
}

void EspeakSpeechBackend::Stop() {
    if (initialized_) Espeak()->Cancel();
}

void EspeakSpeechBackend::Terminate() {
    if (!initialized_) return;
    // Cancels first so that queued text is dropped before the library ends; the destructor also
    // comes here.
    Espeak()->Cancel();
    Espeak()->Terminate();
    initialized_ = false;
}

}  // namespace platform
