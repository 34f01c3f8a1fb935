// A text element of a lesson whose content holds a comment, a processing
// instruction or a CDATA section: the document is well-formed and its text
// is the whole of it. The lesson reader read only the first piece TinyXML
// made of it ("a<!-- c -->b" as "a", "<!-- c -->ab" as nothing), and the
// next save wrote that over the learner's file. A text in one piece now
// reads whole wherever the comments stand; a text in two pieces or more,
// which TinyXML gives with the white space at their edges trimmed, cannot be
// joined as XML reads it and is refused, the file left as it is.
#include <gtest/gtest.h>

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "common/my_messages.h"
#include "lesson/lesson_files.h"
#include "lesson/xml_wellformed.h"
#include "tests/support/lesx_reference.h"
#include "tests/lesson/lesx_test_reading.h"
#include "tests/support/test_support.h"

using testing_support::MakeTempDir;
using testing_support::ReadFileBytes;
using testing_support::ScriptedMessageBoxes;
using testing_support::WriteFileBytes;

namespace {

struct Texts {
    std::string title = "T";
    std::string question = "q";
    std::string value = "v";  // of the card's one example
};

// Line 1 the declaration, 2 "stack", 3 "info", 4 "cards", 5 the first card,
// then filler cards of a line each and the card of the texts: its "card" and
// "question" on one line, its "examples" on the next.
std::string Lesson(const Texts& t, int filler = 0) {
    std::string cards;
    for (int i = 0; i < filler; ++i)
        cards += "<card stage=\"0\" rating=\"0\"><question>filler " + std::to_string(i) +
                 "</question></card>\n";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<stack version=\"2.0\">\n<info><title>" +
           t.title + "</title></info>\n<cards>\n" + cards +
           "<card stage=\"1\" rating=\"0\"><question>" + t.question +
           "</question><answer>x</answer>\n<examples><example><value>" + t.value +
           "</value><translation>t</translation><comment>c</comment></example></examples>"
           "</card>\n</cards>\n</stack>";
}

// The lesson at path read: whether it read, what stderr and the box told,
// and whether a save went through after it.
struct Reading {
    bool read = false;
    std::string error;
    QString box;
    bool saved = false;
};

Reading Read(const std::string& path) {
    OpenLesson lesson;
    lesson.Path = path;
    LessonFiles files(lesson);
    const lesx_test::Told told = lesx_test::ReadTelling(files);
    EXPECT_LE(told.boxes, 1u);
    Reading r;
    r.read = told.read;
    r.error = told.error;
    r.box = told.box;
    r.saved = files.SaveLesxLesson();
    return r;
}

}  // namespace

TEST(LesxSplitText, ATextInOnePieceReadsWholeAndOneInPiecesIsRefusedAndTheFileKept) {
    struct Case {
        const char* name;
        Texts texts;
        std::string reason;  // empty: the lesson reads with "ab" for the texts
        int filler = 0;
        size_t window = 0;  // a sliding buffer of this size
    };
    auto title = [](const char* text) { return Texts{text, "q", "v"}; };
    auto question = [](const char* text) { return Texts{"T", text, "v"}; };
    auto value = [](const char* text) { return Texts{"T", "q", text}; };
    // Why a text in pieces is refused: the card, the line, the element.
    auto split = [](const std::string& where, const char* element) {
        return where + "the text of \"" + element +
               "\" is split by a comment, a processing instruction or a CDATA section";
    };
    const std::string inQuestion = split("card 1: line 5: ", "question");
    const std::vector<Case> cases = {
        // One piece among comments and processing instructions.
        {"a comment first", question("<!-- c -->ab"), ""},
        {"a comment last", question("ab<!-- c -->"), ""},
        {"a processing instruction first", question("<?note x?>ab"), ""},
        {"a CDATA section after a comment", question("<!-- c --><![CDATA[ab]]>"), ""},
        {"a comment first in an example", value("<!-- c -->ab"), ""},
        {"a comment first in the title", title(" <!-- c --> ab "), ""},
        {"an empty CDATA section first", question("<![CDATA[]]>ab"), ""},
        // Two pieces or more.
        {"a comment inside", question("a<!-- c -->b"), inQuestion},
        {"a processing instruction inside", question("a<?note x?>b"), inQuestion},
        {"a CDATA section last", question("a<![CDATA[b]]>"), inQuestion},
        {"a CDATA section first", question("<![CDATA[a]]>b"), inQuestion},
        {"white space around a comment", question("New <!-- c --> York"), inQuestion},
        {"a comment inside an example", value("a<!-- c\n -->b"),
         split("card 1: line 6: ", "value")},
        {"a comment inside the title", title("a<!-- c -->b"), split("line 3: ", "title")},
        {"after cards of a line each", value("a<!-- c -->b"), split("card 41: line 46: ", "value"),
         40},
        {"after cards of a line each in a sliding buffer", value("a<!-- c -->b"),
         split("card 41: line 46: ", "value"), 40, 512},
    };
    const std::string path = MakeTempDir() + "/lesson.lesx";
    myMessages.SetLanguage("eng");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = Lesson(c.texts, c.filler);
        ASSERT_FALSE(xml_wellformed::Checker::Document(bytes));
        WriteFileBytes(path, bytes);
        std::optional<lesx_reference::Window> sizes;
        if (c.window > 0) sizes.emplace(c.window, c.window / 2);
        const bool header = c.texts.title != "T";
        if (!c.reason.empty()) {
            const Reading r = Read(path);
            EXPECT_FALSE(r.read);
            EXPECT_EQ(r.error, "Error: " + path + ": " + c.reason + "\n");
            EXPECT_EQ(r.box, myMessages.Lookup("Lesson_Unreadable") + QString::fromStdString(path) +
                                 "\n\n" + QString::fromStdString(c.reason));
            EXPECT_FALSE(r.saved);
            if (header) {
                // The lesson lists read no such title either.
                vocabinfo info;
                testing::internal::CaptureStderr();
                EXPECT_FALSE(LessonFiles::ReadLesxHeader(path, &info));
                EXPECT_EQ(testing::internal::GetCapturedStderr(),
                          "Error: " + path + ": " + c.reason + "\n");
                EXPECT_TRUE(info.title.isEmpty());
            }
            EXPECT_EQ(ReadFileBytes(path), bytes);
            continue;
        }
        for (const bool saved : {false, true}) {
            SCOPED_TRACE(saved ? "after a save" : "as written by hand");
            OpenLesson lesson;
            lesson.Path = path;
            LessonFiles files(lesson);
            ScriptedMessageBoxes boxes;
            ASSERT_TRUE(files.ReadLesxLesson());
            ASSERT_EQ(lesson.Cards.size(), 1u);
            const card& read = lesson.Cards[0];
            ASSERT_EQ(read.examples.size(), 1u);
            EXPECT_EQ(lesson.LessonTitle, header ? QString("ab") : QString("T"));
            EXPECT_EQ(read.question, c.texts.question != "q" ? QString("ab") : QString("q"));
            EXPECT_EQ(read.examples[0].value, c.texts.value != "v" ? QString("ab") : QString("v"));
            if (header) {
                vocabinfo info;
                ASSERT_TRUE(LessonFiles::ReadLesxHeader(path, &info));
                EXPECT_EQ(info.title, QString("ab"));
            }
            if (!saved) {
                ASSERT_TRUE(files.SaveLesxLesson());
            }
        }
    }
    myMessages.SetLanguage("");
}

TEST(LesxSplitText, TheReasonIsToldInTheInterfaceLanguage) {
    const std::string path = MakeTempDir() + "/lesson.lesx";
    WriteFileBytes(path, Lesson(Texts{"T", "a<!-- c -->b", "v"}));
    myMessages.SetLanguage("rus");
    const Reading r = Read(path);
    EXPECT_FALSE(r.read);
    EXPECT_TRUE(r.box.endsWith(
        QString::fromUtf8("\n\nкарточка 1: строка 5: текст элемента \"question\" разделен "
                          "комментарием, инструкцией обработки или секцией CDATA")))
        << r.box.toStdString();
    myMessages.SetLanguage("");
}
