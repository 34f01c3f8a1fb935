// Recorded sounds over SDL2_mixer: each sound is decoded in full when opened
// and plays on a mixer channel of its own. The libraries are loaded when the
// audio device is first opened.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

#include "platform/shared_library.h"
#include "platform/sound.h"

namespace platform {

namespace {

// The functions of SDL and SDL2_mixer the backend calls.
struct SdlApi {
    decltype(&::SDL_InitSubSystem) InitSubSystem;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem;
    decltype(&::SDL_GetError) GetError;
    decltype(&::SDL_RWFromFile) RWFromFile;
    decltype(&::Mix_Init) Init;
    decltype(&::Mix_Quit) Quit;
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_Playing) Playing;
    decltype(&::Mix_GetChunk) GetChunk;
};

// Loaded once; null when the libraries or one of the functions are missing.
const SdlApi* Sdl() {
    static const SdlApi* api = []() -> const SdlApi* {
        static SharedLibrary sdl, mixer;
        static SdlApi f;
        if (!sdl.Open(MN_SDL2_LIBRARY) || !mixer.Open(MN_SDL2_MIXER_LIBRARY)) return nullptr;
        const bool bound =
            sdl.Bind(f.InitSubSystem, "SDL_InitSubSystem") &&
            sdl.Bind(f.QuitSubSystem, "SDL_QuitSubSystem") &&
            sdl.Bind(f.GetError, "SDL_GetError") && sdl.Bind(f.RWFromFile, "SDL_RWFromFile") &&
            mixer.Bind(f.Init, "Mix_Init") && mixer.Bind(f.Quit, "Mix_Quit") &&
            mixer.Bind(f.OpenAudio, "Mix_OpenAudio") &&
            mixer.Bind(f.CloseAudio, "Mix_CloseAudio") &&
            mixer.Bind(f.LoadWAV_RW, "Mix_LoadWAV_RW") &&
            mixer.Bind(f.FreeChunk, "Mix_FreeChunk") &&
            mixer.Bind(f.PlayChannelTimed, "Mix_PlayChannelTimed") &&
            mixer.Bind(f.HaltChannel, "Mix_HaltChannel") && mixer.Bind(f.Playing, "Mix_Playing") &&
            mixer.Bind(f.GetChunk, "Mix_GetChunk");
        return bound ? &f : nullptr;
    }();
    return api;
}

class SdlDevice : public AudioDevice, public std::enable_shared_from_this<SdlDevice> {
public:
    explicit SdlDevice(const SdlApi& sdl) : sdl_(sdl) {}
    ~SdlDevice() override {
        sdl_.HaltChannel(-1);
        sdl_.CloseAudio();
        sdl_.Quit();
        sdl_.QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::shared_ptr<Sound> OpenSound(const std::string& path) override;

private:
    const SdlApi& sdl_;
};

class SdlSound : public Sound {
public:
    SdlSound(std::shared_ptr<SdlDevice> device, const SdlApi& sdl, Mix_Chunk* chunk)
        : device_(std::move(device)), sdl_(sdl), chunk_(chunk) {}
    ~SdlSound() override {
        Stop();
        sdl_.FreeChunk(chunk_);
    }
    void Play() override {
        Stop();
        channel_ = sdl_.PlayChannelTimed(-1, chunk_, 0, -1);
    }
    void Stop() override {
        if (IsPlaying()) sdl_.HaltChannel(channel_);
    }
    bool IsPlaying() const override {
        // A channel may have been handed to another sound since this one ended.
        return channel_ >= 0 && sdl_.Playing(channel_) && sdl_.GetChunk(channel_) == chunk_;
    }

private:
    std::shared_ptr<SdlDevice> device_;  // the device stays open while a sound lives
    const SdlApi& sdl_;
    Mix_Chunk* chunk_;
    int channel_ = -1;
};

std::shared_ptr<Sound> SdlDevice::OpenSound(const std::string& path) {
    SDL_RWops* file = sdl_.RWFromFile(path.c_str(), "rb");
    Mix_Chunk* chunk = file ? sdl_.LoadWAV_RW(file, 1) : nullptr;
    if (!chunk) return nullptr;
    return std::make_shared<SdlSound>(shared_from_this(), sdl_, chunk);
}

class SdlBackend : public SoundBackend {
public:
    std::shared_ptr<AudioDevice> OpenDevice() override {
        const SdlApi* sdl = Sdl();
        if (!sdl) {
            std::fprintf(stderr, "No audio output: the sound libraries cannot be loaded\n");
            return nullptr;
        }
        if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "No audio output: %s\n", sdl->GetError());
            return nullptr;
        }
        // Without the MP3 and Ogg decoders only ".wav" files play.
        sdl->Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        if (sdl->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            std::fprintf(stderr, "No audio output: %s\n", sdl->GetError());
            sdl->Quit();
            sdl->QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        return std::make_shared<SdlDevice>(*sdl);
    }
};

}  // namespace

std::shared_ptr<SoundBackend> MakeSdlSoundBackend() {
    return std::make_shared<SdlBackend>();
}

}  // namespace platform
