#include <gtest/gtest.h>
#include <sys/stat.h>

#include "study/audio_files.h"
#include "tests/support/test_support.h"

using testing_support::MakeTempDir;
using testing_support::WriteFileBytes;

TEST(AudioFiles, FileNameRules) {
    struct Case {
        const char* text;
        const char* name;
    } cases[] = {
        {"I love this game!", "i_love_this_game"},
        {"Qu'elle est belle!", "quelle_est_belle"},
        {"  two  blanks \t\r\n", "two__blanks"},
        {"and/or: both", "and_or__both"},
        {"\u201CIt\u2019s\u201D", "its"},
        {"He said \"no\"?", "he_said_no"},
        {"$1,000.50", "100050"},
        {"well-known; (x) [42]", "well-known;_(x)_[42]"},
        {"Привет, Мир.", "привет_мир"},
        {"\u2018single\u2018", "\u2018single\u2018"},  // only the right quotation mark goes
        {"", ""},
        {"   ", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AudioFileName(QString::fromUtf8(c.text)), QString::fromUtf8(c.name)) << c.text;
}

namespace {

// A program folder whose "Audio/" holds the files given.
class AudioFolder : public ::testing::Test {
protected:
    void Add(const std::string& relative) {
        std::string path = program + "Audio/";
        ::mkdir(path.c_str(), 0755);
        size_t slash = relative.rfind('/');
        std::string folder = path + relative.substr(0, slash);
        ::mkdir(folder.c_str(), 0755);
        if (slash + 1 < relative.size()) WriteFileBytes(path + relative, "sound");
    }
    std::string Find(const char* code, const char* text) {
        std::string path = FindAudioFile(program, QString::fromUtf8(code), QString::fromUtf8(text));
        return path.empty() ? "" : path.substr(program.size());
    }
    std::string program = MakeTempDir("program") + "/";
};

}  // namespace

TEST_F(AudioFolder, ExtensionsAreTriedInOrder) {
    EXPECT_EQ(Find("eng", "I love this game!"), "");  // no "Audio/" folder
    Add("eng/");
    EXPECT_EQ(Find("eng", "I love this game!"), "");
    Add("eng/i_love_this_game.wav");
    EXPECT_EQ(Find("eng", "I love this game!"), "Audio/eng/i_love_this_game.wav");
    Add("eng/i_love_this_game.ogg");
    EXPECT_EQ(Find("eng", "I love this game!"), "Audio/eng/i_love_this_game.ogg");
    Add("eng/i_love_this_game.mp3");
    EXPECT_EQ(Find("eng", "I love this game!"), "Audio/eng/i_love_this_game.mp3");
    EXPECT_EQ(Find("deu", "I love this game!"), "");
    EXPECT_EQ(Find("eng", "I love this game"), "Audio/eng/i_love_this_game.mp3");
    EXPECT_EQ(Find("eng", "I hate this game"), "");
    Add("eng/.ogg");
    EXPECT_EQ(Find("eng", "  "), "Audio/eng/.ogg");  // an empty question
}

TEST_F(AudioFolder, FolderAndFileMatchWithoutRegardToCase) {
    Add("ENG/Qu_Est_Ce.MP3");
    Add("ENG/qu_est_ce.wav");
    Add("Rus/Привет.Ogg");
    EXPECT_EQ(Find("eng", "Qu est ce"), "Audio/ENG/Qu_Est_Ce.MP3");
    EXPECT_EQ(Find("rus", "ПРИВЕТ!"), "Audio/Rus/Привет.Ogg");
    // A folder of the file's name is no recording.
    Add("ENG/folder.mp3/");
    Add("ENG/folder.wav");
    EXPECT_EQ(Find("eng", "Folder"), "Audio/ENG/folder.wav");
}

TEST_F(AudioFolder, LanguageCodeNamesOneFolderInsideAudio) {
    Add("eng/secret.mp3");
    WriteFileBytes(program + "secret.mp3", "sound");
    for (const char* code : {"..", "../Audio/eng", "eng/..", "/", "..\\eng"})
        EXPECT_EQ(Find(code, "secret"), "") << code;
    EXPECT_EQ(Find("eng", "secret"), "Audio/eng/secret.mp3");
    EXPECT_EQ(FindAudioFile(program, QString("eng") + QChar(0), "secret"), "");
}
