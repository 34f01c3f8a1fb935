// The speech seam: the text-to-speech library behind the speech functions.
// The real backend uses espeak-ng; tests install a fake one.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct SpeechVoice {
    QString name;         // shown to the learner
    std::string id;       // what SelectVoice takes
    bool anyWord = true;  // false: the voice speaks only single words
};

class SpeechBackend {
public:
    virtual ~SpeechBackend() = default;
    // Starts the library; false when speech cannot run.
    virtual bool Initialize() = 0;
    // Appends the installed voices; false when they cannot be listed.
    virtual bool ListVoices(std::vector<SpeechVoice>& voices) = 0;
    // Makes the voice with this id speak from now on; false when it cannot.
    virtual bool SelectVoice(const std::string& id) = 0;
    // Queues UTF-8 text to be spoken and returns at once.
    virtual void Speak(const std::string& text) = 0;
    // Stops speaking at once and drops queued text.
    virtual void Stop() = 0;
    // Ends the library; Initialize may start it again.
    virtual void Terminate() = 0;
};

// The installed backend; the real one until a test installs another.
SpeechBackend& Speech();

// Installs backend (null: the real one again); returns the one before.
std::shared_ptr<SpeechBackend> SetSpeechBackend(std::shared_ptr<SpeechBackend> backend);

}  // namespace platform
