// A program killed while it saves never costs the learner the lesson: after
// every kill the file is the old lesson or the new one, whole, and the
// temporary file of the save that was cut short goes with the next save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "lesson/lesson_files.h"
#include "tests/support/test_support.h"

using testing_support::FolderEntries;
using testing_support::MakeTempDir;
using testing_support::ReadFileBytes;

namespace {

void FillLesson(OpenLesson& lesson, int version) {
    lesson.Cards.clear();
    lesson.LessonTitle = "Version " + QString::number(version);
    for (int i = 0; i < 6000; ++i) {
        card c;
        c.question = "question " + QString::number(i);
        c.answer = QString::fromUtf8("ответ номер ") + QString::number(i * version);
        c.rating = version;
        c.examples.push_back({"an example sentence for the card", "перевод", ""});
        lesson.Cards.push_back(c);
    }
    lesson.CountStages();
}

}  // namespace

TEST(LessonKill, SaveKilledAtRandomMomentsLeavesTheOldOrTheNewLessonWhole) {
    const std::string dir = MakeTempDir("kill");
    OpenLesson lesson;
    lesson.Path = dir + "/lesson.lesx";
    LessonFiles files(lesson);
    std::string versions[2];
    for (int v = 0; v < 2; ++v) {
        FillLesson(lesson, v + 1);
        versions[v] = LessonFiles::LesxDocument(lesson);
    }
    ASSERT_GT(versions[0].size(), 2u << 20);  // more than one write buffer
    ASSERT_TRUE(files.SaveLesxLesson());      // version 2 on disk

    std::mt19937 random(20240517);
    int cutShort = 0;
    for (int kill = 0; kill < 100; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves the two versions in turn until it is killed.
            for (int v = 0;; v = 1 - v) {
                FillLesson(lesson, v + 1);
                if (!files.SaveLesxLesson()) ::_exit(3);
            }
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 40000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself";

        const std::string bytes = ReadFileBytes(lesson.Path);
        ASSERT_TRUE(bytes == versions[0] || bytes == versions[1])
            << "kill " << kill << ": the lesson is neither version (" << bytes.size() << " bytes)";
        // At most the temporary file of the one save that was cut short
        // between naming it and renaming it.
        const auto entries = FolderEntries(dir);
        ASSERT_LE(entries.size(), 2u) << "kill " << kill;
        cutShort += entries.size() == 2;
    }
    // The next save (the next run of the program) removes what is left.
    FillLesson(lesson, 1);
    ASSERT_TRUE(files.SaveLesxLesson());
    EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"lesson.lesx"});
    RecordProperty("saves_cut_between_name_and_rename", cutShort);
}
