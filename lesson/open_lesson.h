// The open lesson: its cards kept grouped by stage, the per-stage counts and
// index ranges, and the lesson header. The main window owns one instance.
#pragma once

#include <QString>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "platform/font.h"
#include "lesson/card.h"

constexpr int kStageGroups = 4;  // stages 0, 1, 2 and 3 (learned)
using StageArray = std::array<int, kStageGroups>;

// First and last index of each stage group from the per-stage counts, as
// running sums. An empty group has last = first - 1; its first index is that
// of the next non-empty group (or the card count when none follows).
void UpdateStageBounds(const StageArray& count, StageArray& first, StageArray& last);

class OpenLesson {
public:
    OpenLesson();

    // Every card, grouped by stage: the StageCount[0] stage-0 cards first,
    // then stage 1, 2 and 3. Readers store file order; RegroupByStage() at
    // session start restores the grouping.
    std::vector<card> Cards;
    int CardCount = 0;  // kept equal to Cards.size() (CountStages() resyncs it)
    StageArray StageCount{};
    StageArray StageFirst{};
    StageArray StageLast{-1, -1, -1, -1};

    // The header.
    QString LessonTitle;
    QString LessonAuthor;
    platform::TDateTime LessonDate = 0;
    int LessonFontSize = 0;
    int Mode = 0;  // study mode 0..4, stored as "stage" in the file header
    QString QuestionLanguage;
    QString AnswerLanguage;
    QString CommentLanguage;
    int QuestionLangId = -1;
    int AnswerLangId = -1;
    int CommentLangId = -1;
    std::shared_ptr<platform::Font> QuestionFont;
    std::shared_ptr<platform::Font> AnswerFont;
    std::shared_ptr<platform::Font> CommentFont;

    // Full path of the lesson file (system code page); empty when no lesson
    // is open, and then nothing is saved.
    std::string Path;
    // Index of the open lesson in the lesson list.
    int LessonIndex = 0;

    // No lesson open: no cards, counts and ranges of an empty list, a fresh
    // header and an empty path. LessonIndex is kept (the queue moves on from it).
    void Clear();
    bool IsOpen() const { return !Path.empty(); }
    bool IsEmpty() const { return Cards.empty(); }

    int CurrentCardIndex() const { return currentCardIndex_; }
    void SetCurrentCardIndex(int index) { currentCardIndex_ = index; }

    // The card at index, or nullptr when index lies outside the list.
    card* CardAt(int index);
    const card* CardAt(int index) const;
    card* CurrentCard() { return CardAt(currentCardIndex_); }
    const card* CurrentCard() const { return CardAt(currentCardIndex_); }

    // Recounts StageCount (a stage outside 0..3 counts nowhere) and resyncs
    // CardCount with the list.
    void CountStages();
    // Recomputes StageFirst and StageLast from StageCount.
    void UpdateStageBounds();

    // Index of the first card of the highest stage (rating) in first..last;
    // -1 when the range holds no card.
    int IndexOfHighestStage(int first, int last) const;
    int IndexOfHighestRating(int first, int last) const;
    // Ascending selection sorts of first..last (not stable: the first card of
    // the highest key found goes to the end first).
    void SelectionSortByStage(int first, int last);
    void SelectionSortByRating(int first, int last);
    // Ascending quicksort by stage; ranges of up to 13 cards use the
    // selection sort.
    void QuickSortByStage(int first, int last);

    // True when every card lies in the range of its own stage group.
    bool IsGrouped() const;
    // Session start: counts, computes the ranges and, when a card lies
    // outside its group, sorts from that card to the end and recomputes the
    // ranges. True when it sorted.
    bool RegroupByStage();

    // Moves the current card, whose stage a promotion has just raised, into
    // its new group. Runs before the counts are recomputed (it relies on the
    // ranges as they were); the caller then calls CountStages() and
    // UpdateStageBounds(). When the card does not lie where the move expects
    // it, the whole list is regrouped instead, so the grouping always holds.
    void MovePromotedCard();

private:
    bool ValidIndex(int index) const {
        return index >= 0 && index < static_cast<int>(Cards.size());
    }
    // Clamps first..last to the list; false when nothing is left to sort.
    bool ClampRange(int& first, int& last) const;
    // The two sorts by stage above, on first..last.
    void SortByStage(int first, int last, bool quick);

    int currentCardIndex_ = 0;
};
