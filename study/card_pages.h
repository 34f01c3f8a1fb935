// The card pages of the main window's flash-card viewer: the question side
// with a masked hint of the hidden side, the answer side with a link to the
// full card, and the full card with comments and examples. Each builder
// takes what it reads of the main window as arguments and returns the exact
// bytes the viewer loads; TForm1's methods of the same names load them.
#pragma once

#include <QString>
#include <string>

#include "lesson/card.h"
#include "lesson/open_lesson.h"
#include "scheduler/card_html.h"  // BuildExamplesHtml, CardPageFamilies

// The face names of the lesson's question, answer and comment fonts (the
// pages use them whatever the mode says about the lesson fonts).
CardPageFamilies LessonFontFamilies(const OpenLesson& lesson);

// The question side. `direction` "direct" shows the question with the
// transcription under it and hints the answer; any other text shows the
// answer and hints the question, without the transcription. `mode` is the
// lesson's study mode, which decides how much of the hint shows.
std::string BuildQuestionHtml(const QString& direction, const card& c,
                              const CardPageFamilies& fonts, int mode);

// The hint of a whole text: every blank-separated piece masked
// (MaskHintWord) and followed by one blank; the empty text gives the empty
// hint.
QString MakeAnswerHint(const QString& text, int mode);

// One masked word: in learning (mode 0) the first 1 + 3n/10 characters of a
// word of n stay, in the first repetition (modes 1 and 3) 1 + n/5, otherwise
// only the first; later characters become "*" except the punctuation
// ( ) " ' . , ! ? < > : ; / \ |. A one-character word becomes "*". A
// surrogate pair counts as one character, kept or masked whole.
QString MaskHintWord(const QString& word, int mode);

// The answer side, the same in both directions: question, transcription,
// answer, and the link "show_full_card" with the catalogue text
// "Show_Full_Card" in the given interface language.
std::string BuildAnswerHtml(const card& c, const CardPageFamilies& fonts,
                            const std::string& interfaceLanguage);

// The full card: question, transcription, answer, both comments and the
// examples; `questionLanguage` "eng" adds the examples' transcriptions.
std::string BuildFullCardHtml(const card& c, const CardPageFamilies& fonts,
                              const QString& questionLanguage);

// True for the one link of the card pages, "show_full_card"; the viewer acts
// on no other link name.
bool IsFullCardLink(const QString& link);
