// The pages of the review window: no card due, the question side (the
// card's answer with a masked hint of its question), the answer side and the
// full card. Every page is returned as the exact bytes the viewer loads.
#pragma once

#include <QString>
#include <string>

#include "lesson/card.h"
#include "scheduler/card_html.h"

// The font families of the answer side and the full card for a language
// code, compared exactly (case included): `question` for the question and
// h1, `comment` for the transcription, the comments and h3.
struct ReviewFamilies {
    std::string question;
    std::string comment;
};
ReviewFamilies ReviewFontFamilies(const QString& languageCode);

// The page shown when no card is due: the catalogue text "No_Cards_Left" in
// the given interface language.
std::string ReviewNoCardsHtml(const std::string& interfaceLanguage);

// The question side: the card's answer, and under it the hint of its
// question.
std::string ReviewQuestionHtml(const card& c);

// The answer side: question, transcription, answer and the link
// "show_full_card" with the catalogue text "Show_Full_Card".
std::string ReviewAnswerHtml(const card& c, const QString& languageCode,
                             const std::string& interfaceLanguage);

// The full card: the answer side's texts, the two comments and the examples
// (with transcriptions when the language code is "eng").
std::string ReviewFullCardHtml(const card& c, const QString& languageCode);

// The hint of a question: every blank-separated piece masked (MaskWord) and
// followed by one blank, so the empty text gives one blank.
QString MakeHint(const QString& text);

// One masked word: the first character stays, every later one becomes "*"
// except the punctuation ( ) " ' . , ! ? < > : ; / \ |; a word of one
// character becomes "*". A surrogate pair is kept or masked whole.
QString MaskWord(const QString& word);

// The fonts of the card editor opened from the review window, by control;
// an empty name keeps the editor's own font. `arialUnicodeInstalled` tells
// whether the desktop has the font "Arial Unicode MS" (the window asks the
// font database).
struct ReviewEditorFonts {
    std::string question;  // EditQuestion
    std::string answer;    // EditAnswer
    std::string comment;   // EditComment, the transcription
    std::string examples;  // grdExamples
};
ReviewEditorFonts ReviewEditorFontsFor(const QString& languageCode, bool arialUnicodeInstalled);
