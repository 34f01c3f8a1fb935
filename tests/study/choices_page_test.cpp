/*
 * Checks BuildChoicesHtml, which turns cards, a table of option slots and an option count into the
 * multiple-choice page, and ChoiceLinkOption, which maps a clicked link back to an option. Option
 * n shows card cards[slots[n]] behind a link with href n. Once the answer is revealed the links
 * drop away, and only the option whose question equals the given text keeps the normal colour. The
 * fixture sets the palette's text and base colours before each test, because the expected page
 * header carries them, and resets them afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/colors.h"
#include "study/choices_page.h"

namespace {

// The options page as the viewer must receive it; window text 123456 and
// window background F0F0F0 show where the two colours go.
const std::string kPageStart =
    R"(<html><head><meta http-equiv="content-type" content="text/html; charset=UTF-8" /><style type="text/css">a:link {   text-decoration: none;    color: #123456;  }a:hover {    color: #996633;}p {    font-size: 20px;}body {    background-color: #F0F0F0;}</head><body bgcolor="#FFFFFF"><table align="center" border="0" cellpadding="0"cellspacing="0" ><tr><td align="center" valign="middle">)";
// Closes the table that kPageStart opens, so a page with no options at all is exactly kPageStart +
// kPageEnd.
const std::string kPageEnd = "</td></tr></table></body></html>";

// In the expected pages the first family is set on question options and the second on answer
// options; the third appears in none of them.
const CardPageFamilies kFonts{"Times New Roman", "Arial", "Courier New"};

// Only the question and answer are filled; every other card field keeps its default.
card Card(const char* question, const char* answer) {
    card c;
    c.question = QString::fromUtf8(question);
    c.answer = QString::fromUtf8(answer);
    return c;
}

class ChoicesPage : public ::testing::Test {
protected:
    void SetUp() override {
        SetPaletteRoleColor(PaletteRole::Text, MakeColor(0x12, 0x34, 0x56));  // clWindowText
        SetPaletteRoleColor(PaletteRole::Base, MakeColor(0xF0, 0xF0, 0xF0));  // clWindow
    }
    void TearDown() override { ResetPaletteRoleColors(); }

    // Cards 0 and 2 share an answer; the current card is card 2.
    std::vector<card> cards{Card("chien", "dog"), Card("chat", "cat"), Card("toutou", "dog"),
                            Card("<b>oiseau</b>", "bird")};
    // Seven slots, each naming an index into cards; option n reads choiceSlots[n].
    std::array<int, 7> choiceSlots{2, 0, 1, 3, 1, 0, 2};
};

TEST_F(ChoicesPage, OptionsWithLinksInBothDirections) {
    // With 0 as the first argument each option shows an answer in Arial. Slots 2, 0 and 1 give the
    // cards toutou, chien and chat, so the options read dog, dog, cat, and their hrefs 0, 1, 2
    // count options rather than card indices.
    EXPECT_EQ(BuildChoicesHtml(0, false, cards, choiceSlots, 3, "toutou", kFonts),
              kPageStart +
                  R"(<p><font face="Arial"><a href="0">dog</a></font></p>)"
                  R"(<p><font face="Arial"><a href="1">dog</a></font></p>)"
                  R"(<p><font face="Arial"><a href="2">cat</a></font></p>)" +
                  kPageEnd);
    // With 1 the options show questions in Times New Roman. The fourth option, slot 3, carries
    // "<b>oiseau</b>" through with its markup untouched.
    EXPECT_EQ(BuildChoicesHtml(1, false, cards, choiceSlots, 4, "toutou", kFonts),
              kPageStart +
                  R"(<p><font face="Times New Roman"><a href="0">toutou</a></font></p>)"
                  R"(<p><font face="Times New Roman"><a href="1">chien</a></font></p>)"
                  R"(<p><font face="Times New Roman"><a href="2">chat</a></font></p>)"
                  R"(<p><font face="Times New Roman"><a href="3"><b>oiseau</b></a></font></p>)" +
                  kPageEnd);
    // A count of 2 stops after the first two slots.
    EXPECT_EQ(BuildChoicesHtml(0, false, cards, choiceSlots, 2, "toutou", kFonts),
              kPageStart +
                  R"(<p><font face="Arial"><a href="0">dog</a></font></p>)"
                  R"(<p><font face="Arial"><a href="1">dog</a></font></p>)" +
                  kPageEnd);
}

TEST_F(ChoicesPage, RevealShowsOnlyTheCurrentCardsOptionInNormalColour) {
    // Slot 1 has the same answer as the current card but another question:
    // it is greyed out like any other.
    EXPECT_EQ(BuildChoicesHtml(0, true, cards, choiceSlots, 3, "toutou", kFonts),
              kPageStart +
                  R"(<p><font face="Arial">dog</font></p>)"
                  R"(<p><font color="#EEEEEE" face="Arial">dog</font></p>)"
                  R"(<p><font color="#EEEEEE" face="Arial">cat</font></p>)" +
                  kPageEnd);
    // With 2 the options also show questions. The current text "chien" matches slot 1 (card 0), so
    // "toutou" at slot 0 is greyed out.
    EXPECT_EQ(BuildChoicesHtml(2, true, cards, choiceSlots, 2, "chien", kFonts),
              kPageStart +
                  R"(<p><font color="#EEEEEE" face="Times New Roman">toutou</font></p>)"
                  R"(<p><font face="Times New Roman">chien</font></p>)" +
                  kPageEnd);
}

TEST_F(ChoicesPage, OnlySlotsOfTheCardListAreRead) {
    // A lesson with fewer cards than options, and a count past the seven
    // places from an edited settings file: those options are left out.
    const std::array<int, 7> shortSlots{1, 4, 0, -1, 7, 1000000, 2};
    // Traced: slot 0 is card 1 (cat), giving href 0; slot 1 (4), slot 3 (-1), slot 4 (7) and slot
    // 5 (1000000) name no card and are skipped; slot 2 is card 0 and slot 6 is card 2 (both dog).
    // Skipped options still use up their href numbers, so the links are 0, 2 and 6.
    EXPECT_EQ(BuildChoicesHtml(0, false, cards, shortSlots, 99, "chat", kFonts),
              kPageStart +
                  R"(<p><font face="Arial"><a href="0">cat</a></font></p>)"
                  R"(<p><font face="Arial"><a href="2">dog</a></font></p>)"
                  R"(<p><font face="Arial"><a href="6">dog</a></font></p>)" +
                  kPageEnd);
    // With no cards, every slot is out of range and no option is written.
    EXPECT_EQ(BuildChoicesHtml(0, false, {}, choiceSlots, 4, "chat", kFonts),
              kPageStart + kPageEnd);
    // A negative count writes no options.
    EXPECT_EQ(BuildChoicesHtml(0, false, cards, choiceSlots, -3, "chat", kFonts),
              kPageStart + kPageEnd);
    // Fewer choiceSlots than options: only the choiceSlots given are read.
    const std::array<int, 2> two{3, 1};
    // The slots 3 and 1 give oiseau and chat; the count of 4 reaches past the two slots that
    // exist.
    EXPECT_EQ(BuildChoicesHtml(1, false, cards, two, 4, "chat", kFonts),
              kPageStart +
                  R"(<p><font face="Times New Roman"><a href="0"><b>oiseau</b></a></font></p>)"
                  R"(<p><font face="Times New Roman"><a href="1">chat</a></font></p>)" +
                  kPageEnd);
}

TEST_F(ChoicesPage, OnlyListedOptionNumbersAreActedOn) {
    const std::array<int, 7> shortSlots{1, 4, 0, -1, 7, 1000000, 2};
    const struct {
        const char* link;
        int numAnswers;
        int option;
    } cases[] = {
        {"0", 4, 0},
        {"2", 4, 2},
        {"3", 4, -1},  // slot -1: no card
        {"1", 4, -1},  // slot past the last card
        {"6", 7, 6},
        {"6", 6, -1},  // not among the options shown
        {"7", 99, -1},
        {"-1", 4, -1},
        {"00", 4, -1},
        {" 0", 4, -1},
        {"0 ", 4, -1},
        {"$0", 4, -1},
        {"0x0", 4, -1},
        {"", 4, -1},
        {"show_full_card", 4, -1},
        {"http://example.org/0", 4, -1},
    };
    // A link counts only when it is the plain decimal text of an option below numAnswers and below
    // seven, and that option's slot names a card below the last argument, 4 here. Leading zeros,
    // spaces, signs, hex and any other text give -1.
    for (const auto& c : cases)
        EXPECT_EQ(ChoiceLinkOption(c.link, shortSlots, c.numAnswers, 4), c.option)
            << c.link << " of " << c.numAnswers;
}

}  // namespace
