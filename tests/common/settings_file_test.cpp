// "config.ini" as a file: a lesson-list count that the file does not back,
// and how often the file is opened and replaced by one Load and one Save.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "common/settings.h"
#include "platform/ini_file.h"
#include "tests/support/test_support.h"

using testing_support::MakeTempDir;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = MakeTempDir("settings_file");
        ::setenv("HOME", (root + "/home").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
        ::mkdir((root + "/home").c_str(), 0755);
        program = root + "/program/";
        ::mkdir(program.c_str(), 0755);
        for (const char* d : {"/data", "/data/Tarvelium", "/data/Tarvelium/Lexivant"})
            ::mkdir((root + d).c_str(), 0755);
        folder = root + "/data/Tarvelium/Lexivant";
        config = folder + "/config.ini";
    }
    std::string root, program, folder, config;
};

// Counts what happens to "config.ini" in its folder while it lives.
class ConfigWatch {
public:
    explicit ConfigWatch(const std::string& folder) {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ::inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_MOVED_TO);
    }
    ~ConfigWatch() { ::close(fd_); }
    // Opens of "config.ini" and renames onto it since the last call.
    std::pair<int, int> OpensAndReplaces() {
        int opens = 0, replaces = 0;
        alignas(inotify_event) char buf[65536];
        ssize_t n;
        while ((n = ::read(fd_, buf, sizeof buf)) > 0) {
            for (char* p = buf; p < buf + n;) {
                auto* e = reinterpret_cast<inotify_event*>(p);
                if (e->len && std::string(e->name) == "config.ini") {
                    if (e->mask & IN_OPEN) ++opens;
                    if (e->mask & IN_MOVED_TO) ++replaces;
                }
                p += sizeof(inotify_event) + e->len;
            }
        }
        return {opens, replaces};
    }

private:
    int fd_;
};

}  // namespace

// A count far above the entries the file holds reads only those (before, the
// load loop ran for hours). An entry the file lacks reads as empty and keeps
// the later ones in their places (before, it was left out, so the list's
// positions moved), unless the gap is wider than the section has keys.
TEST_F(SettingsFileTest, LessonListCountReadsOnlyTheEntriesTheFileHolds) {
    struct Case {
        const char* lines;
        std::vector<std::string> paths;
    } cases[] = {
        {"Vocabularies_Number=2147483647\r\nVocabulary_0=a\r\nVocabulary_1=b\r\nvocabulary_2_"
         "active=true\r\n",
         {"a", "b", ""}},
        {"Vocabularies_Number=5\r\nVocabulary_0=a\r\nVocabulary_3=d\r\n", {"a", "", "", "d"}},
        {"Vocabularies_Number=5\r\nVocabulary_1_Active=true\r\nVocabulary_2=c\r\n", {"", "", "c"}},
        {"Vocabularies_Number=2\r\nVocabulary_0=a\r\nVocabulary_1=b\r\nVocabulary_7=h\r\n",
         {"a", "b"}},
        {"Vocabularies_Number=0x7fffffff\r\nVocabulary_01=x\r\nVocabulary_1x=y\r\n", {}},
        {"Vocabularies_Number=-2\r\nVocabulary_0=a\r\n", {}},
        {"Vocabularies_Number=2000000000\r\nVocabulary_1999999999=far\r\n", {"far"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        WriteFileBytes(config, std::string("[User]\r\n") + c.lines);
        Settings s(program);
        std::vector<std::string> paths;
        for (const vocabinfo& v : s.Vocabularies) paths.push_back(v.path);
        EXPECT_EQ(paths, c.paths);
    }
}

// Before, a path ending in a blank lost it at the next load and save, and a
// path holding a line feed was written raw: the lesson was lost from the
// list and its second half became a key of its own.
TEST_F(SettingsFileTest, LessonPathsComeBackUnchangedOrAreNeverWritten) {
    const std::vector<std::string> paths = {"/home/u/words.lesx ", " /home/u/lead.lesx",
                                            "\"/home/u/quoted.lesx\"", "/home/u/plain.lesx"};
    {
        Settings s(program);
        auto add = [&s](const std::string& path, const char* active) {
            vocabinfo entry;
            entry.path = path;
            entry.active = active;
            s.Vocabularies.push_back(entry);
        };
        for (const std::string& path : paths) add(path, "true");
        add("/home/u/a\nInterface Language=rus\n.lesx", "true");
        add("/home/u/last.lesx", "false");
        s.InterfaceLanguage = "eng";
        s.Save();
    }
    for (int round = 0; round < 3; ++round) {
        Settings s(program);  // loads, and saves when it goes
        SCOPED_TRACE(round);
        ASSERT_EQ(s.Vocabularies.size(), paths.size() + 2);
        for (size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(s.Vocabularies[i].path, paths[i]);
        // The path that cannot be stored reads as empty in its place.
        EXPECT_EQ(s.Vocabularies[paths.size()].path, "");
        EXPECT_EQ(s.Vocabularies[paths.size() + 1].path, "/home/u/last.lesx");
        EXPECT_EQ(s.InterfaceLanguage, "eng");
        EXPECT_EQ(s.DictionaryDirectory, paths[0]);
    }
    EXPECT_EQ(ReadFileBytes(config).find("Interface Language=rus"), std::string::npos);
}

TEST_F(SettingsFileTest, LoadReadsTheFileOnceAndSaveReplacesItOnce) {
    WriteFileBytes(config,
                   "[User]\r\nAutomatically Close Example Dialog=1\r\n[Other]\r\nKeep=me\r\n");
    ConfigWatch watch(folder);
    Settings s(program);
    EXPECT_EQ(watch.OpensAndReplaces(), (std::pair<int, int>{1, 0}));

    for (int i = 0; i < 10000; ++i) {
        vocabinfo entry;
        entry.path = "lesson" + std::to_string(i) + ".lesx";
        entry.active = "false";
        s.Vocabularies.push_back(entry);
    }
    s.Save();
    EXPECT_EQ(watch.OpensAndReplaces(), (std::pair<int, int>{1, 1}));

    // Keys that another writer put there in the meantime are kept.
    platform::IniFile other(config);
    other.WriteString("User", "Automatically Close Example Dialog", "0");
    watch.OpensAndReplaces();
    s.Save();
    EXPECT_EQ(watch.OpensAndReplaces(), (std::pair<int, int>{1, 1}));
    EXPECT_EQ(other.ReadString("User", "Automatically Close Example Dialog", ""), "0");
    EXPECT_EQ(other.ReadString("Other", "Keep", ""), "me");

    Settings again(program);
    ASSERT_EQ(again.Vocabularies.size(), 10000u);
    EXPECT_EQ(again.Vocabularies[9999].path, "lesson9999.lesx");
}

// Before, a "config.ini" converted to CR LF once more read every value as its
// default: the wizard came back, the lesson list was empty, and the next
// save wrote the defaults over the learner's values.
TEST_F(SettingsFileTest, AFileWithCrCrLfLinesLoadsTheLearnersValues) {
    WriteFileBytes(config,
                   "[User]\r\r\nFirst_Run=0\r\r\nInterface Language=rus\r\r\n"
                   "Vocabularies_Number=1\r\r\nVocabulary_0=/home/u/words.lesx\r\r\n"
                   "Vocabulary_0_Active=true\r\r\nWordsInOneSession=35\r\r\n");
    {
        Settings s(program);
        EXPECT_FALSE(s.First_Run);
        EXPECT_EQ(s.InterfaceLanguage, "rus");
        ASSERT_EQ(s.Vocabularies.size(), 1u);
        EXPECT_EQ(s.Vocabularies[0].path, "/home/u/words.lesx");
        EXPECT_EQ(s.WordsInOneSession, 35);
    }  // saved here
    Settings again(program);
    EXPECT_EQ(again.InterfaceLanguage, "rus");
    ASSERT_EQ(again.Vocabularies.size(), 1u);
    EXPECT_EQ(again.WordsInOneSession, 35);
    EXPECT_EQ(ReadFileBytes(config).find("\r\r"), std::string::npos);
}

// Before, a "config.ini" that could not be read was replaced by the settings
// of the defaults, and the save reported success.
TEST_F(SettingsFileTest, AFileThatCannotBeReadIsKeptAndTheSaveFails) {
    const std::string bytes = "[User]\r\nInterface Language=rus\r\nWordsInOneSession=35\r\n";
    WriteFileBytes(config, bytes);
    {
        testing_support::ScopedMode unreadable(config, 0200);
        Settings s(program);
        EXPECT_EQ(s.WordsInOneSession, 20);
        try {
            s.Save();
            ADD_FAILURE() << "the save reported success";
        } catch (const platform::IniWriteError& e) {
            EXPECT_EQ(e.what(), "Unable to write to " + config);
        }
        ::testing::internal::CaptureStderr();
    }  // the destructor's save fails as well
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Unable to write to " + config),
              std::string::npos);
    EXPECT_EQ(ReadFileBytes(config), bytes);
}

// Writing many keys at once ends the file as writing them one by one does.
TEST(IniFileBatch, WriteStringsEqualsWritingEachKeyInTurn) {
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"A", "1"}, {"new", "n"}, {"b", "2"}, {"NEW", "N"}, {"c", ""}};
    const std::string files[] = {
        "",
        "; only a comment",
        "[User]\r\nA=0\r\nB=0\r\n\r\n[Other]\r\nA=other\r\n",
        "[other]\r\nx=1\r\n[user]\r\nb=9\r\nb=8\r\n\r\n\r\n[User]\r\nc=second section\r\n",
        "[User]",
    };
    for (const std::string& original : files) {
        SCOPED_TRACE(original);
        std::string dir = MakeTempDir("batch");
        WriteFileBytes(dir + "/one.ini", original);
        WriteFileBytes(dir + "/all.ini", original);
        platform::IniFile one(dir + "/one.ini");
        for (const auto& [key, value] : keys) one.WriteString("User", key, value);
        platform::IniFile all(dir + "/all.ini");
        all.WriteStrings("User", keys);
        EXPECT_EQ(ReadFileBytes(dir + "/all.ini"), ReadFileBytes(dir + "/one.ini"));
    }
}
