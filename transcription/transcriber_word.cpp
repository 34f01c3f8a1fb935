// Word transcription: a listed word takes its code from the dictionary; any
// other word is traced back to a listed stem through one of six endings and
// the stem's code is composed with a code for the ending.
#include <QStringView>

#include "transcription/transcriber.h"

namespace {

const QString& UnknownWord() {
    static const QString text = QStringLiteral("(---)");
    return text;
}

// The word's code when it is listed (held with a non-empty code), else null.
const QString* ListedCode(QStringView word) {
    const TranscriptionMap& dictionary = TranscriptionEntries();
    auto it = dictionary.find(word);
    if (it == dictionary.end() || it->second.isEmpty()) return nullptr;
    return &it->second;
}

// Any two equal last characters count as a doubled letter, vowels too ("see").
bool EndsInDoubledLetter(const QString& stem) {
    const qsizetype n = stem.size();
    return n >= 2 && stem[n - 1] == stem[n - 2];
}

bool EndsWith(const QString& text, QChar c) {
    return !text.isEmpty() && text.back() == c;
}

}  // namespace

bool Transcriber::IsListedWord(const QString& word) {
    return ListedCode(word) != nullptr;
}

int Transcriber::SoundClass(QChar c) {
    static constexpr QStringView vowels = u":qeuioaxQWERIOPAFHJLV";
    static constexpr QStringView voiced = u"wrdgjlzvbnmDGZN";
    static constexpr QStringView voiceless = u"tspfhkTSC";
    if (vowels.contains(c)) return 0;
    if (voiced.contains(c)) return 1;
    if (voiceless.contains(c)) return 2;
    return 0;
}

QString Transcriber::PastEndingCode(QChar last) {
    if (last == u'd' || last == u't') return QStringLiteral("Id");
    return SoundClass(last) == 2 ? QStringLiteral("t") : QStringLiteral("d");
}

QString Transcriber::PluralEndingCode(QChar last) {
    if (QStringView(u"GCzsSZ").contains(last)) return QStringLiteral("Iz");
    return SoundClass(last) == 2 ? QStringLiteral("s") : QStringLiteral("z");
}

QString Transcriber::EndingCode(QChar last, const QString& ending) {
    if (ending.isEmpty()) return QString();
    switch (ending.back().unicode()) {
        case u'g':
            return QStringLiteral("IN");
        case u't':
            return QStringLiteral("Ist");
        case u'r':
            return QStringLiteral("q");
        case u'y':
            return QStringLiteral("li");
        case u'd':
            return PastEndingCode(last);
        case u's':
            return PluralEndingCode(last);
        default:
            return QString();
    }
}

QString Transcriber::ComposeCode(const QString& stem, const QString& ending) {
    const TranscriptionMap& dictionary = TranscriptionEntries();
    auto it = dictionary.find(stem);
    QString code = it == dictionary.end() ? QString() : it->second;
    if (EndsWith(stem, u'r') && (ending == u"est" || ending == u"er")) {
        code += u'r';  // near -> nearer keeps its "r" before the ending
    } else if (EndsWith(stem, u'l') && ending == u"ly") {
        code.chop(1);  // real -> really: one "l" sound, not two
    }
    code += EndingCode(code.isEmpty() ? QChar() : code.back(), ending);
    // "d" and "s" add no syllable of their own unless the code now ends in
    // "I" and a consonant; only then does the word need a stress mark.
    const bool consonantEnding = ending == u"d" || ending == u"s";
    if (!consonantEnding || (code.size() >= 2 && code[code.size() - 2] == u'I')) {
        code = AddStressMark(code);
    }
    return code;
}

QString Transcriber::TranscribeSuffixed(const QString& word, const QString& ending) {
    const QString stem = word.chopped(ending.size());
    if (EndsInDoubledLetter(stem)) {
        if (IsListedWord(stem)) return ComposeCode(stem, ending);
        // big -> bigger: the doubled letter belongs to the ending. The
        // shorter stem must be listed like any other, or the word is unknown.
        const QString shorter = stem.chopped(1);
        if (IsListedWord(shorter)) return ComposeCode(shorter, ending);
        return UnknownWord();
    }
    if (IsListedWord(stem)) return ComposeCode(stem, ending);
    if (EndsWith(stem, u'i')) {
        QString withY = stem;
        withY.back() = u'y';  // happi(ly) -> happy
        if (IsListedWord(withY)) return ComposeCode(withY, ending);
        return UnknownWord();
    }
    const QString withE = stem + u'e';
    if (IsListedWord(withE)) return ComposeCode(withE, ending);
    return UnknownWord();
}

QString Transcriber::TranscribeWord(const QString& word) {
    const QString w = LowerWideString(word);
    if (const QString* code = ListedCode(w)) return *code;
    if (w.size() < 3) return UnknownWord();

    if (w.endsWith(u"ing")) {
        const QString stem = w.chopped(3);
        if (EndsInDoubledLetter(stem)) {
            if (IsListedWord(stem)) return ComposeCode(stem, QStringLiteral("ing"));
            const QString shorter = stem.chopped(1);  // runn(ing) -> run
            if (IsListedWord(shorter)) return ComposeCode(shorter, QStringLiteral("ing"));
            return UnknownWord();
        }
        const QString withE = stem + u'e';  // mak(ing) -> make, tried first
        if (IsListedWord(withE)) return ComposeCode(withE, QStringLiteral("ing"));
        if (IsListedWord(stem)) return ComposeCode(stem, QStringLiteral("ing"));
        return UnknownWord();
    }
    if (w.endsWith(u"est")) return TranscribeSuffixed(w, QStringLiteral("est"));

    const QChar last = w.back();
    if (last == u'd' || last == u's') {
        const QString ending(last);
        // Strip one character at a time: used -> use, boxes -> box,
        // stopped -> stop; a final "i" is first tried as "y" (cities -> city).
        QString stem = w.chopped(1);
        if (IsListedWord(stem)) return ComposeCode(stem, ending);
        stem.chop(1);
        if (IsListedWord(stem)) return ComposeCode(stem, ending);
        if (EndsWith(stem, u'i')) {
            stem.back() = u'y';
            if (IsListedWord(stem)) return ComposeCode(stem, ending);
        }
        stem.chop(1);
        if (IsListedWord(stem)) return ComposeCode(stem, ending);
        return UnknownWord();
    }
    if (w.endsWith(u"er")) return TranscribeSuffixed(w, QStringLiteral("er"));
    if (w.endsWith(u"ly")) return TranscribeSuffixed(w, QStringLiteral("ly"));
    return UnknownWord();
}
