#include "study/spelling_rules.h"

#include <algorithm>
#include <cstdint>

const QString& ExpectedText(const card& c, int direction, bool shownReversed) {
    return direction == 1 || shownReversed ? c.question : c.answer;
}

QString StripSpecialSymbols(const QString& text) {
    static const QString kSpecial = QStringLiteral(",;:.- ?!()/[]\"'\\<>");
    QString result;
    result.reserve(text.size());
    for (QChar c : text)
        if (!kSpecial.contains(c)) result += c;
    return result;
}

bool SpellingTextsEqual(const QString& a, const QString& b, bool caseSensitive) {
    const QString na = a.normalized(QString::NormalizationForm_C);
    const QString nb = b.normalized(QString::NormalizationForm_C);
    return QString::compare(na, nb, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

bool TypedAnswerMatches(const QString& expected, const QString& typed, bool caseSensitive,
                        bool comparePunctuation) {
    if (comparePunctuation) return SpellingTextsEqual(expected, typed, caseSensitive);
    return SpellingTextsEqual(StripSpecialSymbols(expected), StripSpecialSymbols(typed),
                              caseSensitive);
}

QString BuildAnswerMask(const QString& text) {
    static const QString kKept = QStringLiteral(" ,;:.-?!()");
    QString mask;
    mask.reserve(text.size());
    for (QChar c : text) mask += kKept.contains(c) ? c : QChar(u'*');
    return mask;
}

QString FirstLetterHint(const QString& expected, const QString& mask) {
    if (expected.isEmpty()) return QString();
    const qsizetype first =
        expected.size() > 1 && expected[0].isHighSurrogate() && expected[1].isLowSurrogate() ? 2
                                                                                             : 1;
    return expected.left(first) + mask.mid(first);
}

TypedPrefixHint CompareTypedPrefix(const QString& expected, const QString& typed,
                                   const QString& mask, bool caseSensitive) {
    const QString prefix = expected.left(typed.size());
    TypedPrefixHint hint;
    hint.wrong = !SpellingTextsEqual(prefix, typed, caseSensitive);
    hint.line = prefix + mask.mid(prefix.size());
    return hint;
}

int GrowCurrentLetterPenalty(int rating, int pending, int step, int limit) {
    if (static_cast<int64_t>(rating) + pending <= limit) return pending;
    return static_cast<int>(
        std::clamp<int64_t>(static_cast<int64_t>(pending) + step, INT32_MIN, INT32_MAX));
}

QString NextLetterHint(const QString& expected, qsizetype typedLength) {
    return expected.left(typedLength + 1);
}
