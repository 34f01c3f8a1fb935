#include "platform/window_place.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace platform;

// A screen of 1280 × 1024 with a panel of 24 pixels along its top, and a
// frame as a window manager draws it: a title bar of 22, borders of 1.
const QRect kRoom(0, 24, 1280, 1000);
const FrameExtents kFrame{1, 1, 22, 1};

TEST(WindowPlaceTest, TheFrameIsKeptInTheRoom) {
    struct Case {
        const char* what;
        QRect room;
        QRect client;
        FrameExtents extents;
        QSize least;
        QRect kept;
    };
    // clang-format off
    const Case cases[] = {
        {"a window with its frame in the room stays", kRoom, {100, 100, 400, 300}, kFrame,
         {400, 300}, {100, 100, 400, 300}},
        {"touching the room's edges with its frame", kRoom, {1, 46, 1278, 977}, kFrame,
         {1278, 977}, {1, 46, 1278, 977}},
        // The fault of a window centred over a main window at the top: its
        // client area in the room, its title bar above it.
        {"client area at the top: moved down by the title bar", kRoom, {300, 24, 600, 400},
         kFrame, {600, 400}, {300, 46, 600, 400}},
        {"title bar above the screen", kRoom, {300, -50, 600, 400}, kFrame, {600, 400},
         {300, 46, 600, 400}},
        {"left border off the room", kRoom, {0, 100, 600, 400}, kFrame, {600, 400},
         {1, 100, 600, 400}},
        {"beyond the right and the bottom edges", kRoom, {1000, 900, 600, 400}, kFrame,
         {600, 400}, {679, 623, 600, 400}},
        {"a room that does not start at the origin (a second screen)", {1280, 0, 1024, 768},
         {1200, -10, 300, 200}, kFrame, {300, 200}, {1281, 22, 300, 200}},
        {"a resizable window taller than the room shrinks to fit under its title bar", kRoom,
         {300, -100, 600, 1200}, kFrame, {200, 300}, {300, 46, 600, 977}},
        {"and wider: shrinks to the room's width", kRoom, {-40, 100, 1400, 400}, kFrame,
         {200, 300}, {1, 100, 1278, 400}},
        {"but not below its least size: the title bar stays in the room", kRoom,
         {300, -100, 600, 1200}, kFrame, {600, 1100}, {300, 46, 600, 1100}},
        {"a fixed window wider than the room keeps its left edge in it", kRoom,
         {-300, 100, 1500, 400}, kFrame, {1500, 400}, {1, 100, 1500, 400}},
        {"no frame: the client area itself is kept in the room", kRoom, {-5, 0, 600, 400}, {},
         {600, 400}, {0, 24, 600, 400}},
        {"negative extents count as none", kRoom, {-5, 0, 600, 400}, {-3, -3, -30, -3},
         {600, 400}, {0, 24, 600, 400}},
        {"no room known: the place stays", {}, {-5, -90, 600, 400}, kFrame, {600, 400},
         {-5, -90, 600, 400}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect kept = KeepFrameOnScreen(c.room, c.client, c.extents, c.least);
        EXPECT_EQ(kept, c.kept);
    }
}

TEST(WindowPlaceTest, CentredOverAnotherWindow) {
    // Half the difference, rounded toward zero, also where the window is
    // bigger than the one it is centred over.
    EXPECT_EQ(CentredOver({100, 50, 600, 500}, {301, 200}), QRect(249, 200, 301, 200));
    EXPECT_EQ(CentredOver({100, 50, 400, 300}, {501, 640}), QRect(50, -120, 501, 640));
    // A main window at the top of the screen (its client area under a title
    // bar of 22) and a taller window centred over it: the frame is then
    // brought down into the room.
    const QRect main(200, 46, 500, 400);
    const QRect centred = CentredOver(main, {600, 640});
    EXPECT_EQ(centred, QRect(150, -74, 600, 640));
    EXPECT_EQ(KeepFrameOnScreen(kRoom, centred, kFrame, {600, 640}), QRect(150, 46, 600, 640));
    EXPECT_EQ(FrameAround({150, 46, 600, 640}, kFrame), QRect(149, 24, 602, 663));
}

// A stored place before the window manager has framed the window: the
// frame's corner as stored, with a client area of the stored size at it.
TEST(WindowPlaceTest, AStoredPlaceMovesBeforeFramingOnlyWhereItsFrameSurelyLeavesTheScreen) {
    const QRect screen(0, 0, 1280, 1024);
    struct Case {
        const char* what;
        QRect room;
        QPoint stored;
        QSize size, least;
        QRect placed;
    };
    // clang-format off
    const Case cases[] = {
        // A frame of 1, 1, 20, 5 (openbox) around 700 x 525 at 500,474 ends
        // at the screen's bottom edge: the place stays as it stands.
        {"a frame that may still fit", screen, {500, 474}, {700, 525}, {420, 300},
         {500, 474, 700, 525}},
        {"as high as the screen at its top", screen, {0, 0}, {700, 999}, {420, 300},
         {0, 0, 700, 999}},
        {"the client area at the corner ends at the bottom edge", screen, {500, 499}, {700, 525},
         {420, 300}, {500, 499, 700, 525}},
        {"one pixel below", screen, {500, 500}, {700, 525}, {420, 300}, {500, 499, 700, 525}},
        {"left of the screen", screen, {-30, 10}, {700, 525}, {420, 300}, {0, 10, 700, 525}},
        {"beyond the right edge", screen, {900, 10}, {700, 525}, {420, 300}, {580, 10, 700, 525}},
        {"taller than the screen: shrinks", screen, {0, -5}, {700, 1100}, {420, 300},
         {0, 0, 700, 1024}},
        {"a second screen's room", {1280, 0, 1024, 768}, {1200, 700}, {600, 400}, {420, 300},
         {1280, 368, 600, 400}},
        // Values no close stores, read from the settings file.
        {"the largest int", screen, {INT_MAX, INT_MAX}, {700, 525}, {420, 300},
         {580, 499, 700, 525}},
        {"the smallest int", screen, {INT_MIN, INT_MIN}, {700, 525}, {420, 300},
         {0, 0, 700, 525}},
        {"no room known: held only", {}, {INT_MAX, -5}, {700, 525}, {420, 300},
         {kFarthestPlace, -5, 700, 525}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StoredPlaceOnScreen(c.room, c.stored, c.size, c.least), c.placed);
    }
}

TEST(WindowPlaceTest, APlaceFromAFileIsHeldFarBeyondAnyScreen) {
    const struct {
        QPoint stored, held;
    } cases[] = {
        {{0, 0}, {0, 0}},
        {{-1280, 40000}, {-1280, 40000}},
        {{kFarthestPlace, -kFarthestPlace}, {kFarthestPlace, -kFarthestPlace}},
        {{kFarthestPlace + 1, -kFarthestPlace - 1}, {kFarthestPlace, -kFarthestPlace}},
        {{INT_MAX, INT_MIN}, {kFarthestPlace, -kFarthestPlace}},
        {{INT_MIN, INT_MAX}, {-kFarthestPlace, kFarthestPlace}},
    };
    for (const auto& c : cases) EXPECT_EQ(BoundedPlace(c.stored), c.held) << c.stored.x();
    // A window of Qt's largest size at the farthest place, with a frame of
    // the widest extents a window manager is believed, stays in range.
    const QRect farthest(BoundedPlace({INT_MAX, INT_MAX}), QSize(16777215, 16777215));
    EXPECT_GT(FrameAround(farthest, {1024, 1024, 1024, 1024}).right(), farthest.right());
}

// A window hidden for a while and shown again comes back as it was hidden,
// whatever a window manager did to its state meanwhile (metacity takes the
// maximised state from a window it lets go of).
TEST(WindowPlaceTest, AHiddenWindowShowsAgainAsItWasHidden) {
    const QRect normal(300, 237, 700, 525);
    const QRect maximised(0, 37, 1280, 987);
    const QRect screen(0, 0, 1280, 1024);
    using S = Qt::WindowState;
    struct Case {
        const char* what;
        HiddenWindow hidden;
        Qt::WindowStates now;
        ShowingAgain again;
    };
    // clang-format off
    const Case cases[] = {
        {"a plain window: its place", {normal, normal, S::WindowNoState}, S::WindowNoState,
         {normal, S::WindowNoState}},
        {"a plain window that had the focus", {normal, normal, S::WindowActive},
         S::WindowNoState, {normal, S::WindowNoState}},
        {"maximised, its state taken away: its normal place, then maximised again",
         {maximised, normal, S::WindowMaximized}, S::WindowNoState,
         {normal, S::WindowMaximized}},
        {"maximised, its state kept", {maximised, normal, S::WindowMaximized | S::WindowActive},
         S::WindowMaximized, {normal, S::WindowMaximized}},
        {"full screen", {screen, normal, S::WindowFullScreen}, S::WindowNoState,
         {normal, S::WindowFullScreen}},
        {"maximised and full screen", {screen, normal, S::WindowMaximized | S::WindowFullScreen},
         S::WindowMaximized, {normal, S::WindowMaximized | S::WindowFullScreen}},
        // Minimised into the notification area: restoring it is the program's.
        {"minimised and maximised, still minimised",
         {maximised, normal, S::WindowMinimized | S::WindowMaximized}, S::WindowMinimized,
         {normal, S::WindowMinimized | S::WindowMaximized}},
        {"minimised and maximised, minimised no more",
         {maximised, normal, S::WindowMinimized | S::WindowMaximized}, S::WindowNoState,
         {normal, S::WindowMaximized}},
        {"minimised", {normal, normal, S::WindowMinimized}, S::WindowMinimized,
         {normal, S::WindowMinimized}},
        {"maximised with no normal place known: the place it had",
         {maximised, {}, S::WindowMaximized}, S::WindowNoState,
         {maximised, S::WindowMaximized}},
        // Hidden as a plain window, it comes back as one.
        {"plain, maximised while hidden", {normal, normal, S::WindowNoState}, S::WindowMaximized,
         {normal, S::WindowNoState}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ShowingAgain again = ShowAgain(c.hidden, c.now);
        EXPECT_EQ(again.client, c.again.client);
        EXPECT_EQ(again.state, c.again.state);
    }
}

TEST(WindowPlaceTest, AssumedFrameFollowsTheTitleFont) {
    EXPECT_EQ(AssumedFrameExtents(17), (FrameExtents{4, 4, 34, 4}));
    EXPECT_EQ(AssumedFrameExtents(12), (FrameExtents{3, 3, 24, 3}));
    EXPECT_EQ(AssumedFrameExtents(0), (FrameExtents{1, 1, 2, 1}));
}

}  // namespace
