#include "platform/window_frame.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace platform;

// The "_MOTIF_WM_HINTS" of each frame as "xprop" shows them on the window:
// flags 0x3 (functions and decorations both given: without the functions a
// window manager offers every function), then the functions (0x2 resize,
// 0x4 move, 0x20 close; never 0x8 minimise or 0x10 maximise), then the
// decorations (0x2 border, 0x4 resize handles, 0x8 title, 0x10 window menu
// with the close box; never 0x20 minimise or 0x40 maximise), input mode and
// status 0.
TEST(WindowFrameTest, MotifHintsAreThoseTheWindowManagerReads) {
    struct Case {
        Frame frame;
        std::array<uint32_t, 5> hints;
    };
    const Case cases[] = {
        {Frame::DialogCloseOnly, {0x3, 0x24, 0x1a, 0x0, 0x0}},
        {Frame::DialogNoButtons, {0x3, 0x4, 0xa, 0x0, 0x0}},
        {Frame::SizeableCloseOnly, {0x3, 0x26, 0x1e, 0x0, 0x0}},
        {Frame::SizeableNoButtons, {0x3, 0x6, 0xe, 0x0, 0x0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.frame));
        EXPECT_EQ(MotifHints(c.frame), c.hints);
    }
}

}  // namespace
