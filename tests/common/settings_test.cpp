/*
 * Tests the Settings class against a throwaway home folder. For each run, the fixture points HOME
 * and the XDG data and config variables into a fresh temporary root and makes an empty program
 * folder. A Settings built on that folder therefore finds no config file unless a test writes one.
 * Construction loads config.ini and any version_config.ini from the program folder, and it creates
 * the data and cards folders. Save and the destructor write every key back. The tests cover
 * defaults, conversions and clamping on load, the mending done by Save, the lesson list,
 * data-folder naming and how write failures surface.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <sstream>

#include "common/settings.h"
#include "platform/file_util.h"
#include "tests/support/test_support.h"

using testing_support::MakeTempDir;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

namespace {

// Every Settings object gets its own home, data and program folders.
class SettingsTest : public ::testing::Test {
protected:
    // Several tests call this again to start a case over. MakeTempDir gives a new root each time,
    // so no config.ini from an earlier case is seen, and the environment variables are pointed at
    // the new root.
    void SetUp() override {
        root = MakeTempDir("settings");
        ::setenv("HOME", (root + "/home").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (root + "/home/.local/share").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root + "/home/.config").c_str(), 1);
        ::mkdir((root + "/home").c_str(), 0755);
        // The trailing slash lets tests append a file name directly, as in program +
        // "version_config.ini".
        program = root + "/program/";
        ::mkdir(program.c_str(), 0755);
    }
    // Builds the expected data folder from a sub-folder name. Passing "" yields a path ending in
    // "/", which is what Settings gives for an empty sub-folder.
    std::string DataFolder(const std::string& sub = "Lexivant") const {
        return root + "/home/.local/share/Tarvelium/" + sub;
    }
    std::string ConfigIni() const { return DataFolder() + "/config.ini"; }
    // mkdir makes one level at a time and its result is ignored, so each parent is made in turn
    // and an existing folder does no harm. The file then gets the "[User]" header and CRLF line
    // ends that Settings itself writes.
    void WriteConfig(const std::string& userLines) {
        ::mkdir((root + "/home/.local").c_str(), 0755);
        ::mkdir((root + "/home/.local/share").c_str(), 0755);
        ::mkdir((root + "/home/.local/share/Tarvelium").c_str(), 0755);
        ::mkdir(DataFolder().c_str(), 0755);
        WriteFileBytes(ConfigIni(), "[User]\r\n" + userLines);
    }
    // root is the temporary folder of the current case; program is its program folder, ending in
    // "/".
    std::string root, program;
};

// The keys of a fresh "config.ini", in order, with their defaults.
const char* const kFreshConfig =
    "[User]\r\n"
    "Dictionary Directory=\r\nVocabularies_Number=0\r\nInterface Language=eng\r\n"
    "English Engine Index=0\r\nGerman Engine Index=0\r\nFrench Engine Index=0\r\n"
    "Spanish Engine Index=0\r\nItalian Engine Index=0\r\nPortuguese Engine Index=0\r\n"
    "Russian Engine Index=0\r\nDutch Engine Index=0\r\nEnd_Session_Mode=0\r\n"
    "popup in minutes=15\r\nCards_To_Promote_In_Session=10\r\nWordsInOneSession=20\r\n"
    "Increment Interval=5\r\nUse_New_Algorithm=0\r\nDemote_To_Stage_One=1\r\nMinimize_To_Tray=1\r\n"
    "Display_Scheduler=1\r\nMain_Window_Left_Coordinate=1\r\nMain_Window_Top_Coordinate=1\r\n"
    "Main_Window_Height=460\r\nMain_Window_Width=480\r\nVocabman_Form_Left_Coordinate=1\r\n"
    "Vocabman_Form_Top_Coordinate=1\r\nVocabman_Form_Height=534\r\nVocabman_Form_Width=728\r\n"
    "Queue_Mode=0\r\nFirst_Run=0\r\nShow_DoYouKnow_Hints=1\r\nShow_Spelling_Hints=1\r\n"
    "Show_Dream_Example_Dialog=1\r\nCloseRightAnswerDelay=5\r\nIKnow_Shortcut=6\r\n"
    "IDontKnow_Shortcut=4\r\nShowAnswer_Shortcut=0\r\nAuto_Speak=1\r\nSideBar_Visible=1\r\n"
    "StatsPanel_Visible=1\r\nSymbolsPanel_Visible=0\r\nShow_Current_Letter=0\r\n"
    "Show_Answer_Length=0\r\nShow_First_Letter=0\r\nCase_Sensitive_Comparison=0\r\n"
    "Compare_With_Special_Symbols=0\r\nScramble_Words=0\r\nShow_Answer_Length_2=0\r\n"
    "Show_First_Letter_2=0\r\nScramble_Words_2=0\r\nAnswer_Delay_For_Do_You_Know=10\r\n"
    "UseMode_Stage1=1\r\nCriticalRating_Stage1=6\r\nIncreaseRating_Stage1=6\r\nDecreaseRating_Stage1=-6\r\n"
    "Direction_Stage1=0\r\nFontsChecked_Stage1=1\r\nShowComments_Stage1=1\r\n"
    "PenaltyForAnswerLength_Stage1=-1\r\nPenaltyForCurrentLetter_Stage1=-1\r\n"
    "PenaltyForFirstLetter_Stage1=-1\r\nPenaltyForScrambleWords_Stage1=-1\r\nQuestionsToChoose_Stage1=10\r\n"
    "LimitNegativeRating_Stage1=-6\r\nNumAnswersMultiChoice_Stage1=4\r\n"
    "UseMode_Stage2=1\r\nCriticalRating_Stage2=6\r\nIncreaseRating_Stage2=6\r\nDecreaseRating_Stage2=-6\r\n"
    "Direction_Stage2=1\r\nFontsChecked_Stage2=1\r\nShowComments_Stage2=1\r\n"
    "PenaltyForAnswerLength_Stage2=-1\r\nPenaltyForCurrentLetter_Stage2=-1\r\n"
    "PenaltyForFirstLetter_Stage2=-1\r\nPenaltyForScrambleWords_Stage2=-1\r\nQuestionsToChoose_Stage2=30\r\n"
    "LimitNegativeRating_Stage2=-6\r\nNumAnswersMultiChoice_Stage2=4\r\n"
    "UseMode_Stage3=1\r\nCriticalRating_Stage3=12\r\nIncreaseRating_Stage3=6\r\nDecreaseRating_Stage3=-6\r\n"
    "Direction_Stage3=1\r\nFontsChecked_Stage3=1\r\nShowComments_Stage3=1\r\n"
    "PenaltyForAnswerLength_Stage3=-1\r\nPenaltyForCurrentLetter_Stage3=-1\r\n"
    "PenaltyForFirstLetter_Stage3=-1\r\nPenaltyForScrambleWords_Stage3=-1\r\nQuestionsToChoose_Stage3=60\r\n"
    "LimitNegativeRating_Stage3=-12\r\nNumAnswersMultiChoice_Stage3=4\r\n"
    "OfferToAddExamples=0\r\n";

}  // namespace

// An English LANG keeps the interface language at "eng". The expectations place the cards folder
// under Documents in HOME and the data folder under XDG_DATA_HOME.
TEST_F(SettingsTest, FreshInstallCreatesFoldersAndSavesEveryKeyWithItsDefault) {
    ::setenv("LANG", "en_GB.UTF-8", 1);
    {
        Settings s(program);
        EXPECT_EQ(s.CardsFolder, root + "/home/Documents/Mnemorion Cards");
        EXPECT_TRUE(platform::DirectoryExists(s.CardsFolder));
        EXPECT_EQ(s.DataFolder, DataFolder());
        EXPECT_TRUE(platform::DirectoryExists(s.DataFolder));
        EXPECT_EQ(s.ConfigIni, ConfigIni());
        EXPECT_EQ(s.ProfilesIni, DataFolder() + "/profiles.ini");
        EXPECT_EQ(s.ProductTitle, "Mnemorion");
        // The version is empty because the temporary program folder has no version_config.ini.
        EXPECT_EQ(s.Version, "");
        EXPECT_TRUE(s.Vocabularies.empty());
        EXPECT_EQ(s.InterfaceLanguage, "eng");
        EXPECT_TRUE(s.First_Run);
        // Construction alone writes nothing; the file appears only when s leaves scope.
        EXPECT_FALSE(platform::FileExists(ConfigIni()));
    }  // the destructor saves
    // The comparison is byte for byte, so key order, CRLF line ends and every default must match
    // kFreshConfig.
    EXPECT_EQ(ReadFileBytes(ConfigIni()), kFreshConfig);
}

TEST_F(SettingsTest, InterfaceLanguageFollowsTheUserLocaleOnlyForNone) {
    struct Case {
        const char* lang;
        const char* fileLine;  // nullptr: key missing
        const char* expected;
    } cases[] = {
        {"ru_RU.UTF-8", nullptr, "rus"},
        {"de_DE.UTF-8", nullptr, "eng"},
        {"ru_RU.UTF-8", "Interface Language=none\r\n", "rus"},
        {"ru_RU.UTF-8", "Interface Language=None\r\n", "None"},
        {"ru_RU.UTF-8", "Interface Language=\r\n", ""},
        {"en_US.UTF-8", "Interface Language=rus\r\n", "rus"},
    };
    // Each case restarts the fixture so the previous case's config.ini is not read. LC_ALL and
    // LC_MESSAGES are unset because, under POSIX locale rules, they take precedence over LANG.
    for (const auto& c : cases) {
        SetUp();
        ::setenv("LANG", c.lang, 1);
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
        if (c.fileLine) WriteConfig(c.fileLine);
        Settings s(program);
        // The locale is consulted only when the key is missing or reads exactly "none". "None" and
        // "" are kept as written, a Russian locale gives "rus" and the German one falls back to
        // "eng".
        EXPECT_EQ(s.InterfaceLanguage, c.expected) << c.lang << " " << (c.fileLine ? c.fileLine : "-");
    }
    ::setenv("LANG", "C.UTF-8", 1);
}

TEST_F(SettingsTest, LoadConvertsAndClampsValues) {
    // Every value here is out of range, malformed or spelled differently, to show what Load makes
    // of each.
    WriteConfig(
        "End_Session_Mode=300\r\nQueue_Mode=255\r\nWordsInOneSession=letters\r\n"
        "Cards_To_Promote_In_Session=0x1E\r\nAuto_Speak=word\r\nSideBar_Visible=0\r\n"
        "IKnow_Shortcut=\r\nUseMode_Stage1=-1\r\nUseMode_Stage2=-1\r\nUseMode_Stage3=3\r\n"
        "Direction_Stage1=-5\r\nDirection_Stage2=7\r\nDirection_Stage3=2\r\n"
        "NumAnswersMultiChoice_Stage1=9\r\nNumAnswersMultiChoice_Stage2=1\r\nNumAnswersMultiChoice_Stage3=7\r\n"
        "popup in minutes=-4\r\nfirst_run=0\r\nQuestionsToChoose_Stage2=0\r\n");
    Settings s(program);
    // 300 and 44 differ by 256, as do 255 and -1 for Queue_Mode below. The loop at the end shows
    // that 200 and -1 both become 0.
    EXPECT_EQ(s.End_Session_Mode, 44);
    EXPECT_EQ(s.Queue_Mode, -1);
    // Text that is not a number gives the default 20, while the hex form 0x1E is read as 30.
    EXPECT_EQ(s.WordsInOneSession, 20);
    EXPECT_EQ(s.Cards_To_Promote_In_Session, 30);
    // A non-numeric word counts as true for a flag.
    EXPECT_TRUE(s.Auto_Speak);
    EXPECT_FALSE(s.SideBar_Visible);
    // An empty value stays empty; only the missing IDontKnow_Shortcut gets its default "4".
    EXPECT_EQ(s.IKnow_Shortcut, "");
    EXPECT_EQ(s.IDontKnow_Shortcut, "4");
    // UseMode -1 and 3 are both replaced by 1 on load.
    EXPECT_EQ(s.Stages[0].UseMode, 1);
    EXPECT_EQ(s.Stages[1].UseMode, 1);
    EXPECT_EQ(s.Stages[2].UseMode, 1);
    // Direction -5 falls to 0 for stage 1 and 7 falls to 1 for stage 2, each stage's default in
    // kFreshConfig. The value 2 is kept, so 2 is in range.
    EXPECT_EQ(s.Stages[0].Direction, 0);
    EXPECT_EQ(s.Stages[1].Direction, 1);
    EXPECT_EQ(s.Stages[2].Direction, 2);
    // NumAnswersMultiChoice is clamped into 2..7: 9 becomes 7 and 1 becomes 2.
    EXPECT_EQ(s.Stages[0].NumAnswersMultiChoice, 7);
    EXPECT_EQ(s.Stages[1].NumAnswersMultiChoice, 2);
    EXPECT_EQ(s.Stages[2].NumAnswersMultiChoice, 7);
    EXPECT_EQ(s.PopupInMinutes, -4);  // no range test
    EXPECT_EQ(s.Stages[1].QuestionsToChoose, 0);
    // The lower-case key first_run matched First_Run, so key lookup ignores case.
    EXPECT_FALSE(s.First_Run);

    // Both values leave the range that 44 passed and fall back to 0.
    for (const char* v : {"200", "-1"}) {
        SetUp();
        WriteConfig(std::string("End_Session_Mode=") + v + "\r\n");
        EXPECT_EQ(Settings(program).End_Session_Mode, 0) << v;
    }
}

TEST_F(SettingsTest, SaveMendsFieldsAndFile) {
    {
        Settings s(program);
        s.Queue_Mode = -1;
        s.Stages[0].UseMode = -1;
        s.Stages[1].UseMode = -1;
        s.Stages[2].Direction = -3;
        s.Stages[0].Direction = 5;
        s.First_Run = true;
        // Save mends the object itself, not only the file, and its replacements differ from those
        // of Load. Stage 1 UseMode -1 becomes 0 but stage 2 becomes 1; stage 3 Direction -3
        // becomes 1 and stage 1 Direction 5 becomes 0.
        s.Save();
        EXPECT_EQ(s.Stages[0].UseMode, 0);
        EXPECT_EQ(s.Stages[1].UseMode, 1);
        EXPECT_EQ(s.Stages[2].Direction, 1);
        EXPECT_EQ(s.Stages[0].Direction, 0);
        // First_Run stays true in memory while "0" is written, as the file check below shows.
        EXPECT_TRUE(s.First_Run);
    }
    platform::IniFile ini(ConfigIni());
    // Queue_Mode -1 is written and read back unchanged; neither Save nor Load alters it.
    EXPECT_EQ(ini.ReadString("User", "Queue_Mode", ""), "-1");
    EXPECT_EQ(ini.ReadString("User", "UseMode_Stage1", ""), "0");
    EXPECT_EQ(ini.ReadString("User", "UseMode_Stage2", ""), "1");
    EXPECT_EQ(ini.ReadString("User", "Direction_Stage3", ""), "1");
    EXPECT_EQ(ini.ReadString("User", "First_Run", ""), "0");
    EXPECT_EQ(Settings(program).Queue_Mode, -1);
}

TEST_F(SettingsTest, LessonListRoundTripAndLastLesson) {
    // Builds a lesson-list entry with only the path and active flag set.
    auto entry = [](const char* path, const char* active) {
        vocabinfo v;
        v.path = path;
        v.active = active;
        return v;
    };
    {
        Settings s(program);
        for (int i = 0; i < 5; ++i) s.Vocabularies.push_back(entry(("/l/" + std::to_string(i)).c_str(), "false"));
        s.DictionaryDirectory = "/elsewhere.lesx";
        // No entry has active equal to "true", so Save writes the first entry's path as Dictionary
        // Directory.
        s.Save();
        // No active entry: the first entry's path; the field keeps its value.
        EXPECT_EQ(s.IniFile->ReadString("User", "Dictionary Directory", ""), "/l/0");
        EXPECT_EQ(s.DictionaryDirectory, "/elsewhere.lesx");
        // The destructor saves these edits. "True" does not count as active, so entry 2, with
        // exactly "true", supplies Dictionary Directory.
        s.Vocabularies.resize(3);
        s.Vocabularies[2].active = "true";
        s.Vocabularies[1].active = "True";
    }
    platform::IniFile ini(ConfigIni());
    EXPECT_EQ(ini.ReadString("User", "Dictionary Directory", ""), "/l/2");
    // Vocabularies_Number follows the shrunken list of 3.
    EXPECT_EQ(ini.ReadString("User", "Vocabularies_Number", ""), "3");
    EXPECT_EQ(ini.ReadString("User", "Vocabulary_4", ""), "/l/4");  // never deleted
    {
        Settings s(program);
        ASSERT_EQ(s.Vocabularies.size(), 3u);
        EXPECT_EQ(s.Vocabularies[1].active, "True");
        EXPECT_EQ(s.Vocabularies[2].path, "/l/2");
        // On load, DictionaryDirectory takes the value stored in the file, here the active entry's
        // path.
        EXPECT_EQ(s.DictionaryDirectory, "/l/2");
        s.Vocabularies.clear();
        // With an empty list, the field's own value is written, as the check below shows.
        s.DictionaryDirectory = "/only.lesx";
    }
    // The reader opened before this save still sees the new value.
    EXPECT_EQ(ini.ReadString("User", "Dictionary Directory", ""), "/only.lesx");
    ini.WriteString("User", "Vocabularies_Number", "-2");
    // A negative count loads as an empty list.
    EXPECT_TRUE(Settings(program).Vocabularies.empty());
}

TEST_F(SettingsTest, VersionConfigNamesTheDataFolderAndProductValues) {
    // The lower-case section name and key, general and producturl, still match, so lookups in this
    // file ignore case too.
    WriteFileBytes(program + "version_config.ini",
                   "[general]\r\nVersionConfigSubDir=Mine\r\nProductTitle=Mn\xC3\xA9morion\r\n"
                   "Version=1.\xFF\r\nproducturl=https://x.example/\r\n");
    Settings s(program);
    // VersionConfigSubDir names the data folder under the shared parent, and the folder is
    // created.
    EXPECT_EQ(s.DataFolder, DataFolder("Mine"));
    EXPECT_TRUE(platform::DirectoryExists(s.DataFolder));
    // The title bytes are read as UTF-8; the Version byte 0xFF is not valid UTF-8 and becomes the
    // replacement character U+FFFD.
    EXPECT_EQ(s.ProductTitle, QString::fromUtf16(u"Mn\u00e9morion"));
    EXPECT_EQ(s.Version, QString::fromUtf16(u"1.\uFFFD"));
    EXPECT_EQ(s.ProductURL, "https://x.example/");
    // SupportEmail has a non-empty value even though the file gives none.
    EXPECT_FALSE(s.SupportEmail.isEmpty());
}

TEST_F(SettingsTest, BuildWritesTheProductValuesOfAMissingFileAndTheVersion) {
    // The program folder of the build against one without version_config.ini.
    Settings built(platform::ProgramFolder());
    Settings bare(program);
    // Only the version differs: the build's file supplies MN_PROJECT_VERSION, while every other
    // product value equals the default used when the file is missing.
    EXPECT_EQ(built.Version, MN_PROJECT_VERSION);
    EXPECT_EQ(bare.Version, "");
    EXPECT_EQ(built.DataFolder, bare.DataFolder);
    EXPECT_EQ(built.ProductTitle, bare.ProductTitle);
    EXPECT_EQ(built.ProductURL, bare.ProductURL);
    EXPECT_EQ(built.SupportEmail, bare.SupportEmail);
    EXPECT_EQ(built.Copyright, bare.Copyright);
}

TEST_F(SettingsTest, DataFolderEdgeCases) {
    // An empty sub-folder leaves a doubled separator; the paths still work.
    WriteFileBytes(program + "version_config.ini", "[General]\r\nVersionConfigSubDir=\r\n");
    {
        Settings s(program);
        EXPECT_EQ(s.DataFolder, DataFolder(""));
        EXPECT_EQ(s.ConfigIni, DataFolder("") + "/config.ini");
        s.Save();
        EXPECT_TRUE(platform::FileExists(s.ConfigIni));
    }
    // Two levels with the first missing: only the last level is tried.
    SetUp();
    // The section is spelled "General" here and "general" earlier; both work.
    WriteFileBytes(program + "version_config.ini", "[General]\r\nVersionConfigSubDir=a/b\r\n");
    Settings s(program);
    EXPECT_FALSE(platform::DirectoryExists(s.DataFolder));
    EXPECT_TRUE(platform::DirectoryExists(root + "/home/.local/share/Tarvelium"));
    // Save cannot create config.ini inside the missing folder and reports it by throwing
    // IniWriteError.
    EXPECT_THROW(s.Save(), platform::IniWriteError);
    // The cards folder is created on its own.
    EXPECT_TRUE(platform::DirectoryExists(s.CardsFolder));
}

TEST_F(SettingsTest, MissingCardsFolderIsCreatedWhenTheDataFolderExists) {
    // Writing the config first makes the data folder exist before construction, and the cards
    // folder is still created.
    WriteConfig("");
    Settings s(program);
    EXPECT_TRUE(platform::DirectoryExists(s.CardsFolder));
}

TEST_F(SettingsTest, DestructorReportsAFailedSaveInsteadOfThrowing) {
    auto s = std::make_unique<Settings>(program);
    // Something that cannot be replaced stands where "config.ini" should go.
    ::mkdir(ConfigIni().c_str(), 0755);
    ::testing::internal::CaptureStderr();
    // Resetting runs the destructor, whose save meets a folder at the config.ini path. The failure
    // is printed to stderr and the test goes on, so no exception left the destructor.
    s.reset();
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Unable to write to " + ConfigIni()), std::string::npos) << err;
}

TEST(Vocabinfo, CopiesShareTheirFonts) {
    vocabinfo a;
    vocabinfo b = a;
    // b was copied from a, yet a sees the change, so copies share one font object.
    b.question_font->bold = true;
    EXPECT_TRUE(a.question_font->bold);
    // A default vocabinfo has date 0 and an empty title.
    EXPECT_EQ(a.date, 0);
    EXPECT_TRUE(a.title.isEmpty());
}
