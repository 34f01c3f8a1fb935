#include <gtest/gtest.h>

#include "common/page_helpers.h"
#include "common/palette_colors.h"
#include "tests/support/test_support.h"

namespace {

class PageColors : public ::testing::Test {
protected:
    void TearDown() override { ResetPaletteRoleColors(); }
};

TEST_F(PageColors, PlainColoursRedFirst) {
    const std::pair<TColor, const char*> cases[] = {
        {clWhite, "FFFFFF"},
        {clRed, "FF0000"},
        {clBlue, "0000FF"},
        {clBlack, "000000"},
        {MakeColor(18, 52, 86), "123456"},
        {0x563412, "123456"},
        {clNavy, "000080"},
        {0x1FFFFFFF, "FFFFFF"},  // clNone: only the three colour bytes count
        {0x20000000, "000000"},  // clDefault
    };
    for (const auto& [color, hex] : cases)
        EXPECT_EQ(ColorToHtmlHex(color), hex) << std::hex << color;
}

TEST_F(PageColors, SystemColoursFollowTheirPaletteRoles) {
    EXPECT_EQ(ColorToHtmlHex(clWindowText), "000000");
    EXPECT_EQ(ColorToHtmlHex(clWindow), "FFFFFF");
    EXPECT_EQ(ColorToHtmlHex(clSystemColor | 25), "000000");  // no such system colour
    EXPECT_EQ(ColorToHtmlHex(clSystemColor | 200), "000000");

    SetPaletteRoleColor(PaletteRole::Text, MakeColor(0x11, 0x22, 0xAB));
    SetPaletteRoleColor(PaletteRole::Base, MakeColor(0x20, 0x20, 0x20));
    EXPECT_EQ(ColorToHtmlHex(clWindowText), "1122AB");
    EXPECT_EQ(ColorToHtmlHex(clWindow), "202020");
    EXPECT_EQ(ColorToHtmlHex(static_cast<TColor>(0x80000008)),
              "1122AB");  // older system colour form
    ResetPaletteRoleColors();
    EXPECT_EQ(ColorToHtmlHex(clWindowText), "000000");
}

TEST_F(PageColors, LoadsARunningPalette) {
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Text, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::Base, QColor(0xFE, 0xDC, 0xBA));
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0x30, 0x60, 0x90));
    LoadPaletteRoleColors(palette);
    EXPECT_EQ(ColorToHtmlHex(clWindowText), "010203");
    EXPECT_EQ(ColorToHtmlHex(clWindow), "FEDCBA");
    EXPECT_EQ(ColorToHtmlHex(clHighlight), "306090");
    EXPECT_EQ(ColorToHtmlHex(clSystemColor | 25), "000000");
}

TEST(CheckIntegerText, WholeNumbersPassSilently) {
    testing_support::ScriptedMessageBoxes boxes;
    for (const char* text : {"12", " 12", "-5", "+7", "$1F", "0x10", "2147483647", "-2147483648"})
        EXPECT_TRUE(CheckIntegerText(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST(CheckIntegerText, AnythingElseWarnsOnce) {
    for (const char* text : {"12 ", "1.5", "", " ", "-", "abc", "2147483648", "12a", "１２"}) {
        testing_support::ScriptedMessageBoxes boxes;
        EXPECT_FALSE(CheckIntegerText(QString::fromUtf8(text))) << text;
        ASSERT_EQ(boxes.Shown().size(), 1u) << text;
        const auto& box = boxes.Shown()[0];
        EXPECT_EQ(box.owner, nullptr);
        EXPECT_EQ(box.text, QStringLiteral("Будьте внимательнее! Вы ввели не число!"));
        EXPECT_EQ(box.caption, QStringLiteral("Ошибка ввода"));
        EXPECT_EQ(box.buttons, platform::MbButtons::Ok);
        EXPECT_EQ(box.icon, platform::MbIcon::None);
    }
}

}  // namespace
