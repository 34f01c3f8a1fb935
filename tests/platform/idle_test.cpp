/*
 * Checks that idle time is counted from the last noted input, using a 32-bit tick count the test
 * sets by hand, and that the count survives a wrap of that tick. A replacement idle source, while
 * set, overrides the count, and an empty one brings the count back. Application events of input
 * types restart the count and other events leave it alone. The fixture swaps the tick part of the
 * clock for one that reads tick and clears the idle source, restoring both afterwards.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdint>

#include "platform/clock.h"
#include "platform/idle.h"

namespace {

// A tick count the test sets by hand.
class IdleTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousClock_ = platform::SetClockSource({{}, [this] { return tick; }});
        previousSource_ = platform::SetIdleSource({});
    }
    void TearDown() override {
        platform::SetIdleSource(previousSource_);
        platform::SetClockSource(previousClock_);
    }

    uint32_t tick = 0;

private:
    platform::ClockSource previousClock_;
    platform::IdleSource previousSource_;
};

TEST_F(IdleTest, CountsFromTheLastInputAcrossTheTickWrap) {
    struct Case {
        uint32_t input, now;
        double seconds;
    };
    // Ticks are milliseconds and the difference is taken modulo 2^32: from 0xFFFFF000 to 0x800 is
    // 0x1000 + 0x800 = 6144 ms, so 6.144 s rather than a huge or negative span.
    const Case cases[] = {
        {1000, 6000, 5.0},
        {1000, 6001, 5.001},
        {0xFFFFF000u, 0x00000800u, 6.144},  // the tick count wrapped in between
        {42, 42, 0.0},
    };
    for (const Case& c : cases) {
        tick = c.input;
        platform::NoteInputEvent();
        tick = c.now;
        EXPECT_DOUBLE_EQ(platform::IdleSeconds(), c.seconds) << c.input << " " << c.now;
    }
}

TEST_F(IdleTest, ReplaceableSource) {
    // While a source is set its value is returned as it stands, whatever the tick says.
    platform::SetIdleSource([] { return 7.5; });
    EXPECT_DOUBLE_EQ(platform::IdleSeconds(), 7.5);
    tick = 100;
    platform::NoteInputEvent();
    tick = 2100;
    // With the source emptied, the count runs from the input noted at tick 100: 2100 - 100 = 2000
    // ms, so 2.0.
    platform::SetIdleSource({});
    EXPECT_DOUBLE_EQ(platform::IdleSeconds(), 2.0);
}

TEST_F(IdleTest, ApplicationInputRestartsTheCount) {
    // The test program's own application: a second one would leave the
    // later tests without any once it is gone.
    QCoreApplication* app = QCoreApplication::instance();
    ASSERT_NE(app, nullptr);
    tick = 10000;
    platform::WatchApplicationInput(app);  // counts as input
    tick = 13000;
    EXPECT_DOUBLE_EQ(platform::IdleSeconds(), 3.0);

    QObject target;
    QEvent paint(QEvent::Paint);
    // A paint event is not input, so the 3 s since tick 10000 stay.
    QCoreApplication::sendEvent(&target, &paint);  // not input
    EXPECT_DOUBLE_EQ(platform::IdleSeconds(), 3.0);
    // Each of these event types restarts the count, so the idle time reads zero even after the
    // tick has moved on by 1000.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::MouseMove, QEvent::Wheel}) {
        tick += 1000;
        QEvent input(type);
        QCoreApplication::sendEvent(&target, &input);
        EXPECT_DOUBLE_EQ(platform::IdleSeconds(), 0.0) << type;
    }
}

}  // namespace
