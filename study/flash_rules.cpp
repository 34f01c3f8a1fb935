/*
 * Implements the answer countdown's tick and the scramble-words hint. For the hint, the text is
 * trimmed and cut into pieces at separators. The inner letters of each piece are shuffled with the
 * random generator, and the pieces are joined and trimmed again.
 */
#include "study/flash_rules.h"

#include <utility>

#include "lesson/lesson_files.h"
#include "platform/random.h"

bool CountdownTick(int& ticks, int seconds) {
    // With seconds 1 the limit is 20, so the call that finds ticks at 20 returns true.
    if (ticks < CountdownTickLimit(seconds)) {
        ++ticks;
        return false;
    }
    ticks = 0;
    return true;
}

bool IsScrambleSeparator(QChar c) {
    switch (c.unicode()) {
        case u' ':
        case u'.':
        case u',':
        case u'?':
        case u'!':
        case u';':
        case u':':
        case u'"':
        case u'\'':
        case u'(':
        case u')':
        case u'[':
        case u']':
            return true;
        default:
            return false;
    }
}

QStringList ScrambleWordPieces(const QString& text) {
    QStringList pieces;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        // A separator closes a piece only when it is not first and does not follow a blank; for
        // example "Hi you" closes "Hi " at its blank and ends "you" at the last character.
        const bool closes = IsScrambleSeparator(text[i]) && i > 0 && text[i - 1] != u' ';
        if (i == n - 1 || closes) {
            pieces.append(text.mid(start, i - start + 1));
            start = i + 1;
        }
    }
    // Only the empty text leaves no piece here.
    if (pieces.isEmpty()) pieces.append(text);
    return pieces;
}

QString ScramblePieces(QStringList pieces) {
    QString result;
    for (QString& w : pieces) {
        // Positions count from 1, as in the hint's description: the letters
        // lie between lead + 1 and e; each position p from lead + 1 while
        // p < m is exchanged with a random one of them.
        const int n = static_cast<int>(w.size());
        if (n > 0) {
            const int lead = IsScrambleSeparator(w[0]) ? 1 : 0;
            const int e = IsScrambleSeparator(w[n - 1]) ? n - 1 : n;
            const int m = e - lead;
            for (int p = lead + 1; p < m; ++p) {
                // j runs from lead + 1 to lead + m = e, so index j - 1 stays on the letters. For
                // "word," lead is 0 and e and m are 4, so indexes 0 to 2 are each swapped with a
                // random one of 0 to 3.
                const int j = platform::RandomBelow(m) + lead + 1;
                std::swap(w[p - 1], w[j - 1]);
            }
        }
        // Every piece, the first one too, is preceded by one blank.
        result += u' ';
        result += w;
    }
    return result;
}

QString ScrambleWordsHint(const QString& text) {
    return LessonFiles::TrimText(ScramblePieces(ScrambleWordPieces(LessonFiles::TrimText(text))));
}
