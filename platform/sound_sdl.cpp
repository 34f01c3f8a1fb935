// Recorded sounds over SDL2_mixer: each sound is decoded in full when opened
// and plays on a mixer channel of its own.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

#include "platform/sound.h"

namespace platform {

namespace {

class SdlDevice : public AudioDevice, public std::enable_shared_from_this<SdlDevice> {
public:
    ~SdlDevice() override {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::shared_ptr<Sound> OpenSound(const std::string& path) override;
};

class SdlSound : public Sound {
public:
    SdlSound(std::shared_ptr<SdlDevice> device, Mix_Chunk* chunk)
        : device_(std::move(device)), chunk_(chunk) {}
    ~SdlSound() override {
        Stop();
        Mix_FreeChunk(chunk_);
    }
    void Play() override {
        Stop();
        channel_ = Mix_PlayChannel(-1, chunk_, 0);
    }
    void Stop() override {
        if (IsPlaying()) Mix_HaltChannel(channel_);
    }
    bool IsPlaying() const override {
        // A channel may have been handed to another sound since this one ended.
        return channel_ >= 0 && Mix_Playing(channel_) && Mix_GetChunk(channel_) == chunk_;
    }

private:
    std::shared_ptr<SdlDevice> device_;  // the device stays open while a sound lives
    Mix_Chunk* chunk_;
    int channel_ = -1;
};

std::shared_ptr<Sound> SdlDevice::OpenSound(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return nullptr;
    return std::make_shared<SdlSound>(shared_from_this(), chunk);
}

class SdlBackend : public SoundBackend {
public:
    std::shared_ptr<AudioDevice> OpenDevice() override {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "No audio output: %s\n", SDL_GetError());
            return nullptr;
        }
        // Without the MP3 and Ogg decoders only ".wav" files play.
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            std::fprintf(stderr, "No audio output: %s\n", Mix_GetError());
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        return std::make_shared<SdlDevice>();
    }
};

}  // namespace

std::shared_ptr<SoundBackend> MakeSdlSoundBackend() {
    return std::make_shared<SdlBackend>();
}

}  // namespace platform
