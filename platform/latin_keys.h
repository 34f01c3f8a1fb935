// Letter keys in any keyboard layout. Where the active layout gives a key
// another letter (a Cyrillic one, say), the key keeps answering as the Latin
// letter at its place on the keyboard, as shortcuts and answer keys that
// name a Latin letter expect.
#pragma once

#include <QString>
#include <cstdint>

namespace platform {

// What a key press reports: Qt's key code and the text it typed.
struct KeyPress {
    int key = 0;
    QString typed;
};

// The X keyboard code (what X11 and Wayland report as the native scan code)
// of the key at a Latin letter's place on the keyboard, for 'A'..'Z' and
// 'a'..'z'; 0 for any other character.
uint32_t XkbCodeOfLatinLetter(char16_t letter);

// The press as a Latin layout gives it. A press whose key is a Latin letter
// stays as it is, and so does one at no letter's place (xkbCode 0: the
// platform reports no X keyboard code). A key that the layout gives another
// character reads as the Latin letter at its place: that letter's key code
// and, where it typed a character, that letter typed, capital where the
// layout typed a capital. A control character typed with Ctrl stays.
KeyPress AsLatinKeyPress(const KeyPress& press, uint32_t xkbCode);

}  // namespace platform
