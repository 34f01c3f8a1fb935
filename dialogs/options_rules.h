// Rules of the options dialog that need no window.
#pragma once

#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

// The exercises that offer hints (flash cards 1, spelling 2) show their
// stage's penalties group; multiple choice (0) does not.
inline bool PenaltiesShownFor(int exercise) {
    return exercise == 1 || exercise == 2;
}

// The voice index OK stores for a language: the item chosen in its list, or
// the stored index when the list has no selection (speech unavailable, or a
// voice that is no longer installed), so the learner's choice survives.
inline int32_t VoiceIndexToStore(int item, int32_t stored) {
    return item < 0 ? stored : item;
}

// The order in which the voice lists show the voices: item 0 ("no voice")
// first, then the voices by name, whatever their case. Each entry is
// the voice's place in the list given.
inline std::vector<int> VoiceListOrder(const QStringList& voices) {
    std::vector<int> order(voices.size());
    std::iota(order.begin(), order.end(), 0);
    if (order.size() > 1)
        std::stable_sort(order.begin() + 1, order.end(), [&voices](int a, int b) {
            return voices[a].compare(voices[b], Qt::CaseInsensitive) < 0;
        });
    return order;
}

// What a number box falls back to when it holds no whole number.
inline const char* const kWordsInOneSessionReset = "20";
inline const char* const kCardsToPromoteReset = "10";

// After OK the main window takes the new settings over, in this order: the
// current mode's parameters, the question language's voice, a fresh session
// count, the exercise's tab, new multiple-choice slots inside the studied
// stage group, the current card again, no pending hint penalties, and the
// statistics.
template <typename MainWindow>
void RefreshMainWindowAfterOptions(MainWindow& w) {
    w.LoadModeSettings();
    w.SelectVoiceForLanguage(w.Lesson.QuestionLangId);
    w.SessionCardCount = 0;
    w.ShowExerciseTab();
    w.ShuffleChoiceSlots();
    w.AddGroupOffsetToChoices();
    w.ShowCardInDirection();
    for (auto& penalty : w.HintPenalties) penalty = 0;
    w.UpdateStatistics();
}
