#include "platform/window_place.h"

#include <algorithm>

namespace platform {

FrameExtents AssumedFrameExtents(int titleFontLineHeight) {
    const int height = std::max(titleFontLineHeight, 1);
    const int border = std::max(height / 4, 1);
    return {border, border, 2 * height, border};
}

QRect FrameAround(const QRect& client, const FrameExtents& extents) {
    return client.adjusted(-extents.left, -extents.top, extents.right, extents.bottom);
}

QRect CentredOver(const QRect& over, QSize size) {
    return QRect(over.left() + (over.width() - size.width()) / 2,
                 over.top() + (over.height() - size.height()) / 2, size.width(), size.height());
}

namespace {

// Wider than any real frame: the bound keeps every sum below in range.
constexpr int kWidestFrameSide = 1 << 16;

// One axis: the client's start and length, its least length, the frame's
// widths before and after it and the room's start and length. The length
// shrinks toward the least where the frame is longer than the room; then
// the far edge is brought in and the near edge wins.
void KeepOnAxis(int& start, int& length, int least, int before, int after, int roomStart,
                int roomLength) {
    const int fits = roomLength - before - after;
    if (length > fits) length = std::min(length, std::max(fits, least));
    const int frameLength = before + length + after;
    int frameStart = start - before;
    frameStart = std::min(frameStart, roomStart + roomLength - frameLength);
    frameStart = std::max(frameStart, roomStart);
    start = frameStart + before;
}

}  // namespace

QRect KeepFrameOnScreen(const QRect& room, const QRect& client, const FrameExtents& extents,
                        QSize least) {
    if (room.isEmpty()) return client;
    auto side = [](int width) { return std::clamp(width, 0, kWidestFrameSide); };
    const FrameExtents e{side(extents.left), side(extents.right), side(extents.top),
                         side(extents.bottom)};
    int x = client.left(), y = client.top(), width = client.width(), height = client.height();
    KeepOnAxis(x, width, least.width(), e.left, e.right, room.left(), room.width());
    KeepOnAxis(y, height, least.height(), e.top, e.bottom, room.top(), room.height());
    return QRect(x, y, width, height);
}

QPoint BoundedPlace(QPoint place) {
    return QPoint(std::clamp(place.x(), -kFarthestPlace, kFarthestPlace),
                  std::clamp(place.y(), -kFarthestPlace, kFarthestPlace));
}

QRect StoredPlaceOnScreen(const QRect& room, QPoint frameTopLeft, QSize size, QSize least) {
    return KeepFrameOnScreen(room, QRect(BoundedPlace(frameTopLeft), size), {}, least);
}

ShowingAgain ShowAgain(const HiddenWindow& hidden, Qt::WindowStates now) {
    constexpr Qt::WindowStates kSized = Qt::WindowMaximized | Qt::WindowFullScreen;
    const Qt::WindowStates sized = hidden.state & kSized;
    const QRect client = sized && hidden.normal.isValid() ? hidden.normal : hidden.client;
    return {client, (now & ~kSized) | sized};
}

}  // namespace platform
