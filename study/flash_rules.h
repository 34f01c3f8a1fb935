// The flash-card exercise without a window: the answer countdown and the
// scramble-words hint (which the spelling page offers too).
#pragma once

#include <QString>
#include <QStringList>

// Ticks of 50 ms in a countdown of `seconds`: 20 a second. The progress bar
// of the countdown has this maximum.
constexpr int CountdownTickLimit(int seconds) {
    return 20 * seconds;
}

// One 50 ms tick of the answer countdown of `seconds`. While `ticks` is below
// the limit it grows by one and the answer waits (false); otherwise the delay
// has passed: `ticks` goes back to 0 and the answer shows (true). So the
// answer comes up at tick 20 x seconds + 1 after the count was reset, at the
// first tick when seconds is 0.
bool CountdownTick(int& ticks, int seconds);

// The 13 characters that end a piece of the scramble-words hint: blank,
// . , ? ! ; : " ' ( ) [ ].
bool IsScrambleSeparator(QChar c);

// Cuts a text into the pieces of the scramble-words hint. A piece ends with
// the separator that closes it; a separator that stands first or follows a
// blank opens the next piece instead; the rest of the text is the last
// piece. The empty text gives one empty piece.
QStringList ScrambleWordPieces(const QString& text);

// Shuffles the letters inside each piece with the random generator (a
// separator that opens or closes a piece keeps its place) and joins the
// pieces, each after one blank.
QString ScramblePieces(QStringList pieces);

// The scramble-words hint of a text: its words with their letters shuffled
// and the punctuation in place, trimmed.
QString ScrambleWordsHint(const QString& text);
