// A text followed by an empty CDATA section: XML reads the text alone, with
// nothing after it, and TinyXML gives it as that text and an empty second
// piece. Such a lesson read with its texts as they are; it must still read,
// in the lesson reader and in the lesson lists alike.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "common/my_messages.h"
#include "lesson/lesson_files.h"
#include "lesson/xml_wellformed.h"
#include "tests/support/test_support.h"

using testing_support::MakeTempDir;
using testing_support::ScriptedMessageBoxes;
using testing_support::WriteFileBytes;

TEST(LesxSplitTextEdges, AnEmptyCdataSectionAfterATextSplitsNothing) {
    struct Case {
        const char* name;
        std::string title;
        std::string question;
        std::string value;  // of the card's one example
    };
    const std::vector<Case> cases = {
        {"in a question", "T", "ab<![CDATA[]]>", "v"},
        {"after a comment in a question", "T", "ab<!-- c --><![CDATA[]]>", "v"},
        {"in an example", "T", "q", "ab<![CDATA[]]>"},
        {"in the title", "ab<![CDATA[]]>", "q", "v"},
    };
    const std::string path = MakeTempDir() + "/lesson.lesx";
    myMessages.SetLanguage("eng");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<stack version=\"2.0\">\n<info><title>" +
            c.title + "</title></info>\n<cards>\n<card stage=\"1\" rating=\"0\"><question>" +
            c.question +
            "</question><answer>x</answer>\n<examples><example><value>" + c.value +
            "</value><translation>t</translation><comment>c</comment></example></examples>"
            "</card>\n</cards>\n</stack>";
        ASSERT_FALSE(xml_wellformed::Checker::Document(bytes));
        WriteFileBytes(path, bytes);
        auto text = [](const std::string& written, const char* plain) {
            return written.size() > 2 ? QString("ab") : QString(plain);
        };

        OpenLesson lesson;
        lesson.Path = path;
        LessonFiles files(lesson);
        ScriptedMessageBoxes boxes;
        testing::internal::CaptureStderr();
        const bool read = files.ReadLesxLesson();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(read);
        if (read && lesson.Cards.size() == 1 && lesson.Cards[0].examples.size() == 1) {
            EXPECT_EQ(lesson.LessonTitle, text(c.title, "T"));
            EXPECT_EQ(lesson.Cards[0].question, text(c.question, "q"));
            EXPECT_EQ(lesson.Cards[0].examples[0].value, text(c.value, "v"));
        } else {
            ADD_FAILURE() << "not read as one card with one example";
        }

        vocabinfo info;
        testing::internal::CaptureStderr();
        EXPECT_TRUE(LessonFiles::ReadLesxHeader(path, &info));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(info.title, text(c.title, "T"));
    }
    myMessages.SetLanguage("");
}
