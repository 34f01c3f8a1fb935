// The starter course in Lessons/ (written from tools/starter_course/) and its
// copy into the data folder on a first start.
#include "lesson/starter_course.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QStringList>
#include <cstdlib>
#include <string>
#include <vector>

#include "lesson/course_lesson_list.h"
#include "lesson/lesson_files.h"
#include "platform/date_time.h"
#include "platform/file_util.h"
#include "platform/utf8.h"
#include "tests/support/test_support.h"
#include "transcription/transcriber.h"

using testing_support::MakeTempDir;
using testing_support::ReadFileBytes;
using testing_support::ScriptedMessageBoxes;
using testing_support::SourceDir;
using testing_support::WriteFileBytes;

namespace {

// The order matters: the second test compares it, index by index, with the rows of the shipped
// lesson_list.txt, and the install tests expect each of these files under Lessons/.
const std::vector<std::string> kLessons = {"everyday_english_1", "everyday_english_2",
                                           "everyday_english_3"};

// Each call gives a new font object with the same face and the charset passed in, so the question,
// answer and comment fonts are separate objects.
std::shared_ptr<platform::Font> LessonFont(uint8_t charset) {
    auto font = std::make_shared<platform::Font>();
    font->name = "DejaVu Sans";
    font->charset = charset;
    return font;
}

// The lesson as the program's writer writes it from its text in
// tools/starter_course/: a title line, then one card a line (question,
// answer, question comment, answer comment, example, translation).
std::string LessonFromSource(const std::string& name) {
    // Empty parts are skipped, so blank lines and a final line end add no card; the first
    // remaining line becomes the title and every other line is one card.
    QStringList lines =
        platform::Utf8Decode(ReadFileBytes(SourceDir() + "tools/starter_course/" + name + ".txt"))
            .split(u'\n', Qt::SkipEmptyParts);
    EXPECT_FALSE(lines.isEmpty()) << name;
    // An empty source is already reported above; returning early avoids calling takeFirst on an
    // empty list, and the empty result then fails the byte comparison in the first test.
    if (lines.isEmpty()) return {};
    OpenLesson lesson;
    // The shipped .lesx must match this output byte for byte, so a change to any of these header
    // values means rewriting the files with MNEMORION_WRITE_STARTER_COURSE set.
    lesson.LessonTitle = lines.takeFirst();
    lesson.LessonAuthor = "Mnemorion";
    lesson.LessonDate = *platform::EncodeDate(2026, 12, 12);
    lesson.LessonFontSize = 18;
    lesson.Mode = 0;
    lesson.QuestionLanguage = "eng";
    lesson.AnswerLanguage = "rus";
    lesson.CommentLanguage = "rus";
    lesson.QuestionFont = LessonFont(platform::kAnsiCharset);
    lesson.AnswerFont = LessonFont(platform::kRussianCharset);
    lesson.CommentFont = LessonFont(platform::kRussianCharset);
    Transcriber transcriber;
    for (const QString& line : lines) {
        const QStringList f = line.split(u'\t');
        // A line that does not split into exactly six tab-separated fields is reported and
        // skipped, so the other cards are still built.
        EXPECT_EQ(f.size(), 6) << line.toStdString();
        if (f.size() != 6) continue;
        card c;
        c.question = f[0];
        c.answer = f[1];
        c.question_comment = f[2];
        c.answer_comment = f[3];
        // The transcription comes from the dictionary loaded in SetUpTestSuite, not from the
        // source text, so a change to that dictionary also changes the expected lesson bytes.
        c.transcription = transcriber.Transcribe(c.question);
        // One example per card: f[4] is the value, f[5] the translation, and the third field is
        // empty; the reading test checks exactly this shape.
        c.examples.push_back({f[4], f[5], QString()});
        lesson.Cards.push_back(c);
    }
    // Runs after every card has been pushed, so whatever it counts covers the whole card list.
    lesson.CountStages();
    return LessonFiles::LesxDocument(lesson);
}

// The dictionary is a global: it is loaded once for the suite and cleared afterwards, so other
// suites in the same binary start without it.
class StarterCourseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        LoadTranscriptionDictionary(SourceDir() + "data/Fendrel_eng_transcription.txt");
    }
    static void TearDownTestSuite() { TranscriptionDictionary.clear(); }
};

TEST_F(StarterCourseTest, LessonsAreWrittenFromTheirSourceByTheLessonWriter) {
    // With the variable set, the shipped files are rewritten from their source; without it, any
    // difference between source and shipped file fails.
    const bool write = std::getenv("MNEMORION_WRITE_STARTER_COURSE") != nullptr;
    for (const std::string& name : kLessons) {
        const std::string path = SourceDir() + "Lessons/" + name + ".lesx";
        const std::string expected = LessonFromSource(name);
        if (write) {
            WriteFileBytes(path, expected);
        } else {
            EXPECT_EQ(ReadFileBytes(path), expected)
                << path << " differs from its source; see tools/starter_course/README";
        }
    }
}

TEST_F(StarterCourseTest, EveryLessonReadsWithTranscriptionsAndExamples) {
    // Read from a copy: the course list rewrites its file when it goes.
    const std::string copy = MakeTempDir("list") + "/lesson_list.txt";
    WriteFileBytes(copy, ReadFileBytes(SourceDir() + "Lessons/lesson_list.txt"));
    // This opens the copy, so any rewrite of the list lands in the temporary folder and not in
    // Lessons/.
    CourseLessonList list(copy);
    ASSERT_EQ(list.Items.size(), kLessons.size());
    for (size_t i = 0; i < kLessons.size(); ++i) {
        const CourseLesson item = list.Items[i];
        // Every shipped row starts in state 0.
        EXPECT_EQ(item.state, 0);
        EXPECT_EQ(item.path.toStdString(), kLessons[i] + ".lesx");

        OpenLesson lesson;
        LessonFiles files(lesson);
        // Path is set after LessonFiles is built on this lesson; ReadLesxLesson then fills that
        // same lesson, and the checks below inspect it.
        lesson.Path = SourceDir() + "Lessons/" + item.path.toStdString();
        ASSERT_TRUE(files.ReadLesxLesson()) << lesson.Path;
        EXPECT_EQ(lesson.LessonTitle, item.title);
        EXPECT_EQ(lesson.QuestionLanguage, "eng");
        EXPECT_EQ(lesson.AnswerLanguage, "rus");
        EXPECT_GE(lesson.CardCount, 20);
        for (const card& c : lesson.Cards) {
            // A transcription must start with '[' and hold more than two characters, and it must
            // not contain "(---)".
            EXPECT_TRUE(c.transcription.startsWith(u'[') && c.transcription.size() > 2)
                << c.question.toStdString();
            EXPECT_FALSE(c.transcription.contains(u"(---)")) << c.question.toStdString();
            EXPECT_FALSE(c.answer.isEmpty()) << c.question.toStdString();
            ASSERT_EQ(c.examples.size(), 1u) << c.question.toStdString();
            EXPECT_FALSE(c.examples[0].value.isEmpty() || c.examples[0].translation.isEmpty());
            // The shipped files carry no study progress: every card is at stage 0.
            EXPECT_EQ(c.stage, 0);
        }
    }
}

// A list counts as naming a lesson when at least one line splits into exactly three tab-separated
// fields, whatever those fields hold; line endings, a leading byte-order mark and a missing final
// line end do not change this.
TEST(CourseListHasLessonTest, CountsLinesOfExactlyThreeFields) {
    const std::string dir = MakeTempDir("haslesson");
    struct Case {
        const char* bytes;
        bool lesson;
    };
    const Case cases[] = {
        {"", false},
        {"\r\n\n", false},
        {"0\ta.lesx\r\n", false},            // two fields
        {"0\ta.lesx\tA\textra\r\n", false},  // four fields
        {"no tabs at all", false},
        {"0\ta.lesx\tA\r\n", true},
        {"garbage\n2\tb.lesx\tB", true},          // last line without a line end
        {"\xEF\xBB\xBF\x31\ta.lesx\tA\n", true},  // "1" behind a byte-order mark
        {"\t\t\n", true},                         // empty fields still make a lesson line
        {"\x1A\x30\ta.lesx\tA\n", true},  // as the course list reads it, 0x1A ends nothing
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file, so no case depends on an earlier one.
        WriteFileBytes(dir + "/lesson_list.txt", c.bytes);
        EXPECT_EQ(CourseListHasLesson(dir + "/lesson_list.txt"), c.lesson) << c.bytes;
    }
    // A missing file and a folder both give false; neither is an error.
    EXPECT_FALSE(CourseListHasLesson(dir + "/missing.txt"));
    EXPECT_FALSE(CourseListHasLesson(dir));  // a folder cannot be read as a list
}

// Each test gets a new, empty data folder; List and Shipped return raw bytes so the installed copy
// can be compared exactly with the shipped one.
class InstallStarterCourseTest : public ::testing::Test {
protected:
    void SetUp() override { data = MakeTempDir("data"); }
    std::string List() const { return ReadFileBytes(data + "/lesson_list.txt"); }
    std::string Shipped(const std::string& file) const {
        return ReadFileBytes(SourceDir() + "Lessons/" + file);
    }
    std::string data;
};

TEST_F(InstallStarterCourseTest, FirstStartCopiesTheCourseIntoAnEmptyDataFolder) {
    // The first call on an empty folder installs the course and reports true.
    EXPECT_TRUE(InstallStarterCourse(SourceDir(), data));
    EXPECT_EQ(List(), Shipped("lesson_list.txt"));
    for (const std::string& name : kLessons) {
        EXPECT_EQ(ReadFileBytes(data + "/Lessons/" + name + ".lesx"), Shipped(name + ".lesx"));
    }
    // The course is in place now: a second start copies nothing.
    WriteFileBytes(data + "/Lessons/everyday_english_1.lesx", "studied");
    // Whether to install is decided by the list naming a lesson, not by the lesson files, so the
    // edited file survives.
    EXPECT_FALSE(InstallStarterCourse(SourceDir(), data));
    EXPECT_EQ(ReadFileBytes(data + "/Lessons/everyday_english_1.lesx"), "studied");
}

TEST_F(InstallStarterCourseTest, NeverReplacesAListThatNamesALesson) {
    const std::string mine = "2\tmine.lesx\tMy own course\r\n";
    WriteFileBytes(data + "/lesson_list.txt", mine);
    // One three-field row is enough to refuse: the list is untouched and the Lessons folder is not
    // even created.
    EXPECT_FALSE(InstallStarterCourse(SourceDir(), data));
    EXPECT_EQ(List(), mine);
    EXPECT_FALSE(platform::DirectoryExists(data + "/Lessons"));
}

TEST_F(InstallStarterCourseTest, AListWithoutLessonsGetsTheCourseButLessonFilesAreKept) {
    WriteFileBytes(data + "/lesson_list.txt", "");  // written empty when the course was empty
    ASSERT_TRUE(platform::CreateDir(data + "/Lessons"));
    WriteFileBytes(data + "/Lessons/everyday_english_2.lesx", "the learner's progress");
    // An empty list names no lesson, so the course is installed; an existing lesson file is kept,
    // and only the missing ones are copied.
    EXPECT_TRUE(InstallStarterCourse(SourceDir(), data));
    EXPECT_EQ(List(), Shipped("lesson_list.txt"));
    EXPECT_EQ(ReadFileBytes(data + "/Lessons/everyday_english_2.lesx"), "the learner's progress");
    EXPECT_EQ(ReadFileBytes(data + "/Lessons/everyday_english_3.lesx"),
              Shipped("everyday_english_3.lesx"));
}

TEST_F(InstallStarterCourseTest, WithoutAShippedCourseOrAWritableFolderNothingIsListed) {
    const std::string program = MakeTempDir("program") + "/";
    EXPECT_FALSE(InstallStarterCourse(program, data));  // no course beside the program
    EXPECT_FALSE(platform::FileExists(data + "/lesson_list.txt"));

    // A plain file where the Lessons folder belongs makes the copy fail, and the list is then not
    // written.
    WriteFileBytes(data + "/Lessons", "a file where the folder should be");
    EXPECT_FALSE(InstallStarterCourse(SourceDir(), data));
    EXPECT_FALSE(platform::FileExists(data + "/lesson_list.txt"));

    // A lesson that cannot be copied keeps the list out, so no row points at
    // a missing file.
    ::unlink((data + "/Lessons").c_str());
    // With that file removed the folder can be created, so the only failure left is the listed
    // gone.lesx, which the program's Lessons folder lacks.
    ASSERT_TRUE(platform::CreateDir(program + "Lessons"));
    WriteFileBytes(program + "Lessons/lesson_list.txt", "0\tgone.lesx\tGone\r\n");
    EXPECT_FALSE(InstallStarterCourse(program, data));
    EXPECT_FALSE(platform::FileExists(data + "/lesson_list.txt"));
}

}  // namespace
