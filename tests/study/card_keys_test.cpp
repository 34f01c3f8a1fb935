#include <gtest/gtest.h>

#include "study/card_keys.h"
#include "tests/support/test_support.h"

TEST(CardKeys, AnswerKeysMatchTheTypedCharacter) {
    const struct {
        const char* setting;
        QString typed;
        bool matches;
    } cases[] = {
        {"6", "6", true},
        {"6", "", false},
        {"", "6", false},
        {"64", "6", true},
        {"6", "4", false},
        {"y", "Y", false},
        {"Y", "Y", true},
        {"\xD0\xBD", QString::fromUtf8("н"), false},
        {"\x80", QString(QChar(0x80)), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnswerKeyMatches(c.setting, c.typed), c.matches)
            << '"' << c.setting << "\" " << c.typed.toStdString();
}

TEST(CardKeys, CopyKeyIsTheCKeysPlaceWithCtrlInAnyLayout) {
    const uint32_t c = 54;
    EXPECT_TRUE(IsCopyKey(Qt::Key_C, Qt::ControlModifier, 0, 0));
    EXPECT_TRUE(IsCopyKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, c, c));
    EXPECT_FALSE(IsCopyKey(Qt::Key_C, Qt::NoModifier, c, c));
    // A Cyrillic layout gives another letter at the same place.
    EXPECT_TRUE(IsCopyKey(0x421, Qt::ControlModifier, c, c));
    EXPECT_FALSE(IsCopyKey(0x421, Qt::ControlModifier, 0, 0));
    EXPECT_FALSE(IsCopyKey(Qt::Key_V, Qt::ControlModifier, 55, c));
}

TEST(CardKeys, ClipboardTextKeepsBothBlanksAroundAnEmptyTranscription) {
    card k;
    k.question = "cat";
    k.answer = QString::fromUtf8("кот");
    k.question_comment = "not copied";
    EXPECT_EQ(CardClipboardText(k), QString::fromUtf8("cat  кот"));
    k.transcription = "[kat]";
    EXPECT_EQ(CardClipboardText(k), QString::fromUtf8("cat [kat] кот"));
}
