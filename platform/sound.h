// The sound seam: recorded sounds on the default audio output. The real
// backend uses SDL2_mixer; tests install a fake one.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

// One recording, decoded in full when it was opened.
class Sound {
public:
    virtual ~Sound() = default;
    // Starts playing from the beginning and returns at once.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    // Plays from the beginning and returns once the sound has ended.
    virtual void PlayToEnd();
};

// An open audio output. Sounds keep their device open while they live.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Opens the recording in path, its format recognised from its contents;
    // null when the file cannot be read or decoded.
    virtual std::shared_ptr<Sound> OpenSound(const std::string& path) = 0;
};

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Opens the default audio output; null when there is none.
    virtual std::shared_ptr<AudioDevice> OpenDevice() = 0;
};

// Opens the default audio output through the installed backend.
std::shared_ptr<AudioDevice> OpenAudioDevice();

// Installs backend (null: the real one again); returns the one before.
std::shared_ptr<SoundBackend> SetSoundBackend(std::shared_ptr<SoundBackend> backend);

// The system sound of a file: plays the recording in path on device and
// returns once it has played. When there is no device, or the file is
// missing or cannot be played, the system beep sounds instead.
void PlaySystemSound(AudioDevice* device, const std::string& path);

// The system beep. Window code installs the desktop's bell; without a
// handler nothing sounds.
using BeepHandler = std::function<void()>;
void Beep();
// Installs handler; returns the one before.
BeepHandler SetBeepHandler(BeepHandler handler);

// The real backend, over SDL2_mixer.
std::shared_ptr<SoundBackend> MakeSdlSoundBackend();

}  // namespace platform
