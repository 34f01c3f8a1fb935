#include "tests/support/fake_pronunciation.h"

#include "tests/support/test_support.h"

namespace testing_support {

namespace {

class FakeSound : public platform::Sound {
public:
    FakeSound(std::string path, std::shared_ptr<SoundLog> log)
        : path_(std::move(path)), log_(std::move(log)) {}
    void Play() override {
        playing_ = true;
        log_->played.push_back(path_);
    }
    void Stop() override {
        if (playing_) ++log_->stops;
        playing_ = false;
    }
    bool IsPlaying() const override { return playing_; }
    void PlayToEnd() override { log_->playedToEnd.push_back(path_); }

private:
    std::string path_;
    std::shared_ptr<SoundLog> log_;
    bool playing_ = false;
};

class FakeDevice : public platform::AudioDevice {
public:
    explicit FakeDevice(std::shared_ptr<SoundLog> log) : log_(std::move(log)) {}
    std::shared_ptr<platform::Sound> OpenSound(const std::string& path) override {
        if (ReadFileBytes(path).empty()) return nullptr;
        ++log_->opened;
        return std::make_shared<FakeSound>(path, log_);
    }

private:
    std::shared_ptr<SoundLog> log_;
};

}  // namespace

std::shared_ptr<platform::AudioDevice> FakeSoundBackend::OpenDevice() {
    if (!hasDevice) return nullptr;
    return std::make_shared<FakeDevice>(log);
}

bool FakeSpeechBackend::ListVoices(std::vector<platform::SpeechVoice>& out) {
    if (!lists) return false;
    out.insert(out.end(), voices.begin(), voices.end());
    return true;
}

bool FakeSpeechBackend::SelectVoice(const std::string& id) {
    selected.clear();
    if (refused.count(id)) return false;
    for (const platform::SpeechVoice& voice : voices) {
        if (voice.id == id) {
            selected = id;
            return true;
        }
    }
    return false;
}

void InstallSilentPronunciation() {
    auto speech = std::make_shared<FakeSpeechBackend>();
    speech->starts = false;
    platform::SetSpeechBackend(speech);
    auto sound = std::make_shared<FakeSoundBackend>();
    sound->hasDevice = false;
    platform::SetSoundBackend(sound);
}

}  // namespace testing_support
