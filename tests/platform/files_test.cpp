#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/codepage.h"
#include "platform/date_time.h"
#include "platform/file_util.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "tests/support/test_support.h"

using namespace platform;
using testing_support::MakeTempDir;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

TEST(IniFile, ReadsLikeTheProfileFunctions) {
    std::string dir = MakeTempDir();
    WriteFileBytes(dir + "/c.ini",
                   "; comment\r\n[user]\r\nEmpty=\r\n  Padded  =  some value  \r\nQuoted=\" x \"\r\n"
                   "Single='y'\r\nHalf=\"z\r\nHex=0x1E\r\nWord=abc\r\n[Other]\r\nEmpty=other\r\n");
    IniFile ini(dir + "/c.ini");
    EXPECT_EQ(ini.ReadString("User", "Empty", "def"), "");
    EXPECT_EQ(ini.ReadString("USER", "padded", "def"), "some value");
    EXPECT_EQ(ini.ReadString("User", "Quoted", "def"), " x ");
    EXPECT_EQ(ini.ReadString("User", "Single", "def"), "y");
    EXPECT_EQ(ini.ReadString("User", "Half", "def"), "\"z");
    EXPECT_EQ(ini.ReadString("User", "Missing", "def"), "def");
    EXPECT_EQ(ini.ReadString("Nowhere", "Empty", "def"), "def");
    EXPECT_EQ(ini.ReadInteger("User", "Hex", 0), 30);
    EXPECT_EQ(ini.ReadInteger("User", "Word", 20), 20);
    EXPECT_EQ(ini.ReadInteger("User", "Empty", 7), 7);
    EXPECT_TRUE(ini.ReadBool("User", "Word", true));
    EXPECT_EQ(ini.ReadSection("user"), (std::vector<std::string>{"Empty", "Padded", "Quoted", "Single", "Half", "Hex", "Word"}));
    EXPECT_TRUE(ini.SectionExists("OTHER"));
    EXPECT_FALSE(IniFile(dir + "/none.ini").SectionExists("User"));
}

TEST(IniFile, WritesKeepEveryOtherLine) {
    std::string dir = MakeTempDir();
    WriteFileBytes(dir + "/c.ini", "; keep me\n[User]\nA=1\n\n[Other]\nB=2\n");
    IniFile ini(dir + "/c.ini");
    ini.WriteString("user", "a", "x");       // replaces, whatever the case
    ini.WriteInteger("User", "C", -3);       // appended to its section
    ini.WriteBool("New", "D", true);         // new section at the end
    EXPECT_EQ(ReadFileBytes(dir + "/c.ini"),
              "; keep me\r\n[User]\r\na=x\r\nC=-3\r\n\r\n[Other]\r\nB=2\r\n\r\n[New]\r\nD=1\r\n");
    // Two objects on one file never overwrite each other's keys.
    IniFile other(dir + "/c.ini");
    other.WriteString("Other", "E", "e");
    ini.WriteString("Other", "B", "3");
    EXPECT_EQ(ini.ReadString("Other", "E", ""), "e");
    ini.DeleteKey("Other", "E");
    ini.EraseSection("New");
    EXPECT_EQ(ReadFileBytes(dir + "/c.ini"), "; keep me\r\n[User]\r\na=x\r\nC=-3\r\n\r\n[Other]\r\nB=3\r\n\r\n");
}

TEST(IniFile, FailedWriteThrowsNamingTheFile) {
    IniFile ini("/nonexistent-folder/c.ini");
    try {
        ini.WriteString("User", "A", "1");
        FAIL() << "no error";
    } catch (const IniWriteError& e) {
        EXPECT_STREQ(e.what(), "Unable to write to /nonexistent-folder/c.ini");
    }
}

// Before, a value with blanks or quotes at its ends lost them at the next
// read, so a lesson path ending in a blank named another file after one
// more load and save.
TEST(IniFile, EveryValueReadsBackAsItWasWritten) {
    std::string dir = MakeTempDir();
    IniFile ini(dir + "/c.ini");
    const std::string values[] = {"/home/u/words.lesx ",
                                  " lead",
                                  "\tboth\t",
                                  "\"quoted\"",
                                  "'single'",
                                  "\" a \"",
                                  "\"",
                                  "a\"",
                                  "x = \"y\"",
                                  "",
                                  "plain"};
    for (const std::string& value : values) {
        std::string v = value;
        // Any number of rounds of reading and writing again.
        for (int round = 0; round < 3; ++round) {
            ini.WriteString("User", "Key", v);
            v = ini.ReadString("User", "Key", "<missing>");
            EXPECT_EQ(v, value) << "round " << round;
        }
        IniChanges batch;
        batch.WriteString("Other", "K", value);
        ini.Apply(batch);
        EXPECT_EQ(ini.ReadSectionValues("other").ReadString("k", "<missing>"), value);
    }
    // Only a value that needs them gets quotes.
    ini.WriteString("User", "Key", "/home/u/words.lesx ");
    ini.WriteString("User", "Plain", "a b");
    EXPECT_NE(ReadFileBytes(dir + "/c.ini").find("Key=\"/home/u/words.lesx \"\r\nPlain=a b\r\n"),
              std::string::npos);
}

// Before, a line feed in a value went into the file, and the next read found
// its second half as a key of its own.
TEST(IniFile, AValueWithALineBreakIsNeverWritten) {
    std::string dir = MakeTempDir();
    const std::string path = dir + "/c.ini";
    WriteFileBytes(path, "[User]\r\nInterface Language=eng\r\n");
    IniFile ini(path);
    for (const char* value : {"/x/a\nInterface Language=rus", "a\rb", "\n"}) {
        EXPECT_THROW(ini.WriteString("User", "Vocabulary_0", value), IniWriteError) << value;
        IniChanges batch;
        batch.WriteString("User", "Other", "fine");
        batch.WriteString("User", "Vocabulary_0", value);
        EXPECT_THROW(ini.Apply(batch), IniWriteError);
    }
    EXPECT_EQ(ReadFileBytes(path), "[User]\r\nInterface Language=eng\r\n");
    EXPECT_FALSE(IniFile::CanStore("a\nb"));
    EXPECT_TRUE(IniFile::CanStore("a b"));

    // A line break that the file holds all the same (a lone CR) drops the value.
    WriteFileBytes(path, "[User]\r\nPath=a\rb\r\nNext=n\r\n");
    EXPECT_EQ(ini.ReadString("User", "Path", "def"), "def");
    EXPECT_EQ(ini.ReadSectionValues("User").ReadString("Path", "def"), "def");
    EXPECT_EQ(ini.ReadString("User", "Next", "def"), "n");
}

// Before, only ASCII letters matched without regard to case: "[БЫСТРО]" in
// code page 1251 was not found as "Быстро".
TEST(IniFile, NamesMatchWithoutRegardToCaseInEveryLetter) {
    std::string dir = MakeTempDir();
    const std::string path = dir + "/c.ini";
    const std::string upper1251 = "\xC1\xDB\xD1\xD2\xD0\xCE";  // БЫСТРО
    const std::string lower1251 = "\xE1\xFB\xF1\xF2\xF0\xEE";  // быстро
    WriteFileBytes(
        path, "[" + upper1251 + "]\r\n" + upper1251 + "=1251\r\n[\xD0\x81\xD0\x96]\r\nK=utf8\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString(lower1251, lower1251, ""), "1251");
    EXPECT_EQ(ini.ReadString("\xD1\x91\xD0\xB6", "k", ""), "utf8");  // "ЁЖ" as "ёж"
    ini.WriteString(lower1251, lower1251, "new");
    EXPECT_EQ(ini.ReadSection(upper1251), std::vector<std::string>{lower1251});  // replaced
    EXPECT_EQ(ini.ReadString(upper1251, upper1251, ""), "new");

    // Every letter of code page 1251 matches its other case.
    int pairs = 0;
    for (int b = 0x80; b <= 0xFF; ++b) {
        const QString c = FromCodePage(std::string(1, static_cast<char>(b)), 1251);
        const std::string lower = ToCodePage(c.toLower(), 1251);
        const std::string name(1, static_cast<char>(b));
        if (c.toLower() != c && lower.size() == 1 && lower != "?") {
            EXPECT_TRUE(SameIniName(name, lower)) << std::hex << b;
            ++pairs;
        }
    }
    EXPECT_EQ(pairs, 47);  // 32 Cyrillic letters, Ё and 14 others
    // UTF-8 names match by their letters, not byte by byte.
    EXPECT_TRUE(SameIniName("\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89"));  // Été, éTÉ
    EXPECT_FALSE(SameIniName("\xC3\xA8", "\xC3\xB8"));                   // è, ø
    EXPECT_TRUE(SameIniName("Profiles_Number", "PROFILES_NUMBER"));
    EXPECT_FALSE(SameIniName("Profile_1", "Profile_10"));
}

// A group of writes to several sections goes in with one replacement of
// the file, as the writes one after another would leave it; a failure
// leaves the file as it was.
TEST(IniFile, ApplyIsTheWritesInTurnInOneReplacement) {
    std::string dir = MakeTempDir();
    const std::string start = "; c\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n";
    WriteFileBytes(dir + "/one.ini", start);
    WriteFileBytes(dir + "/all.ini", start);
    IniFile one(dir + "/one.ini"), all(dir + "/all.ini");
    IniChanges batch;
    one.WriteString("A", "x", "9");
    batch.WriteString("A", "x", "9");
    one.EraseSection("b");
    batch.EraseSection("b");
    one.WriteInteger("C", "n", -1);
    batch.WriteInteger("C", "n", -1);
    one.WriteBool("a", "new", true);
    batch.WriteBool("a", "new", true);
    all.Apply(batch);
    EXPECT_EQ(ReadFileBytes(dir + "/all.ini"), ReadFileBytes(dir + "/one.ini"));

    const std::string before = ReadFileBytes(dir + "/all.ini");
    {
        testing_support::FileSizeLimit nothingWritten(0);
        EXPECT_THROW(all.Apply(batch), IniWriteError);
    }
    EXPECT_EQ(ReadFileBytes(dir + "/all.ini"), before);
}

TEST(Files, AtomicWriteReplacesWholeOrNotAtAll) {
    std::string dir = MakeTempDir();
    std::string path = dir + "/f.txt";
    WriteFileBytes(path, "old");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(AtomicWriteFile(path, "new content"));
    EXPECT_EQ(ReadFileBytes(path), "new content");
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // A target that cannot be replaced (a folder) leaves no temporary file behind.
    ::mkdir((dir + "/sub").c_str(), 0755);
    std::string error;
    EXPECT_FALSE(AtomicWriteFile(dir + "/sub", "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(AtomicWriteFile(dir + "/missing/f.txt", "x"));
    int entries = 0;
    for (const char* n : {"/f.txt", "/sub"}) entries += FileExists(dir + n) || DirectoryExists(dir + n);
    EXPECT_EQ(entries, 2);
}

TEST(Files, RenameNeverReplaces) {
    std::string dir = MakeTempDir();
    WriteFileBytes(dir + "/a", "a");
    WriteFileBytes(dir + "/b", "b");
    EXPECT_FALSE(RenameNoReplace(dir + "/a", dir + "/b"));
    EXPECT_EQ(ReadFileBytes(dir + "/b"), "b");
    EXPECT_TRUE(RenameNoReplace(dir + "/a", dir + "/c"));
    EXPECT_FALSE(FileExists(dir + "/a"));
    EXPECT_EQ(ReadFileBytes(dir + "/c"), "a");
}

TEST(Files, StripFolderSplitsAtEitherSeparator) {
    EXPECT_EQ(StripFolder("C:\\dir\\x.lesx"), "x.lesx");
    EXPECT_EQ(StripFolder("/home/u/x.lesx"), "x.lesx");
    EXPECT_EQ(StripFolder("x.lesx"), "x.lesx");
    EXPECT_EQ(StripFolder("dir/"), "");
}

TEST(DateTime, EncodesTheClassLibraryDayCount) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(2009, 3, 7), 39879.0);
    EXPECT_FALSE(EncodeDate(2009, 13, 1));
    EXPECT_FALSE(EncodeDate(2009, 2, 30));
    int y, m, d;
    DecodeDate(39879.75, y, m, d);
    EXPECT_EQ((std::tuple{y, m, d}), (std::tuple{2009, 3, 7}));
    QDateTime dt(QDate(2009, 3, 7), QTime(18, 0));
    EXPECT_DOUBLE_EQ(ToDateTimeValue(dt), 39879.75);
    EXPECT_EQ(FromDateTimeValue(39879.75), dt);
}

TEST(MessageBoxSeam, ScriptAnswersAndRecords) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Answer(MbResult::No);
    EXPECT_EQ(MessageBox(nullptr, "text", "cap", MbButtons::YesNo, MbIcon::Stop), MbResult::No);
    EXPECT_EQ(MessageBox(nullptr, "again", "", MbButtons::YesNo), MbResult::Yes);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].caption, "cap");
    EXPECT_EQ(boxes.Shown()[0].icon, MbIcon::Stop);
}
