// Lessons that are not well-formed, at the edges of the lesson parser: a
// lesson longer than the part of its buffer the parser lets go of behind the
// cards it has read, a lesson cut off at any byte (a copy broken off, a full
// disk), "stack" or "cards" opened under a name TinyXML reads otherwise, a
// lesson saved in UTF-16, a card nested very deep. Each is told as the
// check of the whole document tells it (the same verdict, reason and line,
// whichever way the parser reads the file), and none ends the program.
// Each test's comment tells how the parser went wrong before.
#include <gtest/gtest.h>

#include <QString>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/my_messages.h"
#include "lesson/lesson_files.h"
#include "lesson/lesx_parser.h"
#include "lesson/xml_wellformed.h"
#include "tests/lesson/lesx_test_reading.h"
#include "tests/support/test_support.h"

using testing_support::MakeTempDir;
using testing_support::WriteFileBytes;

namespace {

// The reason the check of the whole document gives, in English ("" when it
// finds the document well-formed).
std::string WholeDocumentReason(const std::string& bytes) {
    int line = 0;
    const xml_wellformed::Problem problem = xml_wellformed::Checker::Document(bytes, &line);
    return problem ? LesxParser::ReasonOf(problem, line).English() : std::string();
}

struct Told {
    bool read = false;
    std::string reason;  // after "Error: <path>: " on stderr
    QString box;
};

// Reads path as the lesson reader does, in English.
Told ReadLesson(const std::string& path) {
    OpenLesson lesson;
    lesson.Path = path;
    LessonFiles files(lesson);
    const lesx_test::Told read = lesx_test::ReadTelling(files);
    Told told;
    told.read = read.read;
    const std::string prefix = "Error: " + path + ": ";
    if (read.error.rfind(prefix, 0) == 0) told.reason = read.error.substr(prefix.size());
    if (!told.reason.empty() && told.reason.back() == '\n') told.reason.pop_back();
    told.box = read.box;
    return told;
}

// A lesson as the writer writes it, of count cards of about 300 bytes each.
std::string WrittenLesson(int count, const QString& firstQuestion = "word 0") {
    OpenLesson lesson;
    lesson.LessonTitle = "Words";
    const QString answer =
        QString("a longer answer, so that the cards fill some room; ").repeated(4);
    for (int i = 0; i < count; ++i) {
        card c;
        c.question = i == 0 ? firstQuestion : QString("word %1").arg(i);
        c.answer = answer;
        lesson.Cards.push_back(c);
    }
    return LessonFiles::LesxDocument(lesson);
}

}  // namespace

// The parser lets go of the buffer pages behind the cards it has read (in
// steps of 4 MB, which then read as zero bytes), and afterwards counted the
// line of a problem from the start of the buffer and looked for bytes beyond
// ASCII (under another encoding declared) from there: in a lesson of more
// than 4 MB the line told was far too small (a hand-edited "&nbsp;" in the
// last card of a 7 MB lesson, on line 175,044, was told on line 35,686, and a
// lesson cut off after a card "line 1: element "cards" is not closed"), and
// a lesson that declares ISO-8859-1 over UTF-8 bytes in its first cards was
// read, while the same lesson with fewer cards was refused. The same file is
// told the same way whatever its length: as the whole document's check
// tells it.
TEST(LesxWellFormedEdges, ALessonOfManyMegabytesIsToldAsAShortOneWithTheRightLine) {
    struct Variant {
        const char* name;
        std::string (*make)(const std::string& written);
    };
    const Variant variants[] = {
        {"an entity XML does not define in the last card",
         [](const std::string& w) {
             std::string bytes = w;
             const size_t last = bytes.rfind("<question>") + 10;
             bytes.replace(last, bytes.find('<', last) - last, "New&nbsp;York");
             return bytes;
         }},
        {"cut off after a card",
         [](const std::string& w) { return w.substr(0, w.rfind("</cards>")); }},
        {"ISO-8859-1 declared over UTF-8 bytes in the first card",
         [](const std::string& w) {
             std::string bytes = w;
             bytes.replace(bytes.find("UTF-8"), 5, "ISO-8859-1");
             return bytes;
         }},
    };
    const std::string dir = MakeTempDir();
    const std::string path = dir + "/lesson.lesx";
    myMessages.SetLanguage("eng");
    for (const int count : {10, 25000}) {
        const std::string written = WrittenLesson(count, QString::fromUtf8("café"));
        if (count > 10) {
            ASSERT_GT(written.size(), 6u << 20);
        }
        for (const Variant& v : variants) {
            SCOPED_TRACE(std::string(v.name) + ", " + std::to_string(count) + " cards");
            const std::string bytes = v.make(written);
            WriteFileBytes(path, bytes);
            const std::string expected = WholeDocumentReason(bytes);
            ASSERT_FALSE(expected.empty());
            const Told told = ReadLesson(path);
            EXPECT_FALSE(told.read);
            EXPECT_EQ(told.reason, expected);
        }
    }
    myMessages.SetLanguage("");
}

// A lesson cut off at any byte is not well-formed, and the whole document's
// check tells why (mostly: the element left open). The parser gave no
// reason at all where the text ends right after a tag inside "stack" or
// "cards" (after "<cards>", after "</card>", after "</cards>": TinyXML's
// white-space skip then returns nothing), so the learner was told "File not
// found" for a file that is there, while the same file one byte longer was
// told as not closed; a zero-filled lesson (as a crash can leave one) was
// told "File not found" too. And where the text ends right after "<" or
// after the name "stack" or "cards", the parser told "the XML markup is
// broken" on another line (the name of "stack"/"cards" is set after its
// start tag was checked; a child cut after "<" was checked without its
// parent). Text or white space directly inside "cards" that runs to the end
// of the text was the same: TinyXML gave up on it without a word (in a
// sliding buffer, where the buffer's end splits a run of white space, too).
// The lesson fuzz target stopped on the input "<stack" and on such white space
// before a zero byte in a small sliding buffer.
TEST(LesxWellFormedEdges, ALessonCutOffAnywhereIsToldWhyAsTheWholeDocumentCheckTellsIt) {
    myMessages.SetLanguage("eng");
    OpenLesson lesson;
    lesson.LessonTitle = "Animals";
    card cat;
    cat.question = "cat";
    cat.answer = QString::fromUtf8("кошка");
    cat.examples.push_back({"a cat", QString::fromUtf8("кошка"), ""});
    card dog;
    dog.question = "dog";
    dog.answer = QString::fromUtf8("собака");
    lesson.Cards = {cat, dog};
    const std::string written = LessonFiles::LesxDocument(lesson);

    std::vector<std::string> differing;
    auto check = [&](const std::string& bytes, const std::string& what) {
        const std::string expected = WholeDocumentReason(bytes);
        // A declaration alone holds no element: the lesson reader tells that.
        if (expected.empty()) return;
        LesxParser parser;
        const bool loaded = parser.LoadBytes(bytes.data(), bytes.size());
        const std::string told = loaded           ? "(read)"
                                 : parser.Fault() ? parser.Fault()->English()
                                                  : "(no reason: \"File not found\")";
        if (told != expected)
            differing.push_back(what + ": told " + told + ", the whole document: " + expected);
    };
    for (size_t n = 1; n < written.size(); ++n) {
        std::string end;
        for (char c : written.substr(n > 16 ? n - 16 : 0, n > 16 ? 16 : n))
            end += c == '\r' ? "\\r" : c == '\n' ? "\\n" : std::string(1, c);
        check(written.substr(0, n), "cut after \"" + end + "\"");
    }
    check(std::string(4096, '\0'), "a zero-filled file");
    for (size_t i = 0; i < differing.size() && i < 20; ++i) ADD_FAILURE() << differing[i];
    EXPECT_TRUE(differing.empty()) << differing.size() << " of " << written.size()
                                   << " ways to cut the lesson are told otherwise";

    // What the learner sees of a lesson cut off after a card: that it cannot
    // be read, and why; not that it is not there.
    const std::string path = MakeTempDir() + "/animals.lesx";
    const std::string cut = written.substr(0, written.rfind("</card>") + 7);
    WriteFileBytes(path, cut);
    const Told told = ReadLesson(path);
    EXPECT_FALSE(told.read);
    EXPECT_EQ(told.reason, WholeDocumentReason(cut));
    EXPECT_EQ(told.box, myMessages.Lookup("Lesson_Unreadable") + QString::fromStdString(path) +
                            "\n\n" + QString::fromStdString(WholeDocumentReason(cut)));
    myMessages.SetLanguage("");
}

// TinyXML skips a U+FEFF (a byte-order mark) after the "<" of a start tag,
// where XML reads it as the first character of the name. The parser checked
// the start tags of "stack" and "cards" as XML, but checked their end tags
// against the name TinyXML read: "<\uFEFFcards>...</cards>" closes another
// element than it opens (xmllint: "Opening and ending tag mismatch"), and
// the whole document's check refuses it, yet the lesson read, through the
// quick card reader and through TinyXML's tree alike. (Inside a card, and
// for "info", the same was refused.) The lesson fuzz target stopped on such an
// input.
TEST(LesxWellFormedEdges, StackOrCardsClosedByAnotherNameIsRefused) {
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const std::string card =
        "<card stage=\"1\" rating=\"0\"><question>q</question><answer>a</answer></card>";
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"stack", head + "<\xEF\xBB\xBFstack version=\"2.0\"><info><title>T</title></info><cards>" +
                      card + "</cards></stack>"},
        {"cards", head +
                      "<stack version=\"2.0\"><info><title>T</title></info><\xEF\xBB\xBF"
                      "cards>" +
                      card + "</cards></stack>"},
    };
    const std::string path = MakeTempDir() + "/lesson.lesx";
    myMessages.SetLanguage("eng");
    for (const auto& c : cases) {
        const std::string expected = WholeDocumentReason(c.bytes);
        ASSERT_FALSE(expected.empty()) << c.name;
        WriteFileBytes(path, c.bytes);
        for (const bool quick : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (quick ? "" : ", tree only"));
            LessonFiles::UseFastCardReader = quick;
            const Told told = ReadLesson(path);
            LessonFiles::UseFastCardReader = true;
            // Refused, as the whole document's check refuses it (the reason
            // may name the end tag or the start tag).
            EXPECT_FALSE(told.read);
            EXPECT_FALSE(told.reason.empty());
        }
    }
    myMessages.SetLanguage("");
}

// A lesson saved as UTF-16 (a text editor's "Unicode"), with its byte-order
// mark, is an XML document (xmllint and expat read it); the reader reads
// UTF-8 only and told the learner "the file is not an XML document", which
// is not so. The reason the catalogue has for another encoding fits it.
TEST(LesxWellFormedEdges, ALessonInUtf16IsToldByItsEncoding) {
    OpenLesson lesson;
    card c;
    c.question = "cat";
    c.answer = QString::fromUtf8("кошка");
    lesson.Cards.push_back(c);
    QString text = QString::fromUtf8(LessonFiles::LesxDocument(lesson));
    text.replace("UTF-8", "UTF-16");
    std::string littleEndian = "\xFF\xFE";
    for (const QChar u : text) {
        littleEndian += static_cast<char>(u.unicode() & 0xFF);
        littleEndian += static_cast<char>(u.unicode() >> 8);
    }
    const std::string path = MakeTempDir() + "/lesson.lesx";
    WriteFileBytes(path, littleEndian);
    myMessages.SetLanguage("eng");
    const Told told = ReadLesson(path);
    EXPECT_FALSE(told.read);
    EXPECT_EQ(told.reason,
              "the file is in the encoding \"UTF-16\", and lessons are read in UTF-8 only");
    myMessages.SetLanguage("");
}

// A card nested 100,000 elements deep (as a crafted lesson can be) ended the
// program: TinyXML parses (and frees) a card by recursion, one level of the
// stack for each element, and runs out of stack at about 40,000 levels; the
// XML check, which does not recurse, ran only after TinyXML's parse. (It
// was so before the XML check came in; the time TinyXML takes also grows
// with the square of the depth: 20,000 levels take almost 3 s.) A lesson
// that cannot be read is told (elements nested more than 256 deep are
// refused before TinyXML reads them); it never ends the program.
TEST(LesxWellFormedEdgesDeathTest, ADeeplyNestedCardDoesNotEndTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int depth = 100000;
    std::string nested;
    for (int i = 0; i < depth; ++i) nested += "<x>";
    for (int i = 0; i < depth; ++i) nested += "</x>";
    const std::string bytes =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<stack version=\"2.0\"><info><title>T</title>"
        "</info><cards><card stage=\"1\" rating=\"0\"><question>q</question>" +
        nested + "</card></cards></stack>";
    const std::string path = MakeTempDir() + "/deep.lesx";
    WriteFileBytes(path, bytes);
    EXPECT_EXIT(
        {
            ReadLesson(path);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}
