// Lesson files that are not well-formed XML. TinyXML alone let much of it
// through and read it as something else: "New&nbsp;York" came out as
// "Newnbsp;York", which the next save wrote over the learner's file. Such a
// file is refused as a lesson that cannot be read, with the reason and its
// line in the interface language, and is left as it is; everything XML
// allows (and what earlier writers of lessons wrote) still reads.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "common/my_messages.h"
#include "lesson/lesson_files.h"
#include "lesson/lesx_parser.h"
#include "lesson/xml_wellformed.h"
#include "tests/support/lesx_reference.h"
#include "tests/lesson/lesx_test_reading.h"
#include "tests/support/test_support.h"

using testing_support::MakeTempDir;
using testing_support::ReadFileBytes;
using testing_support::ScriptedMessageBoxes;
using testing_support::WriteFileBytes;

namespace {

const std::string kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Line 1 the declaration, 2 "stack", 3 "info", 4 "cards", 5 the cards, 6
// "</cards>", 7 "</stack>" and what follows it.
std::string Lesson(const std::string& cards, const std::string& info = "<title>T</title>",
                   const std::string& after = "", const std::string& head = kHead) {
    return head + "<stack version=\"2.0\">\n<info>" + info + "</info>\n<cards>\n" + cards +
           "\n</cards>\n</stack>" + after;
}

std::string Card(const std::string& question) {
    return "<card stage=\"1\" rating=\"0\"><question>" + question +
           "</question><answer>a</answer></card>";
}

// A card holding elements nested inside each other down to depth (the
// "stack" element at depth 1, a card at 3).
std::string NestedCard(int depth) {
    std::string nested;
    for (int i = 3; i < depth; ++i) nested += "<x>";
    for (int i = 3; i < depth; ++i) nested += "</x>";
    return "<card stage=\"1\" rating=\"0\"><question>q</question>" + nested + "</card>";
}

// A card of count attributes.
std::string CardOfAttributes(int count) {
    std::string attributes;
    for (int i = 0; i < count; ++i) attributes += " a" + std::to_string(i) + "=\"1\"";
    return "<card" + attributes + "><question>q</question></card>";
}

// The file read in English: false, the reason on stderr, and the box.
struct Refusal {
    bool read = true;
    std::string error;
    QString box;
};

Refusal ReadLesson(const std::string& path) {
    OpenLesson lesson;
    lesson.Path = path;
    card old;
    old.question = "old";
    lesson.Cards.push_back(old);
    LessonFiles files(lesson);
    const lesx_test::Told told = lesx_test::ReadTelling(files);
    Refusal r;
    r.read = told.read;
    r.error = told.error;
    r.box = told.box;
    if (!r.read) {
        // No lesson is open, so nothing can be saved over the file.
        EXPECT_TRUE(lesson.Path.empty());
        EXPECT_TRUE(lesson.Cards.empty());
        EXPECT_FALSE(files.SaveLesxLesson());
    }
    return r;
}

}  // namespace

TEST(LesxWellFormed, ALessonThatIsNotWellFormedIsRefusedWithItsReasonAndLeftAsItIs) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;  // as stderr and the English box give it
    };
    const std::string stack = "<stack version=\"2.0\">\n<info><title>T</title></info>\n<cards>\n";
    const std::vector<Case> cases = {
        // References.
        {"an entity XML does not define", Lesson(Card("New&nbsp;York")),
         "line 5: unknown entity \"&nbsp;\""},
        {"an undefined entity in the header", Lesson(Card("q"), "<title>&foo;</title>"),
         "line 3: unknown entity \"&foo;\""},
        {"an & alone in a text", Lesson(Card("salt & pepper")),
         "line 5: an & that begins no reference (write it as &amp;)"},
        {"an entity without its semicolon", Lesson(Card("&amp")),
         "line 5: an & that begins no reference (write it as &amp;)"},
        {"an & in an attribute",
         Lesson("<card stage=\"1\" note=\"a&b\"><question>q</question></card>"),
         "line 5: an & that begins no reference (write it as &amp;)"},
        {"an & in the version",
         kHead + "<stack version=\"2.0&\">\n<info><title>T</title></info><cards>" + Card("q") +
             "</cards></stack>",
         "line 2: an & that begins no reference (write it as &amp;)"},
        {"a reference of letters", Lesson(Card("&#xZZ;")),
         "line 5: the reference \"&#xZZ;\" names no character XML allows"},
        {"a reference to U+0000", Lesson(Card("a&#0;b")),
         "line 5: the reference \"&#0;\" names no character XML allows"},
        {"a reference to a control character", Lesson(Card("a&#x1B;b")),
         "line 5: the reference \"&#x1B;\" names no character XML allows"},
        {"a reference to a surrogate", Lesson(Card("&#xD800;")),
         "line 5: the reference \"&#xD800;\" names no character XML allows"},
        {"a reference to U+FFFE", Lesson(Card("&#65534;")),
         "line 5: the reference \"&#65534;\" names no character XML allows"},
        {"a reference beyond U+10FFFF", Lesson(Card("&#x110000;")),
         "line 5: the reference \"&#x110000;\" names no character XML allows"},
        {"a reference beyond 32 bits", Lesson(Card("&#4294967361;")),
         "line 5: the reference \"&#4294967361;\" names no character XML allows"},
        {"a reference without digits", Lesson(Card("a&#;b")),
         "line 5: the reference \"&#;\" names no character XML allows"},
        {"a reference with a capital X", Lesson(Card("&#X41;")),
         "line 5: the reference \"&#X41;\" names no character XML allows"},
        {"a reference without its semicolon", Lesson(Card("&#65 x")),
         "line 5: the reference \"&#65\" names no character XML allows"},
        // Markup.
        {"a < in a text", Lesson(Card("a < b")),
         "line 5: a < that begins no tag (write it as &lt;)"},
        {"a < in an attribute",
         Lesson("<card stage=\"1\" note=\"a<b\"><question>q</question></card>"),
         "line 5: a < that begins no tag (write it as &lt;)"},
        {"a tag whose name begins with a digit", Lesson("<card><1question>q</1question></card>"),
         "line 5: a < that begins no tag (write it as &lt;)"},
        {"the end tag of another element", Lesson("<card><question>q</answer></card>"),
         "line 5: end tag of element \"answer\" where element \"question\" is to be closed"},
        {"the end tag of another element closing cards", Lesson(Card("q") + "\n</card>"),
         "line 6: end tag of element \"card\" where element \"cards\" is to be closed"},
        {"a file that ends inside a card",
         kHead + stack + "<card stage=\"1\" rating=\"0\"><question>q</question>\n<answer>a",
         "line 6: element \"answer\" is not closed"},
        {"a file that ends inside a start tag", kHead + stack + "<card stage=\"1",
         "line 5: element \"card\" is not closed"},
        {"a file that ends after a card", kHead + stack + Card("q") + "\n",
         "line 4: element \"cards\" is not closed"},
        {"an attribute without quotes", Lesson("<card stage=1><question>q</question></card>"),
         "line 5: the XML markup is broken"},
        {"attributes without white space between them",
         Lesson("<card stage=\"1\"rating=\"2\"><question>q</question></card>"),
         "line 5: the XML markup is broken"},
        {"an attribute given twice",
         Lesson("<card stage=\"1\" stage=\"2\"><question>q</question></card>"),
         "line 5: attribute \"stage\" is given twice"},
        {"a control character between attributes",
         Lesson("<card\x0Bstage=\"1\"><question>q</question></card>"),
         "line 5: a character XML does not allow"},
        {"a control character in an attribute",
         Lesson("<card stage=\"1\x01\"><question>q</question></card>"),
         "line 5: a character XML does not allow"},
        {"two hyphens inside a comment", Lesson(Card("q") + "<!-- a -- b -->"),
         "line 5: the XML markup is broken"},
        {"a comment ending in three hyphens", Lesson(Card("q") + "<!-- a --->"),
         "line 5: the XML markup is broken"},
        {"]]> in a text", Lesson(Card("a ]]> b")), "line 5: the XML markup is broken"},
        {"a document type declaration inside an element", Lesson("<!DOCTYPE x>" + Card("q")),
         "line 5: the XML markup is broken"},
        {"an XML declaration inside an element", Lesson(Card("q") + "<?xml version=\"1.0\"?>"),
         "line 5: the XML markup is broken"},
        {"an element TinyXML does not read as one",
         Lesson("<card><:note/>" + Card("q") + "</card>"),
         "line 5: XML that this program cannot read"},
        {"a processing instruction holding a >", Lesson(Card("q") + "<?note a > b?>"),
         "line 5: XML that this program cannot read"},
        // TinyXML skips a U+FEFF where a name begins, and reads another name.
        {"an element whose name begins with U+FEFF",
         Lesson("<card><\xEF\xBB\xBFquestion>q</\xEF\xBB\xBFquestion></card>"),
         "line 5: XML that this program cannot read"},
        {"\"cards\" whose name begins with U+FEFF",
         kHead +
             "<stack version=\"2.0\">\n<info><title>T</title></info>\n<\xEF\xBB\xBF"
             "cards>\n" +
             Card("q") +
             "\n</\xEF\xBB\xBF"
             "cards>\n</stack>",
         "line 4: XML that this program cannot read"},
        {"an attribute whose name begins with U+FEFF",
         Lesson("<card \xEF\xBB\xBFstage=\"1\"><question>q</question></card>"),
         "line 5: XML that this program cannot read"},
        // A character that shows as nothing is quoted by its code.
        {"an end tag that holds a zero-width non-joiner",
         Lesson("<card><question>q</question\xE2\x80\x8C></card>"),
         "line 5: end tag of element \"question[U+200C]\" where element \"question\" is to be "
         "closed"},
        // TinyXML reads an element by a call for each element inside it, and
        // each attribute by a look at all before it.
        {"elements nested too deep", Lesson(NestedCard(257)),
         "line 5: elements nested more than 256 deep"},
        {"an element of too many attributes", Lesson(CardOfAttributes(257)),
         "line 5: element \"card\" has more than 256 attributes"},
        // The declaration and the top level.
        {"white space before the declaration", " " + Lesson(Card("q")),
         "line 1: the XML markup is broken"},
        {"a declaration in capitals",
         Lesson(Card("q"), "<title>T</title>", "", "<?XML version=\"1.0\"?>\n"),
         "line 1: the XML markup is broken"},
        {"a declaration without its version",
         Lesson(Card("q"), "<title>T</title>", "", "<?xml encoding=\"UTF-8\"?>\n"),
         "line 1: the XML markup is broken"},
        {"a declaration closed without ?",
         Lesson(Card("q"), "<title>T</title>", "", "<?xml version=\"1.0\" encoding=\"UTF-8\">\n"),
         "line 1: the XML markup is broken"},
        {"a document type that declares entities",
         kHead + "<!DOCTYPE stack [<!ENTITY nbsp \"&#160;\">]>\n" + stack + Card("New&nbsp;York") +
             "\n</cards>\n</stack>",
         "line 2: XML that this program cannot read"},
        {"text after the root element", Lesson(Card("q"), "<title>T</title>", "\nmore words"),
         "line 8: text outside the root element"},
        {"a CDATA section after the root element",
         Lesson(Card("q"), "<title>T</title>", "<![CDATA[x]]>"),
         "line 7: text outside the root element"},
        {"a second root element", Lesson(Card("q"), "<title>T</title>", "\n<stack version=\"2\"/>"),
         "line 8: a second root element"},
        {"an element before the lesson", "<note/>" + Lesson(Card("q")).substr(kHead.size()),
         "line 1: a second root element"},
        {"a comment left open after the root element",
         Lesson(Card("q"), "<title>T</title>", "\n<!-- unfinished"),
         "line 8: the XML markup is broken"},
        {"no XML at all", "just some words\n", "the file is not an XML document"},
        {"a lesson in UTF-16, big-endian",
         std::string("\xFE\xFF\0<\0?\0x\0m\0l\0 ", 14) + std::string(64, ' '),
         "the file is in the encoding \"UTF-16\", and lessons are read in UTF-8 only"},
        {"a lesson in UTF-32", std::string("\xFF\xFE\0\0<\0\0\0s\0\0\0", 12) + std::string(64, ' '),
         "the file is in the encoding \"UTF-32\", and lessons are read in UTF-8 only"},
        // Characters and encodings.
        {"a text in Latin-1", Lesson(Card("caf\xE9")), "line 5: bytes that are not UTF-8 text"},
        {"a byte that begins no UTF-8 character",
         Lesson(Card("a\xFF"
                     "b")),
         "line 5: bytes that are not UTF-8 text"},
        {"a lesson in code page 1251 that says so",
         Lesson(Card("\xEA\xEE\xF2"), "<title>T</title>", "",
                "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"),
         "the file is in the encoding \"windows-1251\", and lessons are read in UTF-8 only"},
        {"a zero byte after the root element",
         Lesson(Card("q"), "<title>T</title>", std::string("\0<card/>", 8)),
         "line 7: a character XML does not allow"},
        {"a zero byte inside a card", Lesson(Card(std::string("a\0b", 3))),
         "line 5: a character XML does not allow"},
    };

    const std::string dir = MakeTempDir();
    myMessages.SetLanguage("eng");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir + "/lesson.lesx";
        WriteFileBytes(path, c.bytes);
        const Refusal r = ReadLesson(path);
        EXPECT_FALSE(r.read);
        EXPECT_EQ(r.error, "Error: " + path + ": " + c.reason + "\n");
        EXPECT_EQ(r.box, myMessages.Lookup("Lesson_Unreadable") + QString::fromStdString(path) +
                             "\n\n" + QString::fromStdString(c.reason));
        // Not a byte of the file has changed.
        EXPECT_EQ(ReadFileBytes(path), c.bytes);
        // The same in a sliding buffer smaller than the file, and without the
        // quick card reader.
        {
            const lesx_reference::Window sliding(64, 24);
            EXPECT_EQ(ReadLesson(path).error, r.error) << "sliding buffer";
        }
        LessonFiles::UseFastCardReader = false;
        EXPECT_EQ(ReadLesson(path).error, r.error) << "tree only";
        LessonFiles::UseFastCardReader = true;
        // The check of the whole document that the parser's checks must
        // agree with.
        int line = 0;
        const xml_wellformed::Problem problem = xml_wellformed::Checker::Document(c.bytes, &line);
        EXPECT_TRUE(problem);
        if (c.reason.rfind("line ", 0) == 0) {
            EXPECT_EQ("line " + std::to_string(line) + ":",
                      c.reason.substr(0, c.reason.find(':') + 1));
        }
    }
    myMessages.SetLanguage("");
}

// Each reason in Russian, as the box gives it in the Russian interface.
TEST(LesxWellFormed, TheReasonIsGivenInTheInterfaceLanguage) {
    const struct {
        std::string bytes;
        const char* russian;
    } cases[] = {
        {Lesson(Card("New&nbsp;York")), "строка 5: неизвестная сущность \"&nbsp;\""},
        {Lesson(Card("a & b")),
         "строка 5: знак &, с которого не начинается ссылка (его записывают как &amp;)"},
        {Lesson(Card("&#0;")), "строка 5: ссылка \"&#0;\" не обозначает символ, допустимый в XML"},
        {Lesson(Card("a < b")),
         "строка 5: знак <, с которого не начинается тег (его записывают как &lt;)"},
        {Lesson("<card><question>q</answer></card>"),
         "строка 5: закрывающий тег элемента \"answer\" там, где должен закрываться элемент "
         "\"question\""},
        {kHead + "<stack version=\"2.0\">\n<info>", "строка 3: элемент \"info\" не закрыт"},
        {Lesson("<card stage=\"1\" stage=\"1\"/>"), "строка 5: атрибут \"stage\" указан дважды"},
        {Lesson("<card stage=1/>"), "строка 5: нарушена разметка XML"},
        {Lesson(Card("\x01"), "<title>T</title>", "", kHead + "<!--\x01-->"),
         "строка 2: символ, недопустимый в XML"},
        {Lesson(Card("\xE9")), "строка 5: байты, не являющиеся текстом UTF-8"},
        {Lesson(Card("\xE9"), "<title>T</title>", "",
                "<?xml version=\"1.0\" encoding=\"KOI8-R\"?>"),
         "файл записан в кодировке \"KOI8-R\", а уроки читаются только в UTF-8"},
        {"words", "файл не является документом XML"},
        {Lesson(Card("q"), "<title>T</title>", " words"), "строка 7: текст вне корневого элемента"},
        {Lesson(Card("q"), "<title>T</title>", "<x/>"), "строка 7: второй корневой элемент"},
        {Lesson("<:card/>"), "строка 5: XML, который программа не умеет читать"},
        {Lesson(NestedCard(257)), "строка 5: элементы вложены глубже 256 уровней"},
        {Lesson(CardOfAttributes(257)), "строка 5: у элемента \"card\" больше 256 атрибутов"},
    };
    const std::string path = MakeTempDir() + "/lesson.lesx";
    myMessages.SetLanguage("rus");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.russian);
        WriteFileBytes(path, c.bytes);
        const Refusal r = ReadLesson(path);
        EXPECT_FALSE(r.read);
        EXPECT_EQ(r.box, myMessages.Lookup("Lesson_Unreadable") + QString::fromStdString(path) +
                             "\n\n" + QString::fromUtf8(c.russian));
    }
    myMessages.SetLanguage("");
}

// The lesson lists read only the header: a header that is not well-formed is
// told as the lesson reader tells it (in a box owned by the list's window),
// what comes after the header is not looked at.
TEST(LesxWellFormed, TheHeaderReaderRefusesAHeaderThatIsNotWellFormed) {
    const std::string dir = MakeTempDir();
    const std::string path = dir + "/lesson.lesx";
    myMessages.SetLanguage("eng");
    WriteFileBytes(path, Lesson(Card("q"), "<title>New&nbsp;York</title>"));
    vocabinfo header;
    header.title = "kept";
    QObject owner;
    {
        ScriptedMessageBoxes boxes;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(LessonFiles::ReadLesxHeader(path, &header, &owner));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Error: " + path + ": line 3: unknown entity \"&nbsp;\"\n");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].owner, &owner);
        EXPECT_EQ(boxes.Shown()[0].text, myMessages.Lookup("Lesson_Unreadable") +
                                             QString::fromStdString(path) +
                                             "\n\nline 3: unknown entity \"&nbsp;\"");
        EXPECT_EQ(header.title, "kept");
    }
    // After the header: the lesson is listed, and refused when it is opened.
    WriteFileBytes(path, Lesson(Card("New&nbsp;York"), "<title>Cities</title>"));
    {
        ScriptedMessageBoxes boxes;
        EXPECT_TRUE(LessonFiles::ReadLesxHeader(path, &header, &owner));
        EXPECT_EQ(header.title, "Cities");
        EXPECT_TRUE(boxes.Shown().empty());
    }
    EXPECT_FALSE(ReadLesson(path).read);
    myMessages.SetLanguage("");
}

// What XML allows reads, in all its forms, through the quick card reader and
// through TinyXML's tree alike: the five named entities and character
// references (also in a file without a declaration, where they used to come
// out as one byte each), CDATA sections, comments and processing
// instructions wherever they may stand, white space inside tags, a document
// type without declarations. And what writers of lessons wrote although XML
// does not allow it: control characters in texts (read as U+FFFD), the halves
// of a surrogate pair each encoded on its own. And what the writer writes.
TEST(LesxWellFormed, WellFormedLessonsInAllTheirFormsStillRead) {
    struct Case {
        const char* name;
        std::string bytes;
        std::function<void(const OpenLesson&)> check;
    };
    auto question = [](const char* expected) {
        return [expected](const OpenLesson& l) {
            ASSERT_FALSE(l.Cards.empty());
            EXPECT_EQ(l.Cards[0].question, QString::fromUtf8(expected));
        };
    };
    const QString fffd(QChar(0xFFFD));
    // A lesson as the writer writes it, of texts that hold markup.
    OpenLesson written;
    written.LessonTitle = QString::fromUtf8("Города & <места> \"кавычки\" 'апостроф' ]]> &nbsp;");
    written.CommentLanguage = "a&b<c";
    written.QuestionFont->name = "Sans & <Serif>";
    card markup;
    markup.question = QString::fromUtf8("New&nbsp;York ]]> <b> &#65; \U0001F600");
    markup.answer = QString(QChar(0xFEFF)) + "x";
    markup.examples.push_back({"v & <w>", "t", "]]>"});
    written.Cards.push_back(markup);
    const std::vector<Case> cases = {
        {"what the writer writes", LessonFiles::LesxDocument(written),
         [&](const OpenLesson& l) {
             ASSERT_EQ(l.Cards.size(), 1u);
             EXPECT_EQ(l.Cards[0].question, markup.question);
             EXPECT_EQ(l.Cards[0].answer, markup.answer);
             EXPECT_EQ(l.Cards[0].examples, markup.examples);
             EXPECT_EQ(l.LessonTitle, written.LessonTitle);
             EXPECT_EQ(l.CommentLanguage, written.CommentLanguage);
             EXPECT_EQ(l.QuestionFont->name, written.QuestionFont->name);
         }},
        {"the five named entities", Lesson(Card("&lt;&gt;&amp;&quot;&apos;")), question("<>&\"'")},
        {"character references",
         Lesson(Card("&#65;&#x42;&#x0043;&#0068;&#1046;&#x1F600;&#xE000;&#xFFFD;&#x10FFFF;")),
         question("ABCDЖ😀\xEE\x80\x80\xEF\xBF\xBD\xF4\x8F\xBF\xBF")},
        {"character references without a declaration",
         Lesson(Card("&#1046;&#x439; &#233;"), "<title>&#x416;</title>", "", ""),
         [](const OpenLesson& l) {
             ASSERT_FALSE(l.Cards.empty());
             EXPECT_EQ(l.Cards[0].question, QString::fromUtf8("Жй é"));
             EXPECT_EQ(l.LessonTitle, QString::fromUtf8("Ж"));
         }},
        {"references in attributes",
         Lesson("<card stage=\"&#50;\" rating='&#x2D;3'><question>q</question></card>"),
         [](const OpenLesson& l) {
             ASSERT_FALSE(l.Cards.empty());
             EXPECT_EQ(l.Cards[0].stage, 2);
             EXPECT_EQ(l.Cards[0].rating, -3);
         }},
        {"a CDATA section", Lesson(Card("<![CDATA[a < b & c ]] ]>]]>")),
         question("a < b & c ]] ]>")},
        {"brackets and > in a text", Lesson(Card("a]]b ]> &gt; ]]&gt; x>y")),
         question("a]]b ]> > ]]> x>y")},
        {"comments and processing instructions everywhere",
         kHead +
             "<!-- a lesson -->\n<?editor x=\"1\"?>\n<stack version=\"2.0\"><!--s--><?p?>"
             "<info><!-- i --><title>T</title></info><cards><!-- c - - -->" +
             Card("q") + "<?card-pi data?></cards><!---->\n</stack>\n<!-- end --><?end?>\n",
         question("q")},
        {"a style sheet",
         "<?xml version='1.0'?><?xml-stylesheet href=\"l.xsl\" type=\"text/xsl\"?>" +
             Lesson(Card("q")).substr(kHead.size()),
         question("q")},
        {"white space inside tags",
         Lesson("<card\n  stage = \"3\"\trating\n=\n'1' ><question\n>q</question  ></card\n>"),
         [](const OpenLesson& l) {
             ASSERT_FALSE(l.Cards.empty());
             EXPECT_EQ(l.Cards[0].stage, 3);
             EXPECT_EQ(l.Cards[0].rating, 1);
             EXPECT_EQ(l.Cards[0].question, "q");
         }},
        {"empty elements", Lesson("<card stage=\"1\"><question/><answer>a</answer></card>"),
         [](const OpenLesson& l) {
             ASSERT_FALSE(l.Cards.empty());
             EXPECT_TRUE(l.Cards[0].question.isEmpty());
         }},
        {"a document type",
         kHead + "<!DOCTYPE stack SYSTEM \"lesson.dtd\" [ ]>\n" +
             Lesson(Card("q")).substr(kHead.size()),
         question("q")},
        {"a public document type",
         "<!DOCTYPE stack PUBLIC \"-//Lessons//EN\" 'http://example.org/l.dtd'>" +
             Lesson(Card("q")).substr(kHead.size()),
         question("q")},
        {"a declaration of every part",
         Lesson(Card("q"), "<title>T</title>", "",
                "\xEF\xBB\xBF<?xml version='1.1' encoding=\"utf8\" standalone = 'yes' ?>"),
         question("q")},
        {"another encoding declared, in ASCII",
         Lesson(Card("q"), "<title>T</title>", "",
                "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"),
         question("q")},
        {"names beyond ASCII",
         Lesson("<card stage=\"1\"><question>q</question><заметка ключ=\"з\">x</заметка>"
                "<x·y-z.1/></card>"),
         question("q")},
        {"characters beyond the basic plane and a U+FEFF inside",
         Lesson(Card("\xF0\x9F\x98\x80 a\xEF\xBB\xBF"
                     "b \xF4\x8F\xBF\xBF")),
         question("😀 a\xEF\xBB\xBF"
                  "b \xF4\x8F\xBF\xBF")},
        {"control characters in a text",
         Lesson(Card("a\x01"
                     "b\x1B"
                     "c\xEF\xBF\xBF"
                     "d\xED\xA0\x80"
                     "e")),
         [fffd](const OpenLesson& l) {
             ASSERT_FALSE(l.Cards.empty());
             EXPECT_EQ(l.Cards[0].question,
                       "a" + fffd + "b" + fffd + "c" + fffd + "d" + fffd + "e");
         }},
        {"a pair of surrogates encoded one by one", Lesson(Card("\xED\xA0\xBD\xED\xB8\x80")),
         question("😀")},
        {"elements nested as deep as may be", Lesson(NestedCard(256)), question("q")},
        {"an element of as many attributes as may be", Lesson(CardOfAttributes(256)),
         question("q")},
        {"white space around the root",
         "\n\n  " + Lesson(Card("q")).substr(kHead.size()) + "\n\t\n", question("q")},
    };
    const std::string dir = MakeTempDir();
    for (const Case& c : cases) {
        for (const bool fast : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (fast ? "" : ", tree only"));
            const std::string path = dir + "/lesson.lesx";
            WriteFileBytes(path, c.bytes);
            OpenLesson lesson;
            lesson.Path = path;
            LessonFiles files(lesson);
            ScriptedMessageBoxes boxes;
            LessonFiles::UseFastCardReader = fast;
            testing::internal::CaptureStderr();
            const bool read = files.ReadLesxLesson();
            const std::string error = testing::internal::GetCapturedStderr();
            LessonFiles::UseFastCardReader = true;
            EXPECT_TRUE(read) << error;
            EXPECT_TRUE(boxes.Shown().empty());
            if (read) c.check(lesson);
            EXPECT_FALSE(xml_wellformed::Checker::Document(c.bytes));
        }
    }
}

// The reason belongs to the last load: a parser loaded again forgets it,
// also when the next file cannot even be opened.
TEST(LesxWellFormed, AParserLoadedAgainForgetsTheReasonItGaveBefore) {
    const std::string broken = Lesson(Card("New&nbsp;York"));
    const std::string missing = MakeTempDir() + "/missing.lesx";
    const std::vector<std::function<bool(LesxParser&)>> loads = {
        [&](LesxParser& p) { return p.Load(missing); },
        [&](LesxParser& p) { return p.LoadHeader(missing); },
        [](LesxParser& p) { return p.LoadBytes("", 0); },
        [](LesxParser& p) { return p.LoadHeaderBytes("", 0); },
    };
    for (size_t i = 0; i < loads.size(); ++i) {
        SCOPED_TRACE(i);
        LesxParser parser;
        EXPECT_FALSE(parser.LoadBytes(broken.data(), broken.size()));
        ASSERT_TRUE(parser.Fault());
        EXPECT_FALSE(loads[i](parser));
        EXPECT_FALSE(parser.Fault());
    }
}
