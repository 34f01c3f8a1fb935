// English phonetic transcription of example sentences.
//
// Pronunciations travel through the transcriber as ASCII text in a phonetic
// code (the alphabet of the pronunciation dictionary); only Transcribe turns
// them into IPA symbols. Every operation reads only its arguments, the
// pronunciation dictionary and fixed tables, and none of them fails.
#pragma once

#include <QChar>
#include <QString>

#include "transcription/transcription_dictionary.h"
#include "transcription/wide_string.h"

class Transcriber {
public:
    // --- Sentences --------------------------------------------------------

    // The transcription of an English text in IPA symbols, in square
    // brackets. Never fails: the empty text gives a bracketed result too.
    QString Transcribe(const QString& text);

    // The phonetic code of the text in square brackets: the text cleaned, each
    // word transcribed, the words joined by blanks and the phrase rules
    // applied.
    QString TranscribeSentence(const QString& text);

    // The text as the page shows it (VisibleText), "a.m." replaced, then
    // every character but blanks, apostrophes, ASCII letters and digits
    // dropped.
    QString CleanText(QString text);

    // The text a card page shows of a text it holds as markup: tags and
    // comments are dropped, a tag that begins a new line or block keeps the
    // words on either side apart, and character references become their
    // characters. White space other than the blank (tabs, line breaks,
    // no-break and other Unicode spaces, written or as references) parts
    // words as a blank does. A text without "<", "&" or such white space
    // comes back as it is.
    static QString VisibleText(const QString& text);

    // Every "a.m." (lower case only) becomes "eyem".
    void ReplaceAmAbbreviation(QString& text);

    // Weak forms of "the" and "to" before a consonant and the linking "r"
    // before a vowel, on a code text of words separated by blanks.
    QString ApplyPhraseRules(const QString& code);

    // --- Words ------------------------------------------------------------

    // The code of one word from the dictionary or from its stem and one of
    // the endings "ing", "est", "d", "s", "er", "ly"; "(---)" when neither is
    // possible.
    QString TranscribeWord(const QString& word);

    // The code of a word ending in "est", "er" or "ly" (`ending`), or "(---)".
    QString TranscribeSuffixed(const QString& word, const QString& ending);

    // The code of a listed stem composed with the code of an ending.
    QString ComposeCode(const QString& stem, const QString& ending);

    // True when the dictionary holds the word with a non-empty code.
    bool IsListedWord(const QString& word);

    // The code of an ending; `last` is the last character of the stem's code
    // (QChar() when the code is empty, which only the endings whose code does
    // not depend on it can meet).
    QString EndingCode(QChar last, const QString& ending);
    QString PastEndingCode(QChar last);    // "Id", "d" or "t"
    QString PluralEndingCode(QChar last);  // "Iz", "z" or "s"

    // 0 vowel (also any character that is no consonant), 1 voiced consonant,
    // 2 voiceless consonant.
    int SoundClass(QChar c);

    // --- Symbols ----------------------------------------------------------

    // Each code character replaced by its IPA text; characters outside the
    // symbol table are dropped.
    QString ToPhoneticSymbols(const QString& code);

    // The code with a primary stress mark "'" in front, unless it already
    // holds one anywhere.
    QString AddStressMark(const QString& code);
};

extern Transcriber transcriber;
