// The frames of the program's windows and what the window manager is told
// about them. The desktop's window managers read the buttons a window offers
// from its Motif hints ("_MOTIF_WM_HINTS"); Qt offers every function there as
// soon as a window asks for none of the three buttons, so the program states
// them itself.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

enum class Frame {
    // Fixed size, a title bar with only the close box.
    DialogCloseOnly,
    // Fixed size, a title bar without any button: the window's own buttons
    // are the only way out.
    DialogNoButtons,
    // Resizable, a title bar with only the close box.
    SizeableCloseOnly,
    // Resizable, a title bar without any button.
    SizeableNoButtons,
};

bool FrameHasCloseBox(Frame frame);
bool FrameIsSizeable(Frame frame);

// The five values of the "_MOTIF_WM_HINTS" property of a window with this
// frame: flags, functions, decorations, input mode, status.
std::array<uint32_t, 5> MotifHints(Frame frame);

// The Motif bits used above.
namespace motif {
inline constexpr uint32_t kHintsFunctions = 1u << 0;
inline constexpr uint32_t kHintsDecorations = 1u << 1;
inline constexpr uint32_t kFuncResize = 1u << 1;
inline constexpr uint32_t kFuncMove = 1u << 2;
inline constexpr uint32_t kFuncMinimize = 1u << 3;
inline constexpr uint32_t kFuncMaximize = 1u << 4;
inline constexpr uint32_t kFuncClose = 1u << 5;
inline constexpr uint32_t kDecorBorder = 1u << 1;
inline constexpr uint32_t kDecorResizeHandle = 1u << 2;
inline constexpr uint32_t kDecorTitle = 1u << 3;
inline constexpr uint32_t kDecorMenu = 1u << 4;
inline constexpr uint32_t kDecorMinimize = 1u << 5;
inline constexpr uint32_t kDecorMaximize = 1u << 6;
}  // namespace motif

}  // namespace platform
