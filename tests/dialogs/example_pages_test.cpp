// The three pages of the examples dialog, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/example_pages.h"
#include "tests/support/card_page_samples.h"

namespace {

using namespace card_samples;

// The window-text colour is 123456 and the window colour ABCDEF, so the
// style shows which goes where.
std::string Start(int tableHeight) {
    return R"(<html><head><meta content="text/html; charset=UTF-8" http-equiv="content-type" /><style type="text/css">body {    color: #123456;    background-color: #ABCDEF;}</head><body><table align="center" border="0" cellpadding="0"cellspacing="0" height=")" +
           std::to_string(tableHeight) + R"("><tr><td align="center" valign="middle">)";
}

const std::string kEnd = "</td></tr></table></body></html>";

const CardPageFamilies kFonts{"Times New Roman", "Arial", "Courier New"};

class ExamplePages : public CardPageTest {
protected:
    void SetUp() override {
        CardPageTest::SetUp();
        SetPaletteRoleColor(PaletteRole::Base, MakeColor(0xAB, 0xCD, 0xEF));  // clWindow
    }
};

TEST_F(ExamplePages, CorrectAnswerAndCompactAnswer) {
    const struct {
        card c;
        std::string full, compact;
    } cases[] = {
        {Card("apple", "яблоко", "[ˈæpl]"),
         R"(<big><big><p><font face="Times New Roman">apple</font></p></big></big><p><big><font face="Arial">яблоко</font></big></p><p><font face="Courier New">[ˈæpl]</font></p>)",
         R"(<big><font face="Times New Roman">apple</font><br></big><font face="Arial">яблоко</font><br><font face="Courier New">[ˈæpl]</font>)"},
        // An empty text leaves its block out; markup and blanks go in as
        // they are.
        {Card("a <i>pear</i>", "", ""),
         R"(<big><big><p><font face="Times New Roman">a <i>pear</i></font></p></big></big>)",
         R"(<big><font face="Times New Roman">a <i>pear</i></font><br></big>)"},
        {Card("", "  ", "x"),
         R"(<p><big><font face="Arial">  </font></big></p><p><font face="Courier New">x</font></p>)",
         R"(<font face="Arial">  </font><br><font face="Courier New">x</font>)"},
    };
    for (const auto& t : cases) {
        EXPECT_EQ(BuildCorrectAnswerHtml(t.c, kFonts, 297), Start(282) + t.full + kEnd);
        EXPECT_EQ(BuildCompactAnswerHtml(t.c, kFonts, 103), Start(88) + t.compact + kEnd);
    }
}

TEST_F(ExamplePages, ExampleWithItsTranscriptionInEnglishLessonsOnly) {
    const example whole{"There is an apple!", QString::fromUtf8("Вот яблоко"), "fruit"};
    const std::string sentence =
        R"(<big><big><p><font face="Times New Roman">There is an apple!</font></p></big></big>)";
    const std::string transcription =
        R"(<big><p><font face="Lucida Sans Unicode" color="brown">[ðeər ɪz æn ˈæpl]</font></p></big>)";
    const std::string rest =
        R"(<p><big><font face="Arial">Вот яблоко</font></big></p><p><font face="Arial">fruit</font></p>)";
    const struct {
        example e;
        const char* language;
        std::string body;
    } cases[] = {
        {whole, "eng", sentence + transcription + rest},
        // The language code is compared exactly.
        {whole, "ENG", sentence + rest},
        {whole, "fra", sentence + rest},
        {{"There is an apple!", "", ""}, "eng", sentence + transcription},
        // Without a sentence there is nothing to transcribe.
        {{"", "no value", ""}, "eng", R"(<p><big><font face="Arial">no value</font></big></p>)"},
        {{"a <b>x</b>", "", "c"},
         "rus",
         R"(<big><big><p><font face="Times New Roman">a <b>x</b></font></p></big></big><p><font face="Arial">c</font></p>)"},
    };
    for (const auto& t : cases)
        EXPECT_EQ(BuildExampleHtml(t.e, kFonts, t.language, 274), Start(259) + t.body + kEnd)
            << t.language;
}

}  // namespace
