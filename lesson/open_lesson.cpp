#include "lesson/open_lesson.h"

#include <algorithm>
#include <utility>
#include <vector>

void UpdateStageBounds(const StageArray& count, StageArray& first, StageArray& last) {
    first[0] = 0;
    last[0] = count[0] - 1;
    for (int s = 1; s < kStageGroups; ++s) {
        first[s] = last[s - 1] + 1;
        last[s] = first[s] + count[s] - 1;
    }
}

OpenLesson::OpenLesson() {
    Clear();
}

void OpenLesson::Clear() {
    Cards.clear();
    Cards.shrink_to_fit();
    CardCount = 0;
    StageCount.fill(0);
    ::UpdateStageBounds(StageCount, StageFirst, StageLast);
    LessonTitle.clear();
    LessonAuthor.clear();
    LessonDate = 0;
    LessonFontSize = 0;
    Mode = 0;
    QuestionLanguage.clear();
    AnswerLanguage.clear();
    CommentLanguage.clear();
    QuestionLangId = AnswerLangId = CommentLangId = -1;
    QuestionFont = std::make_shared<platform::Font>();
    AnswerFont = std::make_shared<platform::Font>();
    CommentFont = std::make_shared<platform::Font>();
    Path.clear();
    currentCardIndex_ = 0;
}

card* OpenLesson::CardAt(int index) {
    return ValidIndex(index) ? &Cards[index] : nullptr;
}

const card* OpenLesson::CardAt(int index) const {
    return ValidIndex(index) ? &Cards[index] : nullptr;
}

void OpenLesson::CountStages() {
    CardCount = static_cast<int>(Cards.size());
    StageCount.fill(0);
    for (const card& c : Cards) {
        if (c.stage >= 0 && c.stage < kStageGroups) ++StageCount[c.stage];
    }
}

void OpenLesson::UpdateStageBounds() {
    ::UpdateStageBounds(StageCount, StageFirst, StageLast);
}

bool OpenLesson::ClampRange(int& first, int& last) const {
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(Cards.size()) - 1);
    return first <= last;
}

int OpenLesson::IndexOfHighestStage(int first, int last) const {
    if (!ClampRange(first, last)) return -1;
    int best = first;
    for (int k = first; k <= last; ++k) {
        if (Cards[k].stage > Cards[best].stage) best = k;
    }
    return best;
}

int OpenLesson::IndexOfHighestRating(int first, int last) const {
    if (!ClampRange(first, last)) return -1;
    int best = first;
    for (int k = first; k <= last; ++k) {
        if (Cards[k].rating > Cards[best].rating) best = k;
    }
    return best;
}

namespace {

// The sorts by stage move cards about a great deal; they run on a list of
// (stage, position) pairs, and the cards are moved once at the end.
struct StageKey {
    int stage;
    int from;
};

void SelectionSort(std::vector<StageKey>& keys, int first, int last) {
    while (first < last) {
        int m = first;
        for (int k = first; k <= last; ++k) {
            if (keys[k].stage > keys[m].stage) m = k;
        }
        std::swap(keys[m], keys[last]);
        --last;
    }
}

void QuickSort(std::vector<StageKey>& keys, int first, int last) {
    if (first > last) return;
    if (last - first <= 12) {
        SelectionSort(keys, first, last);
        return;
    }
    int mid = (first + last) / 2;
    const StageKey pivot = keys[mid];
    const int p = pivot.stage;
    keys[mid] = keys[first];
    int i = first + 1;
    int j = last;
    for (;;) {
        while (i < j && keys[i].stage < p) ++i;
        while (i <= j && keys[j].stage > p) --j;
        if (j <= i) break;
        std::swap(keys[i], keys[j]);
        --j;
        ++i;
    }
    if (j != first) keys[first] = keys[j];
    keys[j] = pivot;
    if (j > first) QuickSort(keys, first, j);
    if (i < last) QuickSort(keys, i, last);
}

}  // namespace

void OpenLesson::SortByStage(int first, int last, bool quick) {
    if (!ClampRange(first, last)) return;
    std::vector<StageKey> keys(static_cast<size_t>(last - first + 1));
    for (int k = first; k <= last; ++k) keys[k - first] = {Cards[k].stage, k};
    // The key list is indexed from 0 for the range.
    if (quick)
        QuickSort(keys, 0, last - first);
    else
        SelectionSort(keys, 0, last - first);
    std::vector<card> sorted;
    sorted.reserve(keys.size());
    for (const StageKey& key : keys) sorted.push_back(std::move(Cards[key.from]));
    std::move(sorted.begin(), sorted.end(), Cards.begin() + first);
}

void OpenLesson::SelectionSortByStage(int first, int last) {
    SortByStage(first, last, false);
}

void OpenLesson::SelectionSortByRating(int first, int last) {
    if (!ClampRange(first, last)) return;
    while (first < last) {
        int m = IndexOfHighestRating(first, last);
        std::swap(Cards[m], Cards[last]);
        --last;
    }
}

void OpenLesson::QuickSortByStage(int first, int last) {
    SortByStage(first, last, true);
}

bool OpenLesson::IsGrouped() const {
    for (int i = 0; i < static_cast<int>(Cards.size()); ++i) {
        int s = Cards[i].stage;
        if (s < 0 || s >= kStageGroups || i < StageFirst[s] || i > StageLast[s]) return false;
    }
    return true;
}

bool OpenLesson::RegroupByStage() {
    CountStages();
    UpdateStageBounds();
    const int n = static_cast<int>(Cards.size());
    for (int i = 0; i < n; ++i) {
        int s = Cards[i].stage;
        if (s < 0 || s >= kStageGroups || i < StageFirst[s] || i > StageLast[s]) {
            QuickSortByStage(i, n - 1);
            UpdateStageBounds();
            return true;
        }
    }
    return false;
}

void OpenLesson::MovePromotedCard() {
    const int c = currentCardIndex_;
    const card* promoted = CardAt(c);
    if (!promoted) return;
    const int s = promoted->stage;
    auto inGroup = [&](int index, int group) {
        return StageCount[group] > 0 && index >= StageFirst[group] && index <= StageLast[group] &&
               ValidIndex(StageLast[group]);
    };
    // A card studied in mode 0 that jumps to stage 2 is taken to lie in the
    // stage-0 group: the last stage-0 card fills its place, the last stage-1
    // card takes that one's place and the promoted card follows the stage-1
    // group.
    if (Mode == 0 && s == 2 && inGroup(c, 0) && ValidIndex(StageLast[1])) {
        card moved = std::move(Cards[c]);
        if (c != StageLast[0]) Cards[c] = std::move(Cards[StageLast[0]]);
        if (StageLast[0] != StageLast[1]) Cards[StageLast[0]] = std::move(Cards[StageLast[1]]);
        Cards[StageLast[1]] = std::move(moved);
        return;
    }
    // The usual case: swap with the last card of the group the card came
    // from, which makes it the first card of its new group.
    if (s >= 1 && s < kStageGroups && inGroup(c, s - 1)) {
        std::swap(Cards[c], Cards[StageLast[s - 1]]);
        return;
    }
    // The card is not where a promotion leaves it (a lesson file started the
    // session in an unusual state): regroup so that every range holds.
    RegroupByStage();
}
