/*
 * Checks the study screen's key helpers: matching a typed character against an answer-key setting,
 * recognising the copy shortcut, and building a card's clipboard text. Key presses first pass
 * through platform::AsLatinKeyPress with a keyboard code, so the cases also cover letters typed in
 * a non-Latin layout.
 */
#include <gtest/gtest.h>

#include "platform/latin_keys.h"
#include "study/card_keys.h"
#include "tests/support/test_support.h"

// A setting matches when the typed text is one of its characters, so "64" accepts "6". Matching is
// case-sensitive. An empty setting or empty typed text never matches, and neither do the settings
// made of non-ASCII bytes.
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

// With code 0 no key place is known, so the other layout's key is not taken for C.
TEST(CardKeys, CopyKeyIsTheCKeysPlaceWithCtrlInAnyLayout) {
    const uint32_t c = platform::XkbCodeOfLatinLetter(u'C');
    auto copies = [](int key, Qt::KeyboardModifiers modifiers, uint32_t code) {
        return IsCopyKey(platform::AsLatinKeyPress({key, QString()}, code).key, modifiers);
    };
    EXPECT_TRUE(copies(Qt::Key_C, Qt::ControlModifier, 0));
    EXPECT_TRUE(copies(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, c));
    EXPECT_FALSE(copies(Qt::Key_C, Qt::NoModifier, c));
    // A Cyrillic layout gives another letter at the same place.
    EXPECT_TRUE(copies(0x421, Qt::ControlModifier, c));
    EXPECT_FALSE(copies(0x421, Qt::ControlModifier, 0));
    EXPECT_FALSE(copies(Qt::Key_V, Qt::ControlModifier, c));
}

// The typed letter becomes the Latin letter at the Y key's place, with its case kept.
TEST(CardKeys, LetterAnswerKeysMatchAtTheirPlacesInACyrillicLayout) {
    const uint32_t y = platform::XkbCodeOfLatinLetter(u'Y');
    auto typed = [y](const char* cyrillic) {
        return platform::AsLatinKeyPress({0x41D, QString::fromUtf8(cyrillic)}, y).typed;
    };
    EXPECT_TRUE(AnswerKeyMatches("y", typed("н")));
    EXPECT_FALSE(AnswerKeyMatches("y", typed("Н")));
    EXPECT_TRUE(AnswerKeyMatches("Y", typed("Н")));
    EXPECT_FALSE(AnswerKeyMatches("Y", typed("н")));
}

// Question, transcription and answer are joined by single blanks, which leaves two blanks when the
// transcription is empty.
TEST(CardKeys, ClipboardTextKeepsBothBlanksAroundAnEmptyTranscription) {
    card k;
    k.question = "cat";
    k.answer = QString::fromUtf8("кот");
    k.question_comment = "not copied";
    EXPECT_EQ(CardClipboardText(k), QString::fromUtf8("cat  кот"));
    k.transcription = "[kat]";
    EXPECT_EQ(CardClipboardText(k), QString::fromUtf8("cat [kat] кот"));
}
