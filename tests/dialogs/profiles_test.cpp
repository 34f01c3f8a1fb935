/*
 * Tests the profiles store against a profiles.ini in a new temporary folder. ProfileList reads the
 * names from the General section, saves a profile as one section of 62 keys together with the
 * list, and finds and deletes profiles by position. ReadProfile reads a section back and uses
 * defaults for anything missing. Names are checked by CheckProfileName, stored in code page 1251
 * and matched without regard to letter case. The fixture's IniFile opens the same path, so tests
 * inspect the file after each call, and the last tests make writes fail or kill a saving process.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "dialogs/profiles.h"
#include "platform/codepage.h"
#include "platform/ini_file.h"
#include "tests/dialogs/options_values.h"
#include "tests/support/test_support.h"

using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

namespace {

// A Cyrillic name; the tests expect it on disk as code page 1251 bytes.
const QString kFast = QString::fromUtf8("Быстро");

// Every value differs from its default.
ProfileValues Changed() {
    ProfileValues v;
    // Each value is chosen to differ from what ProfileValues{} holds. WordsInOneSession keeps a
    // leading blank, and the -1 entries are stored as they stand.
    v.End_Session_Mode = 2;
    v.PopupInMinutes = 40;
    v.Cards_To_Promote_In_Session = "2x";
    v.IncrementInterval = 9;
    v.EngineIndex = {1, 2, 3, 4, 5, 6, 7, -1};
    v.Use_New_Algorithm = true;
    v.Demote_To_Stage_One = false;
    v.Minimize_To_Tray = false;
    v.Display_Scheduler = false;
    v.WordsInOneSession = " 30";
    v.Show_Dream_Example_Dialog = false;
    v.OfferToAddExamples = false;
    v.CloseRightAnswerDelay = 8;
    SetStage(v.Stages[0], {2, 7, 8, -9, 2, 0, 0, -2, -3, -4, -5, 50, -20, 6});
    SetStage(v.Stages[1], {1, 9, 9, -9, 0, 0, 1, -6, -7, -8, -9, 70, -30, 3});
    SetStage(v.Stages[2], {-1, 99, 1, 0, 2, 1, 0, 0, 0, 0, -30, 900, 0, 7});
    return v;
}

void ExpectSameValues(const ProfileValues& a, const ProfileValues& b) {
    EXPECT_EQ(a.End_Session_Mode, b.End_Session_Mode);
    EXPECT_EQ(a.PopupInMinutes, b.PopupInMinutes);
    EXPECT_EQ(a.Cards_To_Promote_In_Session, b.Cards_To_Promote_In_Session);
    EXPECT_EQ(a.IncrementInterval, b.IncrementInterval);
    EXPECT_EQ(a.EngineIndex, b.EngineIndex);
    EXPECT_EQ(a.Use_New_Algorithm, b.Use_New_Algorithm);
    EXPECT_EQ(a.Demote_To_Stage_One, b.Demote_To_Stage_One);
    EXPECT_EQ(a.Minimize_To_Tray, b.Minimize_To_Tray);
    EXPECT_EQ(a.Display_Scheduler, b.Display_Scheduler);
    EXPECT_EQ(a.WordsInOneSession, b.WordsInOneSession);
    EXPECT_EQ(a.Show_Dream_Example_Dialog, b.Show_Dream_Example_Dialog);
    EXPECT_EQ(a.OfferToAddExamples, b.OfferToAddExamples);
    EXPECT_EQ(a.CloseRightAnswerDelay, b.CloseRightAnswerDelay);
    // Stages are compared as whole StageOf rows, and the failure message gives the stage's index
    // from 0.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(StageOf(a.Stages[i]), StageOf(b.Stages[i])) << i;
}

class ProfilesTest : public ::testing::Test {
protected:
    std::vector<QString> Names(const ProfileList& list) { return list.Names(); }
    // Builds a new list from the file, so a test can compare what is on disk with the list kept in
    // memory.
    ProfileList Listed() {
        ProfileList list;
        list.Read(path);
        return list;
    }
    std::string Read(const std::string& section, const std::string& key) {
        return ini.ReadString(section, key, "<missing>");
    }

    std::string dir = testing_support::MakeTempDir("profiles");
    std::string path = dir + "/profiles.ini";
    // Opened on the same path before any write; the tests read through it after saves and deletes
    // and expect to see those changes.
    platform::IniFile ini = ProfilesFile(path);
};

TEST_F(ProfilesTest, ListFromTheGeneralSection) {
    struct Case {
        const char* file;
        std::vector<QString> names;
    };
    // The count key holds no names when it is missing, 0, negative or not a number. Section and
    // key names match without regard to case, and only Profile_0 up to count-1 are read, by index,
    // whatever order the file lists them in. With a huge count the test expects as many names as
    // the section has keys: two here.
    const Case cases[] = {
        {"", {}},
        {"[General]\r\nProfiles_Number=0\r\nProfile_0=A\r\n", {}},
        {"[General]\r\nProfiles_Number=-1\r\nProfile_0=A\r\n", {}},
        {"[General]\r\nProfiles_Number=x\r\nProfile_0=A\r\n", {}},
        {"[general]\r\nprofiles_number=2\r\nPROFILE_1=B\r\nProfile_0=A\r\nProfile_2=C\r\n",
         {"A", "B"}},
        // A missing name is an empty one.
        {"[General]\r\nProfiles_Number=3\r\nProfile_0=A\r\nProfile_1=B\r\n", {"A", "B", ""}},
        // A number far beyond the keys the section holds is damage.
        {"[General]\r\nProfiles_Number=2147483647\r\nProfile_0=A\r\n", {"A", ""}},
    };
    for (const Case& c : cases) {
        // Each case replaces the whole file, so no case sees the one before it.
        WriteFileBytes(path, c.file);
        EXPECT_EQ(Names(Listed()), c.names) << c.file;
    }
}

TEST_F(ProfilesTest, SaveWritesTheSixtyTwoKeysInOrderAndReadsThemBack) {
    ProfileList list;
    // The first profile saved gets index 0, which Save returns.
    EXPECT_EQ(list.Save(path, "Fast", Changed()), 0);

    std::vector<std::string> keys = {
        "End_Session_Mode",        "popup in minutes",     "Promote_In_One_Session",
        "Increment Interval",      "English Engine Index", "German Engine Index",
        "French Engine Index",     "Spanish Engine Index", "Italian Engine Index",
        "Portuguese Engine Index", "Russian Engine Index", "Dutch Engine Index",
        "Use_New_Algorithm",       "Demote_To_Stage_One",  "Minimize_To_Tray",
        "Display_Scheduler",       "WordsInOneSession",    "Show_Dream_Example_Dialog",
        "Offer_To_Add_Examples",   "CloseRightAnswerDelay"};
    // Builds the stage keys stage by stage: 14 keys for each of 3 stages, after the 20 general
    // keys, make the 62 checked below.
    for (const char* stage : {"_Stage1", "_Stage2", "_Stage3"})
        for (const char* key :
             {"UseMode", "CriticalRating", "IncreaseRating", "DecreaseRating", "Direction",
              "FontsChecked", "ShowComments", "PenaltyForAnswerLength", "PenaltyForCurrentLetter",
              "PenaltyForFirstLetter", "PenaltyForScrambleWords", "QuestionsToChoose",
              "LimitNegativeRating", "NumAnswersMultiChoice"})
            keys.push_back(key + std::string(stage));
    ASSERT_EQ(keys.size(), 62u);
    // ReadSection gives the keys in file order, so this checks both the set of keys and their
    // order.
    EXPECT_EQ(ini.ReadSection("Fast"), keys);

    // The number boxes' texts as typed; booleans as 1 and 0.
    EXPECT_EQ(Read("Fast", "Promote_In_One_Session"), "2x");
    EXPECT_EQ(Read("Fast", "WordsInOneSession"), " 30");  // as typed, blank and all
    EXPECT_EQ(Read("Fast", "Use_New_Algorithm"), "1");
    EXPECT_EQ(Read("Fast", "Offer_To_Add_Examples"), "0");
    EXPECT_EQ(Read("Fast", "Dutch Engine Index"), "-1");
    EXPECT_EQ(Read("Fast", "UseMode_Stage3"), "-1");
    // Saving also writes the list: a count of 1 and the name at Profile_0.
    EXPECT_EQ(Read("General", "Profiles_Number"), "1");
    EXPECT_EQ(Read("General", "Profile_0"), "Fast");
    // The file must start with the General section, CRLF line ends included.
    EXPECT_EQ(ReadFileBytes(path).rfind("[General]\r\n", 0), 0u);

    const ProfileValues expected = Changed();
    ExpectSameValues(ReadProfile(path, "Fast"), expected);
    // Section names match without regard to letter case.
    ExpectSameValues(ReadProfile(path, "FAST"), expected);
}

TEST_F(ProfilesTest, MissingKeysAndNonNumbersReadAsTheProfileDefaults) {
    // The value "abc" is not a number and an empty value gives nothing to read, so both expect the
    // default. "0x0" reads as false, and a FontsChecked of 7 reads as 1.
    WriteFileBytes(path,
                   "[P]\r\nEnd_Session_Mode=abc\r\nQuestionsToChoose_Stage2=\r\n"
                   "Display_Scheduler=0x0\r\nFontsChecked_Stage1=7\r\n");
    ProfileValues v = ReadProfile(path, "P");
    EXPECT_EQ(v.End_Session_Mode, 0);
    EXPECT_EQ(v.PopupInMinutes, 15);
    EXPECT_EQ(v.Cards_To_Promote_In_Session, "10");
    EXPECT_EQ(v.IncrementInterval, 5);
    EXPECT_EQ(v.EngineIndex, (std::array<int32_t, 8>{}));
    EXPECT_FALSE(v.Use_New_Algorithm);
    EXPECT_TRUE(v.Demote_To_Stage_One);
    EXPECT_TRUE(v.Minimize_To_Tray);
    EXPECT_FALSE(v.Display_Scheduler);
    EXPECT_EQ(v.WordsInOneSession, "21");
    EXPECT_TRUE(v.Show_Dream_Example_Dialog);
    EXPECT_TRUE(v.OfferToAddExamples);
    EXPECT_EQ(v.CloseRightAnswerDelay, 5);
    using S = StageRow;
    EXPECT_EQ(StageOf(v.Stages[0]), (S{0, 4, 2, -1, 0, 1, 1, -1, -1, -1, -1, 14, -4, 4}));
    EXPECT_EQ(StageOf(v.Stages[1]), (S{0, 6, 3, -1, 1, 1, 1, -1, -1, -1, -1, 30, -8, 4}));
    EXPECT_EQ(StageOf(v.Stages[2]), (S{1, 12, 6, -3, 1, 1, 1, -1, -1, -1, -1, 60, -12, 4}));
    // A missing file reads the same.
    ExpectSameValues(ReadProfile(dir + "/none.ini", "P"), ProfileValues{});
}

TEST_F(ProfilesTest, CyrillicNamesAreStoredInCodePage1251) {
    ProfileList list;
    list.Save(path, kFast, Changed());
    std::string bytes = ReadFileBytes(path);
    const std::string cp1251 = "\xC1\xFB\xF1\xF2\xF0\xEE";
    EXPECT_NE(bytes.find("[" + cp1251 + "]\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("Profile_0=" + cp1251 + "\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("\xD0\x91"), std::string::npos);  // no UTF-8 "Б"
    // Reading the list back decodes the stored bytes to the same QString.
    EXPECT_EQ(Names(Listed()), std::vector<QString>{kFast});
    EXPECT_EQ(ReadProfile(path, kFast).PopupInMinutes, 40);
}

TEST_F(ProfilesTest, ANameEqualSaveForLetterCaseIsThatProfile) {
    ProfileList list;
    list.Save(path, "Fast", ProfileValues{});
    list.Save(path, kFast, ProfileValues{});
    ProfileValues slow = Changed();
    // A name equal to an existing one except for letter case returns that profile's index and
    // overwrites it: 0 for "fast", 1 for the Cyrillic name. The list keeps the spelling it was
    // first saved with.
    EXPECT_EQ(list.Save(path, "fast", slow), 0);
    EXPECT_EQ(list.Save(path, QString::fromUtf8("бЫСТРО"), slow), 1);
    EXPECT_EQ(Names(list), (std::vector<QString>{"Fast", kFast}));
    EXPECT_EQ(Names(Listed()), Names(list));
    EXPECT_EQ(ReadProfile(path, "Fast").PopupInMinutes, 40);
    EXPECT_EQ(ReadProfile(path, kFast).PopupInMinutes, 40);
    // No section is written under the new spelling; the values go into the section that already
    // exists.
    EXPECT_EQ(ReadFileBytes(path).find(
                  "[" + platform::ToCodePage(QString::fromUtf8("бЫСТРО"), 1251) + "]"),
              std::string::npos);
    EXPECT_EQ(list.Find("FAST"), 0);
    // Find matches the whole name only, so a prefix gives -1.
    EXPECT_EQ(list.Find("Fas"), -1);
}

TEST_F(ProfilesTest, NameRules) {
    // Only blanks and tabs at the two ends are trimmed; a tab inside the name stays.
    EXPECT_EQ(TrimProfileName(" \t My profile\t "), "My profile");
    EXPECT_EQ(TrimProfileName("a\t b"), "a\t b");
    struct Case {
        const char* name;
        ProfileNameFault fault;
    };
    // Expected NotStorable cases: brackets, CR, LF, a name wrapped in matching quotes, and letters
    // with no code page 1251 byte. A quote at one end only, quotes inside the name, '=' and '?'
    // are accepted.
    const Case cases[] = {
        {"", ProfileNameFault::Empty},
        {"Fast", ProfileNameFault::None},
        {"a=b", ProfileNameFault::None},
        {"\"a", ProfileNameFault::None},
        {"a \"b\"", ProfileNameFault::None},
        {"'", ProfileNameFault::None},
        {"Быстро №1 «x» €", ProfileNameFault::None},
        {"a[b", ProfileNameFault::NotStorable},
        {"]", ProfileNameFault::NotStorable},
        {"a\nb", ProfileNameFault::NotStorable},
        {"a\rb", ProfileNameFault::NotStorable},
        {"\"a\"", ProfileNameFault::NotStorable},
        {"'a'", ProfileNameFault::NotStorable},
        {"\"\"", ProfileNameFault::NotStorable},
        {"Öl", ProfileNameFault::NotStorable},
        {"Äl", ProfileNameFault::NotStorable},
        {"日本", ProfileNameFault::NotStorable},
        {"a?b", ProfileNameFault::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckProfileName(QString::fromUtf8(c.name)), c.fault) << c.name;
}

TEST_F(ProfilesTest, AcceptedNamesComeBackUnchanged) {
    ProfileList list;
    const std::vector<QString> names = {"a=b",  "\"a", "a \"b\"", QString::fromUtf8("№1 «x» €"),
                                        "a\tb", ";x"};
    for (size_t k = 0; k < names.size(); ++k) {
        ASSERT_EQ(CheckProfileName(names[k]), ProfileNameFault::None);
        ProfileValues v;
        // Each name gets its own PopupInMinutes, 100 + k, so reading it back proves it reached its
        // own section.
        v.PopupInMinutes = 100 + static_cast<int>(k);
        list.Save(path, names[k], v);
    }
    EXPECT_EQ(Names(Listed()), names);
    for (size_t k = 0; k < names.size(); ++k)
        EXPECT_EQ(ReadProfile(path, names[k]).PopupInMinutes, 100 + static_cast<int>(k))
            << names[k].toStdString();
}

TEST_F(ProfilesTest, DeletingKeepsTheOthersInOrder) {
    struct Case {
        int index;
        std::vector<QString> left;
    };
    // Deleting any position removes that section, moves the later names down and lowers the count.
    const Case cases[] = {{0, {"B", "C"}}, {1, {"A", "C"}}, {2, {"A", "B"}}};
    for (const Case& c : cases) {
        WriteFileBytes(path, "");
        ProfileList list;
        // Each case starts from an empty file and saves A, B and C in that order.
        for (const char* name : {"A", "B", "C"}) list.Save(path, name, ProfileValues{});
        const QString gone = list.Names()[c.index];
        list.Delete(path, c.index);
        EXPECT_EQ(Names(list), c.left);
        EXPECT_EQ(Names(Listed()), c.left);
        EXPECT_FALSE(ini.SectionExists(gone.toStdString()));
        for (const QString& name : c.left) EXPECT_TRUE(ini.SectionExists(name.toStdString()));
        // The old last key stays and is not read.
        EXPECT_EQ(Read("General", "Profile_2"), "C");
    }

    WriteFileBytes(path, "");
    // Deleting the only profile leaves a count of 0 and no names.
    ProfileList only;
    only.Save(path, "A", ProfileValues{});
    only.Delete(path, 0);
    EXPECT_TRUE(only.Names().empty());
    EXPECT_EQ(Read("General", "Profiles_Number"), "0");
    EXPECT_FALSE(ini.SectionExists("A"));
    EXPECT_TRUE(Listed().Names().empty());
}

TEST_F(ProfilesTest, AProfileNamedGeneralSharesTheListSection) {
    ProfileList list;
    list.Save(path, "A", ProfileValues{});
    list.Save(path, "General", Changed());
    EXPECT_EQ(Names(Listed()), (std::vector<QString>{"A", "General"}));
    EXPECT_EQ(ReadProfile(path, "General").PopupInMinutes, 40);
    // The profile's 62 keys share the section with the count and the two Profile_ keys, giving 65.
    EXPECT_EQ(ini.ReadSection("General").size(), 62u + 3u);

    // Deleting it erases the list with it; the list is written again.
    list.Delete(path, 1);
    EXPECT_EQ(Names(Listed()), std::vector<QString>{"A"});
    EXPECT_EQ(ini.ReadSection("General"),
              (std::vector<std::string>{"Profiles_Number", "Profile_0"}));
}

TEST_F(ProfilesTest, AFailedWriteLeavesListAndFileAsTheyWere) {
    ProfileList list;
    list.Save(path, "A", ProfileValues{});
    list.Save(path, "B", ProfileValues{});
    const std::string before = ReadFileBytes(path);
    {
        // With a file size limit of 0 every write fails. Delete, a new Save and a Save over an
        // existing name all throw, and the list in memory must stay as it was.
        testing_support::FileSizeLimit nothingWritten(0);
        EXPECT_THROW(list.Delete(path, 0), platform::IniWriteError);
        EXPECT_THROW(list.Save(path, "C", Changed()), platform::IniWriteError);
        EXPECT_THROW(list.Save(path, "b", Changed()), platform::IniWriteError);
    }
    EXPECT_EQ(Names(list), (std::vector<QString>{"A", "B"}));
    EXPECT_EQ(ReadFileBytes(path), before);
}

// Before, a name of code page 1251 whose bytes happen to be valid UTF-8
// matched by UTF-8 case folding: "Жё" and "Ж№" were one section, and saving
// one overwrote the other.
TEST_F(ProfilesTest, NamesMatchAsTheCodePage1251TextTheFileHolds) {
    // Two names that share their first letter but differ in the second; each must keep its own
    // section.
    const QString a = QString::fromUtf8("Жё"), b = QString::fromUtf8("Ж№");
    ProfileList list;
    list.Save(path, a, Changed());
    list.Save(path, b, ProfileValues{});
    EXPECT_EQ(Names(Listed()), (std::vector<QString>{a, b}));
    EXPECT_EQ(ReadProfile(path, a).PopupInMinutes, 40);
    EXPECT_EQ(ReadProfile(path, b).PopupInMinutes, 15);
    // Letter case still makes no difference: "жЁ" is "Жё".
    EXPECT_EQ(ReadProfile(path, QString::fromUtf8("жЁ")).PopupInMinutes, 40);
}

// Before, a name holding a lone CR read as empty, and saving or deleting any
// other profile wrote it back empty: its section could never be reached again.
TEST_F(ProfilesTest, ANameThatCannotBeReadIsWrittenBackAsItStands) {
    const std::string file =
        "[General]\r\nProfiles_Number=3\r\nProfile_0=ab\rc\r\nProfile_1=\"x\r\"\r\n"
        "Profile_2=B\r\n\r\n[ab\rc]\r\npopup in minutes=40\r\n\r\n[B]\r\npopup in minutes=41\r\n";
    WriteFileBytes(path, file);
    ProfileList list = Listed();
    // Names that cannot be read show as empty strings, while the raw stored values are kept.
    EXPECT_EQ(Names(list), (std::vector<QString>{"", "", "B"}));

    list.Save(path, "C", ProfileValues{});  // the list is written again
    list.Delete(path, 2);                   // and again
    EXPECT_EQ(Names(Listed()), (std::vector<QString>{"", "", "C"}));
    // After a save and a delete elsewhere in the list, the raw values are still there: the quotes
    // around the second are gone, and the CR remains.
    const platform::IniSection general = ini.ReadSectionValues("General");
    EXPECT_EQ(general.ReadStored("Profile_0"), "ab\rc");
    EXPECT_EQ(general.ReadStored("Profile_1"), "x\r");
    EXPECT_NE(ReadFileBytes(path).find("[ab\rc]\r\npopup in minutes=40\r\n"), std::string::npos);

    // Deleting such a profile erases its own section.
    list.Delete(path, 0);
    // Deleting position 0 removes the section named by the raw value, and the next entry moves
    // down to Profile_0.
    EXPECT_EQ(ReadFileBytes(path).find("[ab\rc]"), std::string::npos);
    EXPECT_EQ(ini.ReadSectionValues("General").ReadStored("Profile_0"), "x\r");
}

// Before, a "profiles.ini" that could not be read was taken for an empty one:
// a save replaced it with the list of one profile and that profile's keys,
// every other profile was gone, and the save reported success.
TEST_F(ProfilesTest, AFileThatCannotBeReadIsKeptAndTheSaveFails) {
    ProfileList list;
    list.Save(path, "A", Changed());
    list.Save(path, "B", ProfileValues{});
    const std::string before = ReadFileBytes(path);
    {
        // Mode 0200 lets the file be written but not read, so Read finds no names. The save must
        // then throw with the path in its message rather than replace the file.
        testing_support::ScopedMode unreadable(path, 0200);
        ProfileList fresh;
        fresh.Read(path);
        EXPECT_TRUE(fresh.Names().empty());
        try {
            fresh.Save(path, "C", ProfileValues{});
            ADD_FAILURE() << "the save reported success";
        } catch (const platform::IniWriteError& e) {
            EXPECT_EQ(e.what(), "Unable to write to " + path);
        }
        // A list read before the mode change still fails to delete, and the file keeps its bytes.
        EXPECT_THROW(list.Delete(path, 0), platform::IniWriteError);
        EXPECT_TRUE(fresh.Names().empty());
    }
    EXPECT_EQ(Names(list), (std::vector<QString>{"A", "B"}));
    EXPECT_EQ(ReadFileBytes(path), before);
}

}  // namespace

// Before, a profile was saved key by key, each key a rewrite of the file: a
// program killed during a save left a profile of new and old values. Now the
// list and the profile go in with one replacement of the file.
TEST_F(ProfilesTest, SaveKilledAtRandomMomentsLeavesTheOldOrTheNewProfileWhole) {
    // Records the full file bytes after saving each version on its own; those are the only two
    // files allowed after any kill.
    const ProfileValues versions[2] = {Changed(), ProfileValues{}};
    std::string files[2];
    for (int v = 0; v < 2; ++v) {
        ProfileList list;
        list.Save(path, kFast, versions[v]);
        files[v] = ReadFileBytes(path);
    }
    ASSERT_NE(files[0], files[1]);

    // A fixed seed makes the sleeps, and so the kill moments, the same on every run.
    std::mt19937 random(20260517);
    for (int kill = 0; kill < 50; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child saves the two versions in turn, forever. Any exception ends it with _exit(3),
        // which skips the exit handlers, so the parent can tell an exception from a kill.
        if (child == 0) {
            // Saves the two versions in turn until it is killed.
            try {
                ProfileList list;
                list.Read(path);
                for (int v = 0;; v = 1 - v) list.Save(path, kFast, versions[v]);
            } catch (...) {
                ::_exit(3);
            }
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(2000, 30000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The child must have died from the signal: an _exit(3) after an exception fails here.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself";
        const std::string bytes = ReadFileBytes(path);
        // The file must match one of the recorded versions byte for byte; a mix of old and new
        // values matches neither.
        ASSERT_TRUE(bytes == files[0] || bytes == files[1])
            << "kill " << kill << ": a profile of old and new values";
    }
    // Every save used the same name, so after all the kills the list still holds just that one
    // profile.
    EXPECT_EQ(Names(Listed()), std::vector<QString>{kFast});
}
