// The desktop session ends (SIGTERM, or the session manager asks) while a
// lesson is open: nothing is asked or shown, since no one may be there to
// answer before the session manager ends the program, and nothing is lost.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDialog>
#include <QDir>
#include <optional>
#include <string>

#include "app/entry.h"
#include "common/my_messages.h"
#include "common/settings.h"
#include "platform/desktop_session.h"
#include "platform/exec_modal.h"
#include "platform/file_util.h"
#include "platform/ini_file.h"
#include "study/main_window.h"
#include "tests/support/test_support.h"

using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

namespace {

const char* const kLesson =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<stack version=\"2.0\">\r\n<info>\r\n"
    "  <title>Words</title>\r\n  <stage>0</stage>\r\n  <font_size>12</font_size>\r\n</info>\r\n"
    "<cards>\r\n  <card stage=\"0\" rating=\"0\">\r\n     <question>cat</question>\r\n"
    "     <answer>kot</answer>\r\n  </card>\r\n  <card stage=\"1\" rating=\"2\">\r\n"
    "     <question>dog</question>\r\n     <answer>pies</answer>\r\n  </card>\r\n</cards>\r\n"
    "</stack>";

// A course lesson of the data folder, the last lesson of the settings.
class SessionEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
        if (platform::FileExists(courseList)) savedCourse_ = ReadFileBytes(courseList);
        WriteFileBytes(path, kLesson);
        WriteFileBytes(courseList, "1\tsession-end/words.lesx\tWords\r\n");
        settings.DictionaryDirectory = path;
        settings.First_Run = false;
        myMessages.SetLanguage("eng");
        previousModal_ = platform::SetExecModalHandler([this](QDialog*) {
            ++modals;
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override {
        DestroyWindows();
        platform::SetDesktopSessionEnding(false);
        platform::SetExecModalHandler(previousModal_);
        settings.DictionaryDirectory = savedLesson_;
        if (savedCourse_)
            WriteFileBytes(courseList, *savedCourse_);
        else
            ::unlink(courseList.c_str());
        QDir(QString::fromStdString(folder)).removeRecursively();
    }

    const std::string folder = settings.DataFolder + "/Lessons/session-end";
    const std::string path = folder + "/words.lesx";
    const std::string courseList = settings.DataFolder + "/lesson_list.txt";
    testing_support::ScriptedMessageBoxes boxes;
    int modals = 0;

private:
    std::string savedLesson_ = settings.DictionaryDirectory;
    std::optional<std::string> savedCourse_;
    platform::ExecModalHandler previousModal_;
};

}  // namespace

// Before, the save of the session's end asked whether to replace the file
// another program had changed, and the program waited on the question until
// the session manager killed it, losing the progress.
TEST_F(SessionEndTest, ALessonChangedByAnotherProgramGetsTheProgressBesideItWithoutAQuestion) {
    CreateWindows();
    ASSERT_EQ(Form1->LessonPath(), path);
    Form1->Lesson.Cards[1].rating = 4;
    const std::string theirs = std::string(kLesson) + "\r\n";
    ASSERT_TRUE(platform::AtomicWriteFile(path, theirs));

    EndDesktopSession();
    ShutDownWindows();
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(modals, 0);
    EXPECT_EQ(ReadFileBytes(path), theirs);
    const std::string beside = folder + "/words (2).lesx";
    EXPECT_NE(ReadFileBytes(beside).find("rating=\"4\""), std::string::npos);
    // The course entry and the last lesson follow the progress.
    EXPECT_EQ(ReadFileBytes(courseList), "1\tsession-end/words (2).lesx\tWords\r\n");
    EXPECT_EQ(platform::IniFile(settings.ConfigIni).ReadString("User", "Dictionary Directory", ""),
              beside);
}

// Before, a save that failed at the session's end showed "Unable_To_Write"
// in a box that waited for the learner.
TEST_F(SessionEndTest, ASaveThatFailsIsToldOnStderrOnly) {
    CreateWindows();
    Form1->Lesson.Cards[1].rating = 4;
    testing::internal::CaptureStderr();
    {
        testing_support::ScopedMode readOnly(folder, 0555);
        EndDesktopSession();
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_NE(err.find("the lesson was not saved"), std::string::npos) << err;
    EXPECT_NE(err.find(path), std::string::npos) << err;
    EXPECT_EQ(ReadFileBytes(path), kLesson);
    ShutDownWindows();
    EXPECT_TRUE(boxes.Shown().empty());
}
