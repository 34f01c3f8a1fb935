/*
 * Keeps the speech backend in a function-local shared pointer. Speech creates an espeak-ng backend
 * with Playback output on first call when none is installed.
 */
#include "platform/speech_backend.h"

#include "platform/speech_espeak.h"

namespace platform {

namespace {

std::shared_ptr<SpeechBackend>& Installed() {
    static std::shared_ptr<SpeechBackend> backend;
    return backend;
}

}  // namespace

SpeechBackend& Speech() {
    if (!Installed()) Installed() = std::make_shared<EspeakSpeechBackend>();
    return *Installed();
}

std::shared_ptr<SpeechBackend> SetSpeechBackend(std::shared_ptr<SpeechBackend> backend) {
    std::shared_ptr<SpeechBackend> previous = std::move(Installed());
    Installed() = std::move(backend);
    return previous;
}

}  // namespace platform
