/*
 * Keeps the installed sound backend and the beep handler in function-local statics.
 * OpenAudioDevice creates the SDL backend on first use when none is installed. PlaySystemSound
 * falls back to Beep when no sound can be opened.
 */
#include "platform/sound.h"

#include <chrono>
#include <thread>

namespace platform {

namespace {

std::shared_ptr<SoundBackend>& Installed() {
    static std::shared_ptr<SoundBackend> backend;
    return backend;
}

BeepHandler& InstalledBeep() {
    static BeepHandler handler;
    return handler;
}

}  // namespace

std::shared_ptr<AudioDevice> OpenAudioDevice() {
    // A null backend, also after SetSoundBackend(nullptr), is replaced by a fresh SDL one here.
    if (!Installed()) Installed() = MakeSdlSoundBackend();
    return Installed()->OpenDevice();
}

std::shared_ptr<SoundBackend> SetSoundBackend(std::shared_ptr<SoundBackend> backend) {
    std::shared_ptr<SoundBackend> previous = std::move(Installed());
    Installed() = std::move(backend);
    return previous;
}

// Polls every 10 ms on the calling thread, which stays blocked for the whole sound.
void Sound::PlayToEnd() {
    Play();
    while (IsPlaying()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void PlaySystemSound(AudioDevice* device, const std::string& path) {
    // A null device skips opening, and so does a file that fails to open; both beep instead.
    std::shared_ptr<Sound> sound = device ? device->OpenSound(path) : nullptr;
    if (sound)
        sound->PlayToEnd();
    else
        Beep();
}

void Beep() {
    if (InstalledBeep()) InstalledBeep()();
}

BeepHandler SetBeepHandler(BeepHandler handler) {
    BeepHandler previous = std::move(InstalledBeep());
    InstalledBeep() = std::move(handler);
    return previous;
}

}  // namespace platform
