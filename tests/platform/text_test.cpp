#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/str_to_int.h"
#include "platform/text_file.h"
#include "platform/utf8.h"
#include "tests/support/test_support.h"

using namespace platform;
using testing_support::MakeTempDir;
using testing_support::WriteFileBytes;

TEST(Utf8, EncodesStandardUtf8) {
    QString s = QString::fromUtf16(u"a\u00e9\u20ac\U0001F600");
    EXPECT_EQ(Utf8Encode(s), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    // A lone surrogate still keeps its unit, as a 3-byte sequence.
    QString lone(QChar(char16_t(0xD800)));
    EXPECT_EQ(Utf8Encode(lone), "\xED\xA0\x80");
    EXPECT_EQ(Utf8Decode(Utf8Encode(lone)), lone);
}

TEST(Utf8, DecodesBothSurrogateForms) {
    QString smile = QString::fromUtf16(u"\U0001F600");
    EXPECT_EQ(Utf8Decode("\xF0\x9F\x98\x80"), smile);
    // The older form: each surrogate of the pair as its own 3-byte sequence.
    EXPECT_EQ(Utf8Decode("\xED\xA0\xBD\xED\xB8\x80"), smile);
}

TEST(Utf8, MalformedSequencesBecomeReplacementCharacters) {
    struct Case {
        std::string in;
        std::u16string out;
    } cases[] = {
        {"a\xFF" "b", u"a\uFFFDb"},        // invalid lead byte
        {"a\xC3", u"a\uFFFD"},             // truncated at the end
        {"\xE2\x82" "x", u"\uFFFDx"},      // truncated in the middle
        {"\xC0\xAF", u"\uFFFD\uFFFD"},     // overlong lead is invalid
        {"\xE0\x80\xAF", u"\uFFFD"},       // overlong 3-byte form
        {"\x80", u"\uFFFD"},               // lone continuation byte
        {"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8Decode(c.in), QString::fromUtf16(c.out.data(), c.out.size())) << c.in;
}

TEST(CodePage, ConvertsBothWaysAndMarksMissingCharacters) {
    QString privet = QString::fromUtf16(u"\u041f\u0440\u0438\u0432\u0435\u0442");
    EXPECT_EQ(ToCodePage(privet, 1251), "\xCF\xF0\xE8\xE2\xE5\xF2");
    EXPECT_EQ(FromCodePage("\xCF\xF0\xE8\xE2\xE5\xF2", 1251), privet);
    // Cyrillic has no place in the Western code page: one '?' per character.
    EXPECT_EQ(ToCodePage(QString::fromUtf16(u"\u0422\u0435\u0441\u0442"), 1252), "????");
    EXPECT_EQ(ToCodePage(QString::fromUtf16(u"caf\u00e9 \U0001F600"), 1252), "caf\xE9 ?");
    EXPECT_EQ(FromCodePage("\x82\xA0", 932), QString::fromUtf16(u"\u3042"));
    for (int cp : {874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258})
        EXPECT_EQ(ToCodePage("abc", cp), "abc") << cp;
}

// Where a letter may join the marks after it, the converter holds it back:
// the last one of a text, and one before a byte with no meaning, are kept.
TEST(CodePage, JoiningCodePagesKeepEveryLetter) {
    EXPECT_EQ(FromCodePage("xin ch\xE0o", 1258), QString::fromUtf16(u"xin ch\u00E0o"));
    EXPECT_EQ(FromCodePage("\xF9\xEC\xE5\xED", 1255),
              QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD"));
    EXPECT_EQ(FromCodePage("a\x81" "b", 1258), QString::fromUtf16(u"a\uFFFDb"));
    // Also read one character at a time, as a text with such a byte is.
    EXPECT_EQ(FromCodePage("\x81" "a\xCC" "b", 1258), QString::fromUtf16(u"\uFFFD\u00E0b"));
    EXPECT_EQ(FromCodePage("\xFF\xF9\xD1", 1255), QString::fromUtf16(u"\uFFFD\uFB2A"));
    EXPECT_EQ(FromCodePage("\xFF\xF9", 1255), QString::fromUtf16(u"\uFFFD\u05E9"));
    CodePageDecoder decoder;
    EXPECT_EQ(decoder.Decode("ch\xE0o", 1258), QString::fromUtf16(u"ch\u00E0o"));
    EXPECT_EQ(decoder.Decode("\xE0", 1258), QString::fromUtf16(u"\u00E0"));
    EXPECT_EQ(decoder.Decode("\xCF\xF0\xE8", 1251), QString::fromUtf16(u"\u041f\u0440\u0438"));
}

TEST(StrToInt, FollowsTheClassLibraryRules) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"42", 42},          {"  -17", -17},          {"+5", 5},
        {"0x1E", 30},        {"0X1e", 30},            {"$ff", 255},
        {"-$10", -16},       {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
        {"2147483648", {}},  {"0xFFFFFFFF", -1},      {"0x100000000", {}},
        {"", {}},            {" ", {}},               {"12 ", {}},
        {"1x", {}},          {"abc", {}},             {"0x", {}},
        {"$", {}},           {"-", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(TryStrToInt(std::string_view(c.text)), c.value) << c.text;
    EXPECT_EQ(StrToIntDef("letters", 20), 20);
}

TEST(TextFile, ReadsLinesInTextMode) {
    std::string dir = MakeTempDir();
    WriteFileBytes(dir + "/a.txt", "one\r\ntwo\r\r\n\nthree\x1A" "four\n");
    TextLineReader r(dir + "/a.txt");
    std::vector<std::string> lines;
    std::string line;
    while (r.ReadLine(line)) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "three"}));

    std::string text;
    ASSERT_TRUE(ReadTextFile(dir + "/a.txt", text));
    EXPECT_EQ(text, "one\ntwo\n\nthree");
    EXPECT_FALSE(ReadTextFile(dir + "/missing.txt", text));
    EXPECT_FALSE(TextLineReader(dir + "/missing.txt").IsOpen());
}

TEST(TextFile, SplitsLinesLongerThanTheRoom) {
    std::string dir = MakeTempDir();
    WriteFileBytes(dir + "/a.txt", "abc\nabcd\nab\n");
    TextLineReader r(dir + "/a.txt");
    std::vector<std::string> lines;
    std::string line;
    while (r.ReadLine(line, 3)) lines.push_back(line);
    // A line of exactly the room is whole; a longer one runs into the next.
    EXPECT_EQ(lines, (std::vector<std::string>{"abc", "abc", "d", "ab"}));
}

TEST(TextFile, ReadsLinesInAFixedRoom) {
    struct Case {
        std::string bytes;
        size_t room;
        std::vector<std::string> lines;
    };
    const std::string big(65535, 'a');  // the reader's buffer is 64 KiB
    const std::vector<Case> cases = {
        {"", 10, {}},
        {"\r", 10, {}},
        {"\x1A" "ab\n", 10, {}},
        {"ab\r\ncd\n", 10, {"ab", "cd"}},
        {"ab", 10, {"ab"}},
        {"\r\r\nq", 10, {"", "q"}},
        // The LF counts in the room: room - 1 bytes fit whole, room bytes
        // leave the LF as an empty line, more are split.
        {"ab\n", 3, {"ab"}},
        {"abc\n", 3, {"abc", ""}},
        {"abcd\n", 3, {"abc", "d"}},
        {"a\rb\rc\rd\n", 3, {"abc", "d"}},
        {"x\x1Ay\n", 10, {"x"}},
        // Lines that run over the end of the buffer, a CR or the end of text
        // right at it.
        {big + "\r\nb\n", 100000, {big, "b"}},
        {big + "b\r\nc", 100000, {big + "b", "c"}},
        {big + "\x1A" "b", 100000, {big}},
        {big + "bc\n", 65536, {big + "b", "c"}},
    };
    const std::string dir = MakeTempDir();
    for (const Case& c : cases) {
        WriteFileBytes(dir + "/a.txt", c.bytes);
        TextLineReader r(dir + "/a.txt");
        std::vector<std::string> lines;
        std::string line;
        while (r.ReadLineInRoom(line, c.room)) lines.push_back(line);
        EXPECT_EQ(lines, c.lines) << c.bytes.substr(0, 40) << " in " << c.room;
        EXPECT_FALSE(r.ReadLineInRoom(line, c.room));
    }
}

TEST(TextFile, WritesCrLfWithoutByteOrderMark) {
    std::string dir = MakeTempDir();
    ASSERT_TRUE(WriteTextFileAtomic(dir + "/w.txt", "a\nb\n\xD0\x96"));
    EXPECT_EQ(testing_support::ReadFileBytes(dir + "/w.txt"), "a\r\nb\r\n\xD0\x96");
    EXPECT_EQ(ToCrLf("x\r\ny\n"), "x\r\ny\r\n");
}
