#include "platform/window_frame.h"

namespace platform {

bool FrameHasCloseBox(Frame frame) {
    return frame == Frame::DialogCloseOnly || frame == Frame::SizeableCloseOnly;
}

bool FrameIsSizeable(Frame frame) {
    return frame == Frame::SizeableCloseOnly || frame == Frame::SizeableNoButtons;
}

std::array<uint32_t, 5> MotifHints(Frame frame) {
    using namespace motif;
    // The window can always be moved; it never offers minimise or maximise.
    uint32_t functions = kFuncMove;
    uint32_t decorations = kDecorBorder | kDecorTitle;
    if (FrameIsSizeable(frame)) {
        functions |= kFuncResize;
        decorations |= kDecorResizeHandle;
    }
    if (FrameHasCloseBox(frame)) {
        functions |= kFuncClose;
        decorations |= kDecorMenu;
    }
    return {kHintsFunctions | kHintsDecorations, functions, decorations, 0, 0};
}

}  // namespace platform
