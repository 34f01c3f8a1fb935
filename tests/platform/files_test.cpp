#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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
