#include <gtest/gtest.h>

#include <QtCore/qnamespace.h>
#include <QString>
#include <set>

#include "platform/latin_keys.h"

using platform::AsLatinKeyPress;
using platform::KeyPress;
using platform::PlatformReportsXkbCodes;
using platform::XkbCodeOfLatinLetter;

namespace {

QString U(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace

TEST(LatinKeys, LetterPlacesAreTheKeysOfTheLatinKeyboard) {
    EXPECT_EQ(XkbCodeOfLatinLetter(u'Q'), 24u);
    EXPECT_EQ(XkbCodeOfLatinLetter(u'y'), 29u);
    EXPECT_EQ(XkbCodeOfLatinLetter(u'A'), 38u);
    EXPECT_EQ(XkbCodeOfLatinLetter(u'C'), 54u);
    EXPECT_EQ(XkbCodeOfLatinLetter(u'm'), 58u);
    for (char16_t other : {u'0', u'@', u'[', u'`', u'{', u'\u043D'})
        EXPECT_EQ(XkbCodeOfLatinLetter(other), 0u) << int(other);
    // 26 different places.
    std::set<uint32_t> places;
    for (char16_t c = u'A'; c <= u'Z'; ++c) places.insert(XkbCodeOfLatinLetter(c));
    EXPECT_EQ(places.size(), 26u);
}

TEST(LatinKeys, KeysOfAnotherLayoutReadAsTheLatinLettersAtTheirPlaces) {
    const uint32_t y = XkbCodeOfLatinLetter(u'Y');
    const uint32_t c = XkbCodeOfLatinLetter(u'C');
    const struct {
        const char* name;
        KeyPress press;
        uint32_t code;
        KeyPress latin;
    } cases[] = {
        // Cyrillic "н" at the place of Y, with and without Shift.
        {"small", {0x41D, U("н")}, y, {Qt::Key_Y, "y"}},
        {"capital", {0x41D, U("Н")}, y, {Qt::Key_Y, "Y"}},
        // With Ctrl: no text, or a control character, stays as typed.
        {"Ctrl, no text", {0x421, ""}, c, {Qt::Key_C, ""}},
        {"Ctrl, control character", {0x421, "\x03"}, c, {Qt::Key_C, "\x03"}},
        // A Latin letter stays, at whatever place (QWERTZ's Z at Y's place).
        {"QWERTZ", {Qt::Key_Z, "z"}, y, {Qt::Key_Z, "z"}},
        {"Latin", {Qt::Key_Y, "Y"}, y, {Qt::Key_Y, "Y"}},
        // No X keyboard code, or a place of no letter: unchanged.
        {"no code", {0x41D, U("н")}, 0, {0x41D, U("н")}},
        {"digit row", {Qt::Key_6, "6"}, 15, {Qt::Key_6, "6"}},
        {"F2", {Qt::Key_F2, ""}, 68, {Qt::Key_F2, ""}},
        {"bracket place", {0x425, U("х")}, 34, {0x425, U("х")}},
        // Greek is another script too.
        {"Greek", {0x3A3, U("ς")}, XkbCodeOfLatinLetter(u'W'), {Qt::Key_W, "w"}},
        // Other Latin layouts type what their keys show, punctuation included:
        // AZERTY's "," at M's place, Dvorak's "'", ",", "." and ";" at Q, W,
        // E and Z.
        {"AZERTY comma", {Qt::Key_Comma, ","}, XkbCodeOfLatinLetter(u'M'), {Qt::Key_Comma, ","}},
        {"AZERTY Ctrl+comma", {Qt::Key_Comma, ""}, XkbCodeOfLatinLetter(u'M'), {Qt::Key_Comma, ""}},
        {"Dvorak apostrophe",
         {Qt::Key_Apostrophe, "'"},
         XkbCodeOfLatinLetter(u'Q'),
         {Qt::Key_Apostrophe, "'"}},
        {"Dvorak comma", {Qt::Key_Comma, ","}, XkbCodeOfLatinLetter(u'W'), {Qt::Key_Comma, ","}},
        {"Dvorak period", {Qt::Key_Period, "."}, XkbCodeOfLatinLetter(u'E'), {Qt::Key_Period, "."}},
        {"Dvorak semicolon",
         {Qt::Key_Semicolon, ";"},
         XkbCodeOfLatinLetter(u'Z'),
         {Qt::Key_Semicolon, ";"}},
        {"Dvorak letter", {Qt::Key_O, "o"}, XkbCodeOfLatinLetter(u'S'), {Qt::Key_O, "o"}},
        // A Latin letter beyond A..Z stays too (Turkish dotless i at I's place).
        {"Turkish", {0x49, U("ı")}, XkbCodeOfLatinLetter(u'I'), {0x49, U("ı")}},
        {"Latin with a mark", {0xC9, U("é")}, XkbCodeOfLatinLetter(u'E'), {0xC9, U("é")}},
    };
    for (const auto& t : cases) {
        const KeyPress latin = AsLatinKeyPress(t.press, t.code);
        EXPECT_EQ(latin.key, t.latin.key) << t.name;
        EXPECT_EQ(latin.typed, t.latin.typed) << t.name;
    }
}

TEST(LatinKeys, XkbCodesComeFromX11AndEveryWaylandPlatform) {
    const struct {
        const char* name;
        bool xkb;
    } cases[] = {
        {"xcb", true},        {"wayland", true},     {"wayland-egl", true}, {"wayland-brcm", true},
        {"offscreen", false}, {"minimal", false},    {"eglfs", false},      {"vnc", false},
        {"", false},          {"waylandish", false}, {"XCB", false},
    };
    for (const auto& c : cases) EXPECT_EQ(PlatformReportsXkbCodes(c.name), c.xkb) << c.name;
}
