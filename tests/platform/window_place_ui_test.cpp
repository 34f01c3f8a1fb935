// A stored place given back to a window, and a window hidden and shown again,
// on the offscreen platform: its windows have the frame the platform draws
// (or none), and no window manager moves them.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <climits>
#include <memory>

#include "platform/window_place.h"
#include "platform/window_place_ui.h"

namespace {

using platform::FrameExtents;

// The frame as the window system tells it once the window is on the screen.
FrameExtents FrameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), frame.right() - client.right(),
            client.top() - frame.top(), frame.bottom() - client.bottom()};
}

class StoredPlaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        room = QGuiApplication::primaryScreen()->availableGeometry();
        // The frame the platform draws: learnt from a window on the screen.
        QMainWindow probe;
        probe.setGeometry(room.center().x(), room.center().y(), 100, 100);
        probe.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&probe));
        frame = FrameOf(probe);
    }

    // A resizable main window of `size` given the stored place and shown;
    // its place as x() and y() give it then (what its close stores).
    std::unique_ptr<QMainWindow> Shown(QPoint stored, QSize size) {
        auto window = std::make_unique<QMainWindow>();
        window->setMinimumSize(200, 150);
        window->resize(size);
        platform::PlaceFrameAt(window.get(), stored);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
        return window;
    }

    QRect room;
    FrameExtents frame;
};

// A stored place whose frame lies on the screen comes back exactly as x()
// and y() gave it at the close, also where the frame touches the screen's
// edges; a place whose frame leaves the screen is moved the least to bring
// it on, and once stored there comes back there.
TEST_F(StoredPlaceTest, APlaceOnTheScreenComesBackExactlyAndOneOffItIsMovedOnce) {
    const int w = 300, h = 200;
    const int width = w + frame.left + frame.right;  // of the whole frame
    const int height = h + frame.top + frame.bottom;
    const QPoint farCorner(room.right() + 1 - width, room.bottom() + 1 - height);
    struct Case {
        const char* what;
        QPoint stored;
        QSize size;
        QPoint comesBack;
    };
    // clang-format off
    const Case cases[] = {
        {"in the middle", room.topLeft() + QPoint(100, 80), {w, h}, room.topLeft() + QPoint(100, 80)},
        {"the frame on the bottom edge", {room.left() + 50, farCorner.y()}, {w, h},
         {room.left() + 50, farCorner.y()}},
        {"the frame in the bottom right corner", farCorner, {w, h}, farCorner},
        {"the frame as high as the screen", room.topLeft(), {w, room.height() - frame.top - frame.bottom},
         room.topLeft()},
        {"the frame's bottom border below the screen", farCorner + QPoint(0, frame.bottom + 1),
         {w, h}, farCorner},
        {"beyond the right and the bottom edges", farCorner + QPoint(40, 30), {w, h}, farCorner},
        {"above and left of the screen", room.topLeft() - QPoint(400, 300), {w, h}, room.topLeft()},
        // Values no close stores, read from the settings file: held before
        // anything is added to them.
        {"the largest int", {INT_MAX, INT_MAX}, {w, h}, farCorner},
        {"the smallest int", {INT_MIN, INT_MIN}, {w, h}, room.topLeft()},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto window = Shown(c.stored, c.size);
        EXPECT_EQ(window->pos(), c.comesBack);
        EXPECT_EQ(window->size(), c.size);
        EXPECT_TRUE(room.contains(window->frameGeometry()));
        // The next start: the place stored at this close.
        const auto again = Shown(window->pos(), window->size());
        EXPECT_EQ(again->pos(), c.comesBack);
        EXPECT_EQ(again->size(), c.size);
    }
}

TEST_F(StoredPlaceTest, AWindowTallerThanTheScreenShrinksToFitOnce) {
    const QSize tall(300, room.height() + 100);
    const auto window = Shown(room.topLeft() + QPoint(10, 0), tall);
    EXPECT_EQ(window->pos(), room.topLeft() + QPoint(10, 0));
    EXPECT_EQ(window->frameGeometry().height(), room.height());
    const auto again = Shown(window->pos(), window->size());
    EXPECT_EQ(again->geometry(), window->geometry());
}

// A window on the screen, at a place of its own.
class HideKeepingPlaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.setGeometry(normal);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect normal{room.topLeft() + QPoint(120, 90), QSize(300, 200)};
    QMainWindow window;
};

// A window hidden to be shown again comes back where it was hidden, also
// where its place changed while it was hidden (some window managers, letting
// go of a hidden window, leave it where its frame was).
TEST_F(HideKeepingPlaceTest, AWindowShownAgainComesBackWhereItWasHidden) {
    window.move(window.pos() + QPoint(35, 25));  // the learner drags it
    QCoreApplication::processEvents();
    const QRect place = window.geometry();

    const QPoint frameCorner = window.pos();
    platform::HideKeepingPlace(&window);
    EXPECT_TRUE(window.isHidden());
    window.move(window.pos() - QPoint(0, 20));
    // Until it shows again it stands where it was hidden (what a close
    // then stores).
    const platform::WindowPlace hidden = platform::PlaceOf(&window);
    EXPECT_EQ(hidden.frameTopLeft, frameCorner);
    EXPECT_EQ(hidden.size, place.size());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.geometry(), place);
    EXPECT_EQ(platform::PlaceOf(&window).frameTopLeft, window.pos());

    // Hidden and shown again as it stood: it stays, and a later change of
    // place while shown is the learner's.
    platform::HideKeepingPlace(&window);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.geometry(), place);
    window.move(window.pos() + QPoint(5, 5));
    window.hide();
    EXPECT_EQ(platform::PlaceOf(&window).frameTopLeft, window.pos());
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.geometry(), place.translated(5, 5));

    // Dragged once it is back on the screen (before anything else is done)
    // and hidden to be shown again, it stands, and comes back, where it was
    // dragged to.
    platform::HideKeepingPlace(&window);
    window.show();
    QCoreApplication::processEvents();
    window.move(window.pos() + QPoint(7, -4));
    const QPoint dragged = window.pos();
    platform::HideKeepingPlace(&window);
    window.move(window.pos() - QPoint(0, 20));
    EXPECT_EQ(platform::PlaceOf(&window).frameTopLeft, dragged);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.geometry(), place.translated(12, 1));
}

// Shown and hidden again at once (a break ends and the review window takes
// the main window's place), a window is hidden before the window manager
// has framed it again: Qt knows no frame around it yet, and its x() and y()
// are its client area's (openbox), not where its frame stood. It still
// stands, and comes back, where it was hidden first.
TEST_F(HideKeepingPlaceTest, AWindowHiddenAgainBeforeItIsOnTheScreenKeepsWhereItWasHiddenFirst) {
    const qsizetype children = window.children().size();
    const QRect place = window.geometry();
    const QPoint frameCorner = window.pos();

    platform::HideKeepingPlace(&window);
    QCoreApplication::processEvents();
    window.move(window.pos() - QPoint(0, 20));  // let go of
    platform::HideKeepingPlace(&window);        // hidden already
    EXPECT_EQ(platform::PlaceOf(&window).frameTopLeft, frameCorner);
    // Shown, not yet on the screen (this platform puts a window there at
    // once).
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    ASSERT_FALSE(window.windowHandle()->isExposed());
    window.move(window.pos() + QPoint(1, 20));  // no frame known yet
    platform::HideKeepingPlace(&window);
    EXPECT_EQ(platform::PlaceOf(&window).frameTopLeft, frameCorner);

    window.setAttribute(Qt::WA_DontShowOnScreen, false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.geometry(), place);
    EXPECT_EQ(platform::PlaceOf(&window).frameTopLeft, window.pos());
    // On the screen again, nothing of the keeping stays behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.children().size(), children);
}

// A maximised window hidden to be shown again comes back maximised, also
// where the window manager took its state away while it was hidden, and
// leaving that state gives back the place it had before it was maximised.
// A close while it is hidden sees a maximised window. Shown again, nothing
// of the keeping stays behind.
TEST_F(HideKeepingPlaceTest, AMaximisedWindowComesBackMaximisedWithItsNormalPlace) {
    const qsizetype children = window.children().size();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        window.showMaximized();
        QCoreApplication::processEvents();
        ASSERT_TRUE(window.isMaximized());

        platform::HideKeepingPlace(&window);
        // The window manager lets go of it: a plain window of the screen's
        // size.
        window.setWindowState(window.windowState() & ~Qt::WindowMaximized);
        window.setGeometry(room);
        EXPECT_TRUE(platform::PlaceOf(&window).state & Qt::WindowMaximized);

        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.isMaximized());
        EXPECT_EQ(window.normalGeometry(), normal);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window.children().size(), children);

        window.showNormal();
        QCoreApplication::processEvents();
        EXPECT_EQ(window.geometry(), normal);

        // Hidden again as a plain window, it stands, and comes back, as one.
        platform::HideKeepingPlace(&window);
        EXPECT_FALSE(platform::PlaceOf(&window).state & Qt::WindowMaximized);
        EXPECT_EQ(platform::PlaceOf(&window).frameTopLeft, window.pos());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        EXPECT_FALSE(window.isMaximized());
        EXPECT_EQ(window.geometry(), normal);
    }
}

}  // namespace
