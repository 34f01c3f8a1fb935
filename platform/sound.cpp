#include "platform/sound.h"

namespace platform {

namespace {

std::shared_ptr<SoundBackend>& Installed() {
    static std::shared_ptr<SoundBackend> backend;
    return backend;
}

}  // namespace

std::shared_ptr<AudioDevice> OpenAudioDevice() {
    if (!Installed()) Installed() = MakeSdlSoundBackend();
    return Installed()->OpenDevice();
}

std::shared_ptr<SoundBackend> SetSoundBackend(std::shared_ptr<SoundBackend> backend) {
    std::shared_ptr<SoundBackend> previous = std::move(Installed());
    Installed() = std::move(backend);
    return previous;
}

}  // namespace platform
