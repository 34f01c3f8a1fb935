#include <gtest/gtest.h>

#include "study/card_editing.h"

using namespace card_editing;

namespace {

card WithExamples(int n) {
    card c;
    for (int i = 0; i < n; ++i)
        c.examples.push_back({QString("v%1").arg(i), QString("t%1").arg(i), QString("c%1").arg(i)});
    return c;
}

QStringList Values(const card& c) {
    QStringList values;
    for (const example& e : c.examples) values << e.value;
    return values;
}

TEST(CardEditing, GridHasOneRowPerExampleAndOneEmptyLineWithout) {
    EXPECT_EQ(ExampleRowCount(WithExamples(0)), 2);
    EXPECT_EQ(ExampleRowCount(WithExamples(1)), 2);
    EXPECT_EQ(ExampleRowCount(WithExamples(3)), 4);
    card c = WithExamples(2);
    EXPECT_EQ(ExampleCellText(c, 2, 1), "t1");
    EXPECT_EQ(ExampleCellText(c, 0, 0), "");  // header
    EXPECT_EQ(ExampleCellText(c, 3, 0), "");
    EXPECT_EQ(ExampleCellText(c, 1, 3), "");
}

TEST(CardEditing, StoringCells) {
    struct Case {
        const char* name;
        int examples, row, column;
        bool stored;
        int examplesAfter;
    };
    const Case cases[] = {
        {"first example typed into the empty line", 0, 1, 1, true, 1},
        {"row below the empty line", 0, 2, 0, false, 0},
        {"header", 2, 0, 0, false, 2},
        {"existing example", 2, 2, 2, true, 2},
        {"row beyond the list", 2, 3, 0, false, 2},
        {"column beyond the grid", 2, 1, 3, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        card edited = WithExamples(c.examples);
        EXPECT_EQ(StoreExampleCell(edited, c.row, c.column, "typed"), c.stored);
        ASSERT_EQ(static_cast<int>(edited.examples.size()), c.examplesAfter);
        if (c.stored) {
            EXPECT_EQ(ExampleCellText(edited, c.row, c.column), "typed");
        }
    }
    card first = WithExamples(0);
    StoreExampleCell(first, 1, 1, "translation");
    EXPECT_EQ(first.examples[0], (example{"", "translation", ""}));
}

TEST(CardEditing, EnterAppendsAtTheEndAndMovesDown) {
    struct Case {
        int examples, row, cursorAfter;
    };
    const Case cases[] = {
        {0, 1, 1},  // the empty line becomes the first example; the cursor stays
        {1, 1, 2},  // a second, empty example, and the cursor moves to it
        {3, 1, 2},  // on the first of three: the fourth at the end, cursor on row 2
        {3, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.examples << " examples, row " << c.row);
        card edited = WithExamples(c.examples);
        EXPECT_EQ(AppendExample(edited, c.row), c.cursorAfter);
        ASSERT_EQ(static_cast<int>(edited.examples.size()), c.examples + 1);
        EXPECT_EQ(edited.examples.back(), example{});
        EXPECT_EQ(Values(edited).mid(0, c.examples), Values(WithExamples(c.examples)));
    }
}

TEST(CardEditing, CtrlDelRemovesTheCurrentRowsExample) {
    card three = WithExamples(3);
    EXPECT_TRUE(RemoveExampleAtRow(three, 2));
    EXPECT_EQ(Values(three), (QStringList{"v0", "v2"}));
    EXPECT_EQ(three.examples[1].translation, "t2");

    card none = WithExamples(0);
    EXPECT_FALSE(RemoveExampleAtRow(none, 1));
    EXPECT_TRUE(none.examples.empty());
    EXPECT_EQ(ExampleRowCount(none), 2);

    card one = WithExamples(1);
    EXPECT_FALSE(RemoveExampleAtRow(one, 0));
    EXPECT_FALSE(RemoveExampleAtRow(one, 2));
    EXPECT_TRUE(RemoveExampleAtRow(one, 1));
    EXPECT_EQ(ExampleRowCount(one), 2);
}

TEST(CardEditing, TakingOverTrimsTheTextsAndKeepsTheExamplesAndTheCardsPlace) {
    card lessonCard = WithExamples(1);
    lessonCard.card_id = 77;
    lessonCard.rating = 4;
    lessonCard.stage = 2;
    card edited = lessonCard;
    edited.card_id = 1;
    edited.rating = -3;
    edited.stage = 0;
    edited.question = " \tcat\r\n";
    edited.answer = "kot ";
    edited.transcription = "  ";
    edited.question_comment = "\nq";
    edited.answer_comment = "a\t";
    edited.examples = {{" spaced ", "", ""}, {}, {}};  // empty examples are kept
    TakeOverEdit(lessonCard, edited);
    EXPECT_EQ(lessonCard.question, "cat");
    EXPECT_EQ(lessonCard.answer, "kot");
    EXPECT_EQ(lessonCard.transcription, "");
    EXPECT_EQ(lessonCard.question_comment, "q");
    EXPECT_EQ(lessonCard.answer_comment, "a");
    EXPECT_EQ(lessonCard.examples, edited.examples);
    EXPECT_EQ(lessonCard.card_id, 77);
    EXPECT_EQ(lessonCard.rating, 4);
    EXPECT_EQ(lessonCard.stage, 2);
}

OpenLesson LessonWithStages(int stage0, int stage1) {
    OpenLesson lesson;
    for (int i = 0; i < stage0 + stage1; ++i) {
        card c;
        c.question = QString("q%1").arg(i);
        c.stage = i < stage0 ? 0 : 1;
        lesson.Cards.push_back(c);
    }
    lesson.CountStages();
    lesson.UpdateStageBounds();
    return lesson;
}

TEST(CardEditing, NewCardsGoAfterTheLastStage0CardEachInFrontOfTheOneBefore) {
    OpenLesson lesson = LessonWithStages(5, 3);
    for (const char* q : {"A", "B", "C"}) EXPECT_EQ(InsertNewCard(lesson, q, "x", " t "), 5);
    ASSERT_EQ(lesson.Cards.size(), 11u);
    EXPECT_EQ(lesson.Cards[5].question, "C");
    EXPECT_EQ(lesson.Cards[6].question, "B");
    EXPECT_EQ(lesson.Cards[7].question, "A");
    EXPECT_EQ(lesson.Cards[8].question, "q5");  // the first stage-1 card
    const card& a = lesson.Cards[7];
    EXPECT_EQ(a.transcription, " t ");  // as typed
    EXPECT_EQ(a.stage, 0);
    EXPECT_EQ(a.rating, 0);
    EXPECT_EQ(a.card_id, 0);
    EXPECT_TRUE(a.question_comment.isEmpty() && a.answer_comment.isEmpty() && a.examples.empty());

    lesson.CountStages();
    lesson.UpdateStageBounds();
    EXPECT_EQ(lesson.CardCount, 11);
    EXPECT_EQ(lesson.StageCount[0], 8);
    EXPECT_FALSE(lesson.RegroupByStage());  // still grouped
}

TEST(CardEditing, NewCardIndexStaysWithinTheList) {
    OpenLesson noStage0 = LessonWithStages(0, 2);
    EXPECT_EQ(NewCardIndex(noStage0), 0);
    OpenLesson empty;
    EXPECT_EQ(NewCardIndex(empty), 0);
    OpenLesson stale = LessonWithStages(3, 0);
    stale.Cards.clear();  // bounds not recomputed since
    EXPECT_EQ(InsertNewCard(stale, "q", "a", ""), 0);
    EXPECT_EQ(stale.Cards.size(), 1u);
}

}  // namespace
