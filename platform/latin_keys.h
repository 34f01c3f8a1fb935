// Letter keys in any keyboard layout. Where the active layout gives a key a
// letter of another script (a Cyrillic one, say), the key keeps answering as
// the Latin letter at its place on the keyboard, as shortcuts and answer keys
// that name a Latin letter expect. Keys of other Latin layouts (AZERTY,
// Dvorak, QWERTZ) stay as they type: their letters, digits and punctuation
// are what the learner sees on the keys.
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

// The press as a Latin layout gives it. Only a press that types a letter of
// another script than Latin is changed, and only at a letter's place: it then
// reads as the Latin letter there, with that letter's key code and, where it
// typed a character, that letter typed, capital where the layout typed a
// capital. A press typing no printable character (with Ctrl, say) counts by
// its key code's character. Every other press stays as it is, and so does
// every press without an X keyboard code (xkbCode 0).
KeyPress AsLatinKeyPress(const KeyPress& press, uint32_t xkbCode);

// Whether a Qt platform of this name reports X keyboard codes as the native
// scan codes of key presses: X11 ("xcb") and Wayland ("wayland" and its
// variants such as "wayland-egl").
bool PlatformReportsXkbCodes(const QString& platformName);

}  // namespace platform
