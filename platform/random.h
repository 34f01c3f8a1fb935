// The random-generator seam: every pseudo-random number of the program comes
// from here, so tests can fix every draw.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Starts the sequence anew from seed; the same seed gives the same draws.
void SeedRandom(uint32_t seed);
// Seeds with the current calendar time in whole seconds (from the clock
// seam), so two seedings within the same second give the same draws.
void SeedRandomWithTime();
// The next draw, 0 to 32767.
int Random();
// A draw modulo n, from 0 to n - 1; 0 without a draw when n is 0 or less.
int RandomBelow(int n);

struct RandomSource {
    std::function<void(uint32_t)> seed;
    std::function<int()> next;  // must return a value of 0 or more
};
// Replaces the generator (an empty member keeps the built-in one); returns
// the previous source.
RandomSource SetRandomSource(RandomSource source);

}  // namespace platform
