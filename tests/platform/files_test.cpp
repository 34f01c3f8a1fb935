#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "platform/codepage.h"
#include "platform/date_time.h"
#include "platform/file_util.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "tests/support/test_support.h"

using namespace platform;
using testing_support::FolderEntries;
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
// code page 1251 was not found as "Быстро". And names of code page 1251
// matched by Unicode case folding when their bytes happened to be valid
// UTF-8, so "Жё" (C6 B8, in UTF-8 the capital U+01B8) and "Ж№" (C6 B9, its
// small letter) were one name, and one profile's save overwrote the other.
TEST(IniFile, NamesMatchWithoutRegardToCaseInTheLettersOfTheirEncoding) {
    std::string dir = MakeTempDir();
    const std::string path = dir + "/c.ini";
    const std::string upper1251 = "\xC1\xDB\xD1\xD2\xD0\xCE";  // БЫСТРО
    const std::string lower1251 = "\xE1\xFB\xF1\xF2\xF0\xEE";  // быстро
    WriteFileBytes(path, "[" + upper1251 + "]\r\n" + upper1251 + "=1251\r\n");
    IniFile ini(path, IniNames::CodePage1251);
    EXPECT_EQ(ini.ReadString(lower1251, lower1251, ""), "1251");
    ini.WriteString(lower1251, lower1251, "new");
    EXPECT_EQ(ini.ReadSection(upper1251), std::vector<std::string>{lower1251});  // replaced
    EXPECT_EQ(ini.ReadString(upper1251, upper1251, ""), "new");

    struct Case {
        IniNames names;
        const char *a, *b;
        bool same;
    };
    constexpr auto kUtf8 = IniNames::Utf8;
    constexpr auto k1251 = IniNames::CodePage1251;
    const Case cases[] = {
        {kUtf8, "Profiles_Number", "PROFILES_NUMBER", true},
        {kUtf8, "Profile_1", "Profile_10", false},
        {kUtf8, "\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89", true},  // Été, éTÉ
        {kUtf8, "\xC3\xA8", "\xC3\xB8", false},                   // è, ø
        {kUtf8, "\xD0\x81\xD0\x96", "\xD1\x91\xD0\xB6", true},    // ЁЖ, ёж
        {kUtf8, "\xC6\xB8", "\xC6\xB9", true},                    // Ƹ, ƹ
        {kUtf8, "\xE1x", "\xC1X", false},  // no UTF-8: the bytes as they stand
        {kUtf8, "\xE1x", "\xE1X", true},
        {k1251, "\xC6\xB8", "\xC6\xB9", false},  // Жё, Ж№
        {k1251, "\xC6\xB8", "\xE6\xA8", true},   // Жё, жЁ
        {k1251, "\xD0\x81\xD0\x96", "\xD1\x91\xD0\xB6", false},
        {k1251, "Profiles_Number", "PROFILES_NUMBER", true},
        {k1251, "Profile_1", "Profile_10", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SameIniName(c.a, c.b, c.names), c.same) << c.a << " " << c.b;
        // A file of that encoding finds one's section under the other name.
        WriteFileBytes(path, std::string("[") + c.a + "]\r\nk=v\r\n");
        EXPECT_EQ(IniFile(path, c.names).ReadString(c.b, "K", "none"), c.same ? "v" : "none")
            << c.a << " " << c.b;
    }

    // Every letter of code page 1251 matches its other case.
    int pairs = 0;
    for (int b = 0x80; b <= 0xFF; ++b) {
        const QString c = FromCodePage(std::string(1, static_cast<char>(b)), 1251);
        const std::string lower = ToCodePage(c.toLower(), 1251);
        const std::string name(1, static_cast<char>(b));
        if (c.toLower() != c && lower.size() == 1 && lower != "?") {
            EXPECT_TRUE(SameIniName(name, lower, k1251)) << std::hex << b;
            ++pairs;
        }
    }
    EXPECT_EQ(pairs, 47);  // 32 Cyrillic letters, Ё and 14 others
}

// Before, a file converted to CR LF once more (CR CR LF) kept a CR at the end
// of every line: no section header was found and every value read as its
// default.
TEST(IniFile, TheCarriageReturnsBeforeALineFeedEndTheLine) {
    std::string dir = MakeTempDir();
    const std::string path = dir + "/c.ini";
    for (const char* end : {"\n", "\r\n", "\r\r\n", "\r\r\r\n"}) {
        const std::string e = end;
        WriteFileBytes(path, "[User]" + e + "A=1" + e + "B= b " + e + "C=\"c \"" + e + "[Other]" +
                                 e + "D=d\r\r");
        IniFile ini(path);
        EXPECT_EQ(ini.ReadString("User", "A", "def"), "1") << e.size();
        EXPECT_EQ(ini.ReadString("User", "B", "def"), "b") << e.size();
        EXPECT_EQ(ini.ReadString("User", "C", "def"), "c ") << e.size();
        EXPECT_EQ(ini.ReadSectionValues("Other").ReadString("D", "def"), "d") << e.size();
        // A write leaves the other lines as they read, ended with CR LF.
        ini.WriteString("User", "A", "2");
        EXPECT_EQ(ReadFileBytes(path), "[User]\r\nA=2\r\nB= b \r\nC=\"c \"\r\n[Other]\r\nD=d\r\n");
    }
}

// Before, a file that could not be read was taken for an empty one, and a
// write replaced it with that write's keys alone, reporting success.
TEST(IniFile, AFileThatCannotBeReadIsNeverReplaced) {
    std::string dir = MakeTempDir();
    const std::string path = dir + "/profiles.ini";
    const std::string bytes = "[General]\r\nProfiles_Number=1\r\nProfile_0=A\r\n[A]\r\nk=1\r\n";
    WriteFileBytes(path, bytes);
    IniFile ini(path);
    const std::function<void()> writes[] = {
        [&] { ini.WriteString("A", "k", "2"); },
        [&] { ini.WriteInteger("B", "k", 2); },
        [&] { ini.EraseSection("A"); },
        [&] { ini.DeleteKey("A", "k"); },
        [&] {
            IniChanges changes;
            changes.WriteString("General", "Profiles_Number", "2");
            changes.WriteString("B", "k", "1");
            ini.Apply(changes);
        },
    };
    for (size_t i = 0; i < std::size(writes); ++i) {
        testing_support::ScopedMode unreadable(path, 0200);
        // Reads find nothing, as in an empty file.
        EXPECT_EQ(ini.ReadString("A", "k", "def"), "def");
        try {
            writes[i]();
            ADD_FAILURE() << "write " << i << " reported success";
        } catch (const IniWriteError& e) {
            EXPECT_EQ(e.what(), "Unable to write to " + path) << i;
        }
    }
    EXPECT_EQ(ReadFileBytes(path), bytes);
    EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"profiles.ini"});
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
