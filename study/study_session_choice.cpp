// Choosing the next card and the multiple-choice options. The pick is made
// among the first cards of the studied stage group (the working set): the set
// is shuffled in place, optionally ordered by rating, and its first card is
// taken unless it repeats the question just shown. The options are the first
// cards of the same group in a random order.
#include <algorithm>
#include <utility>

#include "common/settings.h"
#include "platform/random.h"
#include "study/study_session.h"

void StudySession::ShuffleChoiceSlots() {
    const int g = StudiedGroup(lesson_.Mode);
    int m = std::clamp(NumAnswersMultiChoice, 0, kChoiceSlotCount);
    for (int k = 0; k < kChoiceSlotCount; ++k) ChoiceSlots[k] = k;
    // Never more options than the studied group has cards. The groups of
    // modes 1 and 2 hold more than seven cards while those modes run, but a
    // lesson file may start one with fewer.
    m = std::min(m, std::max(lesson_.StageCount[g], 0));
    platform::SeedRandomWithTime();
    lesson_.SetCurrentCardIndex(platform::RandomBelow(m));
    for (int step = 0; step < 3 * m; ++step) {
        int a = platform::RandomBelow(m);
        int b = platform::RandomBelow(m);
        std::swap(ChoiceSlots[a], ChoiceSlots[b]);
    }
}

void StudySession::ShuffleWorkingSet() {
    const int g = StudiedGroup(lesson_.Mode);
    const int first = lesson_.StageFirst[g];
    int n = std::min(QuestionsToChoose, lesson_.StageCount[g]);
    n = std::min(n, static_cast<int>(lesson_.Cards.size()) - first);
    platform::SeedRandomWithTime();
    for (int i = 0; i < n; ++i) {
        int r = platform::RandomBelow(n);
        if (r != i) std::swap(lesson_.Cards[first + i], lesson_.Cards[first + r]);
    }
}

void StudySession::KeepChoicesInList() {
    const int last = std::max(static_cast<int>(lesson_.Cards.size()) - 1, 0);
    lesson_.SetCurrentCardIndex(std::clamp(lesson_.CurrentCardIndex(), 0, last));
    for (int& slot : ChoiceSlots) slot = std::clamp(slot, 0, last);
}

void StudySession::AddGroupOffsetToChoices() {
    const int first = lesson_.StageFirst[StudiedGroup(lesson_.Mode)];
    lesson_.SetCurrentCardIndex(lesson_.CurrentCardIndex() + first);
    for (int& slot : ChoiceSlots) slot += first;
    KeepChoicesInList();
}

void StudySession::ChooseNextCard() {
    for (int k = 0; k < kChoiceSlotCount; ++k) ChoiceSlots[k] = k;
    const int g = StudiedGroup(lesson_.Mode);
    const card* current = lesson_.CurrentCard();
    PreviousQuestion = current ? current->question : QString();

    // A group of one card (or none) gives that card, also right after it was
    // shown.
    if (lesson_.StageCount[g] <= 1) {
        ShuffleChoiceSlots();
        AddGroupOffsetToChoices();
        return;
    }

    ShuffleWorkingSet();
    ShuffleChoiceSlots();
    const int first = lesson_.StageFirst[g];
    const int n = std::min(lesson_.StageCount[g], QuestionsToChoose);
    if (settings_.Use_New_Algorithm && n > 0) lesson_.SelectionSortByRating(first, first + n - 1);
    int index = first;
    if (lesson_.Cards[first].question == PreviousQuestion) index = first + 1;
    lesson_.SetCurrentCardIndex(index);
    for (int& slot : ChoiceSlots) slot += first;
    KeepChoicesInList();
}
