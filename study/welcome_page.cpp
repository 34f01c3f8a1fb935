#include "study/welcome_page.h"

#include "common/my_messages.h"
#include "common/page_helpers.h"
#include "platform/utf8.h"

std::string WelcomePageHtml() {
    std::string page =
        "<html><head><meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\" />"
        "<style type=\"text/css\">p {    font-size: 18px; font-family: Arial;}body {    background-color: #";
    page += ColorToHtmlHex(clWhite);
    page += ";}";
    page +=
        "</head><body bgcolor=\"#FFFFFF\"><table height=\"100%\" width=\"100%\" align=\"center\" border=\"0\" "
        "cellpadding=\"0\"cellspacing=\"0\" ><tr><td align=\"center\" valign=\"middle\"><p><a "
        "href=\"load_wordlists\">";
    page += platform::Utf8Encode(myMessages.Lookup("Select_Lessons"));
    page += "</a></p><p>";
    page += platform::Utf8Encode(myMessages.Lookup("Or"));
    page += "</p><p><a href=\"show_scheduler\">";
    page += platform::Utf8Encode(myMessages.Lookup("Review_Cards"));
    page += "</a></p></td></tr></table></body></html>";
    return page;
}

std::string WelcomeDocumentPath(const std::string& name, const std::string& language) {
    return DocumentInLanguage("HTML/" + name, language);
}
