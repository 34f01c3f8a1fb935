/*
 * Checks the HTML pages the flash-card viewer receives for a card: the question side in either
 * direction, the answer side with its link to the full card, the full card with comments and
 * examples, and the masked hints of the answer. Each expected page is assembled from the fixed
 * pieces below plus the card's own texts, so any change to markup or style in the page builders
 * shows up as a string mismatch. kHead, Card, WithComments, WithExamples, kExamplesRow and
 * ExamplesBlock supply the page head, the cards and the examples markup.
 */
#include <gtest/gtest.h>

#include <string>

#include "study/card_pages.h"
#include "tests/support/card_page_samples.h"

namespace {

using namespace card_samples;

// The pages as the flash-card viewer must receive them, written out from
// their fixed pieces. The lesson fonts are "Times New Roman" (question),
// "Arial" (answer) and "Courier New" (comment); the window-text colour is
// 123456.
std::string QuestionStyle(const std::string& shownFont, const std::string& hintFont) {
    // Between directions only the font of the shown text (.question) and of the hint (.hint)
    // differ, so these two are parameters; the comment font and every colour stay fixed.
    return R"(<style type="text/css">a:link {   text-decoration: none;    color: #123456;  }a:hover {    color: #996633;}p {    font-size: 20px;}body {    background-color: #FFFFFF;}.question {   font-family: )" +
           shownFont + R"(;   font-size: 32px;  }.hint {   font-family: )" + hintFont +
           R"(;   font-size: 28px;   color: SlateGray;  }.comment {   font-family: Courier New;   font-size: 20px;   color: CornflowerBlue;  })";
}

// The three bodies differ only in small details. The question body lists the table's width before
// its height, while the answer and full bodies list height first. Only the answer body also gives
// the cell a height. A builder that writes any of these another way fails the comparison.
const std::string kQuestionBody =
    R"(</head><body bgcolor="#FFFFFF"><table width="100%" height="100%" align="center" border="0" cellpadding="0"cellspacing="0" ><tr><td align="center" valign="middle"><p class="question">)";

// Unlike kFullStyle, the answer style has no a:link rule and no sizes for the example classes, and
// it styles .transcription where the full page styles .example_transcription.
const std::string kAnswerStyle =
    R"(<style type="text/css">h1 {   font-family: Times New Roman;  }h3 {   font-family: Courier New;  }hr {    width: 80%;    border: none 0;    border-top: 1px dashed #ccc;    height: 1px;  }a:hover {    color: #996633;}p {    font-size: 14px;}body {    background-color: #FFFFFF;}.question {   font-family: Times New Roman;   font-size: 32px;  }.comment {   font-family: Courier New;   font-size: 20px;   color: CornflowerBlue;  }.answer {   font-family: Arial;   font-size: 24px;   color: SteelBlue;  }.question_comment {   font-family: Courier New;   font-size: 16px;   color: Black;  }.answer_comment {   font-family: Courier New;   font-size: 16px;   color: Black;  }.example_comment {   font-style: italic;  }.transcription {   font-family: Lucida Sans Unicode;   font-size: 14px;  })";

const std::string kAnswerBody =
    R"(</head><body bgcolor="#FFFFFF"><table height="100%" width="100%" align="center" border="0" cellpadding="0"cellspacing="0" ><tr><td height="100%" align="center" valign="middle"><p class="question">)";

const std::string kAnswerLink =
    R"(</td></tr><tr><td align="center" valign="bottom"><table width="80%" border="0" cellpadding="0"cellspacing="0" ><tr><td align="center"><a href="show_full_card">)";

const std::string kFullStyle =
    R"(<style type="text/css">h1 {   font-family: Times New Roman;  }h3 {   font-family: Courier New;  }hr {    width: 80%;    border: none 0;    border-top: 1px dashed #ccc;    height: 1px;  }a:link {   text-decoration: none;    color: #123456;  }a:hover {    color: #996633;}p {    font-size: 14px;}body {    background-color: #FFFFFF;}.question {   font-family: Times New Roman;   font-size: 32px;  }.comment {   font-family: Courier New;   font-size: 20px;   color: CornflowerBlue;  }.answer {   font-family: Arial;   font-size: 24px;   color: SteelBlue;  }.question_comment {   font-family: Courier New;   font-size: 16px;   color: Black;  }.answer_comment {   font-family: Courier New;   font-size: 16px;   color: Black;  }.example {   font-size: 20px;  }.example_translation {   font-size: 18px;  }.example_comment {   font-style: italic;   font-size: 16px;  }.example_transcription {   font-family: Lucida Sans Unicode;   font-size: 14px;  })";

const std::string kFullBody =
    R"(</head><body bgcolor="#FFFFFF"><table height="100%" width="100%" align="center" border="0" cellpadding="0"cellspacing="0" ><tr><td align="center" valign="middle"><p class="question">)";

// Families in the order question, answer, comment, matching the names written into the styles
// above.
const CardPageFamilies kFonts{"Times New Roman", "Arial", "Courier New"};

// The third argument is the transcription, which appears as the comment paragraph on the direct
// question side and on the answer and full pages.
card Cat() {
    return Card("le chat", "the cat", "[ʃa]");
}

class CardPages : public CardPageTest {};

// The direct side shows the question in the question font, then the transcription if there is one,
// then a hint of the answer in the answer font; an empty answer leaves an empty hint paragraph.
// The mode changes only the hint: in reverse, mode 0 hints "chat" as "ch**" and mode 1 as "c***".
TEST_F(CardPages, QuestionSideInBothDirections) {
    card noTranscription = Cat();
    noTranscription.transcription.clear();
    card emptyAnswer = Cat();
    emptyAnswer.answer.clear();
    card markup = Cat();
    markup.question = "le <i>chat</i>";

    const struct {
        const char* direction;
        card c;
        int mode;
        std::string expected;
    } cases[] = {
        {"direct", Cat(), 0,
         kHead + QuestionStyle("Times New Roman", "Arial") + kQuestionBody +
             "le chat</p><p class=\"comment\">[ʃa]</p><p class=\"hint\">t** c** </p></td></tr>"},
        {"direct", noTranscription, 2,
         kHead + QuestionStyle("Times New Roman", "Arial") + kQuestionBody +
             "le chat</p><p class=\"hint\">t** c** </p></td></tr>"},
        // Reversed: the answer is shown in the answer font, the question
        // hinted, and the transcription never shows.
        {"reverse", Cat(), 0,
         kHead + QuestionStyle("Arial", "Times New Roman") + kQuestionBody +
             "the cat</p><p class=\"hint\">l* ch** </p></td></tr>"},
        {"Direct", Cat(), 1,  // only "direct" exactly is direct
         kHead + QuestionStyle("Arial", "Times New Roman") + kQuestionBody +
             "the cat</p><p class=\"hint\">l* c*** </p></td></tr>"},
        {"direct", emptyAnswer, 0,
         kHead + QuestionStyle("Times New Roman", "Arial") + kQuestionBody +
             "le chat</p><p class=\"comment\">[ʃa]</p><p class=\"hint\"></p></td></tr>"},
        // Card texts go in unescaped; the hint keeps the markup characters.
        {"reverse", markup, 0,
         kHead + QuestionStyle("Arial", "Times New Roman") + kQuestionBody +
             "the cat</p><p class=\"hint\">l* <i>c***</*> </p></td></tr>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildQuestionHtml(c.direction, c.c, kFonts, c.mode), c.expected)
            << c.direction << " mode " << c.mode;
}

// Each word, split only at blanks, keeps a leading part and has the rest masked with one '*' per
// character. Every word is followed by one blank, including an empty word between two blanks,
// while empty text gives no blank at all. A word too short to keep anything, such as "a" or "-",
// is masked whole. Mode 0 keeps more of long words, four of ten letters. Modes 2 and 4 also leave
// punctuation in place, as in "(**)" and "i*'*!". A surrogate pair counts as one character and
// becomes a single '*'.
TEST_F(CardPages, HintsOfEachMode) {
    const struct {
        int mode;
        const char16_t* text;
        const char16_t* hint;
    } cases[] = {
        {0, u"le chat", u"l* ch** "},
        {0, u"l'amour", u"l'a**** "},
        {0, u"a  b", u"*  * "},
        {0, u"", u""},
        {0, u"-", u"* "},
        {0, u"?", u"* "},
        {0, u"abcdefghij", u"abcd****** "},  // 1 + 3 of ten: no rounding up or down
        {1, u"chat", u"c*** "},
        {1, u"chatte", u"ch**** "},
        {3, u"chatte", u"ch**** "},
        {2, u"(to) go", u"(**) g* "},
        {4, u"(to) go", u"(**) g* "},
        {7, u"chatte", u"c***** "},
        {2, u"it's!", u"i*'*! "},
        {2, u"a\tb", u"a** "},  // only the blank separates words
        // A surrogate pair is one character, kept or masked whole.
        {2, u"\U0001F600", u"* "},
        {2, u"\U0001F600ab", u"\U0001F600** "},
        {2, u"a\U0001F600b", u"a** "},
        {0, u"\U0001F600\U0001F600\U0001F600\U0001F600", u"\U0001F600\U0001F600** "},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(MakeAnswerHint(text, c.mode), QString::fromUtf16(c.hint))
            << text.toStdString() << " mode " << c.mode;
    }
    // MaskHintWord works on one word and adds no trailing blank; empty input stays empty and a
    // one-character word is masked whole.
    EXPECT_EQ(MaskHintWord("chatte", 1), "ch****");
    EXPECT_EQ(MaskHintWord("", 0), "");
    EXPECT_EQ(MaskHintWord("x", 0), "*");
}

// The answer side repeats the question and transcription, adds the answer and ends with the
// show_full_card link. The link's caption comes from the interface language: "eng" and "rus" have
// one, and any other language keeps the link with an empty caption.
TEST_F(CardPages, AnswerSideInBothInterfaceLanguages) {
    card noTranscription = WithExamples(WithComments(Cat(), "f.", "pet"));
    noTranscription.transcription.clear();
    const struct {
        card c;
        const char* language;
        std::string expected;
    } cases[] = {
        {Cat(), "eng",
         kHead + kAnswerStyle + kAnswerBody +
             "le chat</p><p class=\"comment\">[ʃa]</p><p class=\"answer\">the cat</p>" +
             kAnswerLink + "Show full card</a></td></tr></table></td></tr></table></body></html>"},
        // Comments and examples are not on the answer side.
        {noTranscription, "rus",
         kHead + kAnswerStyle + kAnswerBody + "le chat</p><p class=\"answer\">the cat</p>" +
             kAnswerLink +
             "Показать всю карточку</a></td></tr></table></td></tr></table></body></html>"},
        {Cat(), "deu",  // no catalogue text: the link is there, empty
         kHead + kAnswerStyle + kAnswerBody +
             "le chat</p><p class=\"comment\">[ʃa]</p><p class=\"answer\">the cat</p>" +
             kAnswerLink + "</a></td></tr></table></td></tr></table></body></html>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildAnswerHtml(c.c, kFonts, c.language), c.expected) << c.language;
}

// Comments follow a rule, each paragraph written only when its text is non-empty. Examples open a
// further table row after the comments. Only the exact language "eng" gets example transcriptions,
// as ExamplesBlock(true) marks, so "ENG" is treated like any other language.
TEST_F(CardPages, FullCardWithAndWithoutCommentsAndExamples) {
    const std::string withoutExamplesEnd = "</td></tr></table></body></html>";
    const std::string cat =
        "le chat</p><p class=\"comment\">[ʃa]</p><p class=\"answer\">the cat</p>";
    const struct {
        card c;
        const char* language;
        std::string expected;
    } cases[] = {
        {Cat(), "eng", kHead + kFullStyle + kFullBody + cat + withoutExamplesEnd},
        {WithComments(Cat(), "f.", ""), "eng",
         kHead + kFullStyle + kFullBody + cat + "<hr/><p class=\"question_comment\">f.</p>" +
             withoutExamplesEnd},
        {WithComments(Cat(), "", "pet"), "eng",
         kHead + kFullStyle + kFullBody + cat + "<hr/><p class=\"answer_comment\">pet</p>" +
             withoutExamplesEnd},
        {WithExamples(WithComments(Cat(), "f.", "pet")), "eng",
         kHead + kFullStyle + kFullBody + cat +
             "<hr/><p class=\"question_comment\">f.</p><p class=\"answer_comment\">pet</p>"
             "</td></tr>" +
             kExamplesRow + ExamplesBlock(true) + "</td></tr></table></td></tr>" +
             "</table></body></html>"},
        // Other lessons, also "ENG", get no transcriptions.
        {WithExamples(Cat()), "fra",
         kHead + kFullStyle + kFullBody + cat + "</td></tr>" + kExamplesRow + ExamplesBlock(false) +
             "</td></tr></table></td></tr></table></body></html>"},
        {WithExamples(Cat()), "ENG",
         kHead + kFullStyle + kFullBody + cat + "</td></tr>" + kExamplesRow + ExamplesBlock(false) +
             "</td></tr></table></td></tr></table></body></html>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildFullCardHtml(c.c, kFonts, c.language), c.expected) << c.language;
}

// BuildExamplesHtml gives the examples block on its own, and an empty string for a card without
// examples.
TEST_F(CardPages, ExamplesBlockAndLessonFonts) {
    EXPECT_EQ(BuildExamplesHtml(WithExamples(Cat()), "eng"), ExamplesBlock(true));
    EXPECT_EQ(BuildExamplesHtml(Cat(), "eng"), "");

    // LessonFontFamilies takes the names of the lesson's question, answer and comment fonts, in
    // that order.
    OpenLesson lesson;
    lesson.QuestionFont->name = "Times New Roman";
    lesson.AnswerFont->name = "Arial";
    lesson.CommentFont->name = "Courier New";
    const CardPageFamilies fonts = LessonFontFamilies(lesson);
    EXPECT_EQ(fonts.question, "Times New Roman");
    EXPECT_EQ(fonts.answer, "Arial");
    EXPECT_EQ(fonts.comment, "Courier New");
}

// The target is compared exactly, so a change of case, a trailing blank or any other target is not
// the full-card link.
TEST(CardPageLinks, OnlyTheFullCardLinkIsActedOn) {
    EXPECT_TRUE(IsFullCardLink("show_full_card"));
    for (const char* other : {"", "Show_Full_Card", "show_full_card ", "0", "http://example.org"})
        EXPECT_FALSE(IsFullCardLink(other)) << other;
}

}  // namespace
