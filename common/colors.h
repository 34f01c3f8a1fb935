// Control colours as the window layouts and lesson files store them: a plain
// colour 0x00BBGGRR, or a negative value naming a system colour (the class
// library's clSystemColor plus a system colour index). System colours are
// resolved through the palette roles of the desktop: each index maps to one
// role, and each role has a current colour. The role colours start as the
// standard Windows scheme; window code loads the running palette into them
// (common/palette_colors.h) and tests set them directly.
#pragma once

#include <cstdint>

using TColor = int32_t;

constexpr TColor MakeColor(uint8_t red, uint8_t green, uint8_t blue) {
    return static_cast<TColor>(red | (green << 8) | (blue << 16));
}

constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);

constexpr TColor clScrollBar = clSystemColor | 0;
constexpr TColor clBackground = clSystemColor | 1;
constexpr TColor clActiveCaption = clSystemColor | 2;
constexpr TColor clInactiveCaption = clSystemColor | 3;
constexpr TColor clMenu = clSystemColor | 4;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowFrame = clSystemColor | 6;
constexpr TColor clMenuText = clSystemColor | 7;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clCaptionText = clSystemColor | 9;
constexpr TColor clActiveBorder = clSystemColor | 10;
constexpr TColor clInactiveBorder = clSystemColor | 11;
constexpr TColor clAppWorkSpace = clSystemColor | 12;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clInactiveCaptionText = clSystemColor | 19;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor cl3DDkShadow = clSystemColor | 21;
constexpr TColor cl3DLight = clSystemColor | 22;
constexpr TColor clInfoText = clSystemColor | 23;
constexpr TColor clInfoBk = clSystemColor | 24;
constexpr TColor clHotLight = clSystemColor | 26;
constexpr TColor clGradientActiveCaption = clSystemColor | 27;
constexpr TColor clGradientInactiveCaption = clSystemColor | 28;
constexpr TColor clMenuHighlight = clSystemColor | 29;
constexpr TColor clMenuBar = clSystemColor | 30;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

// The colour roles of a desktop palette, numbered as QPalette::ColorRole.
enum class PaletteRole : int {
    WindowText,
    Button,
    Light,
    Midlight,
    Dark,
    Mid,
    Text,
    BrightText,
    ButtonText,
    Base,
    Window,
    Shadow,
    Highlight,
    HighlightedText,
    Link,
    LinkVisited,
    AlternateBase,
    NoRole,
    ToolTipBase,
    ToolTipText,
    PlaceholderText,
};
constexpr int kPaletteRoleCount = static_cast<int>(PaletteRole::PlaceholderText) + 1;

// The role that stands for a system colour index (the low byte of a system
// colour); NoRole for an index Windows does not define.
PaletteRole PaletteRoleOfSystemColor(int index);

// The current colour of a role, as a plain colour.
TColor PaletteRoleColor(PaletteRole role);
// Sets the colour of a role; only the low 24 bits of the colour are kept.
void SetPaletteRoleColor(PaletteRole role, TColor color);
// Puts every role back to the standard Windows scheme.
void ResetPaletteRoleColors();

// A plain colour unchanged; a system colour resolved to its current value.
TColor ColorToRGB(TColor color);
