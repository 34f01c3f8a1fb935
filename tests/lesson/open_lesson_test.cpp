/*
 * Tests OpenLesson's grouping of cards by stage: per-stage counts and bounds, guarded index
 * access, selection and quick sorts by stage or rating, regrouping, and moving a promoted card.
 * Helpers build a lesson from a list of stages and read back stages or questions in list order.
 * Because each card's question "c<i>" is unique, a test can follow each card through a sort.
 * Reference sorts written card by card pin down the exact order the library sorts must give.
 * Seeded mt19937 generators make every random round repeat the same way.
 */
#include "lesson/open_lesson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// A lesson whose cards have the given stages; card i has the question "c<i>".
OpenLesson WithStages(const std::vector<int>& stages) {
    OpenLesson lesson;
    for (size_t i = 0; i < stages.size(); ++i) {
        card c;
        c.question = QString("c%1").arg(i);
        c.stage = stages[i];
        lesson.Cards.push_back(c);
    }
    // CountStages runs first because UpdateStageBounds derives StageFirst and StageLast from
    // StageCount, as the test that sets StageCount by hand also relies on.
    lesson.CountStages();
    lesson.UpdateStageBounds();
    return lesson;
}

// Stages checks order by value, while Questions checks which card sits where.
std::vector<int> Stages(const OpenLesson& lesson) {
    std::vector<int> out;
    for (const card& c : lesson.Cards) out.push_back(c.stage);
    return out;
}

std::vector<QString> Questions(const OpenLesson& lesson) {
    std::vector<QString> out;
    for (const card& c : lesson.Cards) out.push_back(c.question);
    return out;
}

}  // namespace

TEST(StageGroups, CountsAndRangesIncludingEmptyGroups) {
    OpenLesson lesson = WithStages({0, 0, 2, 2, 2, 7, -1});
    EXPECT_EQ(lesson.CardCount, 7);
    EXPECT_EQ(lesson.StageCount, (StageArray{2, 0, 3, 0}));  // 7 and -1 count nowhere
    // Bounds follow from the counts {2, 0, 3, 0}: StageFirst[s] is the sum of earlier counts (0,
    // 2, 2+0, 2+0+3=5) and StageLast[s] is StageFirst[s] + count - 1, so an empty group ends one
    // before it starts.
    EXPECT_EQ(lesson.StageFirst, (StageArray{0, 2, 2, 5}));
    EXPECT_EQ(lesson.StageLast, (StageArray{1, 1, 4, 4}));

    OpenLesson learned = WithStages({3, 3, 3});
    // With every card at stage 3, groups 0 to 2 are empty at index 0, so their last index is -1,
    // and group 3 spans 0..2.
    EXPECT_EQ(learned.StageFirst, (StageArray{0, 0, 0, 0}));
    EXPECT_EQ(learned.StageLast, (StageArray{-1, -1, -1, 2}));

    OpenLesson empty;
    EXPECT_EQ(empty.CardCount, 0);
    EXPECT_EQ(empty.StageFirst, (StageArray{0, 0, 0, 0}));
    EXPECT_EQ(empty.StageLast, (StageArray{-1, -1, -1, -1}));
}

TEST(StageGroups, CountStagesResyncsCardCount) {
    OpenLesson lesson = WithStages({0, 1});
    lesson.Cards.push_back(card{});
    // CardCount is deliberately put out of step to show that CountStages recounts it from Cards.
    lesson.CardCount = 99;
    lesson.CountStages();
    EXPECT_EQ(lesson.CardCount, 3);
}

TEST(StageGroups, IndexAccessIsGuarded) {
    OpenLesson lesson = WithStages({0, 1});
    EXPECT_EQ(lesson.CardAt(-1), nullptr);
    EXPECT_EQ(lesson.CardAt(2), nullptr);
    ASSERT_NE(lesson.CardAt(1), nullptr);
    lesson.SetCurrentCardIndex(5);
    EXPECT_EQ(lesson.CurrentCard(), nullptr);

    // Ranges that reach outside the list, or empty groups, touch nothing.
    EXPECT_EQ(lesson.IndexOfHighestStage(lesson.StageFirst[3], lesson.StageLast[3]), -1);
    EXPECT_EQ(lesson.IndexOfHighestRating(-4, -1), -1);
    // The range is clipped to the list, so the stage-1 card at index 1 is found.
    EXPECT_EQ(lesson.IndexOfHighestStage(-3, 10), 1);
    lesson.SelectionSortByStage(-5, 50);
    lesson.SelectionSortByRating(3, 1);
    lesson.QuickSortByStage(-100, 100);
    EXPECT_EQ(Stages(lesson), (std::vector<int>{0, 1}));

    OpenLesson empty;
    empty.SetCurrentCardIndex(0);
    empty.MovePromotedCard();
    EXPECT_FALSE(empty.RegroupByStage());
    EXPECT_TRUE(empty.Cards.empty());
}

TEST(StageGroups, SelectionSortMovesTheFirstHighestToTheEnd) {
    OpenLesson lesson = WithStages({2, 0, 2, 1});
    // Of the two stage-2 cards the search returns the first, index 0.
    EXPECT_EQ(lesson.IndexOfHighestStage(0, 3), 0);
    // Trace: c0 swaps with c3 giving c3 c1 c2 c0, c2 is already highest of the first three, then
    // c3 (stage 1) swaps with c1.
    lesson.SelectionSortByStage(0, 3);
    // c0 (the first stage-2 card) goes last, then c2 before it.
    EXPECT_EQ(Questions(lesson), (std::vector<QString>{"c1", "c3", "c2", "c0"}));

    OpenLesson rated = WithStages({0, 0, 0, 0});
    const int ratings[] = {5, -2, 5, 0};
    for (int i = 0; i < 4; ++i) rated.Cards[i].rating = ratings[i];
    // The same swaps happen by rating: 5 at index 0 goes last, then 5 at index 2 stays, then 0
    // passes -2.
    rated.SelectionSortByRating(0, 3);
    EXPECT_EQ(Questions(rated), (std::vector<QString>{"c1", "c3", "c2", "c0"}));
}

TEST(StageGroups, QuickSortUsesSelectionSortUpToThirteenCards) {
    std::mt19937 rng(7);
    for (int round = 0; round < 50; ++round) {
        std::vector<int> stages(13);
        for (int& s : stages) s = static_cast<int>(rng() % 4);
        OpenLesson quick = WithStages(stages);
        OpenLesson selection = WithStages(stages);
        // Indexes 0..12 are the largest range, last - first = 12, that still goes to the selection
        // sort.
        quick.QuickSortByStage(0, 12);
        selection.SelectionSortByStage(0, 12);
        ASSERT_EQ(Questions(quick), Questions(selection));
    }
}

TEST(StageGroups, QuickSortSortsEveryShapeAndKeepsEveryCard) {
    std::mt19937 rng(11);
    for (int round = 0; round < 400; ++round) {
        int n = static_cast<int>(rng() % 300);
        int kinds = 1 + static_cast<int>(rng() % 4);
        std::vector<int> stages(static_cast<size_t>(n));
        for (int& s : stages) s = static_cast<int>(rng() % static_cast<unsigned>(kinds));
        // Every fifth round sorts the stages ascending, the next one descending, so already
        // ordered and reversed lists are covered.
        if (round % 5 == 0) std::sort(stages.begin(), stages.end());
        if (round % 5 == 1) std::sort(stages.rbegin(), stages.rend());
        OpenLesson lesson = WithStages(stages);
        // When n is 0 the range becomes (0, -1), which must leave the empty list alone.
        int first = n > 0 ? static_cast<int>(rng() % static_cast<unsigned>(n)) : 0;
        lesson.QuickSortByStage(first, n - 1);
        std::vector<int> got = Stages(lesson);
        ASSERT_TRUE(std::is_sorted(got.begin() + first, got.end())) << "round " << round;
        // Cards before first must stay exactly where they were.
        ASSERT_TRUE(std::equal(got.begin(), got.begin() + first, stages.begin()));
        std::vector<QString> q = Questions(lesson);
        std::sort(q.begin(), q.end());
        ASSERT_EQ(std::adjacent_find(q.begin(), q.end()), q.end()) << "a card was duplicated";
        ASSERT_EQ(q.size(), stages.size());
    }
}

// Which card of a stage comes first decides what the learner is shown, so
// the sort keeps the exact order of the in-place quicksort written out here
// card by card: the pivot from the middle, the first card in its place, the
// selection sort (the first highest card to the end) up to 13 cards.
void ReferenceSelectionSort(std::vector<card>& v, int first, int last) {
    // Each pass moves the first highest card of first..last to last, then shrinks the range by
    // one.
    while (first < last) {
        int m = first;
        for (int k = first; k <= last; ++k)
            if (v[k].stage > v[m].stage) m = k;
        std::swap(v[m], v[last]);
        --last;
    }
}

void ReferenceQuickSort(std::vector<card>& v, int first, int last) {
    // Ranges of 13 cards or fewer go to the selection sort.
    if (last - first <= 12) {
        ReferenceSelectionSort(v, first, last);
        return;
    }
    int mid = (first + last) / 2;
    card pivot = v[mid];
    // The first card is copied into the middle slot, so the slot at first is free to take a card
    // later.
    v[mid] = v[first];
    int i = first + 1, j = last;
    for (;;) {
        while (i < j && v[i].stage < pivot.stage) ++i;
        while (i <= j && v[j].stage > pivot.stage) --j;
        // The scans stop once they meet; each swap puts a card not above the pivot left and one
        // not below it right.
        if (j <= i) break;
        std::swap(v[i], v[j]);
        --j;
        ++i;
    }
    // The card at j fills the free slot at first, unless j is first, and the pivot takes position
    // j.
    if (j != first) v[first] = v[j];
    v[j] = pivot;
    // Both parts are sorted in turn: first..j and i..last.
    if (j > first) ReferenceQuickSort(v, first, j);
    if (i < last) ReferenceQuickSort(v, i, last);
}

TEST(StageGroups, SortsKeepTheOrderOfTheCardByCardQuicksort) {
    std::mt19937 rng(23);
    for (int round = 0; round < 300; ++round) {
        const int n = 1 + static_cast<int>(rng() % 400);
        std::vector<int> stages(static_cast<size_t>(n));
        // Each card draws its own bound, so stage values differ in spread within one list.
        for (int& s : stages) s = static_cast<int>(rng() % (1 + rng() % 4));
        if (round % 7 == 0) std::sort(stages.rbegin(), stages.rend());
        const int first = static_cast<int>(rng() % static_cast<unsigned>(n));
        OpenLesson quick = WithStages(stages), selection = WithStages(stages);
        OpenLesson expectQuick = WithStages(stages), expectSelection = WithStages(stages);
        // Sorting from a random first checks that a partial range keeps the reference order too.
        quick.QuickSortByStage(first, n - 1);
        selection.SelectionSortByStage(first, n - 1);
        ReferenceQuickSort(expectQuick.Cards, first, n - 1);
        ReferenceSelectionSort(expectSelection.Cards, first, n - 1);
        ASSERT_EQ(Questions(quick), Questions(expectQuick)) << "round " << round;
        ASSERT_EQ(Questions(selection), Questions(expectSelection)) << "round " << round;
    }
}

TEST(StageGroups, RegroupStartsAtTheFirstMisplacedCardAndLeavesAGroupedListAlone) {
    OpenLesson grouped = WithStages({0, 0, 1, 3});
    // A list already grouped returns false and keeps its order.
    EXPECT_FALSE(grouped.RegroupByStage());
    EXPECT_EQ(Questions(grouped), (std::vector<QString>{"c0", "c1", "c2", "c3"}));

    OpenLesson mixed = WithStages({0, 2, 0, 1, 3, 1});
    // Returns true when some card was out of place; the cards before the first misplaced one keep
    // their slots.
    EXPECT_TRUE(mixed.RegroupByStage());
    EXPECT_EQ(Stages(mixed), (std::vector<int>{0, 0, 1, 1, 2, 3}));
    EXPECT_EQ(mixed.Cards[0].question, "c0");  // before the first misplaced card: untouched
    EXPECT_TRUE(mixed.IsGrouped());
    // Counts {2, 2, 1, 1} give StageFirst {0, 2, 4, 5}, so the bounds are updated by the regroup.
    EXPECT_EQ(mixed.StageFirst, (StageArray{0, 2, 4, 5}));
}

TEST(StageGroups, PromotedCardBecomesFirstOfItsNewGroup) {
    // Stage-0 card c1 promoted to stage 1: it swaps with the last stage-0 card.
    OpenLesson lesson = WithStages({0, 0, 0, 1, 1, 2});
    // c1 sits in the stage-0 group at 0..2; after promotion it trades places with c2, the last
    // stage-0 card.
    lesson.SetCurrentCardIndex(1);
    lesson.Cards[1].stage = 1;
    lesson.MovePromotedCard();
    // MovePromotedCard is followed by CountStages and UpdateStageBounds so the bounds match the
    // new stage.
    lesson.CountStages();
    lesson.UpdateStageBounds();
    EXPECT_EQ(Questions(lesson), (std::vector<QString>{"c0", "c2", "c1", "c3", "c4", "c5"}));
    EXPECT_EQ(lesson.StageFirst[1], 2);
    EXPECT_TRUE(lesson.IsGrouped());
}

TEST(StageGroups, ModeZeroJumpToStageTwoRotatesThroughStageOne) {
    // A stage-1 card lying in the stage-0 group in mode 0, promoted to 2.
    OpenLesson lesson = WithStages({0, 1, 0, 1, 1, 2});
    // The counts {3, 2, 1, 0} put indexes 0..2 in group 0 even though c1 there has stage 1.
    lesson.StageCount = {3, 2, 1, 0};  // the groups as the session took them
    lesson.UpdateStageBounds();
    lesson.Mode = 0;
    lesson.SetCurrentCardIndex(1);
    lesson.Cards[1].stage = 2;
    lesson.MovePromotedCard();
    lesson.CountStages();
    lesson.UpdateStageBounds();
    // The expected order is what two swaps give: c1 with c2 at the end of group 0, then with c4 at
    // the end of group 1.
    EXPECT_EQ(Questions(lesson), (std::vector<QString>{"c0", "c2", "c4", "c3", "c1", "c5"}));
    EXPECT_TRUE(lesson.IsGrouped());
}

TEST(StageGroups, PromotionFromAnUnexpectedPlaceStillKeepsTheGrouping) {
    struct Case {
        const char* name;
        std::vector<int> stages;
        int mode;
        int current;
        int newStage;
    };
    const Case cases[] = {
        // Mode 0 with no stage-0 card: the shown card is the first stage-1 card.
        {"empty stage-0 group", {1, 1, 2}, 0, 0, 2},
        // A learned card shown and "promoted" again (stays 3).
        {"already learned", {0, 1, 3, 3}, 1, 2, 3},
        // The shown card lies in stage group 2 but went up from 0 to 1.
        {"not in the group it came from", {0, 1, 2, 2}, 2, 3, 1},
    };
    // Only the grouping and card count are checked here, not the order within the groups.
    for (const Case& c : cases) {
        OpenLesson lesson = WithStages(c.stages);
        lesson.Mode = c.mode;
        lesson.SetCurrentCardIndex(c.current);
        lesson.Cards[c.current].stage = c.newStage;
        lesson.MovePromotedCard();
        lesson.CountStages();
        lesson.UpdateStageBounds();
        EXPECT_TRUE(lesson.IsGrouped()) << c.name;
        EXPECT_EQ(lesson.Cards.size(), c.stages.size()) << c.name;
    }
}
