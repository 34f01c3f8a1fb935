// Saving the open lesson when the file cannot be written, and when another
// program replaced it while the lesson was open.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "common/my_messages.h"
#include "lesson/lesson_files.h"
#include "platform/file_util.h"
#include "tests/support/test_support.h"

using testing_support::FileSizeLimit;
using testing_support::MakeTempDir;
using testing_support::ReadFileBytes;
using testing_support::ScriptedMessageBoxes;
using testing_support::WriteFileBytes;

namespace {

void Fill(OpenLesson& lesson, int cards, int rating) {
    lesson.Cards.clear();
    for (int i = 0; i < cards; ++i) {
        card c;
        c.question = "q" + QString::number(i);
        c.answer = "a" + QString::number(i);
        c.rating = rating;
        lesson.Cards.push_back(c);
    }
    lesson.CountStages();
}

// Sets the file's time of change back by a minute, keeping its bytes.
void Backdate(const std::string& path) {
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    struct timespec times[2] = {st.st_atim, st.st_mtim};
    times[1].tv_sec -= 60;
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

class LessonSave : public ::testing::Test {
protected:
    void SetUp() override {
        myMessages.SetLanguage("eng");
        lesson.Path = path;
        files.Lessons = &list;
        files.LastLessonPath = &last;
        list.resize(2);
        list[0].path = dir + "/other.lesx";
        list[1].path = path;
        last = path;
    }
    void TearDown() override { myMessages.SetLanguage(""); }

    // Another program writes a lesson of cards cards to path.
    std::string Replace(const std::string& where, int cards) {
        OpenLesson theirs;
        Fill(theirs, cards, 7);
        const std::string bytes = LessonFiles::LesxDocument(theirs);
        EXPECT_TRUE(platform::AtomicWriteFile(where, bytes));
        return bytes;
    }

    std::string dir = MakeTempDir("save");
    std::string path = dir + "/words.lesx";
    OpenLesson lesson;
    LessonFiles files{lesson};
    std::vector<vocabinfo> list;
    std::string last;
    ScriptedMessageBoxes boxes;
};

}  // namespace

// Before, a failed save put one line on stderr and nothing else: the learner
// went on answering and lost the progress at exit.
TEST_F(LessonSave, AFailedSaveIsToldOnceAndTriedAgainAtTheNextSave) {
    Fill(lesson, 3, 0);
    ASSERT_TRUE(files.SaveLesxLesson());
    const std::string old = ReadFileBytes(path);
    Fill(lesson, 3, 5);
    testing::internal::CaptureStderr();
    {
        FileSizeLimit diskFull(0);
        EXPECT_FALSE(files.SaveLesxLesson());
        EXPECT_FALSE(files.SaveLesxLesson());
    }
    testing::internal::GetCapturedStderr();  // (the full disk takes its lines too)
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, QString::fromStdString("Unable to write to " + path));
    EXPECT_EQ(boxes.Shown()[0].caption, "Error");
    EXPECT_EQ(ReadFileBytes(path), old);
    EXPECT_EQ(lesson.Cards[0].rating, 5);  // the progress is still here
    EXPECT_EQ(lesson.Path, path);

    ASSERT_TRUE(files.SaveLesxLesson());
    EXPECT_EQ(ReadFileBytes(path), LessonFiles::LesxDocument(lesson));
    // A failure after a save that worked is told again, in the learner's language.
    myMessages.SetLanguage("rus");
    testing::internal::CaptureStderr();
    {
        FileSizeLimit diskFull(0);
        EXPECT_FALSE(files.SaveLesxLesson());
    }
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].text,
              QString::fromUtf8("Не удалось записать файл ") + QString::fromStdString(path));
    EXPECT_EQ(boxes.Shown()[1].caption, QString::fromUtf8("Ошибка"));
}

// Before, a lesson another program had replaced (30 cards on disk, 20 in
// memory) was overwritten by the program's copy without a question.
TEST_F(LessonSave, AFileAnotherProgramReplacedIsKeptUnlessTheLearnerSaysReplace) {
    Fill(lesson, 20, 0);
    ASSERT_TRUE(files.SaveLesxLesson());
    ASSERT_TRUE(files.ReadLesxLesson());
    lesson.Cards[0].rating = 3;

    // Unchanged on disk: saved without a question.
    ASSERT_TRUE(files.SaveLesxLesson());
    EXPECT_TRUE(boxes.Shown().empty());

    // No: the other program's file stays; the progress goes beside it.
    const std::string theirs = Replace(path, 30);
    WriteFileBytes(dir + "/words (2).lesx", "taken");
    boxes.Answer(platform::MbResult::No);
    ASSERT_TRUE(files.SaveLesxLesson());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].buttons, platform::MbButtons::YesNo);
    EXPECT_TRUE(boxes.Shown()[0].text.startsWith(myMessages.Lookup("Lesson_Changed_Outside")));
    EXPECT_TRUE(boxes.Shown()[0].text.endsWith(QString::fromStdString(path)));
    EXPECT_EQ(ReadFileBytes(path), theirs);
    EXPECT_EQ(ReadFileBytes(dir + "/words (2).lesx"), "taken");
    const std::string beside = dir + "/words (3).lesx";
    EXPECT_EQ(ReadFileBytes(beside), LessonFiles::LesxDocument(lesson));
    // The lesson, its entry of the lesson list and the last lesson go with it.
    EXPECT_EQ(lesson.Path, beside);
    EXPECT_EQ(list[1].path, beside);
    EXPECT_EQ(list[0].path, dir + "/other.lesx");
    EXPECT_EQ(last, beside);
    ASSERT_TRUE(files.SaveLesxLesson());
    EXPECT_EQ(boxes.Shown().size(), 1u);

    // Yes: replaced with the progress. Only the time of change differs here.
    Backdate(beside);
    boxes.Answer(platform::MbResult::Yes);
    lesson.Cards[1].rating = 4;
    ASSERT_TRUE(files.SaveLesxLesson());
    EXPECT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(ReadFileBytes(beside), LessonFiles::LesxDocument(lesson));
    EXPECT_EQ(lesson.Path, beside);

    // A file that is gone is written again without a question.
    ASSERT_EQ(::unlink(beside.c_str()), 0);
    ASSERT_TRUE(files.SaveLesxLesson());
    EXPECT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(ReadFileBytes(beside), LessonFiles::LesxDocument(lesson));
}
