#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "platform/sound.h"
#include "tests/support/fake_pronunciation.h"
#include "tests/support/test_support.h"

using testing_support::MakeTempDir;
using testing_support::WriteFileBytes;

namespace {

// A mono 16-bit ".wav" file of a tone lasting seconds.
std::string ToneWav(double seconds) {
    const uint32_t rate = 22050;
    uint32_t samples = static_cast<uint32_t>(rate * seconds);
    std::string data;
    for (uint32_t i = 0; i < samples; ++i) {
        auto v = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * i / rate));
        data += static_cast<char>(v & 0xFF);
        data += static_cast<char>((v >> 8) & 0xFF);
    }
    auto u32 = [](uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    return "RIFF" + u32(36 + data.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) +
           u32(rate * 2) + u16(2) + u16(16) + "data" + u32(data.size()) + data;
}

}  // namespace

// The real SDL2_mixer backend on SDL's dummy audio driver.
TEST(SdlSound, PlaysAndStopsARecordingAndRefusesOthers) {
    std::string dir = MakeTempDir("sound");
    WriteFileBytes(dir + "/tone.wav", ToneWav(2.0));
    WriteFileBytes(dir + "/broken.mp3", "this is no sound at all");

    std::shared_ptr<platform::AudioDevice> device = platform::MakeSdlSoundBackend()->OpenDevice();
    ASSERT_TRUE(device);
    EXPECT_FALSE(device->OpenSound(dir + "/broken.mp3"));
    EXPECT_FALSE(device->OpenSound(dir + "/missing.wav"));

    std::shared_ptr<platform::Sound> sound = device->OpenSound(dir + "/tone.wav");
    ASSERT_TRUE(sound);
    EXPECT_FALSE(sound->IsPlaying());
    sound->Play();
    EXPECT_TRUE(sound->IsPlaying());
    sound->Play();  // again from the beginning
    EXPECT_TRUE(sound->IsPlaying());
    sound->Stop();
    EXPECT_FALSE(sound->IsPlaying());

    // A sound keeps its device open after the device's owner lets go.
    sound->Play();
    device.reset();
    EXPECT_TRUE(sound->IsPlaying());
    sound.reset();
}

namespace {

// A sound that ends after it was asked `playFor` times whether it plays.
class CountedSound : public platform::Sound {
public:
    int playFor = 0;
    mutable int asked = 0;
    bool played = false;
    void Play() override { played = true; }
    void Stop() override {}
    bool IsPlaying() const override { return played && asked++ < playFor; }
};

class BeepCounter {
public:
    BeepCounter() : previous_(platform::SetBeepHandler([this] { ++beeps; })) {}
    ~BeepCounter() { platform::SetBeepHandler(previous_); }
    int beeps = 0;

private:
    platform::BeepHandler previous_;
};

}  // namespace

TEST(SystemSound, PlayToEndReturnsOnceTheSoundHasEnded) {
    CountedSound sound;
    sound.playFor = 1;
    sound.PlayToEnd();
    EXPECT_TRUE(sound.played);
    EXPECT_EQ(sound.asked, 2);  // playing, then ended
}

TEST(SystemSound, PlaysTheFileThroughOrBeepsWithoutIt) {
    std::string dir = MakeTempDir("systemsound");
    WriteFileBytes(dir + "/Wrong.wav", "a recording");
    WriteFileBytes(dir + "/Broken.wav", "");  // the fake cannot decode an empty file
    testing_support::FakeSoundBackend backend;
    std::shared_ptr<platform::AudioDevice> device = backend.OpenDevice();
    BeepCounter beep;

    platform::PlaySystemSound(device.get(), dir + "/Wrong.wav");
    EXPECT_EQ(backend.log->playedToEnd, std::vector<std::string>{dir + "/Wrong.wav"});
    EXPECT_EQ(beep.beeps, 0);

    platform::PlaySystemSound(device.get(), dir + "/Missing.wav");
    platform::PlaySystemSound(device.get(), dir + "/Broken.wav");
    platform::PlaySystemSound(nullptr, dir + "/Wrong.wav");  // no audio output
    EXPECT_EQ(beep.beeps, 3);
    EXPECT_EQ(backend.log->playedToEnd.size(), 1u);
}
