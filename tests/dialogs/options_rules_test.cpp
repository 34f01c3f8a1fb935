/*
 * Checks the option rules and presets without showing a dialog. The Drilling preset is compared
 * with settings built in an empty data folder, and BrushingUp is compared with Drilling.
 * RefreshMainWindowAfterOptions is run against RecordingWindow, which logs each call the refresh
 * makes and the state it sees, and VoiceListOrder is checked on a few voice lists.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <cstdio>
#include <string>
#include <vector>

#include "common/settings.h"
#include "dialogs/options_presets.h"
#include "dialogs/options_rules.h"
#include "tests/dialogs/options_values.h"
#include "tests/support/test_support.h"

using testing_support::MakeTempDir;
using testing_support::ScopedEnv;

namespace {

// Puts the preset's general-page values into one list of strings, in a fixed order, so two presets
// compare in a single EXPECT_EQ. Numbers and flags go through QString::number, so a flag shows as
// "1" or "0". The stages are left out and compared on their own.
QStringList GeneralValues(const OptionsPreset& p) {
    auto n = [](int v) { return QString::number(v); };
    return {n(p.End_Session_Mode),   p.WordsInOneSession,      p.Cards_To_Promote_In_Session,
            n(p.PopupInMinutes),     n(p.IncrementInterval),   n(p.Show_Dream_Example_Dialog),
            n(p.OfferToAddExamples), n(p.Demote_To_Stage_One), n(p.Use_New_Algorithm),
            n(p.Minimize_To_Tray),   n(p.Display_Scheduler),   n(p.StartAtLogin),
            p.IKnow_Shortcut,        p.IDontKnow_Shortcut,     p.ShowAnswer_Shortcut};
}

// A main window that records what the options dialog makes it do.
struct RecordingWindow {
    // A question language id of 7 lets the expected log show which id was passed to
    // SelectVoiceForLanguage.
    struct {
        int QuestionLangId = 7;
    } Lesson;
    // Starts at 12 and the penalties start nonzero, so the log shows whether the refresh reset
    // them before the calls that record them.
    int SessionCardCount = 12;
    std::array<int, 4> HintPenalties{-1, -2, -3, -4};
    std::vector<std::string> calls;

    void LoadModeSettings() { calls.push_back("LoadModeSettings"); }
    void SelectVoiceForLanguage(int id) {
        calls.push_back("SelectVoiceForLanguage " + std::to_string(id));
    }
    void ShowExerciseTab() {
        calls.push_back("ShowExerciseTab count=" + std::to_string(SessionCardCount));
    }
    void ShuffleChoiceSlots() { calls.push_back("ShuffleChoiceSlots"); }
    void AddGroupOffsetToChoices() { calls.push_back("AddGroupOffsetToChoices"); }
    void ShowCardInDirection() { calls.push_back("ShowCardInDirection"); }
    // ORs the four penalties, so the log reads 0 only when all four are zero; the starting values
    // give -1|-2|-3|-4 = -1.
    void UpdateStatistics() {
        calls.push_back("UpdateStatistics penalties=" +
                        std::to_string(HintPenalties[0] | HintPenalties[1] | HintPenalties[2] |
                                       HintPenalties[3]));
    }
};

}  // namespace

TEST(OptionsPresets, DrillingIsExactlyTheShippedDefaults) {
    // Settings loaded from a data folder without "config.ini".
    ScopedEnv data("XDG_DATA_HOME", MakeTempDir("data"));
    std::string program = MakeTempDir("program") + "/";
    // The program folder is an empty temporary one, so the defaults cannot come from any file in
    // it.
    Settings defaults(program);
    ExpectPresetValues(DrillingPreset(), defaults);
    EXPECT_FALSE(DrillingPreset().StartAtLogin);
}

TEST(OptionsPresets, BrushingUpDiffersInTheStagesAndTheOfferOnly) {
    OptionsPreset p = BrushingUpPreset();
    EXPECT_TRUE(p.OfferToAddExamples);
    // Clears the one general value known to differ, so every other general value must match
    // Drilling exactly.
    p.OfferToAddExamples = false;
    EXPECT_EQ(GeneralValues(p), GeneralValues(DrillingPreset()));
    // UseMode, CriticalRating, IncreaseRating, DecreaseRating, Direction,
    // FontsChecked, ShowComments, the four penalties, QuestionsToChoose,
    // LimitNegativeRating, NumAnswersMultiChoice.
    const StageRow expected[3] = {
        {0, 8, 8, -16, 0, 1, 0, -1, -1, -1, -1, 50, -32, 7},
        {1, 8, 8, -16, 1, 1, 0, -1, -1, -1, -1, 50, -32, 7},
        {2, 12, 12, -24, 1, 1, 0, -1, -1, -1, -1, 140, -48, 7},
    };
    // Stages are reported from 1, matching the _Stage1 to _Stage3 key suffixes.
    for (int s = 0; s < 3; ++s) EXPECT_EQ(StageOf(p.Stages[s]), expected[s]) << "stage " << s + 1;
}

TEST(OptionsRules, MainWindowTakesTheNewSettingsOverInOrder) {
    RecordingWindow w;
    // Expects the card count to be 0 by the time ShowExerciseTab runs and the penalties to be zero
    // by UpdateStatistics. This shows that both are reset before those calls, not after.
    RefreshMainWindowAfterOptions(w);
    std::vector<std::string> expected = {"LoadModeSettings",
                                         "SelectVoiceForLanguage 7",
                                         "ShowExerciseTab count=0",
                                         "ShuffleChoiceSlots",
                                         "AddGroupOffsetToChoices",
                                         "ShowCardInDirection",
                                         "UpdateStatistics penalties=0"};
    EXPECT_EQ(w.calls, expected);
    EXPECT_EQ(w.SessionCardCount, 0);
    EXPECT_EQ(w.HintPenalties, (std::array<int, 4>{}));
}

namespace {

// The lists show the voices by name; the stored index is each voice's place
// in the main window's list, so it keeps naming the same voice.
TEST(OptionsRules, VoicesAreListedByNameAfterNoVoice) {
    // Entry 0 stays first and the rest sort by name without regard to case. Afrikaans (3), english
    // (America) (4), English (Great Britain) (2), German (5) and russian (1) give 0, 3, 4, 2, 5,
    // 1.
    const QStringList voices = {"Not Selected", "russian",           "English (Great Britain)",
                                "Afrikaans",    "english (America)", "German"};
    const std::vector<int> order = VoiceListOrder(voices);
    EXPECT_EQ(order, (std::vector<int>{0, 3, 4, 2, 5, 1}));
    EXPECT_EQ(VoiceListOrder({"Not Selected"}), std::vector<int>{0});
    EXPECT_TRUE(VoiceListOrder({}).empty());
    // Equal names keep the engine's order.
    EXPECT_EQ(VoiceListOrder({"-", "b", "A", "a"}), (std::vector<int>{0, 2, 3, 1}));
}

}  // namespace
