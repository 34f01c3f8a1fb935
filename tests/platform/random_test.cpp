/*
 * Checks the process-wide random generator. The same seed repeats its draws, and draws stay within
 * 0..32767. Seeding from the time uses whole seconds only. The generator can be swapped for a pair
 * of seed and draw functions. RandomBelow keeps its result in range even when the raw draw is
 * negative.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <vector>

#include "platform/clock.h"

namespace {

std::vector<int> Draws(int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(platform::Random());
    return v;
}

// Replaces the date-time part of the clock with now_, which the test may move, and restores the
// previous clock when destroyed.
class ClockAt {
public:
    explicit ClockAt(QDateTime now) : now_(now) {
        previous_ = platform::SetClockSource({[this] { return now_; }, {}});
    }
    ~ClockAt() { platform::SetClockSource(previous_); }
    QDateTime now_;

private:
    platform::ClockSource previous_;
};

}  // namespace

TEST(Random, SameSeedSameDrawsWithinRange) {
    platform::SeedRandom(12345);
    std::vector<int> first = Draws(200);
    platform::SeedRandom(12345);
    EXPECT_EQ(Draws(200), first);
    platform::SeedRandom(12346);
    EXPECT_NE(Draws(200), first);
    for (int v : first) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 32767);
    }
}

TEST(Random, TimeSeedCountsWholeSeconds) {
    // Starts at 100 ms into second 1700000000. Adding 800 ms gives 900 ms, still the same second,
    // and adding 200 more reaches the next one. Seeding with 1700000000 itself repeats the first
    // draws, which shows the time seed is whole seconds since the epoch.
    ClockAt clock(QDateTime::fromSecsSinceEpoch(1700000000).addMSecs(100));
    platform::SeedRandomWithTime();
    std::vector<int> first = Draws(20);
    clock.now_ = clock.now_.addMSecs(800);  // the same second
    platform::SeedRandomWithTime();
    EXPECT_EQ(Draws(20), first);
    clock.now_ = clock.now_.addMSecs(200);  // the next one
    platform::SeedRandomWithTime();
    EXPECT_NE(Draws(20), first);
    platform::SeedRandom(1700000000);
    EXPECT_EQ(Draws(20), first);
}

TEST(Random, ReplacedSourceAndRangeOfADrawModuloN) {
    std::vector<uint32_t> seeds;
    int next = 0;
    platform::RandomSource previous = platform::SetRandomSource(
        {[&](uint32_t s) { seeds.push_back(s); }, [&] { return next++ * 7 - 3; }});
    platform::SeedRandom(9);
    EXPECT_EQ(seeds, std::vector<uint32_t>{9});
    // A bound of zero returns 0 without calling the draw function, which is why next is still 0.
    EXPECT_EQ(platform::RandomBelow(0), 0);  // no draw taken
    EXPECT_EQ(next, 0);
    for (int i = 0; i < 50; ++i) {
        int v = platform::RandomBelow(5);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 5);
    }
    platform::SetRandomSource(previous);
    platform::SeedRandom(1);
    EXPECT_EQ(platform::Random(), 41);  // the built-in generator is back
}
