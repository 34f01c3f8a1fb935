/*
 * Checks the review window's HTML pages against expected strings built from fixed fragments: the
 * no-cards page, the question page with its masked hint, the answer page and the full card. Other
 * tests cover the helpers these pages rely on: font families per language code, hint masking by
 * MakeHint and MaskWord, and the editor fonts chosen with or without Arial Unicode. kHead, the
 * card builders, kExamplesRow and ExamplesBlock come from the included samples through
 * card_samples. Every expectation compares the whole page, so a change of one space in any
 * fragment fails the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "scheduler/review_pages.h"
#include "tests/support/card_page_samples.h"

namespace {

using namespace card_samples;

// The review window's pages as its viewer must receive them, written out
// from their fixed pieces; the window-text colour is 123456.
const std::string kLinkStyle =
    R"(<style type="text/css">a:link {   text-decoration: none;    color: #123456;  }a:hover {    color: #996633;}p {    font-size: 20px;}body {    background-color: #FFFFFF)";

// kEngA is the question family for every code and the comment family for every code but "eng".
// kEngB is the comment family for "eng" alone, as ReviewFontFamilies below confirms.
const std::string kEngA = R"("Arial Unicode MS", Tahoma)";
const std::string kEngB = R"("Lucida Sans Unicode", "Arial Unicode MS")";

// The answer page's stylesheet, with a as the question and h1 family and b as the comment and h3
// family. Unlike FullStyle it has no a:link rule and no .example rule, its .example_comment has no
// size, and it styles .transcription rather than .example_transcription.
std::string AnswerStyle(const std::string& a, const std::string& b) {
    return R"(<style type="text/css">h1 {   font-family: )" + a + R"(;  }h3 {   font-family: )" +
           b +
           R"(;  }hr {    width: 80%;    border: none 0;    border-top: 1px dashed #ccc;    height: 1px;  }a:hover {    color: #996633;}p {    font-size: 14px;}body {    background-color: #FFFFFF;}.question {   font-family: )" +
           a + R"(;   font-size: 32px;  }.comment {   font-family: )" + b +
           R"(;   font-size: 20px;   color: CornflowerBlue;  }.answer {   font-family: Tahoma;   font-size: 24px;   color: SteelBlue;  }.question_comment {   font-family: )" +
           b + R"(;   font-size: 16px;   color: Black;  }.answer_comment {   font-family: )" + b +
           R"(;   font-size: 16px;   color: Black;  }.example_comment {   font-style: italic;  }.transcription {   font-family: Lucida Sans Unicode;   font-size: 14px;  })";
}

// The full card's stylesheet. It differs from AnswerStyle by the a:link rule in the window-text
// colour, an 18px .example class, a 16px .example_comment and a Lucida .example_transcription
// class.
std::string FullStyle(const std::string& a, const std::string& b) {
    return R"(<style type="text/css">h1 {   font-family: )" + a + R"(;  }h3 {   font-family: )" +
           b +
           R"(;  }hr {    width: 80%;    border: none 0;    border-top: 1px dashed #ccc;    height: 1px;  }a:link {   text-decoration: none;    color: #123456;  }a:hover {    color: #996633;}p {    font-size: 14px;}body {    background-color: #FFFFFF;}.question {   font-family: )" +
           a + R"(;   font-size: 32px;  }.comment {   font-family: )" + b +
           R"(;   font-size: 20px;   color: CornflowerBlue;  }.answer {   font-family: Tahoma;   font-size: 24px;   color: SteelBlue;  }.question_comment {   font-family: )" +
           b + R"(;   font-size: 16px;   color: Black;  }.answer_comment {   font-family: )" + b +
           R"(;   font-size: 16px;   color: Black;  }.example {   font-size: 18px;  }.example_comment {   font-style: italic;   font-size: 16px;  }.example_transcription {   font-family: Lucida Sans Unicode;   font-size: 14px;  })";
}

// The fragments are compared byte for byte, so they keep the spacing the page builder emits. The
// answer page's first cell has height="100%", while kFullBody's first cell has none.
const std::string kAnswerBody =
    R"(</head><body bgcolor="#FFFFFF"><table height="100%" width="100%" align="center" border="0" cellpadding="0"cellspacing="0" ><tr><td height="100%" align="center" valign="middle"><p class="question">)";
// Closes the question cell and opens a bottom row whose link target is "show_full_card". The link
// text goes between this and kAnswerEnd, and it is empty when the interface language has no text,
// as with "none" below.
const std::string kAnswerLink =
    R"(</td></tr><tr><td align="center" valign="bottom"><table width="80%" border="0" cellpadding="0"cellspacing="0" ><tr><td align="center"><a href="show_full_card">)";
const std::string kAnswerEnd = R"(</a></td></tr></table></td></tr></table></body></html>)";
const std::string kFullBody =
    R"(</head><body bgcolor="#FFFFFF"><table height="100%" width="100%" align="center" border="0" cellpadding="0"cellspacing="0" ><tr><td align="center" valign="middle"><p class="question">)";
// Question "apple", answer "яблоко" and a transcription. Tests copy it and clear or add fields to
// reach each branch of the page builders.
card Apple() {
    return Card("apple", "яблоко", "[ˈæpl]");
}

// Page tests go through CardPageTest, so they run under whatever setup that fixture provides,
// while the helper tests further down use plain TEST.
class ReviewPages : public CardPageTest {};

// Only "eng" and "rus" have a message, so "fra" yields the same page with an empty h3 between the
// fixed start and end.
TEST_F(ReviewPages, NoCardsPageInBothLanguages) {
    // This page reuses kLinkStyle and closes the body rule with ";}", with none of the card
    // classes.
    const std::string start =
        kHead + kLinkStyle +
        R"(;}</head><body bgcolor="#FFFFFF"><table height="100%" align="center" border="0" cellpadding="0"cellspacing="0" ><tr><td align="center" valign="middle"><h3>)";
    const std::string end = "</h3></td></tr></table></body></html>";
    EXPECT_EQ(ReviewNoCardsHtml("eng"), start + "No more cards left for review" + end);
    EXPECT_EQ(ReviewNoCardsHtml("rus"), start + "Больше не осталось карточек для повторения" + end);
    EXPECT_EQ(ReviewNoCardsHtml("fra"), start + end);
}

TEST_F(ReviewPages, QuestionPageShowsTheAnswerAndHintsTheQuestion) {
    card c = Apple();
    c.question = "the <b>apple</b> it's";
    // The hint text goes into the page exactly as MakeHint returns it, angle brackets included.
    EXPECT_EQ(
        ReviewQuestionHtml(c),
        kHead + kLinkStyle +
            R"(;}.question {   font-family: "Arial Unicode MS", Tahoma;   font-size: 32px;  }.hint {   font-family: "Arial Unicode MS", Tahoma;   font-size: 28px;   color: SlateGray;  }</head><body bgcolor="#FFFFFF"><table width="100%" height="100%" align="center" border="0" cellpadding="0"cellspacing="0" ><tr><td align="center" valign="middle"><p class="question">яблоко</p><p class="hint">t** <*>*****</*> i*'* </p></td></tr></table></body></html>)");
}

// The code argument picks the fonts and the transcription line, and the language argument picks
// the link text. "jpn" with "rus" gives the Japanese families and the Russian link text. "fra"
// with "none" gives kEngA twice and no link text.
TEST_F(ReviewPages, AnswerPageWithAndWithoutTranscription) {
    // Comments and examples are present but the transcription is cleared, so the only thing
    // missing from its answer page is the comment paragraph with the transcription.
    card bare = WithExamples(WithComments(Apple(), "noun", "fruit"));
    bare.transcription.clear();
    const struct {
        card c;
        const char* code;
        const char* language;
        std::string expected;
    } cases[] = {
        {Apple(), "eng", "eng",
         kHead + AnswerStyle(kEngA, kEngB) + kAnswerBody +
             "apple</p><p class=\"comment\">[ˈæpl]</p><p class=\"answer\">яблоко</p>" +
             kAnswerLink + "Show full card" + kAnswerEnd},
        // Comments and examples stay off the answer page.
        {bare, "jpn", "rus",
         kHead + AnswerStyle(R"("Arial Unicode MS", "MS Mincho", "MS Gothic")", kEngA) +
             kAnswerBody + "apple</p><p class=\"answer\">яблоко</p>" + kAnswerLink +
             "Показать всю карточку" + kAnswerEnd},
        {Apple(), "fra", "none",
         kHead + AnswerStyle(kEngA, kEngA) + kAnswerBody +
             "apple</p><p class=\"comment\">[ˈæpl]</p><p class=\"answer\">яблоко</p>" +
             kAnswerLink + kAnswerEnd},
    };
    // The code is streamed on failure so the failing case can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(ReviewAnswerHtml(c.c, c.code, c.language), c.expected) << c.code;
}

// The full card adds an hr with the comment paragraphs only when a comment is non-empty. An empty
// question comment is left out, as in the third case. Examples add their own row, and
// ExamplesBlock is given true only for "eng".
TEST_F(ReviewPages, FullCardWithAndWithoutCommentsAndExamples) {
    // The question, transcription and answer paragraphs that every case with a transcription
    // shares.
    const std::string apple =
        "apple</p><p class=\"comment\">[ˈæpl]</p><p class=\"answer\">яблоко</p>";
    const std::string end = "</table></body></html>";
    card bare = Apple();
    bare.transcription.clear();
    const struct {
        card c;
        const char* code;
        std::string expected;
    } cases[] = {
        {Apple(), "eng", kHead + FullStyle(kEngA, kEngB) + kFullBody + apple + "</td></tr>" + end},
        {bare, "fra",
         kHead + FullStyle(kEngA, kEngA) + kFullBody +
             "apple</p><p class=\"answer\">яблоко</p></td></tr>" + end},
        {WithComments(Apple(), "", "fruit"), "eng",
         kHead + FullStyle(kEngA, kEngB) + kFullBody + apple +
             "<hr/><p class=\"answer_comment\">fruit</p></td></tr>" + end},
        {WithExamples(WithComments(Apple(), "noun", "fruit")), "eng",
         kHead + FullStyle(kEngA, kEngB) + kFullBody + apple +
             "<hr/><p class=\"question_comment\">noun</p><p class=\"answer_comment\">fruit</p>"
             "</td></tr>" +
             kExamplesRow + ExamplesBlock(true) + "</td></tr></table></td></tr>" + end},
        // Only "eng" exactly gets transcriptions and the English families.
        {WithExamples(Apple()), "ENG",
         kHead + FullStyle(kEngA, kEngA) + kFullBody + apple + "</td></tr>" + kExamplesRow +
             ExamplesBlock(false) + "</td></tr></table></td></tr>" + end},
        {WithExamples(Apple()), "kor",
         kHead + FullStyle(R"("Arial Unicode MS", GulimChe)", kEngA) + kFullBody + apple +
             "</td></tr>" + kExamplesRow + ExamplesBlock(false) + "</td></tr></table></td></tr>" +
             end},
    };
    // Also checks that BuildExamplesHtml alone gives the same block that the "eng" full card
    // embeds.
    for (const auto& c : cases) EXPECT_EQ(ReviewFullCardHtml(c.c, c.code), c.expected) << c.code;
    EXPECT_EQ(BuildExamplesHtml(WithExamples(Apple()), "eng"), ExamplesBlock(true));
}

// The match on the code is exact and case-sensitive. "ENG", an unknown code and the empty code all
// fall back to kEngA for both families, and only "eng" changes the comment family.
TEST(ReviewFontFamilies, ByExactLanguageCode) {
    const struct {
        const char* code;
        const char* question;
        const char* comment;
    } cases[] = {
        {"jpn", R"("Arial Unicode MS", "MS Mincho", "MS Gothic")", R"("Arial Unicode MS", Tahoma)"},
        {"chi", R"("Arial Unicode MS", "MS Song", "MS Hei")", R"("Arial Unicode MS", Tahoma)"},
        {"kor", R"("Arial Unicode MS", GulimChe)", R"("Arial Unicode MS", Tahoma)"},
        {"eng", R"("Arial Unicode MS", Tahoma)", R"("Lucida Sans Unicode", "Arial Unicode MS")"},
        {"ENG", R"("Arial Unicode MS", Tahoma)", R"("Arial Unicode MS", Tahoma)"},
        {"fra", R"("Arial Unicode MS", Tahoma)", R"("Arial Unicode MS", Tahoma)"},
        {"", R"("Arial Unicode MS", Tahoma)", R"("Arial Unicode MS", Tahoma)"},
    };
    for (const auto& c : cases) {
        const ReviewFamilies f = ReviewFontFamilies(c.code);
        EXPECT_EQ(f.question, c.question) << c.code;
        EXPECT_EQ(f.comment, c.comment) << c.code;
    }
}

// Words are split on spaces, and each keeps its first character plus any of the listed
// punctuation, with everything else masked. Each word is followed by one space, so "" gives " "
// and two spaces give three. For "ab cd" the result is "a* c* ".
TEST(ReviewHint, MasksEveryCharacterButTheFirstAndPunctuation) {
    const struct {
        const char16_t* text;
        const char16_t* hint;
    } cases[] = {
        {u"", u" "},
        {u"a", u"* "},
        {u"ab cd", u"a* c* "},
        {u"  ", u"   "},
        {u"it's!", u"i*'*! "},
        {u"<b>", u"<*> "},
        {u"a\tb", u"a** "},  // a TAB is masked like a letter
        {u"\t", u"* "},
        {u"cat dogs", u"c** d*** "},
        {u"()\"'.,!?<>:;/\\|x", u"()\"'.,!?<>:;/\\|* "},
        // A surrogate pair is one character, kept or masked whole.
        {u"\U0001F600", u"* "},
        {u"\U0001F600x", u"\U0001F600* "},
        {u"x\U0001F600", u"x* "},
        {u"x\U0001F600y", u"x** "},
        {u"\U0001F600\U0001F601", u"\U0001F600* "},
    };
    // The input is streamed as UTF-8 on failure so the case can be identified.
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(MakeHint(text), QString::fromUtf16(c.hint)) << text.toStdString();
    }
    // MaskWord keeps the first character and masks the rest, with no trailing space added. An
    // empty word stays empty.
    EXPECT_EQ(MaskWord(""), "");
    EXPECT_EQ(MaskWord("x"), "*");
    // A lone surrogate is one character of its own.
    EXPECT_EQ(MaskWord(QString(QChar(0xD83D)) + "ab"), QString(QChar(0xD83D)) + "**");
}

// With Arial Unicode installed, every field gets it except the comment for "eng", which is Lucida.
// Without it, only the question of "jpn", "chi" and "kor" and the comment of "eng" get a font, and
// the rest stay empty. "KOR" matches nothing because case counts.
TEST(ReviewEditorFonts, ArialUnicodeWhenInstalledElseTheLanguagesOwn) {
    const struct {
        const char* code;
        bool arial;
        ReviewEditorFonts fonts;
    } cases[] = {
        {"fra",
         true,
         {"Arial Unicode MS", "Arial Unicode MS", "Arial Unicode MS", "Arial Unicode MS"}},
        {"eng",
         true,
         {"Arial Unicode MS", "Arial Unicode MS", "Lucida Sans Unicode", "Arial Unicode MS"}},
        {"jpn", false, {"MS Mincho", "", "", ""}},
        {"chi", false, {"MS Song", "", "", ""}},
        {"kor", false, {"GulimChe", "", "", ""}},
        {"eng", false, {"", "", "Lucida Sans Unicode", ""}},
        {"KOR", false, {"", "", "", ""}},
    };
    // The code and the flag are streamed so a failure names its case.
    for (const auto& c : cases) {
        const ReviewEditorFonts f = ReviewEditorFontsFor(c.code, c.arial);
        EXPECT_EQ(f.question, c.fonts.question) << c.code << c.arial;
        EXPECT_EQ(f.answer, c.fonts.answer) << c.code << c.arial;
        EXPECT_EQ(f.comment, c.fonts.comment) << c.code << c.arial;
        EXPECT_EQ(f.examples, c.fonts.examples) << c.code << c.arial;
    }
}

}  // namespace
