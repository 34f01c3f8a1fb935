// The two fixed presets of the options dialog's profile menu: the values
// they put into the dialog's controls. Drilling is exactly the shipped
// defaults; Brushing up favours longer working sets and harder thresholds.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "common/settings.h"

struct OptionsPreset {
    int8_t End_Session_Mode = 0;  // the session ends after a number of cards
    QString WordsInOneSession = "20";
    QString Cards_To_Promote_In_Session = "10";
    int32_t PopupInMinutes = 15;
    int32_t IncrementInterval = 5;
    bool Show_Dream_Example_Dialog = true;
    bool OfferToAddExamples = false;
    bool Demote_To_Stage_One = true;
    bool Use_New_Algorithm = false;
    bool Minimize_To_Tray = true;
    bool Display_Scheduler = true;
    bool StartAtLogin = false;
    QString IKnow_Shortcut = "6";
    QString IDontKnow_Shortcut = "4";
    QString ShowAnswer_Shortcut = "0";
    std::array<StageSettings, 3> Stages;
};

// A stage record in which every hint costs one point and the lesson's own
// fonts are used, as in both presets and in a profile's defaults.
StageSettings StageRecord(int32_t useMode, bool showComments, int32_t direction, int32_t critical,
                          int32_t increase, int32_t decrease, int32_t questions, int32_t limit,
                          int32_t choices);

OptionsPreset DrillingPreset();
OptionsPreset BrushingUpPreset();
