#include "platform/window_place_ui.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>
#include <optional>

#include "platform/least_size_ui.h"
#include "platform/window_frame_ui.h"
#include "platform/x11_display_ui.h"

namespace platform {

namespace {

// The extents the window manager stated last, for windows it has not framed yet.
std::optional<FrameExtents>& LastStated() {
    static std::optional<FrameExtents> extents;
    return extents;
}

std::optional<FrameExtents> StatedExtents(const QWidget* window) {
    if (!window || !window->internalWinId()) return std::nullopt;
    std::optional<FrameExtents> extents = X11FrameExtents(window->internalWinId());
    if (extents) LastStated() = extents;
    return extents;
}

bool Framed(const QWidget* window) {
    if (window->windowFlags() & Qt::FramelessWindowHint) return false;
    switch (window->windowType()) {
        case Qt::Window:
        case Qt::Dialog:
        case Qt::Sheet:
        case Qt::Drawer:
        case Qt::Tool:
            return true;
        default:
            return false;
    }
}

// The screen's room for windows where the client area `client` lies.
QRect RoomFor(const QWidget* window, const QRect& client) {
    QScreen* screen = QGuiApplication::screenAt(client.center());
    if (!screen) screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The least client area of the window: what its contents need where the
// learner may resize it, else the size it has.
QSize LeastSize(const QWidget* window, QSize size) {
    const std::optional<Frame> frame = WindowFrameOf(window);
    if (frame && !FrameIsSizeable(*frame)) return size;
    if (window->minimumSize() == window->maximumSize()) return size;
    return window->minimumSize().expandedTo(window->minimumSizeHint());
}

QRect Kept(const QWidget* window, const QRect& client) {
    return KeepFrameOnScreen(RoomFor(window, client), client, FrameExtentsOf(window),
                             LeastSize(window, client.size()));
}

}  // namespace

FrameExtents AssumedFrameExtents() {
    return AssumedFrameExtents(QFontMetrics(TitleBarFont()).height());
}

FrameExtents FrameExtentsOf(const QWidget* window) {
    if (!window || !Framed(window)) return {};
    if (std::optional<FrameExtents> own = StatedExtents(window)) return *own;
    if (const QWidget* owner = window->parentWidget())
        if (std::optional<FrameExtents> owners = StatedExtents(owner->window())) return *owners;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || !Framed(other)) continue;
        if (std::optional<FrameExtents> others = StatedExtents(other)) return *others;
    }
    if (LastStated()) return *LastStated();
    return AssumedFrameExtents();
}

void PlaceWindow(QWidget* window, const QRect& client) {
    window->setGeometry(Kept(window, client));
}

void CentreWindowOver(QWidget* window, const QRect& over) {
    // Before its first showing a window takes the size its contents ask for,
    // as showing would give it, and keeps following them until then.
    const bool resized = window->testAttribute(Qt::WA_Resized);
    if (!resized) window->adjustSize();
    // The size it shows with: never less than its contents need (a fixed
    // frame grows to that when shown), within its limits otherwise.
    QSize size = window->size().expandedTo(window->minimumSizeHint());
    const std::optional<Frame> frame = WindowFrameOf(window);
    if (!frame || FrameIsSizeable(*frame)) size = size.boundedTo(window->maximumSize());
    PlaceWindow(window, CentredOver(over, size));
    // A window made smaller to fit the screen keeps that size.
    if (!resized && window->size() == size) window->setAttribute(Qt::WA_Resized, false);
}

void CentreWindowOverOwner(QWidget* window) {
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (owner && owner->isVisible()) {
        CentreWindowOver(window, owner->geometry());
        return;
    }
    QScreen* screen = owner ? owner->screen() : window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) CentreWindowOver(window, screen->availableGeometry());
}

void KeepWindowOnScreen(QWidget* window) {
    const QRect client = window->geometry();
    const QRect kept = Kept(window, client);
    if (kept != client) window->setGeometry(kept);
}

void PlaceFrameAt(QWidget* window, QPoint frameTopLeft) {
    const FrameExtents extents = FrameExtentsOf(window);
    const QRect client(frameTopLeft + QPoint(extents.left, extents.top), window->size());
    const QRect kept = Kept(window, client);
    if (kept == client)
        window->move(frameTopLeft);
    else
        window->setGeometry(kept);
}

}  // namespace platform
