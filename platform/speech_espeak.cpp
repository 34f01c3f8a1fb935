#include "platform/speech_espeak.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <cstdio>

namespace platform {

namespace {

void Report(const char* what, espeak_ng_STATUS status, espeak_ng_ERROR_CONTEXT* context = nullptr) {
    std::fprintf(stderr, "Speech: %s failed: ", what);
    espeak_ng_PrintStatusCodeMessage(status, stderr, context ? *context : nullptr);
    if (context) espeak_ng_ClearErrorContext(context);
}

// Memory output: each block of samples goes to the backend that spoke the text.
int CollectSamples(short* samples, int count, espeak_EVENT* events) {
    if (!samples || count <= 0) return 0;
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
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    if (status != ENS_OK) {
        Report("start", status, &context);
        return false;
    }
    bool memory = output_ == Output::Memory;
    status = espeak_ng_InitializeOutput(
        memory ? ENOUTPUT_MODE_SYNCHRONOUS : ENOUTPUT_MODE_SPEAK_AUDIO, 0, nullptr);
    if (status != ENS_OK) {
        Report("audio output", status);
        espeak_ng_Terminate();
        return false;
    }
    espeak_SetSynthCallback(memory ? CollectSamples : nullptr);
    sampleRate_ = espeak_ng_GetSampleRate();
    initialized_ = true;
    return true;
}

bool EspeakSpeechBackend::ListVoices(std::vector<SpeechVoice>& voices) {
    if (!initialized_) return false;
    const espeak_VOICE** list = espeak_ListVoices(nullptr);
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
    espeak_ng_STATUS status = espeak_ng_SetVoiceByName(id.c_str());
    if (status != ENS_OK) {
        Report("voice selection", status);
        return false;
    }
    return true;
}

void EspeakSpeechBackend::Speak(const std::string& text) {
    if (!initialized_) return;
    void* target = output_ == Output::Memory ? &samples_ : nullptr;
    espeak_ng_STATUS status = espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER,
                                                   0, espeakCHARS_UTF8, nullptr, target);
    if (status != ENS_OK) Report("speaking", status);
}

void EspeakSpeechBackend::Stop() {
    if (initialized_) espeak_ng_Cancel();
}

void EspeakSpeechBackend::Terminate() {
    if (!initialized_) return;
    espeak_ng_Cancel();
    espeak_ng_Terminate();
    initialized_ = false;
}

}  // namespace platform
