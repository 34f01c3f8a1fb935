// The spelling exercise without a window: which text is expected, the
// comparison of a typed answer, and the hints with their penalties.
#pragma once

#include <QString>

#include "lesson/card.h"

// The text the learner has to type for card c: its question when the card
// is shown answer-to-question (direction 1, or the presentation reversed it),
// else its answer. The flash-card hints use the same text.
const QString& ExpectedText(const card& c, int direction, bool shownReversed);

// The text without the 18 characters that the comparison ignores unless
// punctuation is compared: , ; : . - blank ? ! ( ) / [ ] " ' \ < >.
QString StripSpecialSymbols(const QString& text);

// Whether two texts are the same for the spelling page: compared as the
// same characters whatever their Unicode composition (a letter typed as one
// character matches the letter and its accent stored as two), letter case
// ignored unless caseSensitive.
bool SpellingTextsEqual(const QString& a, const QString& b, bool caseSensitive);

// The check of a whole typed answer: both texts without the special symbols
// unless comparePunctuation, then compared as SpellingTextsEqual does.
bool TypedAnswerMatches(const QString& expected, const QString& typed, bool caseSensitive,
                        bool comparePunctuation);

// The answer-length mask: one character for each UTF-16 unit of the text;
// blank , ; : . - ? ! ( ) stay, every other character becomes "*".
QString BuildAnswerMask(const QString& text);

// The first-letter hint: the expected text's first character (a surrogate
// pair whole) followed by the mask from the next character on. The empty
// expected text gives the empty hint.
QString FirstLetterHint(const QString& expected, const QString& mask);

// The current-letter hint: the start of the expected text as long as what is
// typed, followed by the rest of the mask, and whether what is typed differs
// from that start (compared without stripping, case as given).
struct TypedPrefixHint {
    QString line;
    bool wrong = false;
};
TypedPrefixHint CompareTypedPrefix(const QString& expected, const QString& typed,
                                   const QString& mask, bool caseSensitive);

// The pending current-letter penalty after a wrong letter: each one costs
// `step` (a negative number) again while the card's rating with the pending
// penalty stays above `limit`.
int GrowCurrentLetterPenalty(int rating, int pending, int step, int limit);

// The next-letter button: the expected text up to one character past what is
// typed.
QString NextLetterHint(const QString& expected, qsizetype typedLength);
