#include "scheduler/card_html.h"

#include "common/page_helpers.h"
#include "platform/utf8.h"
#include "transcription/transcriber.h"

namespace {

using platform::Utf8Encode;

// Appends open + UTF-8(text) + close when the text is not empty.
void AppendIfAny(std::string& page, std::string_view open, const QString& text,
                 std::string_view close) {
    if (text.isEmpty()) return;
    page += open;
    page += Utf8Encode(text);
    page += close;
}

// The style of the answer side and of the full card up to the background
// colour; `linkRule` is the rule for unvisited links, which only the full
// card has.
std::string CardStyleStart(const CardPageFamilies& f, bool linkRule) {
    std::string s = "<style type=\"text/css\">h1 {   font-family: " + f.question +
                    ";  }h3 {   font-family: " + f.comment +
                    ";  }hr {    width: 80%;    border: none 0;    border-top: 1px dashed #ccc;"
                    "    height: 1px;  }";
    if (linkRule)
        s +=
            "a:link {   text-decoration: none;    color: #" + ColorToHtmlHex(clWindowText) + ";  }";
    s += "a:hover {    color: #996633;}p {    font-size: 14px;}body {    background-color: #" +
         ColorToHtmlHex(clWhite) + ";}.question {   font-family: " + f.question +
         ";   font-size: 32px;  }.comment {   font-family: " + f.comment +
         ";   font-size: 20px;   color: CornflowerBlue;  }.answer {   font-family: " + f.answer +
         ";   font-size: 24px;   color: SteelBlue;  }.question_comment {   font-family: " +
         f.comment +
         ";   font-size: 16px;   color: Black;  }.answer_comment {   font-family: " + f.comment +
         ";   font-size: 16px;   color: Black;  }";
    return s;
}

// The body up to the answer paragraph: question, transcription, answer.
void AppendQuestionAndAnswer(std::string& page, const card& c) {
    page += "<p class=\"question\">";
    page += Utf8Encode(c.question);
    page += "</p>";
    AppendIfAny(page, "<p class=\"comment\">", c.transcription, "</p>");
    page += "<p class=\"answer\">";
    page += Utf8Encode(c.answer);
    page += "</p>";
}

constexpr std::string_view kCardTable =
    "</head><body bgcolor=\"#FFFFFF\"><table height=\"100%\" width=\"100%\" align=\"center\" "
    "border=\"0\" cellpadding=\"0\"cellspacing=\"0\" >";
constexpr std::string_view kInnerTable =
    "<table width=\"80%\" border=\"0\" cellpadding=\"0\"cellspacing=\"0\" ><tr>";
constexpr std::string_view kPageEnd = "</table></body></html>";

}  // namespace

std::string PageHeadWithLinkStyle(TColor background) {
    std::string page(kPageHead);
    page += "<style type=\"text/css\">a:link {   text-decoration: none;    color: #";
    page += ColorToHtmlHex(clWindowText);
    page +=
        ";  }a:hover {    color: #996633;}p {    font-size: 20px;}body {    background-color: #";
    page += ColorToHtmlHex(background);
    page += ";}";
    return page;
}

std::string CardAnswerPageHtml(const card& c, const CardPageFamilies& families,
                               const QString& fullCardLinkText) {
    std::string page(kPageHead);
    page += CardStyleStart(families, false);
    page +=
        ".example_comment {   font-style: italic;  }.transcription {   font-family: Lucida Sans "
        "Unicode;   font-size: 14px;  }";
    page += kCardTable;
    page += "<tr><td height=\"100%\" align=\"center\" valign=\"middle\">";
    AppendQuestionAndAnswer(page, c);
    page += "</td></tr><tr><td align=\"center\" valign=\"bottom\">";
    page += kInnerTable;
    page += "<td align=\"center\"><a href=\"show_full_card\">";
    page += Utf8Encode(fullCardLinkText);
    page += "</a></td></tr></table></td></tr>";
    page += kPageEnd;
    return page;
}

std::string CardFullPageHtml(const card& c, const CardPageFamilies& families,
                             std::string_view exampleRules, const QString& language) {
    std::string page(kPageHead);
    page += CardStyleStart(families, true);
    page += exampleRules;
    page +=
        ".example_comment {   font-style: italic;   font-size: 16px;  }.example_transcription {   "
        "font-family: Lucida Sans Unicode;   font-size: 14px;  }";
    page += kCardTable;
    page += "<tr><td align=\"center\" valign=\"middle\">";
    AppendQuestionAndAnswer(page, c);
    if (!c.question_comment.isEmpty() || !c.answer_comment.isEmpty()) page += "<hr/>";
    AppendIfAny(page, "<p class=\"question_comment\">", c.question_comment, "</p>");
    AppendIfAny(page, "<p class=\"answer_comment\">", c.answer_comment, "</p>");
    page += "</td></tr>";
    if (!c.examples.empty()) {
        page += "<tr><td align=\"center\" valign=\"middle\"><hr/>";
        page += kInnerTable;
        page += "<td>";
        page += BuildExamplesHtml(c, language);
        page += "</td></tr></table></td></tr>";
    }
    page += kPageEnd;
    return page;
}

std::string BuildExamplesHtml(const card& c, const QString& language) {
    const bool english = language == QLatin1String("eng");
    std::string block;
    for (const example& e : c.examples) {
        block += "<p class=\"example\">";
        if (!e.value.isEmpty()) {
            block += "<b>";
            block += Utf8Encode(e.value);
            block += "</b><br>";
            if (english) {
                block += "<span class=\"example_transcription\">";
                block += Utf8Encode(transcriber.Transcribe(e.value));
                block += "</span><br>";
            }
        }
        AppendIfAny(block, "<span class=\"example_translation\">", e.translation, "</span><br>");
        AppendIfAny(block, "<span class=\"example_comment\">", e.comment, "</span>");
        block += "</p><p></p>";
    }
    return block;
}
