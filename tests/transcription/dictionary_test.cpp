#include <gtest/gtest.h>

#include "tests/transcription/transcription_test_util.h"

namespace {

class DictionaryLoadTest : public ::testing::Test {
protected:
    void TearDown() override {
        FinishLoadingTranscriptionDictionary();
        TranscriptionDictionary.clear();
    }
    Transcriber t;
};

const QString* Code(const QString& word) {
    auto it = TranscriptionDictionary.find(word);
    return it == TranscriptionDictionary.end() ? nullptr : &it->second;
}

TEST_F(DictionaryLoadTest, CrLfFileGivesTheSameEntriesAsLfFile) {
    LoadTranscriptionDictionary(TranscriptionFixture("dictionary.txt"));
    const TranscriptionMap lf = TranscriptionDictionary;
    ASSERT_GT(lf.size(), 30u);
    EXPECT_EQ(lf.at("the"), "DJ");  // the first field is ignored, whatever it holds
    LoadTranscriptionDictionary(TranscriptionFixture("dictionary_crlf.txt"));
    EXPECT_EQ(TranscriptionDictionary, lf);
    for (const auto& [word, code] : TranscriptionDictionary) {
        EXPECT_FALSE(code.endsWith(u'\r')) << word.toStdString();
    }
}

TEST_F(DictionaryLoadTest, ByteOneAEndsTheText) {
    LoadTranscriptionDictionary(TranscriptionFixture("ctrl_z.txt"));
    EXPECT_EQ(TranscriptionDictionary, (TranscriptionMap{{"before", "bIfL"}, {"cut", "kA"}}));
}

TEST_F(DictionaryLoadTest, SkipsMalformedLinesAndKeepsTheFirstOfRepeatedWords) {
    LoadTranscriptionDictionary(TranscriptionFixture("malformed.txt"));
    const TranscriptionMap expected{
        {"cat", "kxt"},                               // Cat lower-cased; the later "cat" is ignored
        {"", "nothing"},                              // an empty word is an entry like any other
        {"ghost", ""},                                // stored, but counts as absent
        {" spaced ", " code "},                       // nothing is trimmed
        {QString::fromUtf16(u"caf\u00C9"), "kxfeI"},  // byte 0xC9 is U+00C9, kept a capital
        {"mix", "mIks"},                              // CR dropped; the later "mix" is ignored
        {"last", "lRst"},                             // last line without LF
    };
    EXPECT_EQ(TranscriptionDictionary, expected);
    EXPECT_EQ(Code("dog"), nullptr);  // a TAB after the code makes four fields
    EXPECT_EQ(Code("two"), nullptr);

    EXPECT_FALSE(t.IsListedWord("ghost"));
    EXPECT_EQ(t.TranscribeWord("ghost"), "(---)");
    EXPECT_EQ(t.TranscribeWord("ghosts"), "(---)");
    EXPECT_TRUE(t.IsListedWord("cat"));
    EXPECT_EQ(t.TranscribeWord("CAT"), "kxt");
}

TEST_F(DictionaryLoadTest, UnreadableOrEmptyFileLeavesTheDictionaryEmpty) {
    LoadTranscriptionDictionary(TranscriptionFixture("dictionary.txt"));
    ASSERT_FALSE(TranscriptionDictionary.empty());
    const std::string dir = testing_support::MakeTempDir("dict");
    LoadTranscriptionDictionary(dir + "/missing.txt");
    EXPECT_TRUE(TranscriptionDictionary.empty());

    LoadTranscriptionDictionary(TranscriptionFixture("dictionary.txt"));
    testing_support::WriteFileBytes(dir + "/no_entries.txt",
                                    "just text\n\n\x1a"
                                    "1\ta\tq\n");
    LoadTranscriptionDictionary(dir + "/no_entries.txt");
    EXPECT_TRUE(TranscriptionDictionary.empty());

    LoadTranscriptionDictionary(TranscriptionFixture("dictionary.txt"));
    LoadTranscriptionDictionary(dir);  // a folder, not a file
    EXPECT_TRUE(TranscriptionDictionary.empty());
}

TEST_F(DictionaryLoadTest, Utf8BytesAreReadOneCharacterEach) {
    const std::string dir = testing_support::MakeTempDir("dict");
    // A byte-order mark lands in the ignored first field; the UTF-8 word
    // "né" becomes three characters.
    testing_support::WriteFileBytes(dir + "/d.txt",
                                    "\xEF\xBB\xBF"
                                    "1\tn\xC3\xA9\tne\n");
    LoadTranscriptionDictionary(dir + "/d.txt");
    EXPECT_EQ(TranscriptionDictionary,
              (TranscriptionMap{{QString::fromUtf16(u"n\u00C3\u00A9"), "ne"}}));
}

// Start-up asks for the dictionary to be loaded later: it is loaded once,
// at its first use or on the worker thread, whichever comes first, and a
// reader waits for the worker. A file changed afterwards is not read again.
TEST_F(DictionaryLoadTest, ALoadAskedForLaterHappensOnceAtTheFirstUseOrOnTheWorker) {
    const std::string dir = testing_support::MakeTempDir("dict");
    const std::string path = dir + "/d.txt";
    const TranscriptionMap cat{{"cat", "kxt"}}, dog{{"dog", "dQg"}};
    testing_support::WriteFileBytes(path, "1\tcat\tkxt\n");

    LoadTranscriptionDictionaryLater(path);
    EXPECT_TRUE(TranscriptionDictionary.empty());  // nothing read yet
    EXPECT_EQ(t.TranscribeWord("cats"), "kxts");   // the first use reads it
    testing_support::WriteFileBytes(path, "1\tdog\tdQg\n");
    StartLoadingTranscriptionDictionary();  // read already: no worker
    FinishLoadingTranscriptionDictionary();
    EXPECT_EQ(TranscriptionEntries(), cat);

    LoadTranscriptionDictionaryLater(path);
    StartLoadingTranscriptionDictionary();
    StartLoadingTranscriptionDictionary();        // one worker
    EXPECT_EQ(t.TranscribeWord("dogs"), "dQgz");  // waits for it
    testing_support::WriteFileBytes(path, "1\tcat\tkxt\n");
    StartLoadingTranscriptionDictionary();
    EXPECT_EQ(TranscriptionEntries(), dog);

    // A load of its own replaces one asked for later, which is dropped.
    LoadTranscriptionDictionaryLater(dir + "/missing.txt");
    LoadTranscriptionDictionary(path);
    StartLoadingTranscriptionDictionary();
    EXPECT_EQ(TranscriptionEntries(), cat);
}

// The worker and a reader that comes at once: the reader sees the whole
// dictionary (a run under ThreadSanitizer sees no race).
TEST_F(DictionaryLoadTest, AReaderRacingTheWorkerSeesTheWholeDictionary) {
    LoadTranscriptionDictionary(TranscriptionFixture("dictionary.txt"));
    const TranscriptionMap whole = TranscriptionDictionary;
    const QString sentence = t.Transcribe("The cats were running faster");
    for (int i = 0; i < 20; ++i) {
        TranscriptionDictionary.clear();
        LoadTranscriptionDictionaryLater(TranscriptionFixture("dictionary.txt"));
        StartLoadingTranscriptionDictionary();
        EXPECT_EQ(t.Transcribe("The cats were running faster"), sentence);
        EXPECT_EQ(TranscriptionEntries(), whole);
    }
}

}  // namespace
