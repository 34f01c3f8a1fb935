// The three pages of the examples dialog: the correct answer in large
// letters, the same answer compact above the list of examples, and one
// example with its transcription and translation. Each builder takes what
// it reads of the main window and of its viewer as arguments and returns the
// exact bytes the viewer loads. Card and example texts go in unescaped
// (lessons may carry markup); a text that is empty leaves its block out.
#pragma once

#include <QString>
#include <string>

#include "lesson/card.h"
#include "scheduler/card_html.h"  // CardPageFamilies

// The card's question, answer and transcription, one paragraph each, the
// question largest. `viewerHeight` is the height of the viewer in pixels;
// the page's table is 15 pixels lower.
std::string BuildCorrectAnswerHtml(const card& c, const CardPageFamilies& fonts, int viewerHeight);

// The same three texts on lines of their own, for the small viewer of the
// add page.
std::string BuildCompactAnswerHtml(const card& c, const CardPageFamilies& fonts, int viewerHeight);

// One example: its sentence in the question font, for `questionLanguage`
// exactly "eng" the transcription of the sentence under it, then its
// translation and its comment in the answer font.
std::string BuildExampleHtml(const example& e, const CardPageFamilies& fonts,
                             const QString& questionLanguage, int viewerHeight);
