/*
 * Splits text on one separator, lower-cases ASCII capitals only, and turns words into hints by
 * masking every character past a kept share. Masking walks whole characters, so a surrogate pair
 * counts and masks as one.
 */
#include "transcription/wide_string.h"

#include <string_view>

// Empty pieces count too: "a  b" gives "a", "" and "b", and the empty text gives one empty piece,
// so the count is at least one.
int SplitWideString(QStringList& out, const QString& text, QChar separator) {
    out.clear();
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = text.indexOf(separator, start);
        if (at < 0) {
            out.append(text.mid(start));
            break;
        }
        out.append(text.mid(start, at - start));
        start = at + 1;
    }
    return static_cast<int>(out.size());
}

QString LowerWideString(QString text) {
    // Only touch the text when it holds a capital, so that a lower-case word
    // (the usual case) is not copied.
    const QChar* data = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && !(data[i].unicode() >= u'A' && data[i].unicode() <= u'Z')) ++i;
    if (i == n) return text;
    QChar* w = text.data();
    for (; i < n; ++i) {
        const char16_t c = w[i].unicode();
        // Only A to Z change; any other character, non-ASCII letters included, stays as it is.
        if (c >= u'A' && c <= u'Z') w[i] = QChar(char16_t(c + 32));
    }
    return text;
}

namespace {

bool AlwaysShown(char16_t c) {
    return std::u16string_view(u"()\"'.,!?<>:;/\\|").find(c) != std::u16string_view::npos;
}

// Code units of the character at i: 2 for a whole surrogate pair, else 1.
qsizetype CharacterLength(const QString& text, qsizetype i) {
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
               ? 2
               : 1;
}

}  // namespace

QString MaskWordKeeping(const QString& word, int keepTenths) {
    qsizetype characters = 0;
    for (qsizetype i = 0; i < word.size(); i += CharacterLength(word, i)) ++characters;
    if (characters == 0) return {};
    if (characters == 1) return QStringLiteral("*");
    // Positions 0 through lastKept stay, one more than the share: "hello" at 4 tenths gives
    // lastKept 2 and "hel**", and 0 tenths still keeps the first character.
    const qsizetype lastKept = characters * keepTenths / 10;
    QString out;
    out.reserve(word.size());
    qsizetype position = 0;
    for (qsizetype i = 0; i < word.size(); ++position) {
        const qsizetype length = CharacterLength(word, i);
        if (position <= lastKept || (length == 1 && AlwaysShown(word.at(i).unicode())))
            out.append(QStringView(word).mid(i, length));
        else
            out.append(u'*');
        i += length;
    }
    return out;
}

QString MaskWordsKeeping(const QString& text, int keepTenths) {
    QStringList words;
    SplitWideString(words, text, u' ');
    QString hint;
    hint.reserve(text.size() + 1);
    for (const QString& word : words) {
        hint += MaskWordKeeping(word, keepTenths);
        // Each word, the last one too, is followed by a blank, so empty words keep their blanks
        // and the hint ends in one.
        hint += u' ';
    }
    return hint;
}
