#include "common/colors.h"

#include <array>
#include <iterator>

namespace {

// The colour of each role under the standard Windows scheme, taken from the
// system colours that map to it (window text black on a white window).
constexpr std::array<TColor, kPaletteRoleCount> kDefaultRoleColors = {
    MakeColor(0x00, 0x00, 0x00),  // WindowText
    MakeColor(0xF0, 0xF0, 0xF0),  // Button (button face)
    MakeColor(0xFF, 0xFF, 0xFF),  // Light (button highlight)
    MakeColor(0xE3, 0xE3, 0xE3),  // Midlight (3-D light)
    MakeColor(0xA0, 0xA0, 0xA0),  // Dark (button shadow)
    MakeColor(0xC8, 0xC8, 0xC8),  // Mid (scroll bar)
    MakeColor(0x00, 0x00, 0x00),  // Text (window text)
    MakeColor(0xFF, 0xFF, 0xFF),  // BrightText
    MakeColor(0x00, 0x00, 0x00),  // ButtonText
    MakeColor(0xFF, 0xFF, 0xFF),  // Base (window background)
    MakeColor(0xF0, 0xF0, 0xF0),  // Window (menu)
    MakeColor(0x69, 0x69, 0x69),  // Shadow (3-D dark shadow)
    MakeColor(0x33, 0x99, 0xFF),  // Highlight
    MakeColor(0xFF, 0xFF, 0xFF),  // HighlightedText
    MakeColor(0x00, 0x66, 0xCC),  // Link (hot-tracked item)
    MakeColor(0x80, 0x00, 0x80),  // LinkVisited
    MakeColor(0xF7, 0xF7, 0xF7),  // AlternateBase
    MakeColor(0x00, 0x00, 0x00),  // NoRole (undefined index: GetSysColor gives 0)
    MakeColor(0xFF, 0xFF, 0xE1),  // ToolTipBase (info background)
    MakeColor(0x00, 0x00, 0x00),  // ToolTipText (info text)
    MakeColor(0x6D, 0x6D, 0x6D),  // PlaceholderText (grey text)
};

// The role of each Windows system colour index; NoRole where Windows
// defines no colour (index 25).
// clang-format off
constexpr PaletteRole kRoleOfSystemColor[] = {
    PaletteRole::Mid,              //  0 scroll bar
    PaletteRole::Dark,             //  1 desktop
    PaletteRole::Highlight,        //  2 active caption
    PaletteRole::Mid,              //  3 inactive caption
    PaletteRole::Window,           //  4 menu
    PaletteRole::Base,             //  5 window background
    PaletteRole::Shadow,           //  6 window frame
    PaletteRole::WindowText,       //  7 menu text
    PaletteRole::Text,             //  8 window text
    PaletteRole::HighlightedText,  //  9 caption text
    PaletteRole::Button,           // 10 active border
    PaletteRole::Button,           // 11 inactive border
    PaletteRole::Dark,             // 12 application workspace
    PaletteRole::Highlight,        // 13 highlight
    PaletteRole::HighlightedText,  // 14 highlighted text
    PaletteRole::Button,           // 15 button face
    PaletteRole::Dark,             // 16 button shadow
    PaletteRole::PlaceholderText,  // 17 grey text
    PaletteRole::ButtonText,       // 18 button text
    PaletteRole::WindowText,       // 19 inactive caption text
    PaletteRole::Light,            // 20 button highlight
    PaletteRole::Shadow,           // 21 3-D dark shadow
    PaletteRole::Midlight,         // 22 3-D light
    PaletteRole::ToolTipText,      // 23 info text
    PaletteRole::ToolTipBase,      // 24 info background
    PaletteRole::NoRole,           // 25 undefined
    PaletteRole::Link,             // 26 hot-tracked item
    PaletteRole::Highlight,        // 27 active caption gradient
    PaletteRole::Mid,              // 28 inactive caption gradient
    PaletteRole::Highlight,        // 29 menu highlight
    PaletteRole::Window,           // 30 menu bar
};
// clang-format on

std::array<TColor, kPaletteRoleCount>& RoleColors() {
    static std::array<TColor, kPaletteRoleCount> colors = kDefaultRoleColors;
    return colors;
}

bool ValidRole(PaletteRole role) {
    int r = static_cast<int>(role);
    return r >= 0 && r < kPaletteRoleCount;
}

}  // namespace

PaletteRole PaletteRoleOfSystemColor(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kRoleOfSystemColor)))
        return PaletteRole::NoRole;
    return kRoleOfSystemColor[index];
}

TColor PaletteRoleColor(PaletteRole role) {
    return ValidRole(role) ? RoleColors()[static_cast<int>(role)] : 0;
}

void SetPaletteRoleColor(PaletteRole role, TColor color) {
    if (ValidRole(role)) RoleColors()[static_cast<int>(role)] = color & 0xFFFFFF;
}

void ResetPaletteRoleColors() {
    RoleColors() = kDefaultRoleColors;
}

TColor ColorToRGB(TColor color) {
    if (color < 0) return PaletteRoleColor(PaletteRoleOfSystemColor(color & 0xFF));
    return color;
}
