// Fake sound and speech backends: nothing is heard, everything is recorded.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/sound.h"
#include "platform/speech_backend.h"

namespace testing_support {

// What the fake sound backend did, in order.
struct SoundLog {
    std::vector<std::string> played;       // paths, once per Play
    std::vector<std::string> playedToEnd;  // paths played through, waiting for the end
    int stops = 0;                         // Stop calls on a playing sound
    int opened = 0;                        // sounds opened
};

// Opens a sound for every file that exists and is not empty (an empty file
// stands for one that cannot be decoded). A sound plays until stopped; one
// played to its end has ended at once.
class FakeSoundBackend : public platform::SoundBackend {
public:
    bool hasDevice = true;
    std::shared_ptr<SoundLog> log = std::make_shared<SoundLog>();
    std::shared_ptr<platform::AudioDevice> OpenDevice() override;
};

// A speech library with the voices given; records what it is asked to do.
class FakeSpeechBackend : public platform::SpeechBackend {
public:
    bool starts = true;
    bool lists = true;
    std::vector<platform::SpeechVoice> voices;
    std::set<std::string> refused;  // ids whose selection fails

    std::string selected;  // id of the voice speaking now; empty when none
    struct Spoken {
        std::string voice;
        std::string text;
    };
    std::vector<Spoken> spoken;
    int stops = 0;
    int terminated = 0;

    bool Initialize() override { return starts; }
    bool ListVoices(std::vector<platform::SpeechVoice>& out) override;
    bool SelectVoice(const std::string& id) override;
    void Speak(const std::string& text) override { spoken.push_back({selected, text}); }
    void Stop() override { ++stops; }
    void Terminate() override { ++terminated; }
};

// Installs backend for the life of this object, then the one before.
class ScopedSpeechBackend {
public:
    explicit ScopedSpeechBackend(std::shared_ptr<platform::SpeechBackend> backend)
        : previous_(platform::SetSpeechBackend(std::move(backend))) {}
    ~ScopedSpeechBackend() { platform::SetSpeechBackend(previous_); }

private:
    std::shared_ptr<platform::SpeechBackend> previous_;
};

class ScopedSoundBackend {
public:
    explicit ScopedSoundBackend(std::shared_ptr<platform::SoundBackend> backend)
        : previous_(platform::SetSoundBackend(std::move(backend))) {}
    ~ScopedSoundBackend() { platform::SetSoundBackend(previous_); }

private:
    std::shared_ptr<platform::SoundBackend> previous_;
};

// No test speaks or plays aloud: every test program starts with no speech
// and no audio device, until a test installs a backend of its own.
void InstallSilentPronunciation();

}  // namespace testing_support
