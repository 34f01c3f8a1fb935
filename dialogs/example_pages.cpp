/*
 * Builds the examples dialog's pages as strings of UTF-8 HTML. Every builder starts with
 * PageStart, adds one AppendBlock per text, and closes with kPageEnd. PageStart opens a single
 * centred table cell whose height follows the viewer, so the blocks sit in the middle of the
 * viewer. The builders differ only in the tags around each block and in which lesson font face
 * each block uses.
 */
#include "dialogs/example_pages.h"

#include "common/page_helpers.h"
#include "platform/utf8.h"
#include "transcription/transcriber.h"

namespace {

// The head with the window's text and background colours and the opening
// of a table of the viewer's height less 15, centred on the page.
std::string PageStart(int viewerHeight) {
    // The text and background colours come from clWindowText and clWindow, so the page takes the
    // window's colours rather than the viewer's defaults.
    std::string page =
        "<html><head><meta content=\"text/html; charset=UTF-8\" http-equiv=\"content-type\" />"
        "<style type=\"text/css\">body {    color: #";
    page += ColorToHtmlHex(clWindowText);
    page += ";    background-color: #";
    page += ColorToHtmlHex(clWindow);
    page +=
        ";}</head><body><table align=\"center\" border=\"0\" cellpadding=\"0\"cellspacing=\"0\" "
        "height=\"";
    // For example, the 297-pixel answer viewer gets a 282-pixel table, and its one cell centres
    // the blocks vertically.
    page += std::to_string(viewerHeight - 15);
    page += "\"><tr><td align=\"center\" valign=\"middle\">";
    return page;
}

constexpr std::string_view kPageEnd = "</td></tr></table></body></html>";

// Appends open + font + middle + UTF-8(text) + close when the text is not
// empty: `font` is the face name written into the font tag.
void AppendBlock(std::string& page, std::string_view open, const std::string& font,
                 std::string_view middle, const QString& text, std::string_view close) {
    // An empty text adds nothing at all, not even its opening tags, so no blank paragraph is left
    // behind.
    if (text.isEmpty()) return;
    page += open;
    page += font;
    page += middle;
    // Qt text is encoded to UTF-8 to match the charset declared in the head.
    page += platform::Utf8Encode(text);
    page += close;
}

}  // namespace

std::string BuildCorrectAnswerHtml(const card& c, const CardPageFamilies& fonts, int viewerHeight) {
    std::string page = PageStart(viewerHeight);
    AppendBlock(page, "<big><big><p><font face=\"", fonts.question, "\">", c.question,
                "</font></p></big></big>");
    AppendBlock(page, "<p><big><font face=\"", fonts.answer, "\">", c.answer, "</font></big></p>");
    AppendBlock(page, "<p><font face=\"", fonts.comment, "\">", c.transcription, "</font></p>");
    page += kPageEnd;
    return page;
}

std::string BuildCompactAnswerHtml(const card& c, const CardPageFamilies& fonts, int viewerHeight) {
    std::string page = PageStart(viewerHeight);
    // Same three texts and faces as the large page, but with line breaks instead of paragraphs and
    // only one step of enlargement on the question.
    AppendBlock(page, "<big><font face=\"", fonts.question, "\">", c.question, "</font><br></big>");
    AppendBlock(page, "<font face=\"", fonts.answer, "\">", c.answer, "</font><br>");
    AppendBlock(page, "<font face=\"", fonts.comment, "\">", c.transcription, "</font>");
    page += kPageEnd;
    return page;
}

std::string BuildExampleHtml(const example& e, const CardPageFamilies& fonts,
                             const QString& questionLanguage, int viewerHeight) {
    std::string page = PageStart(viewerHeight);
    // The sentence uses the same two-step enlargement as the question on the correct-answer page.
    AppendBlock(page, "<big><big><p><font face=\"", fonts.question, "\">", e.value,
                "</font></p></big></big>");
    // Only a sentence has a transcription.
    if (questionLanguage == QLatin1String("eng") && !e.value.isEmpty())
        AppendBlock(page, "<big><p><font face=\"", "Lucida Sans Unicode", "\" color=\"brown\">",
                    transcriber.Transcribe(e.value), "</font></p></big>");
    // Both the translation and the comment use the answer face; the transcription above it uses a
    // fixed face and colour instead of a lesson font.
    AppendBlock(page, "<p><big><font face=\"", fonts.answer, "\">", e.translation,
                "</font></big></p>");
    AppendBlock(page, "<p><font face=\"", fonts.answer, "\">", e.comment, "</font></p>");
    page += kPageEnd;
    return page;
}
