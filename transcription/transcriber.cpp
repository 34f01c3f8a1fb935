// Sentence transcription: cleaning, word by word transcription, the phrase
// rules and the IPA output.
#include "transcription/transcriber.h"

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

QString Transcriber::CleanText(QString text) {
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
