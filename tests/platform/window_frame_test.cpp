#include "platform/window_frame.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace platform::motif;

// What the window manager may offer for each frame: never minimise or
// maximise; the close box and resizing only where the frame has them.
TEST(WindowFrameTest, MotifHintsOfferOnlyWhatTheFrameHas) {
    struct Case {
        Frame frame;
        uint32_t functions;
        uint32_t decorations;
    };
    const Case cases[] = {
        {Frame::DialogCloseOnly, kFuncMove | kFuncClose, kDecorBorder | kDecorTitle | kDecorMenu},
        {Frame::DialogNoButtons, kFuncMove, kDecorBorder | kDecorTitle},
        {Frame::SizeableCloseOnly, kFuncMove | kFuncResize | kFuncClose,
         kDecorBorder | kDecorTitle | kDecorResizeHandle | kDecorMenu},
        {Frame::SizeableNoButtons, kFuncMove | kFuncResize,
         kDecorBorder | kDecorTitle | kDecorResizeHandle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.frame));
        const auto hints = MotifHints(c.frame);
        // Both fields count: without the functions flag a window manager
        // would offer every function.
        EXPECT_EQ(hints[0], kHintsFunctions | kHintsDecorations);
        EXPECT_EQ(hints[1], c.functions);
        EXPECT_EQ(hints[2], c.decorations);
        EXPECT_EQ(hints[1] & (kFuncMinimize | kFuncMaximize), 0u);
        EXPECT_EQ(hints[2] & (kDecorMinimize | kDecorMaximize), 0u);
        EXPECT_EQ(hints[3], 0u);
        EXPECT_EQ(hints[4], 0u);
    }
}

}  // namespace
