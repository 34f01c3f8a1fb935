// Lesson language texts: a lesson names its languages by a three-letter code,
// an English or Russian name, or the Russian combining form ("англо"). These
// turn such a text into a code of the language table and into the Windows
// primary language identifier that chooses the speech voice and the keyboard
// layout.
#pragma once

#include <QString>

// The text itself when it is exactly a code of the language table (letter
// case included); otherwise the code of the one of the 27 voice languages
// whose English name or Russian form the text matches (whole text, letter
// case ignored); "que" for the empty text and for anything else.
QString NormalizeLanguage(const QString& language);

// The primary language identifier of the voice language whose code, English
// name or Russian form the text matches (whole text, letter case ignored);
// -1 when it matches none.
int LanguageToLangId(const QString& language);
