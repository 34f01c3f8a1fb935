#include "dialogs/options_presets.h"

namespace {

// One stage record of a preset. In both presets every hint costs one point
// and the lesson's own fonts are used.
StageSettings Stage(int32_t useMode, bool showComments, int32_t direction, int32_t critical,
                    int32_t increase, int32_t decrease, int32_t questions, int32_t limit,
                    int32_t choices) {
    StageSettings s;
    s.UseMode = useMode;
    s.ShowComments = showComments;
    s.Direction = direction;
    s.CriticalRating = critical;
    s.IncreaseRating = increase;
    s.DecreaseRating = decrease;
    s.QuestionsToChoose = questions;
    s.LimitNegativeRating = limit;
    s.NumAnswersMultiChoice = choices;
    s.PenaltyForCurrentLetter = -1;
    s.PenaltyForAnswerLength = -1;
    s.PenaltyForFirstLetter = -1;
    s.PenaltyForScrambleWords = -1;
    s.FontsChecked = true;
    return s;
}

}  // namespace

OptionsPreset DrillingPreset() {
    OptionsPreset p;  // the general values are the defaults already
    p.Stages = {Stage(1, true, 0, 6, 6, -6, 10, -6, 4), Stage(1, true, 1, 6, 6, -6, 30, -6, 4),
                Stage(1, true, 1, 12, 6, -6, 60, -12, 4)};
    return p;
}

OptionsPreset BrushingUpPreset() {
    OptionsPreset p;
    p.OfferToAddExamples = true;
    p.Stages = {Stage(0, false, 0, 8, 8, -16, 50, -32, 7),
                Stage(1, false, 1, 8, 8, -16, 50, -32, 7),
                Stage(2, false, 1, 12, 12, -24, 140, -48, 7)};
    return p;
}
