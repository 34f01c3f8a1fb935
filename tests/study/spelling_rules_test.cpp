// The spelling rules without a window: the expected text, the comparison of
// a typed answer, the hints and the growing current-letter penalty.
#include "study/spelling_rules.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(SpellingRules, TheExpectedTextFollowsTheDirectionOfTheCard) {
    card c;
    c.question = "le chat";
    c.answer = "the cat";
    EXPECT_EQ(ExpectedText(c, 0, false), "the cat");
    EXPECT_EQ(ExpectedText(c, 2, false), "the cat");
    EXPECT_EQ(ExpectedText(c, 1, false), "le chat");
    EXPECT_EQ(ExpectedText(c, 0, true), "le chat");
    EXPECT_EQ(ExpectedText(c, 2, true), "le chat");
}

TEST(SpellingRules, TypedAnswersByCaseAndPunctuationSetting) {
    const struct {
        QString expected, typed;
        bool caseSensitive, punctuation, matches;
    } cases[] = {
        {"Oh, no!", "Ohno", false, false, true},
        {"Oh, no!", "ohno", false, false, true},
        {"Oh, no!", "ohno", true, false, false},
        {"Oh, no!", "Oh no", false, true, false},
        {"Oh, no!", "Oh, no!", true, true, true},
        {"Oh, no!", "oh, NO!", false, true, true},
        {"?", "", false, false, true},  // only stripped characters
        {"?", "", false, true, false},
        {"Haus", "haus", false, false, true},
        {"Haus", "haus", true, false, false},
        {QString::fromUtf8("Дом"), QString::fromUtf8("дом"), false, false, true},
        {QString::fromUtf8("Ärger"), QString::fromUtf8("ärger"), true, true, false},
        // An accented letter typed as one character or stored as two.
        {QString::fromUtf8("café"), QString::fromUtf8("cafe\xCC\x81"), true, true, true},
        {"cafe", QString::fromUtf8("café"), false, false, false},
        {"ice-cream", "icecream", false, true, false},
        {"a/b <c>", "abc", true, false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypedAnswerMatches(c.expected, c.typed, c.caseSensitive, c.punctuation),
                  c.matches)
            << c.expected.toStdString() << " / " << c.typed.toStdString() << " case "
            << c.caseSensitive << " punctuation " << c.punctuation;
}

TEST(SpellingRules, StripsExactlyTheEighteenSpecialSymbols) {
    EXPECT_EQ(StripSpecialSymbols(",;:.- ?!()/[]\"'\\<>"), "");
    EXPECT_EQ(StripSpecialSymbols("a,b;c:d.e-f g?h!i(j)k/l[m]n\"o'p\\q<r>s"),
              "abcdefghijklmnopqrs");
    const QString kept = QString::fromUtf8("¿¡_*&{}|~\tß");
    EXPECT_EQ(StripSpecialSymbols(kept), kept);
}

TEST(SpellingRules, MasksAndFirstLetters) {
    const struct {
        QString text, mask, firstLetter;
    } cases[] = {
        {"Paris", "*****", "P****"},
        {"ice-cream, please!", "***-*****, ******!", "i**-*****, ******!"},
        {"(a;b:c.d?)", "(*;*:*.*?)", "(*;*:*.*?)"},
        {"l'eau/x", "*******", "l******"},
        {"", "", ""},
        {QString::fromUtf8("\xF0\x9F\x98\x80"
                           "ab"),
         "****",
         QString::fromUtf8("\xF0\x9F\x98\x80"
                           "**")},
    };
    for (const auto& c : cases) {
        const QString mask = BuildAnswerMask(c.text);
        EXPECT_EQ(mask, c.mask) << c.text.toStdString();
        EXPECT_EQ(mask.size(), c.text.size());
        EXPECT_EQ(FirstLetterHint(c.text, mask), c.firstLetter) << c.text.toStdString();
    }
    // Without a mask the hint is the first letter alone; without an expected
    // text it is empty, whatever mask is left from the card before.
    EXPECT_EQ(FirstLetterHint("Paris", ""), "P");
    EXPECT_EQ(FirstLetterHint("", "*****"), "");
}

TEST(SpellingRules, CurrentLetterShowsTheRightStartAndTheRestOfTheMask) {
    const struct {
        QString expected, typed, mask;
        bool caseSensitive;
        QString line;
        bool wrong;
    } cases[] = {
        {"Paris", "Pa", "*****", false, "Pa***", false},
        {"Paris", "Px", "*****", false, "Pa***", true},
        {"Paris", "", "*****", false, "*****", false},
        {"Paris", "pa", "*****", false, "Pa***", false},
        {"Paris", "pa", "*****", true, "Pa***", true},
        {"Paris", "Parisx", "*****", false, "Paris", true},  // more typed than expected
        {"Paris", "Par", "", false, "Par", false},           // no mask: the right start only
        // The live comparison never strips punctuation.
        {"Oh, no!", "Oh", "**, **!", false, "Oh, **!", false},
        {"Oh, no!", "Oh ", "**, **!", false, "Oh, **!", true},
    };
    for (const auto& c : cases) {
        const TypedPrefixHint hint =
            CompareTypedPrefix(c.expected, c.typed, c.mask, c.caseSensitive);
        EXPECT_EQ(hint.line, c.line) << c.expected.toStdString() << " / " << c.typed.toStdString();
        EXPECT_EQ(hint.wrong, c.wrong)
            << c.expected.toStdString() << " / " << c.typed.toStdString();
    }
}

TEST(SpellingRules, EveryWrongLetterCostsThePenaltyAgainDownToTheLimit) {
    // Rating 0, penalty -1, limit -6: six wrong letters cost six points, the
    // seventh nothing more.
    int pending = 0;
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) {
        pending = GrowCurrentLetterPenalty(0, pending, -1, -6);
        seen.push_back(pending);
    }
    EXPECT_EQ(seen, (std::vector<int>{-1, -2, -3, -4, -5, -6, -6, -6}));

    const struct {
        int rating, pending, step, limit, result;
    } cases[] = {
        {-6, 0, -1, -6, 0},    // a rating at the limit costs nothing
        {-3, -2, -2, -6, -4},  // above the limit before the step: the whole step
        {10, 0, -3, -6, -3},
        {INT_MIN, 0, -1, -6, 0},
        {0, INT_MIN + 1, -5, INT_MIN, INT_MIN},  // no wrap past the smallest number
    };
    for (const auto& c : cases)
        EXPECT_EQ(GrowCurrentLetterPenalty(c.rating, c.pending, c.step, c.limit), c.result)
            << c.rating << " " << c.pending;
}

TEST(SpellingRules, TheNextLetterButtonShowsOneCharacterMore) {
    EXPECT_EQ(NextLetterHint("Paris", 0), "P");
    EXPECT_EQ(NextLetterHint("Paris", 2), "Par");
    EXPECT_EQ(NextLetterHint("Paris", 9), "Paris");
    EXPECT_EQ(NextLetterHint("", 0), "");
}

}  // namespace
