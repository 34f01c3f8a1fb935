#include <gtest/gtest.h>

#include <Qt>

#include "scheduler/review_keys.h"

TEST(ReviewKeys, TypedCharacterOrDigitAndLetterKeys) {
    const struct {
        const char* setting;
        int key;
        const char16_t* typed;
        bool matches;
    } cases[] = {
        {"6", Qt::Key_6, u"6", true},
        {"6", Qt::Key_6, u"", true},  // the key alone (no text, as with Ctrl)
        {"6", Qt::Key_AsciiCircum, u"^", false},
        {"64", Qt::Key_4, u"4", false},  // only the first character counts
        {"y", Qt::Key_Y, u"y", true},
        {"y", Qt::Key_Y, u"Y", false},  // Shift+Y types "Y", and the key is "Y"
        {"Y", Qt::Key_Y, u"y", true},   // the key, without Shift
        {"Y", Qt::Key_Y, u"Y", true},
        {";", Qt::Key_Semicolon, u";", true},
        {";", Qt::Key_Semicolon, u"", false},  // only digits and letters match by key
        {"q", Qt::Key_F2, u"", false},
        {"", Qt::Key_6, u"6", false},
        {"\xD0\xBD", Qt::Key_Y, u"\u043D", false},  // Cyrillic "н" never matches
        {"\xD0\xBD", 0xD0, u"\u00D0", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReviewKeyMatches(c.setting, c.key, QString::fromUtf16(c.typed)), c.matches)
            << c.setting << " " << c.key;
}
