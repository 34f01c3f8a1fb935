// The answer keys of the review window: whether one key press matches the
// first character of a key setting ("IKnow_Shortcut" and its siblings).
#pragma once

#include <QString>
#include <string>

// A press matches when the character it typed, or for a digit or a Latin
// letter the key itself (Qt::Key_0..Key_9, Key_A..Key_Z, whose codes are
// those of "0".."9" and "A".."Z"), equals the setting's first character.
// So "y" matches only a typed "y", while "Y" matches the Y key with or
// without Shift. In a layout of other letters the press is taken as a Latin
// layout gives it (platform::AsLatinKeyPress), so the key at Y's place is the
// Y key there too. A setting that is empty or starts outside ASCII (a
// Cyrillic letter, say) never matches.
bool ReviewKeyMatches(const std::string& setting, int key, const QString& typed);
