#include "platform/latin_keys.h"

#include <QtCore/qnamespace.h>

namespace platform {

namespace {

// X keyboard codes (evdev codes + 8) of the letter keys, 'A' to 'Z', at
// their places on the common Latin keyboard.
constexpr uint32_t kLetterCodes[26] = {
    38, 56, 54, 40, 26, 41, 42, 43, 31, 44, 45, 46, 58,  // A..M
    57, 32, 33, 24, 27, 39, 28, 30, 55, 25, 53, 29, 52,  // N..Z
};

// The character the press stands for: what it typed, or where that is no
// printable character, its key code's character.
QChar PressedCharacter(const KeyPress& press) {
    if (!press.typed.isEmpty() && press.typed[0].isPrint()) return press.typed[0];
    if (press.key > 0 && press.key <= 0xFFFF) return QChar(static_cast<char16_t>(press.key));
    return QChar();
}

bool IsLetterOfAnotherScript(QChar c) {
    return c.isLetter() && c.script() != QChar::Script_Latin;
}

}  // namespace

uint32_t XkbCodeOfLatinLetter(char16_t letter) {
    if (letter >= u'a' && letter <= u'z') letter = static_cast<char16_t>(letter - u'a' + u'A');
    if (letter < u'A' || letter > u'Z') return 0;
    return kLetterCodes[letter - u'A'];
}

KeyPress AsLatinKeyPress(const KeyPress& press, uint32_t xkbCode) {
    if (xkbCode == 0 || !IsLetterOfAnotherScript(PressedCharacter(press))) return press;
    for (int i = 0; i < 26; ++i) {
        if (kLetterCodes[i] != xkbCode) continue;
        KeyPress latin{Qt::Key_A + i, press.typed};
        if (!press.typed.isEmpty() && press.typed[0].isPrint()) {
            const bool capital = press.typed[0].isUpper();
            latin.typed = QString(QChar((capital ? u'A' : u'a') + i));
        }
        return latin;
    }
    return press;
}

bool PlatformReportsXkbCodes(const QString& platformName) {
    return platformName == QLatin1String("xcb") || platformName == QLatin1String("wayland") ||
           platformName.startsWith(QLatin1String("wayland-"));
}

}  // namespace platform
