#include "platform/window_frame_ui.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/least_size_ui.h"
#include "platform/x11_display_ui.h"

// X11 headers last: they define macros (Bool, Status) that Qt's headers reject.
#include <X11/Xlib.h>

namespace platform {

namespace {

constexpr const char* kFilterName = "mnWindowFrame";

void WriteMotifHints(QWidget* window, Frame frame) {
    Display* display = ApplicationX11Display();
    if (!display || !window->internalWinId()) return;
    const Atom hints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    const std::array<uint32_t, 5> values = MotifHints(frame);
    long data[5];  // format 32 is handed to Xlib as longs
    for (size_t i = 0; i < values.size(); ++i) data[i] = static_cast<long>(values[i]);
    XChangeProperty(display, static_cast<::Window>(window->internalWinId()), hints, hints, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(data), 5);
    XFlush(display);
}

class FrameKeeper : public QObject {
public:
    FrameKeeper(QWidget* window, Frame frame) : QObject(window), window_(window), frame_(frame) {
        setObjectName(kFilterName);
    }

    Frame frame() const { return frame_; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        switch (event->type()) {
            case QEvent::Show:
                // The native window exists now and is not mapped yet.
                KeepSize();
                WriteMotifHints(window_, frame_);
                ShowEmptyTitleEmpty();
                break;
            case QEvent::LayoutRequest:
                // Before its first showing the window takes its size then.
                if (window_->isVisible()) KeepSize();
                break;
            default:
                break;
        }
        return false;
    }

private:
    // A fixed frame: the size the window has, or what its contents need.
    void KeepSize() {
        if (FrameIsSizeable(frame_)) return;
        const QSize wanted = window_->size().expandedTo(window_->minimumSizeHint());
        if (window_->minimumSize() != wanted || window_->maximumSize() != wanted)
            window_->setFixedSize(wanted);
    }

    // For a window without a title the desktop would show the program's
    // file name; a blank shows nothing.
    void ShowEmptyTitleEmpty() {
        if (window_->windowTitle().isEmpty() && window_->windowHandle())
            window_->windowHandle()->setTitle(QStringLiteral(" "));
    }

    QWidget* window_;
    Frame frame_;
};

FrameKeeper* Keeper(const QWidget* window) {
    return dynamic_cast<FrameKeeper*>(
        window->findChild<QObject*>(kFilterName, Qt::FindDirectChildrenOnly));
}

}  // namespace

void SetWindowFrame(QWidget* window, Frame frame) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            (window->windowFlags() & Qt::WindowStaysOnTopHint);
    if (FrameHasCloseBox(frame)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    window->setWindowFlags(flags);
    delete Keeper(window);
    window->installEventFilter(new FrameKeeper(window, frame));
    KeepTitleWhole(window);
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
    QRect place(QPoint(), size);
    place.moveCenter(over.center());
    // A window bigger than the one it is centred over stays on its screen.
    QScreen* screen = QGuiApplication::screenAt(over.center());
    if (!screen) screen = window->screen();
    if (screen) {
        const QRect room = screen->availableGeometry();
        place.moveLeft(
            std::max(room.left(), std::min(place.left(), room.right() + 1 - place.width())));
        place.moveTop(
            std::max(room.top(), std::min(place.top(), room.bottom() + 1 - place.height())));
    }
    window->setGeometry(place);
    if (!resized) window->setAttribute(Qt::WA_Resized, false);
}

std::optional<Frame> WindowFrameOf(const QWidget* window) {
    if (const FrameKeeper* keeper = Keeper(window)) return keeper->frame();
    return std::nullopt;
}

}  // namespace platform
