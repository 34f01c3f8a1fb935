#include "platform/window_frame_ui.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "platform/least_size_ui.h"
#include "platform/window_place_ui.h"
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
                // Shown again by the program: where it was, on the screen.
                if (shown_ && !event->spontaneous()) KeepWindowOnScreen(window_);
                shown_ = true;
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
    bool shown_ = false;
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

std::optional<Frame> WindowFrameOf(const QWidget* window) {
    if (const FrameKeeper* keeper = Keeper(window)) return keeper->frame();
    return std::nullopt;
}

}  // namespace platform
