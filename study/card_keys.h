// The main window's keys without a window: the answer keys of the flash-card
// page, the copy key and the card text it puts on the clipboard.
#pragma once

#include <QtCore/qnamespace.h>
#include <QString>
#include <cstdint>
#include <string>

#include "lesson/card.h"

// An answer key setting ("IKnow_Shortcut" and its siblings) matches a key
// press by the character it typed: the setting's first character against the
// first typed character. Keypad digits type the same characters as the digit
// row. A setting that is empty or starts outside ASCII never matches.
bool AnswerKeyMatches(const std::string& setting, const QString& typed);

// The physical C key with Ctrl held, in any keyboard layout: the key the
// layout reports as C, or (where the layout gives another letter, a Cyrillic
// one say) the key at C's place on the keyboard. scanCodeOfC is the native
// scan code of that place, 0 where the platform has none.
bool IsCopyKey(int key, Qt::KeyboardModifiers modifiers, uint32_t scanCode, uint32_t scanCodeOfC);

// The text Ctrl+C copies: question, blank, transcription, blank, answer.
QString CardClipboardText(const card& c);
