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

OptionsPreset DrillingPreset();
OptionsPreset BrushingUpPreset();
