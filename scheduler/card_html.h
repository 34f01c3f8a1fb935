// Pieces of the card pages that the main window and the review window share.
// A page is a byte string: fixed ASCII pieces, and card texts as UTF-8,
// inserted unescaped (lessons may carry markup). The style element is left
// open, as the viewers accept it.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "common/colors.h"
#include "lesson/card.h"

// The common start of every page: the html and head tags and the meta
// element that declares UTF-8.
inline constexpr std::string_view kPageHead =
    "<html><head><meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\" />";

// The page head followed by the opening of the style element with the rules
// for links (in the window-text colour), paragraphs of 20 px and the body
// in the given background colour.
std::string PageHeadWithLinkStyle(TColor background);

// The end of the head and the start of the body of a question side, up to
// the opening of the question paragraph.
inline constexpr std::string_view kQuestionBodyStart =
    "</head><body bgcolor=\"#FFFFFF\"><table width=\"100%\" height=\"100%\" align=\"center\" "
    "border=\"0\" cellpadding=\"0\"cellspacing=\"0\" ><tr><td align=\"center\" "
    "valign=\"middle\"><p class=\"question\">";

// The font families written into the style of an answer page or a full card.
struct CardPageFamilies {
    std::string question;  // also h1
    std::string answer;
    std::string comment;  // transcription, comments, h3
};

// The answer side: question, transcription (when not empty), answer, and a
// link "show_full_card" at the bottom with the given text (UTF-16).
std::string CardAnswerPageHtml(const card& c, const CardPageFamilies& families,
                               const QString& fullCardLinkText);

// The full card: question, transcription, answer, the two comments under a
// rule, and the examples block below. `exampleRules` are the style rules of
// the example classes, which differ between the windows; `language` is the
// lesson's question language code, which decides the transcriptions.
std::string CardFullPageHtml(const card& c, const CardPageFamilies& families,
                             std::string_view exampleRules, const QString& language);

// The examples of a card, one paragraph each followed by an empty one. When
// `language` is exactly "eng", every example with a value gets the
// transcription of `transcriber` on the line under it.
std::string BuildExamplesHtml(const card& c, const QString& language);
