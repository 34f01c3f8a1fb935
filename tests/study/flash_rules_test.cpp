// The flash-card rules without a window: the answer countdown and the
// scramble-words hint.
#include "study/flash_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/study/session_test_util.h"

using session_test::ScriptedRandom;

namespace {

// Ticks until the countdown shows the answer, starting from `ticks`.
int TicksToAnswer(int ticks, int seconds) {
    for (int n = 1; n <= 10000; ++n)
        if (CountdownTick(ticks, seconds)) {
            EXPECT_EQ(ticks, 0) << "the count starts over";
            return n;
        }
    return -1;
}

TEST(FlashCountdown, ShowsTheAnswerAtTheTickAfterTheDelay) {
    const struct {
        int start, seconds, ticks;
    } cases[] = {
        {0, 0, 1},      // no delay: at the first tick, 50 ms after the card
        {0, 10, 201},   // the default 10 s
        {0, 20, 401},   // the longest delay
        {150, 10, 51},  // a card shown again continues the count
        {300, 10, 1},   // a count past a shortened delay ends at once
    };
    for (const auto& c : cases)
        EXPECT_EQ(TicksToAnswer(c.start, c.seconds), c.ticks)
            << "from " << c.start << " with " << c.seconds << " s";
    EXPECT_EQ(CountdownTickLimit(0), 0);
    EXPECT_EQ(CountdownTickLimit(20), 400);
}

TEST(ScrambleWords, CutsTheTextIntoPiecesEndedBySeparators) {
    const struct {
        QString text;
        QStringList pieces;
    } cases[] = {
        {"Hello, world!", {"Hello,", " ", "world!"}},
        {"to a", {"to ", "a"}},
        {"a", {"a"}},
        {"", {""}},
        {"(big) cat", {"(big)", " ", "cat"}},  // a separator that stands first opens a piece
        {"a  b", {"a ", " b"}},                // one after a blank opens the next one
        {"it's", {"it'", "s"}},
        {"[x]", {"[x]"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScrambleWordPieces(c.text), c.pieces) << c.text.toStdString();
}

TEST(ScrambleWords, ExchangesEachLeadingLetterWithARandomLetterOfItsPiece) {
    ScriptedRandom random;
    // ‹cat›: position 1 with 3 (2 mod 3 + 1), then position 2 with 1.
    random.draws = {2, 0};
    EXPECT_EQ(ScramblePieces({"cat"}), " atc");
    // ‹to › keeps its closing blank: position 1 with 2; ‹a› has nothing to move.
    random.draws = {1};
    EXPECT_EQ(ScrambleWordsHint("to a"), "ot  a");
    // ‹(big)›: only position 2 moves, with one of 2..4 (the letters).
    random.draws = {2};
    EXPECT_EQ(ScramblePieces({"(big)"}), " (gib)");
    EXPECT_TRUE(random.draws.empty());
}

TEST(ScrambleWords, KeepsTheLettersAndThePunctuationInPlace) {
    EXPECT_EQ(ScrambleWordsHint("x"), "x");
    EXPECT_EQ(ScrambleWordsHint(""), "");
    EXPECT_EQ(ScrambleWordsHint("  "), "");
    for (uint32_t seed : {1u, 7u, 12345u}) {
        platform::SeedRandom(seed);
        const QString hint = ScrambleWordsHint(" Hello, wonderful world! ");
        // Pieces ‹Hello,› ‹ › ‹wonderful › ‹world!›, each after a blank.
        QString original = "Hello,   wonderful  world!";
        ASSERT_EQ(hint.size(), original.size()) << hint.toStdString();
        EXPECT_EQ(hint.mid(5, 4), ",   ");
        EXPECT_EQ(hint.mid(18, 2), "  ");
        EXPECT_TRUE(hint.endsWith('!'));
        QString letters = hint;
        std::sort(letters.begin(), letters.end());
        std::sort(original.begin(), original.end());
        EXPECT_EQ(letters, original);
    }
}

}  // namespace
