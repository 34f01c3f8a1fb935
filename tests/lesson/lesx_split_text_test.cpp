// A text element of a lesson whose text XML reads across a comment, a
// processing instruction or a CDATA section: the document is well-formed
// and its text is the whole of it. The lesson reader read only the first
// piece TinyXML made of it ("a<!-- c -->b" as "a", "<!-- c -->ab" as
// nothing), and the next save wrote that over the learner's file.
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "lesson/lesson_files.h"
#include "lesson/xml_wellformed.h"
#include "tests/support/test_support.h"

using testing_support::MakeTempDir;
using testing_support::ScriptedMessageBoxes;
using testing_support::WriteFileBytes;

TEST(LesxSplitText, ATextAroundACommentOrCdataReadsWholeAndKeepsItsMeaningOverASave) {
    const struct {
        const char* name;
        const char* question;  // its text as XML reads it is "ab"
    } cases[] = {
        {"a comment inside", "a<!-- c -->b"},
        {"a comment first", "<!-- c -->ab"},
        {"a processing instruction inside", "a<?note x?>b"},
        {"a CDATA section last", "a<![CDATA[b]]>"},
        {"a CDATA section first", "<![CDATA[a]]>b"},
    };
    const std::string path = MakeTempDir() + "/lesson.lesx";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<stack version=\"2.0\">\n<info><title>T"
            "</title></info>\n<cards>\n<card stage=\"1\" rating=\"0\"><question>" +
            std::string(c.question) + "</question><answer>x</answer></card>\n</cards>\n</stack>";
        ASSERT_FALSE(xml_wellformed::Checker::Document(bytes));
        WriteFileBytes(path, bytes);
        for (const bool saved : {false, true}) {
            SCOPED_TRACE(saved ? "after a save" : "as written by hand");
            OpenLesson lesson;
            lesson.Path = path;
            LessonFiles files(lesson);
            ScriptedMessageBoxes boxes;
            ASSERT_TRUE(files.ReadLesxLesson());
            ASSERT_EQ(lesson.Cards.size(), 1u);
            EXPECT_EQ(lesson.Cards[0].question, QString("ab"));
            if (!saved) ASSERT_TRUE(files.SaveLesxLesson());
        }
    }
}
