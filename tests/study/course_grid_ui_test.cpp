// The course grid of the main window: drawing, the opening rule and opening
// a course lesson for study.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedLayout>

#include "common/my_messages.h"
#include "common/settings.h"
#include "platform/file_util.h"
#include "study/main_window.h"
#include "tests/study/session_test_util.h"
#include "tests/support/test_support.h"

using testing_support::ReadFileBytes;
using testing_support::ScriptedMessageBoxes;
using testing_support::WriteFileBytes;

namespace {

std::string LesxLesson(const std::string& title) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<stack version=\"2.0\">\r\n<info>\r\n"
           "  <title>" +
           title +
           "</title>\r\n  <stage>0</stage>\r\n  <font_size>12</font_size>\r\n</info>\r\n<cards>\r\n"
           "  <card stage=\"0\" rating=\"0\">\r\n     <question>cat</question>\r\n"
           "     <answer>kot</answer>\r\n  </card>\r\n</cards>\r\n</stack>";
}

// A main window over a course of count lessons "lesson<n>.lesx" (files
// written under the data folder's "Lessons"), all not started.
class CourseGrid : public ::testing::Test {
protected:
    void SetUp() override {
        savedLastLesson_ = settings.DictionaryDirectory;
        settings.DictionaryDirectory.clear();
        myMessages.SetLanguage("eng");
        lessonsFolder = settings.DataFolder + "/Lessons";
        platform::CreateDir(lessonsFolder);
        form = new TForm1;
        Form1 = form;
    }
    void TearDown() override {
        delete form;
        settings.DictionaryDirectory = savedLastLesson_;
    }

    void MakeCourse(int count) {
        auto& items = form->CourseLessons->Items;
        items.clear();
        for (int n = 1; n <= count; ++n) {
            CourseLesson lesson;
            lesson.path = QString("lesson%1.lesx").arg(n);
            lesson.title = QString("Lesson %1").arg(n);
            items.push_back(lesson);
            WriteFileBytes(LessonFile(n), LesxLesson("Lesson " + std::to_string(n)));
        }
        form->grdSelectLessons->setRowCount(count + 1);
    }
    std::string LessonFile(int n) const {
        return lessonsFolder + "/lesson" + std::to_string(n) + ".lesx";
    }
    int8_t& State(int row) {
        return form->CourseLessons->Items[static_cast<size_t>(row - 1)].state;
    }
    void OpenRow(int row) {
        form->grdSelectLessons->setCurrentCell(row, 1);
        form->OpenCourseLesson();
    }
    bool StudyShown() const {
        return form->pgcMain->currentWidget() == form->tsStudy && !form->pnlStudy->isHidden();
    }

    TForm1* form = nullptr;
    std::string lessonsFolder;
    ScriptedMessageBoxes boxes;

private:
    std::string savedLastLesson_;
};

// How many pixels of the image have exactly this colour.
int PixelsOf(const QImage& image, QColor color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == color;
    }
    return n;
}

}  // namespace

TEST_F(CourseGrid, CellsAreColouredByState) {
    MakeCourse(4);
    State(2) = 1;
    State(3) = 2;
    State(4) = 5;
    const QPalette& palette = form->grdSelectLessons->palette();
    EXPECT_EQ(form->CourseRowTextColor(1, false), QColor(128, 128, 128));
    EXPECT_EQ(form->CourseRowTextColor(2, false), QColor(0, 0, 255));
    EXPECT_EQ(form->CourseRowTextColor(3, false), QColor(0, 0, 0));
    EXPECT_EQ(form->CourseRowTextColor(4, false), palette.color(QPalette::WindowText));
    EXPECT_EQ(form->CourseRowTextColor(2, true), palette.color(QPalette::Base));

    // The drawn cells: the title in the state's colour on the grid's
    // background, the selected row on the highlight colour.
    QFont font = form->grdSelectLessons->font();
    font.setStyleStrategy(QFont::NoAntialias);
    form->grdSelectLessons->setFont(font);
    auto draw = [&](int column, int row, bool selected) {
        QImage image(120, 24, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        form->grdSelectLessonsDrawCell(&painter, column, row, image.rect(), selected);
        return image;
    };
    QImage blue = draw(1, 2, false);
    EXPECT_GT(PixelsOf(blue, QColor(0, 0, 255)), 20);
    EXPECT_EQ(PixelsOf(blue, Qt::magenta), 0);
    EXPECT_GT(PixelsOf(draw(0, 1, false), QColor(128, 128, 128)), 5);  // the number
    QImage selected = draw(1, 2, true);
    EXPECT_EQ(PixelsOf(selected, QColor(0, 0, 255)), 0);
    EXPECT_GT(PixelsOf(selected, palette.color(QPalette::Highlight)), 1000);
    EXPECT_EQ(PixelsOf(draw(1, 0, false), Qt::magenta), 120 * 24);  // row 0 shows nothing
}

TEST_F(CourseGrid, TheFirstTenLessonsOpenThenEachAfterTheOneBefore) {
    MakeCourse(12);
    OpenRow(10);  // lesson 9 is not finished
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(form->LessonPath(), LessonFile(10));
    EXPECT_EQ(State(10), 1);

    form->pgcMain->setCurrentWidget(form->tsSelectLesson);
    OpenRow(11);  // lesson 10 is started, not finished
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, myMessages.Lookup("Select_Previous_Lesson"));
    EXPECT_EQ(boxes.Shown()[0].caption, "");
    EXPECT_EQ(boxes.Shown()[0].icon, platform::MbIcon::None);
    EXPECT_EQ(boxes.Shown()[0].owner, form);
    EXPECT_EQ(form->LessonPath(), LessonFile(10));
    EXPECT_EQ(State(11), 0);
    EXPECT_EQ(form->pgcMain->currentWidget(), form->tsSelectLesson);

    State(10) = 2;
    OpenRow(11);
    EXPECT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(form->LessonPath(), LessonFile(11));
    EXPECT_EQ(State(11), 1);
    OpenRow(12);  // lesson 11 is only started
    EXPECT_EQ(boxes.Shown().size(), 2u);
}

TEST_F(CourseGrid, OpeningStartsTheStudyAndMarksTheLessonStarted) {
    MakeCourse(3);
    State(2) = 2;
    State(3) = -56;
    OpenRow(1);
    EXPECT_EQ(State(1), 1);
    EXPECT_TRUE(StudyShown());
    EXPECT_EQ(form->Lesson.LessonTitle, "Lesson 1");
    EXPECT_EQ(settings.DictionaryDirectory, LessonFile(1));
    OpenRow(2);
    EXPECT_EQ(State(2), 2);  // finished stays finished
    OpenRow(3);
    EXPECT_EQ(State(3), 1);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(CourseGrid, TheOpenLessonIsSavedFirst) {
    MakeCourse(2);
    OpenRow(1);
    form->Lesson.Cards[0].rating = 5;
    OpenRow(2);
    EXPECT_NE(ReadFileBytes(LessonFile(1)).find("rating=\"5\""), std::string::npos);
    EXPECT_EQ(form->LessonPath(), LessonFile(2));
}

// Before, a lesson whose save failed was left for the next one, its
// progress lost without a word.
TEST_F(CourseGrid, AnOpenLessonThatCannotBeSavedIsLeftOnlyWhenTheLearnerSaysSo) {
    MakeCourse(2);
    OpenRow(1);
    form->Lesson.Cards[0].rating = 5;
    boxes.Answer(platform::MbResult::Ok);
    boxes.Answer(platform::MbResult::No);
    {
        testing_support::FileSizeLimit diskFull(0);
        OpenRow(2);
    }
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, "Unable to write to " + QString::fromStdString(LessonFile(1)));
    EXPECT_EQ(boxes.Shown()[1].text, myMessages.Lookup("Lesson_Not_Saved"));
    EXPECT_EQ(boxes.Shown()[1].buttons, platform::MbButtons::YesNo);
    EXPECT_EQ(form->LessonPath(), LessonFile(1));
    EXPECT_EQ(form->Lesson.Cards[0].rating, 5);

    // Yes leaves it; told once, the failing file asks only the question.
    boxes.Answer(platform::MbResult::Yes);
    {
        testing_support::FileSizeLimit diskFull(0);
        OpenRow(2);
    }
    EXPECT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(form->LessonPath(), LessonFile(2));
}

// Before, a course lesson saved beside the file another program had changed
// kept its course entry on that file: finishing it marked nothing finished,
// the next lesson stayed locked and the course opened the other file.
TEST_F(CourseGrid, ACourseLessonSavedBesideIsFinishedAndReopenedWhereItWasSaved) {
    MakeCourse(11);
    OpenRow(10);
    ASSERT_EQ(form->Lesson.Cards.size(), 1u);
    const std::string theirs = LesxLesson("Their lesson 10");
    WriteFileBytes(LessonFile(10), theirs);
    // Archiving its only card finishes the lesson; its file is kept, the
    // lesson saved beside it.
    boxes.Answer(platform::MbResult::No);
    form->btnArchive->trigger();
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_TRUE(boxes.Shown()[0].text.startsWith(myMessages.Lookup("Lesson_Changed_Outside")));
    EXPECT_EQ(boxes.Shown()[1].text, myMessages.Lookup("Lesson_Finished_2"));
    const std::string beside = lessonsFolder + "/lesson10 (2).lesx";
    EXPECT_EQ(form->LessonPath(), beside);
    EXPECT_EQ(ReadFileBytes(LessonFile(10)), theirs);
    EXPECT_EQ(State(10), 2);
    EXPECT_EQ(form->CourseLessons->Items[9].path, "lesson10 (2).lesx");

    OpenRow(11);
    EXPECT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(form->LessonPath(), LessonFile(11));
    OpenRow(10);
    EXPECT_EQ(form->LessonPath(), beside);
    EXPECT_EQ(form->Lesson.LessonTitle, "Lesson 10");
    EXPECT_EQ(settings.DictionaryDirectory, beside);
}

// Before, the path went into "config.ini" as the last lesson, line break and
// all; the part after it became a key of its own.
TEST_F(CourseGrid, ALessonPathWithALineBreakIsRefused) {
    MakeCourse(2);
    OpenRow(1);
    form->CourseLessons->Items[1].path = "two\rInterface Language=rus.lesx";
    WriteFileBytes(lessonsFolder + "/two\rInterface Language=rus.lesx", LesxLesson("Two"));
    OpenRow(2);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_TRUE(boxes.Shown()[0].text.startsWith(myMessages.Lookup("Lesson_Path_Line_Break")));
    EXPECT_EQ(boxes.Shown()[0].caption, "Error");
    EXPECT_EQ(form->LessonPath(), LessonFile(1));
    EXPECT_EQ(settings.DictionaryDirectory, LessonFile(1));
    EXPECT_EQ(State(2), 0);
}

TEST_F(CourseGrid, ACourseLessonIsAlwaysReadAsLesx) {
    MakeCourse(2);
    // A failed ".lut" read leaves that reader selected.
    std::string lut = settings.DataFolder + "/gone.lut";
    form->SetLessonPath(lut);
    ASSERT_TRUE(form->SelectLessonReader(lut));
    EXPECT_FALSE(form->LessonReader());
    ASSERT_EQ(boxes.Shown().size(), 1u);

    std::string before = ReadFileBytes(LessonFile(1));
    OpenRow(1);
    EXPECT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(form->LessonPath(), LessonFile(1));
    EXPECT_TRUE(StudyShown());
    EXPECT_FALSE(platform::FileExists(LessonFile(1) + ".bak"));

    // A course entry of another format fails as a file that cannot be read,
    // and is neither converted nor renamed.
    std::string univoc = lessonsFolder + "/old.univoc";
    WriteFileBytes(univoc, "x\neng\nrus\n");
    form->CourseLessons->Items[1].path = "old.univoc";
    settings.DictionaryDirectory = "kept";
    OpenRow(2);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].text,
              myMessages.Lookup("File_Not_Found") + QString::fromStdString(univoc));
    EXPECT_EQ(ReadFileBytes(univoc), "x\neng\nrus\n");
    EXPECT_FALSE(platform::FileExists(lessonsFolder + "/old.lesx"));
    EXPECT_EQ(State(2), 0);
    EXPECT_EQ(settings.DictionaryDirectory, "kept");  // only a read lesson becomes the last one
    EXPECT_TRUE(form->LessonPath().empty());
    EXPECT_FALSE(form->Options->isEnabled());
    EXPECT_FALSE(form->pnlWelcome->isHidden());
}

TEST_F(CourseGrid, TheNextLessonWaitsForTheLearnerAfterAShownAnswer) {
    session_test::SettingsGuard guard;
    for (StageSettings& stage : settings.Stages) stage.UseMode = 1;  // flash cards
    MakeCourse(2);
    form->show();
    OpenRow(1);
    ASSERT_EQ(form->PageControl1->currentWidget(), form->TabSheet2);
    form->btnShowAnswer2->click();
    ASSERT_TRUE(form->btnShowAnswer2->isHidden());
    ASSERT_FALSE(form->btnCorrectAnswer->isHidden());

    form->pgcMain->setCurrentWidget(form->tsSelectLesson);
    OpenRow(2);
    // The question of the new lesson, with the show-answer button and no
    // self-assessment for a card the learner has not seen.
    EXPECT_EQ(form->Lesson.LessonTitle, "Lesson 2");
    EXPECT_FALSE(form->btnShowAnswer2->isHidden());
    EXPECT_TRUE(form->btnCorrectAnswer->isHidden());
    EXPECT_TRUE(form->btnWrongAnswer->isHidden());
}

TEST_F(CourseGrid, ALessonThatCannotBeReadLeavesNoCaptionBehind) {
    MakeCourse(2);
    OpenRow(1);
    ASSERT_EQ(form->windowTitle(), settings.ProductTitle + " - Lesson 1");
    WriteFileBytes(LessonFile(2), "not a lesson");
    form->pgcMain->setCurrentWidget(form->tsSelectLesson);
    OpenRow(2);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(form->windowTitle(), settings.ProductTitle);
    EXPECT_TRUE(form->LessonPath().empty());
    EXPECT_FALSE(form->pnlWelcome->isHidden());
    EXPECT_FALSE(form->N7->isEnabled());
    EXPECT_EQ(State(2), 0);
}

TEST_F(CourseGrid, ReturnAndMouseReleaseOpenTheCurrentRow) {
    MakeCourse(2);
    form->grdSelectLessons->setCurrentCell(2, 0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    QApplication::sendEvent(form->grdSelectLessons, &enter);
    EXPECT_EQ(form->LessonPath(), LessonFile(2));

    form->grdSelectLessons->setCurrentCell(1, 0);
    QPointF inside(5, 5);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, inside, Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(form->grdSelectLessons->viewport(), &release);
    EXPECT_EQ(form->LessonPath(), LessonFile(1));

    // Another key does nothing here.
    form->grdSelectLessons->setCurrentCell(2, 0);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(form->grdSelectLessons, &space);
    EXPECT_EQ(form->LessonPath(), LessonFile(1));
}

TEST_F(CourseGrid, AnEmptyCourseIgnoresKeysAndClicks) {
    MakeCourse(0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(form->grdSelectLessons, &enter);
    QPointF inside(5, 5);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, inside, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(form->grdSelectLessons->viewport(), &release);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_TRUE(form->LessonPath().empty());
    EXPECT_EQ(form->pgcMain->currentWidget(), form->tsWelcome);
}

TEST_F(CourseGrid, TitleColumnFollowsTheGridsWidth) {
    MakeCourse(1);
    form->pgcMain->setCurrentWidget(form->tsSelectLesson);
    form->resize(700, 600);
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(form->grdSelectLessons->columnWidth(1),
              form->grdSelectLessons->width() - form->grdSelectLessons->columnWidth(0) - 25);
    EXPECT_EQ(form->grdSelectLessons->font().pixelSize(), 16);
}
