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

}  // namespace

uint32_t XkbCodeOfLatinLetter(char16_t letter) {
    if (letter >= u'a' && letter <= u'z') letter = static_cast<char16_t>(letter - u'a' + u'A');
    if (letter < u'A' || letter > u'Z') return 0;
    return kLetterCodes[letter - u'A'];
}

KeyPress AsLatinKeyPress(const KeyPress& press, uint32_t xkbCode) {
    if (xkbCode == 0 || (press.key >= Qt::Key_A && press.key <= Qt::Key_Z)) return press;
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

}  // namespace platform
