#include <gtest/gtest.h>

#include "common/my_messages.h"
#include "platform/utf8.h"
#include "study/welcome_page.h"

TEST(WelcomePage, FollowsTheInterfaceLanguageOfTheCatalogue) {
    for (const char* language : {"eng", "rus"}) {
        myMessages.SetLanguage(language);
        std::string page = WelcomePageHtml();
        EXPECT_EQ(page.rfind("<html><head><meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\" />", 0),
                  0u);
        EXPECT_NE(page.find("background-color: #FFFFFF;}</head>"), std::string::npos);
        std::string lessons = "<a href=\"load_wordlists\">" + platform::Utf8Encode(myMessages.Lookup("Select_Lessons")) +
                              "</a></p><p>" + platform::Utf8Encode(myMessages.Lookup("Or")) +
                              "</p><p><a href=\"show_scheduler\">" +
                              platform::Utf8Encode(myMessages.Lookup("Review_Cards")) + "</a>";
        EXPECT_NE(page.find(lessons), std::string::npos) << language;
        EXPECT_FALSE(myMessages.Lookup("Select_Lessons").isEmpty());
    }
}
