/*
 * Builds the two fixed presets from OptionsPreset's field defaults plus three stage records each.
 * StageRecord sets the four hint penalties to -1 and FontsChecked on in every record it makes, so
 * the presets differ only in the arguments passed to it and in the general fields changed here.
 */
#include "dialogs/options_presets.h"

StageSettings StageRecord(int32_t useMode, bool showComments, int32_t direction, int32_t critical,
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

OptionsPreset DrillingPreset() {
    OptionsPreset p;  // the general values are the defaults already
    // Stages 1, 2 and 3 in order; the arguments follow StageRecord's parameters: use mode,
    // comments, direction, critical, increase, decrease, questions, limit, choices.
    p.Stages = {StageRecord(1, true, 0, 6, 6, -6, 10, -6, 4),
                StageRecord(1, true, 1, 6, 6, -6, 30, -6, 4),
                StageRecord(1, true, 1, 12, 6, -6, 60, -12, 4)};
    return p;
}

OptionsPreset BrushingUpPreset() {
    OptionsPreset p;
    // The only general value this preset changes from the struct's defaults.
    p.OfferToAddExamples = true;
    p.Stages = {StageRecord(0, false, 0, 8, 8, -16, 50, -32, 7),
                StageRecord(1, false, 1, 8, 8, -16, 50, -32, 7),
                StageRecord(2, false, 1, 12, 12, -24, 140, -48, 7)};
    return p;
}
