// The program's icon: a white "M" on a blue rounded square. One drawing, in a
// 64 x 64 box, for the window and tray icon and the installed icon files.
#pragma once

#include <array>
#include <string>

namespace platform {

struct IconPoint {
    double x;
    double y;
};

struct ProgramIconShape {
    static constexpr double kBox = 64;  // the drawing's width and height
    static constexpr double kSquareInset = 2;
    static constexpr double kCornerRadius = 12;
    static constexpr unsigned kSquareColor = 0x2E6DB4;
    static constexpr unsigned kLetterColor = 0xFFFFFF;
    // The outline of the "M", clockwise from its bottom left corner.
    static constexpr std::array<IconPoint, 13> kLetter{{{15, 47},
                                                        {15, 17},
                                                        {23, 17},
                                                        {32, 31},
                                                        {41, 17},
                                                        {49, 17},
                                                        {49, 47},
                                                        {42, 47},
                                                        {42, 29},
                                                        {34, 41},
                                                        {30, 41},
                                                        {22, 29},
                                                        {22, 47}}};
};

// The icon as an SVG document (the scalable icon of the desktop's theme).
std::string ProgramIconSvg();

}  // namespace platform
