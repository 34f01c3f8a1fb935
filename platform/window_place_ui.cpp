#include "platform/window_place_ui.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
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

// The frame of a window on the screen: as the window manager states it,
// else as the window system tells Qt (on X11 the frame window around it;
// none where no window manager draws one).
FrameExtents ShownFrameExtents(const QWidget* window) {
    if (!Framed(window)) return {};
    if (std::optional<FrameExtents> stated = StatedExtents(window)) return *stated;
    const QWindow* handle = window->windowHandle();
    const QMargins margins = handle ? handle->frameMargins() : QMargins();
    return {margins.left(), margins.right(), margins.top(), margins.bottom()};
}

constexpr const char* kFramedPlaceCheckName = "mnFramedPlaceCheck";

// Waits until the window is on the screen, framed by the window manager
// (its first exposure: a window is mapped only inside its frame), then
// moves it the least where that frame leaves the screen, and goes.
class FramedPlaceCheck : public QObject {
public:
    explicit FramedPlaceCheck(QWidget* window) : QObject(window), window_(window) {
        setObjectName(kFramedPlaceCheckName);
        window->installEventFilter(this);
        WatchNativeWindow();
    }

    // Checks at once where the window is already on the screen.
    void CheckIfExposed() {
        if (handle_ && handle_->isExposed()) Check();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (done_) return false;
        if (watched == window_ && event->type() == QEvent::Show)
            WatchNativeWindow();  // it exists now, not yet mapped
        else if (watched == handle_ && event->type() == QEvent::Expose && handle_->isExposed())
            Check();
        return false;
    }

private:
    void WatchNativeWindow() {
        QWindow* handle = window_->windowHandle();
        if (!handle || handle == handle_) return;
        if (handle_) handle_->removeEventFilter(this);
        handle_ = handle;
        handle_->installEventFilter(this);
    }

    void Check() {
        done_ = true;
        window_->removeEventFilter(this);
        if (handle_) handle_->removeEventFilter(this);
        const QRect client = window_->geometry();
        const QRect kept =
            KeepFrameOnScreen(RoomFor(window_, client), client, ShownFrameExtents(window_),
                              LeastSize(window_, client.size()));
        if (kept != client) window_->setGeometry(kept);
        deleteLater();
    }

    QWidget* window_;
    QPointer<QWindow> handle_;
    bool done_ = false;
};

constexpr const char* kPlaceKeeperName = "mnPlaceKeeper";

// Where a window was hidden: its frame's top left corner, and the window as
// it was.
struct KeptPlace {
    QPoint frameTopLeft;
    HiddenWindow hidden;
};

// Gives a hidden window back the place and the state it had when it was
// hidden, as it is shown again (before it is mapped), and tells where it was
// hidden until it is on the screen again. Some window managers, letting go
// of a hidden window, leave it where its frame was (metacity does): without
// this it would come back higher by its title bar, and a close while it is
// hidden would store that place. Until the window manager has framed it
// again, Qt knows no frame around it, and its x() and y() are those of its
// client area (openbox). A window manager may also take the maximised state
// from a hidden window: it would come back as a plain window of the screen's
// size, its normal place lost.
class PlaceKeeper : public QObject {
public:
    PlaceKeeper(QWidget* window, const KeptPlace& kept)
        : QObject(window), window_(window), kept_(kept) {
        setObjectName(kPlaceKeeperName);
        window->installEventFilter(this);
    }

    // Where the window was hidden, until it is on the screen again.
    std::optional<KeptPlace> Holding() const {
        if (done_) return std::nullopt;
        return kept_;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (done_) return false;
        if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous()) {
            // Each showing until it is on the screen: one hidden again at
            // once and shown again goes back where it was hidden too.
            Restore();
            QWindow* handle = window_->windowHandle();
            if (!handle) {
                Done();
            } else if (handle != handle_) {
                if (handle_) handle_->removeEventFilter(this);
                handle_ = handle;
                handle_->installEventFilter(this);
            }
        } else if (watched == handle_ && event->type() == QEvent::Expose && handle_->isExposed()) {
            Done();
        }
        return false;
    }

private:
    void Restore() {
        const ShowingAgain again = ShowAgain(kept_.hidden, window_->windowState());
        // The client area first: for a window maximised or full screen its
        // normal one, which leaving that state gives back.
        if (window_->geometry() != again.client) window_->setGeometry(again.client);
        if (window_->windowState() != again.state) window_->setWindowState(again.state);
    }

    void Done() {
        done_ = true;
        window_->removeEventFilter(this);
        if (handle_) handle_->removeEventFilter(this);
        deleteLater();
    }

    QWidget* window_;
    KeptPlace kept_;
    QPointer<QWindow> handle_;
    bool done_ = false;
};

PlaceKeeper* KeeperOf(const QWidget* window) {
    return static_cast<PlaceKeeper*>(
        window->findChild<QObject*>(kPlaceKeeperName, Qt::FindDirectChildrenOnly));
}

std::optional<KeptPlace> PlaceHeldFor(const QWidget* window) {
    const PlaceKeeper* keeper = KeeperOf(window);
    return keeper ? keeper->Holding() : std::nullopt;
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
    // A check of an earlier place gives way.
    delete window->findChild<QObject*>(kFramedPlaceCheckName, Qt::FindDirectChildrenOnly);
    const QSize size = window->size();
    const QRect stored(BoundedPlace(frameTopLeft), size);
    const QRect place = StoredPlaceOnScreen(RoomFor(window, stored), stored.topLeft(), size,
                                            LeastSize(window, size));
    if (place.size() != size) window->resize(place.size());
    // Qt places a window moved this way by its frame's corner (the window
    // manager is asked to put the frame there), the corner x() and y() give.
    window->move(place.topLeft());
    (new FramedPlaceCheck(window))->CheckIfExposed();
}

void HideKeepingPlace(QWidget* window) {
    // Hidden again before it was back on the screen (shown and hidden at
    // once, or hidden already), it still stands where it was hidden before:
    // its x() and y() may be those the window system left it at.
    if (PlaceHeldFor(window)) {
        window->hide();
        return;
    }
    delete KeeperOf(window);  // one that is done and not yet gone
    QWindow* handle = window->windowHandle();
    if (handle && window->isVisible()) {
        // The place it has is made its own: the window manager is told to
        // keep it at the next showing, not to choose one.
        handle->setPosition(handle->position());
        new PlaceKeeper(window, {window->pos(),
                                 {window->geometry(), window->normalGeometry(),
                                  window->windowState()}});
    }
    window->hide();
}

WindowPlace PlaceOf(const QWidget* window) {
    if (const std::optional<KeptPlace> kept = PlaceHeldFor(window))
        return {kept->frameTopLeft, kept->hidden.client.size(), kept->hidden.state};
    return {window->pos(), window->size(), window->windowState()};
}

}  // namespace platform
