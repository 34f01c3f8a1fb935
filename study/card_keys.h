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
// row; in a layout of other letters, the letter keys type the Latin letters
// at their places (platform::AsLatinKeyPress gives typed so). A setting that
// is empty or starts outside ASCII never matches.
bool AnswerKeyMatches(const std::string& setting, const QString& typed);

// The C key with Ctrl held, in any keyboard layout: key is the press's key
// as a Latin layout gives it (platform::AsLatinKeyPress), so the key at C's
// place counts where the layout gives it another letter.
bool IsCopyKey(int key, Qt::KeyboardModifiers modifiers);

// The text Ctrl+C copies: question, blank, transcription, blank, answer.
QString CardClipboardText(const card& c);
