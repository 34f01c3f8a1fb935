/*
 * Tests the speech functions, which drive whichever speech backend is installed. SpeechInit starts
 * the library, SpeechCreateEnumerator and SpeechListVoices list the voices, SpeechSelectVoice
 * picks one by position, and SpeechSpeak and SpeechStop act on it. Most tests use a scripted fake
 * that records selections, spoken text and stops; the last runs the eSpeak NG backend into memory.
 * Each test ends with SpeechReleaseAll then SpeechDone, so the next starts with no voices and no
 * library.
 */
#include <gtest/gtest.h>

#include "common/speech.h"
#include "platform/speech_espeak.h"
#include "tests/support/fake_pronunciation.h"
#include "tests/support/test_support.h"

using testing_support::FakeSpeechBackend;
using testing_support::ScopedSpeechBackend;
using testing_support::ScriptedMessageBoxes;

namespace {

// Each test starts the speech functions afresh on its own backend.
class SpeechTest : public ::testing::Test {
protected:
    void TearDown() override {
        SpeechReleaseAll();
        SpeechDone();
    }
    // Starts speech on fake and lists its voices into list.
    bool Start(QStringList& list) {
        // The && chain stops at the first failing step, so a false result may come from starting,
        // enumerating or listing.
        return SpeechInit() && SpeechCreateEnumerator() && SpeechListVoices(list);
    }

    std::shared_ptr<FakeSpeechBackend> fake = std::make_shared<FakeSpeechBackend>();
    ScopedSpeechBackend installed{fake};
};

}  // namespace

TEST_F(SpeechTest, NoLibraryMeansNoVoices) {
    fake->starts = false;
    // With the library not starting, every later step fails and speaking never reaches the
    // backend.
    EXPECT_FALSE(SpeechInit());
    EXPECT_FALSE(SpeechCreateEnumerator());
    EXPECT_FALSE(SpeechSelectVoice(0));
    SpeechSpeak("text");
    EXPECT_TRUE(fake->spoken.empty());
}

TEST_F(SpeechTest, ListsEveryVoiceAndSelectsByPosition) {
    // Far more voices than the fixed table of the old engine held.
    for (int i = 0; i < 120; ++i)
        fake->voices.push_back({QString("Voice %1").arg(i), "id" + std::to_string(i), i != 1});
    // Voices are appended after the existing first item, so list[i + 1] names voice i.
    // SpeechSelectVoice takes the voice index, not the list row.
    QStringList list{"Not selected"};
    ASSERT_TRUE(Start(list));
    ASSERT_EQ(list.size(), 121);
    EXPECT_EQ(list[1], "Voice 0");
    // Voice 1 was added with its third field false, and its listed name carries
    // kSingleWordsSuffix.
    EXPECT_EQ(list[2], QString("Voice 1") + QString::fromUtf8(kSingleWordsSuffix));

    EXPECT_TRUE(SpeechSelectVoice(119));
    EXPECT_EQ(fake->selected, "id119");
    SpeechSpeak("Grüß dich, Привет");
    ASSERT_EQ(fake->spoken.size(), 1u);
    EXPECT_EQ(fake->spoken[0].voice, "id119");
    EXPECT_EQ(fake->spoken[0].text, "Grüß dich, Привет");  // UTF-8 as given
}

TEST_F(SpeechTest, AFailedSelectionLeavesNoVoice) {
    fake->voices = {{"A", "a", true}, {"B", "b", true}};
    fake->refused = {"b"};
    QStringList list;
    ASSERT_TRUE(Start(list));
    ASSERT_TRUE(SpeechSelectVoice(0));
    // Voice 0 is selected before each case, which shows that a failed selection also drops the
    // earlier voice: nothing is spoken and SpeechStop does not reach the backend.
    for (int index : {-1, 2, 1}) {  // "Not_Selected", beyond the list, refused
        ASSERT_TRUE(SpeechSelectVoice(0));
        EXPECT_FALSE(SpeechSelectVoice(index)) << index;
        int stops = fake->stops;
        SpeechSpeak("x");
        SpeechStop();
        EXPECT_TRUE(fake->spoken.empty()) << index;
        EXPECT_EQ(fake->stops, stops) << index;
    }
}

TEST_F(SpeechTest, ListingFailures) {
    ScriptedMessageBoxes boxes;
    QStringList list;
    // An empty voice list makes listing fail without a message box. A listing failure in the
    // backend shows exactly one error box, with no owner.
    EXPECT_FALSE(Start(list));  // started, but no voice installed
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(boxes.Shown().empty());

    fake->lists = false;
    EXPECT_FALSE(Start(list));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, QString::fromUtf8("Невозможно клонировать ITTSEnum state"));
    EXPECT_EQ(boxes.Shown()[0].caption, "Error");
    EXPECT_EQ(boxes.Shown()[0].owner, nullptr);
}

TEST_F(SpeechTest, ReleaseForgetsTheVoicesAndDoneEndsTheLibrary) {
    fake->voices = {{"A", "a", true}};
    QStringList list;
    ASSERT_TRUE(Start(list));
    ASSERT_TRUE(SpeechSelectVoice(0));
    SpeechReleaseAll();
    // After SpeechReleaseAll the voices are forgotten, so even position 0 cannot be selected.
    EXPECT_FALSE(SpeechSelectVoice(0));
    SpeechSpeak("x");
    EXPECT_TRUE(fake->spoken.empty());
    SpeechDone();
    EXPECT_EQ(fake->terminated, 1);
}

// The real library, synthesising into memory: no sound is played.
TEST_F(SpeechTest, EspeakNgSpeaksEveryDefaultVoice) {
    auto espeak = std::make_shared<platform::EspeakSpeechBackend>(
        platform::EspeakSpeechBackend::Output::Memory);
    ScopedSpeechBackend real(espeak);
    QStringList list{"Not selected"};
    ASSERT_TRUE(Start(list));
    EXPECT_GT(list.size(), 50);
    for (const VoiceLanguage& language : kVoiceLanguages) {
        qsizetype position = list.indexOf(QString::fromUtf8(language.defaultVoice));
        ASSERT_GT(position, 0) << language.defaultVoice;
        // Row 0 is "Not selected", so the voice index is the row minus one; a row of 5 selects
        // voice 4.
        ASSERT_TRUE(SpeechSelectVoice(static_cast<int>(position) - 1)) << language.defaultVoice;
        size_t before = espeak->Samples().size();
        SpeechSpeak("Привет, łódź, I love this game!");
        // Each voice must add more than a quarter second of samples, SampleRate() / 4. At 22050
        // samples per second that is 5512.
        EXPECT_GT(espeak->Samples().size(), before + espeak->SampleRate() / 4)
            << language.defaultVoice;
    }
    SpeechReleaseAll();
    SpeechDone();
    std::vector<platform::SpeechVoice> after;
    // After SpeechDone the library is ended, so listing voices directly on the backend fails.
    EXPECT_FALSE(espeak->ListVoices(after));
}
