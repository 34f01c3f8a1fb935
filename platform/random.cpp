#include "platform/random.h"

#include "platform/clock.h"

namespace platform {

namespace {

// The classic linear congruential generator of C libraries: small, the same
// on every machine, and good enough to shuffle a few cards.
uint32_t state = 1;

RandomSource& Source() {
    static RandomSource source;
    return source;
}

}  // namespace

void SeedRandom(uint32_t seed) {
    if (Source().seed) {
        Source().seed(seed);
        return;
    }
    state = seed;
}

void SeedRandomWithTime() {
    SeedRandom(static_cast<uint32_t>(Now().toSecsSinceEpoch()));
}

int Random() {
    if (Source().next) return Source().next();
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

int RandomBelow(int n) {
    if (n <= 0) return 0;
    // A replaced source that breaks its promise still gives a value in range.
    return static_cast<int>(static_cast<unsigned>(Random()) % static_cast<unsigned>(n));
}

RandomSource SetRandomSource(RandomSource source) {
    RandomSource previous = Source();
    Source() = std::move(source);
    return previous;
}

}  // namespace platform
