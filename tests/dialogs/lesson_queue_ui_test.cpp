// The lesson queue on the main window: what follows a session end with a few
// lesson lists, the hidden next-lesson button and Ctrl+O.
#include <gtest/gtest.h>

#include <QTest>

#include "tests/dialogs/lesson_list_fixture.h"

using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

namespace {

// Adds to the lesson-list fixture a third lesson titled Birds and a one-answer session length.
// Tests fill the lesson list with List, start a lesson and call CardAnswered to end a session,
// then read which lesson the main window moved to.
class LessonQueueTest : public lesson_list_test::LessonListTest {
protected:
    void SetUp() override {
        LessonListTest::SetUp();
        // A third lesson beside the two fixtures; each session is one answer.
        std::string birds = ReadFileBytes(Path("animals.lesx"));
        // The 7 is the length of "Animals", so only the first occurrence of that title is swapped,
        // which gives a lesson whose title tells it apart from animals.lesx.
        birds.replace(birds.find("Animals"), 7, "Birds");
        WriteFileBytes(Path("birds.lesx"), birds);
        settings.End_Session_Mode = 0;
        settings.WordsInOneSession = 1;
    }
    // The lesson list of these fixture files, each marked as flags says.
    void List(const std::vector<const char*>& names, const std::string& flags) {
        // flags needs one character per name: 't' marks the entry and any other character leaves
        // it unmarked, so {"animals.lesx", "verbs.lesx"} with "ft" marks only verbs.lesx.
        settings.Vocabularies.clear();
        for (size_t i = 0; i < names.size(); ++i)
            settings.Vocabularies.push_back(
                Entry(Path(names[i]), flags[i] == 't' ? "true" : "false"));
    }
    QString Title() const { return Form1->Lesson.LessonTitle; }
};

TEST_F(LessonQueueTest, ASessionEndMovesOnToTheNextMarkedLessonAndWrapsRound) {
    // The moving on is checked the same way under both queue modes 0 and 1.
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        settings.Queue_Mode = static_cast<int8_t>(mode);
        List({"animals.lesx", "verbs.lesx", "birds.lesx"}, "ttt");
        // Starting on the middle entry puts the index at 1; one answer goes forward to Birds at 2,
        // and the next goes past the end and wraps round to Animals at 0.
        Start(Path("verbs.lesx"));
        ASSERT_EQ(Form1->LessonIndex, 1);
        Form1->CardAnswered();
        EXPECT_EQ(Title(), "Birds");
        EXPECT_EQ(Form1->LessonIndex, 2);
        EXPECT_FALSE(WelcomePanelShown());
        Form1->CardAnswered();
        EXPECT_EQ(Title(), "Animals");
        EXPECT_EQ(Form1->LessonIndex, 0);
        EXPECT_TRUE(OpenVocs->isHidden());
        // The windows are torn down so the second mode starts from a fresh main window.
        DestroyWindows();
    }
}

// With only verbs.lesx marked, the next marked lesson is the one just studied, so it is reloaded
// from its file.
TEST_F(LessonQueueTest, TheOnlyMarkedLessonIsReadAgainFromItsFile) {
    List({"animals.lesx", "verbs.lesx"}, "ft");
    Start(Path("verbs.lesx"));
    Form1->CardAnswered();  // a right first answer promotes the card
    EXPECT_EQ(Title(), "Verbs");
    EXPECT_EQ(Form1->LessonIndex, 1);
    EXPECT_EQ(Form1->LessonPath(), Path("verbs.lesx"));
    // What the session earned was saved first and read back.
    EXPECT_EQ(Form1->StageCount[1], 1);
}

// Before List is called the test expects the session end to keep the current lesson and leave the
// dialog hidden; with two entries both marked 'f' it opens the lesson list dialog instead, and
// column 0 shows "Skip" for each unmarked entry.
TEST_F(LessonQueueTest, AnEmptyListKeepsTheLessonAndAListWithoutMarksOpensTheDialog) {
    Start(Path("verbs.lesx"));
    Form1->CardAnswered();
    EXPECT_EQ(Title(), "Verbs");
    EXPECT_EQ(Form1->LessonPath(), Path("verbs.lesx"));
    EXPECT_TRUE(OpenVocs->isHidden());

    List({"animals.lesx", "verbs.lesx"}, "ff");
    // The list was replaced after Start, so the index is set to point at verbs.lesx in the new
    // list.
    Form1->LessonIndex = 1;
    Form1->CardAnswered();
    EXPECT_FALSE(OpenVocs->isHidden());
    EXPECT_EQ(Title(), "Verbs");  // studied on until another is chosen
    EXPECT_EQ(Column(OpenVocs->DrawGrid2, 0), (QStringList{"Skip", "Skip"}));
}

TEST_F(LessonQueueTest, AnIndexPastTheShortenedListStartsFromTheFirstEntry) {
    List({"animals.lesx", "verbs.lesx", "birds.lesx"}, "ttt");
    Start(Path("birds.lesx"));
    // Two entries are dropped after the start, leaving one entry while the index still says 2.
    settings.Vocabularies.pop_back();
    settings.Vocabularies.pop_back();
    ASSERT_EQ(Form1->LessonIndex, 2);
    Form1->CardAnswered();
    EXPECT_EQ(Title(), "Animals");
    EXPECT_EQ(Form1->LessonIndex, 0);
}

TEST_F(LessonQueueTest, TheNextLessonButtonSavesAndMovesOn) {
    List({"animals.lesx", "verbs.lesx"}, "tt");
    Start(Path("animals.lesx"));
    // Every card gets rating 4 so the saved file can show that the button wrote the lesson before
    // switching.
    for (card& c : Form1->Cards) c.rating = 4;
    Form1->BtnNextVocabularyClick();
    EXPECT_EQ(Title(), "Verbs");
    EXPECT_NE(ReadFileBytes(Path("animals.lesx")).find("rating=\"4\""), std::string::npos);
    EXPECT_FALSE(Form1->BtnNextVocabulary->isVisible());
}

TEST_F(LessonQueueTest, CtrlOOpensTheLessonListDialog) {
    List({"animals.lesx"}, "t");
    Start();
    // The shortcut only reaches an active window, so the test waits for activation before sending
    // Ctrl+O.
    Form1->show();
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    QTest::keyClick(Form1, Qt::Key_O, Qt::ControlModifier);
    EXPECT_FALSE(OpenVocs->isHidden());
    // Column 2 of the dialog's grid lists the lesson titles.
    EXPECT_EQ(Column(OpenVocs->DrawGrid2, 2), (QStringList{"Animals"}));
}

}  // namespace
