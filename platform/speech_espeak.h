// Speech over espeak-ng: every voice of the library, spoken on the default
// audio output, or synthesised into memory.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/speech_backend.h"

namespace platform {

class EspeakSpeechBackend : public SpeechBackend {
public:
    enum class Output {
        Playback,  // speaks on the default audio output, without waiting
        Memory,    // synthesises each text at once into Samples()
    };
    explicit EspeakSpeechBackend(Output output = Output::Playback) : output_(output) {}
    ~EspeakSpeechBackend() override { Terminate(); }

    bool Initialize() override;
    bool ListVoices(std::vector<SpeechVoice>& voices) override;
    bool SelectVoice(const std::string& id) override;
    void Speak(const std::string& text) override;
    void Stop() override;
    void Terminate() override;

    // Memory output: the 16-bit mono samples of every text spoken so far.
    const std::vector<int16_t>& Samples() const { return samples_; }
    int SampleRate() const { return sampleRate_; }

private:
    Output output_;
    bool initialized_ = false;
    int sampleRate_ = 0;
    std::vector<int16_t> samples_;
};

}  // namespace platform
