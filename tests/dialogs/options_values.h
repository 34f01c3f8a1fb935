// Values of the options dialog as tests compare them.
//
// A stage record as one row of numbers, in "config.ini" order: UseMode,
// CriticalRating, IncreaseRating, DecreaseRating, Direction, FontsChecked,
// ShowComments, the penalties for answer length, current letter, first
// letter and scrambled words, QuestionsToChoose, LimitNegativeRating,
// NumAnswersMultiChoice.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "common/settings.h"
#include "dialogs/options_presets.h"

using StageRow = std::array<int32_t, 14>;

inline StageRow StageOf(const StageSettings& s) {
    return {s.UseMode,
            s.CriticalRating,
            s.IncreaseRating,
            s.DecreaseRating,
            s.Direction,
            s.FontsChecked,
            s.ShowComments,
            s.PenaltyForAnswerLength,
            s.PenaltyForCurrentLetter,
            s.PenaltyForFirstLetter,
            s.PenaltyForScrambleWords,
            s.QuestionsToChoose,
            s.LimitNegativeRating,
            s.NumAnswersMultiChoice};
}

inline void SetStage(StageSettings& s, const StageRow& v) {
    s.UseMode = v[0];
    s.CriticalRating = v[1];
    s.IncreaseRating = v[2];
    s.DecreaseRating = v[3];
    s.Direction = v[4];
    s.FontsChecked = v[5];
    s.ShowComments = v[6];
    s.PenaltyForAnswerLength = v[7];
    s.PenaltyForCurrentLetter = v[8];
    s.PenaltyForFirstLetter = v[9];
    s.PenaltyForScrambleWords = v[10];
    s.QuestionsToChoose = v[11];
    s.LimitNegativeRating = v[12];
    s.NumAnswersMultiChoice = v[13];
}

// Every value a preset sets equals the settings' one.
inline void ExpectPresetValues(const OptionsPreset& p, const Settings& s) {
    EXPECT_EQ(p.End_Session_Mode, s.End_Session_Mode);
    EXPECT_EQ(p.WordsInOneSession, QString::number(s.WordsInOneSession));
    EXPECT_EQ(p.Cards_To_Promote_In_Session, QString::number(s.Cards_To_Promote_In_Session));
    EXPECT_EQ(p.PopupInMinutes, s.PopupInMinutes);
    EXPECT_EQ(p.IncrementInterval, s.IncrementInterval);
    EXPECT_EQ(p.Show_Dream_Example_Dialog, s.Show_Dream_Example_Dialog);
    EXPECT_EQ(p.OfferToAddExamples, s.OfferToAddExamples);
    EXPECT_EQ(p.Demote_To_Stage_One, s.Demote_To_Stage_One);
    EXPECT_EQ(p.Use_New_Algorithm, s.Use_New_Algorithm);
    EXPECT_EQ(p.Minimize_To_Tray, s.Minimize_To_Tray);
    EXPECT_EQ(p.Display_Scheduler, s.Display_Scheduler);
    EXPECT_EQ(p.IKnow_Shortcut.toStdString(), s.IKnow_Shortcut);
    EXPECT_EQ(p.IDontKnow_Shortcut.toStdString(), s.IDontKnow_Shortcut);
    EXPECT_EQ(p.ShowAnswer_Shortcut.toStdString(), s.ShowAnswer_Shortcut);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(StageOf(p.Stages[i]), StageOf(s.Stages[i])) << "stage " << i + 1;
}
