// Sentence transcription: cleaning, word by word transcription, the phrase
// rules and the IPA output.
#include "transcription/transcriber.h"

#include <algorithm>
#include <array>

namespace {

// Blank, apostrophe, ASCII letters and digits: the characters a word of a
// sentence can hold.
constexpr std::array<bool, 128> MakeKeptCharacters() {
    std::array<bool, 128> kept{};
    kept[u' '] = kept[u'\''] = true;
    for (char16_t c = u'a'; c <= u'z'; ++c) kept[c] = true;
    for (char16_t c = u'A'; c <= u'Z'; ++c) kept[c] = true;
    for (char16_t c = u'0'; c <= u'9'; ++c) kept[c] = true;
    return kept;
}

constexpr std::array<bool, 128> KeptCharacters = MakeKeptCharacters();

bool IsStressMark(QChar c) {
    return c == u'\'' || c == u'"';
}

bool IsAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A character other than the blank that the page shows as white space
// between words: a tab, a line break, a no-break or other Unicode space.
bool IsGap(QChar c) {
    return c != u' ' && c.isSpace();
}

// Elements that stay inside a line of text: the words on either side of
// their tags run on. Every other element begins a new line or block, or is
// one (a line break, a paragraph, a list item, a table cell).
bool IsInlineElement(const QString& name) {
    static const char* const kInline[] = {
        "a",    "abbr",   "acronym", "b",   "bdi", "bdo",  "big",  "cite", "code", "data", "dfn",
        "em",   "font",   "i",       "img", "kbd", "mark", "nobr", "q",    "s",    "samp", "small",
        "span", "strike", "strong",  "sub", "sup", "time", "tt",   "u",    "var",  "wbr"};
    for (const char* inlineName : kInline)
        if (name == QLatin1String(inlineName)) return true;
    return false;
}

// The end of the tag that begins at `at` (any "<", as the page reads it):
// the position after its ">", or the text's end when it has none. A quoted
// attribute value may hold ">".
qsizetype TagEnd(const QString& text, qsizetype at) {
    QChar quote;
    QChar last;  // the last character outside quotes and blanks
    for (qsizetype i = at + 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == u'>') return i + 1;
        if ((c == u'"' || c == u'\'') && last == u'=') {
            quote = c;
            continue;
        }
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') last = c;
    }
    return text.size();
}

// The character reference that begins at `at` ("&", a name or number and
// ";"), appended to `out`; the position after it. Zero when no reference
// begins there: the "&" is a character of the text.
qsizetype AppendReference(const QString& text, qsizetype at, QString& out) {
    qsizetype i = at + 1;
    if (i < text.size() && text[i] == u'#') {
        // "&#" decimal digits or "&#x" hex digits.
        const bool hex = i + 1 < text.size() && (text[i + 1] == u'x' || text[i + 1] == u'X');
        i += hex ? 2 : 1;
        const qsizetype digits = i;
        char32_t code = 0;
        for (; i < text.size(); ++i) {
            const QChar c = text[i];
            int value = IsAsciiDigit(c) ? c.unicode() - u'0' : -1;
            if (hex && value < 0 && ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
                value = (c.unicode() | 0x20) - u'a' + 10;
            if (value < 0) break;
            code = std::min<char32_t>(code * (hex ? 16 : 10) + char32_t(value), 0x110000);
        }
        if (i == digits || i >= text.size() || text[i] != u';') return 0;
        ++i;
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
        out += QString::fromUcs4(&code, 1);
        return i;
    }
    // "&" name ";".
    while (i < text.size() && (IsAsciiLetter(text[i]) || IsAsciiDigit(text[i]))) ++i;
    if (i == at + 1 || i >= text.size() || text[i] != u';') return 0;
    const QString name = text.mid(at + 1, i - at - 1).toLower();
    static const struct {
        const char* name;
        char16_t character;
    } kNamed[] = {{"amp", u'&'},       {"lt", u'<'},        {"gt", u'>'},
                  {"quot", u'"'},      {"apos", u'\''},     {"nbsp", u'\u00A0'},
                  {"ensp", u'\u2002'}, {"emsp", u'\u2003'}, {"thinsp", u'\u2009'}};
    // Every other name of a character stands for one that is no ASCII
    // letter, digit, blank, gap or apostrophe, which a word drops all the
    // same.
    char16_t character = u'\uFFFD';
    for (const auto& named : kNamed)
        if (name == QLatin1String(named.name)) character = named.character;
    out += QChar(character);
    return i + 1;
}

}  // namespace

QString Transcriber::Transcribe(const QString& text) {
    return ToPhoneticSymbols(TranscribeSentence(text));
}

QString Transcriber::TranscribeSentence(const QString& text) {
    QStringList words;
    SplitWideString(words, CleanText(text), u' ');
    // Every word counts, empty ones too (two blanks in a row, a blank at
    // either end), so the result always has at least one word.
    QString code;
    for (const QString& word : words) {
        code += TranscribeWord(word);
        code += u' ';
    }
    code.chop(1);
    return u'[' + ApplyPhraseRules(code) + u']';
}

void Transcriber::ReplaceAmAbbreviation(QString& text) {
    text.replace(QStringLiteral("a.m."), QStringLiteral("eyem"), Qt::CaseSensitive);
}

QString Transcriber::VisibleText(const QString& text) {
    if (std::none_of(text.begin(), text.end(),
                     [](QChar c) { return c == u'<' || c == u'&' || IsGap(c); }))
        return text;
    QString out;
    out.reserve(text.size());
    // Blanks are held back until the next character shows. A run of blanks,
    // gaps and tags becomes one blank between two words, and nothing at
    // either end: the page shows no more. Blanks without a tag or gap among
    // them stay as written. A tag that begins a new line or block parts the
    // words beside it also without a blank.
    qsizetype blanks = 0;
    bool tagged = false;  // a tag or a gap among the held-back blanks
    bool parted = false;  // a new line or block among them
    auto show = [&](QChar c) {
        if (tagged) {
            if ((blanks > 0 || parted) && !out.isEmpty()) out += u' ';
        } else {
            out += QString(blanks, u' ');
        }
        blanks = 0;
        tagged = parted = false;
        out += c;
    };
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == u'<') {
            if (text.mid(i, 4) == QLatin1String("<!--")) {
                const qsizetype end = text.indexOf(QLatin1String("-->"), i + 4);
                i = end < 0 ? text.size() : end + 3;
            } else {
                const qsizetype nameStart =
                    i + (i + 1 < text.size() && text[i + 1] == u'/' ? 2 : 1);
                qsizetype nameEnd = nameStart;
                while (nameEnd < text.size() &&
                       (IsAsciiLetter(text[nameEnd]) || IsAsciiDigit(text[nameEnd])))
                    ++nameEnd;
                const QString name = text.mid(nameStart, nameEnd - nameStart).toLower();
                if (!name.isEmpty() && !IsInlineElement(name)) parted = true;
                i = TagEnd(text, i);
            }
            tagged = true;
            continue;
        }
        QString character(c);
        qsizetype next = i + 1;
        if (c == u'&') {
            QString referenced;
            if (const qsizetype end = AppendReference(text, i, referenced)) {
                character = referenced;
                next = end;
            }
        }
        for (QChar shown : character) {
            if (shown == u' ') {
                ++blanks;
            } else if (IsGap(shown)) {
                ++blanks;
                tagged = true;
            } else {
                show(shown);
            }
        }
        i = next;
    }
    if (!tagged) out += QString(blanks, u' ');
    return out;
}

QString Transcriber::CleanText(QString text) {
    text = VisibleText(text);
    ReplaceAmAbbreviation(text);
    QString cleaned;
    cleaned.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() < KeptCharacters.size() && KeptCharacters[c.unicode()]) cleaned += c;
    }
    return cleaned;
}

QString Transcriber::ApplyPhraseRules(const QString& code) {
    if (code.size() < 5) return code;
    QStringList words;
    const int count = SplitWideString(words, code, u' ');
    for (int i = 0; i + 1 < count; ++i) {
        QString& word = words[i];
        // The first sound of the next word, past a leading stress mark; an
        // empty word or a lone mark counts as a vowel.
        const QString& next = words[i + 1];
        int nextClass = 0;
        if (!next.isEmpty()) {
            const qsizetype at = IsStressMark(next[0]) ? 1 : 0;
            if (at < next.size()) nextClass = SoundClass(next[at]);
        }
        if (word == u"DJ" || word == u"tu") {
            // Weak forms before a consonant: the -> ðə, to -> tə.
            if (nextClass != 0) word[1] = u'q';
            continue;
        }
        const bool rEnding =
            word == u"fq" || word.endsWith(u"eq") || word.endsWith(u"Iq") || word.endsWith(u"uq");
        if (rEnding && nextClass == 0) word += u'r';  // linking "r" before a vowel
    }
    return words.join(u' ');
}
