// Lesson language texts: names and codes, and the Windows primary language
// identifiers that choose speech voices.
#pragma once

#include <QString>

// A lesson's language text (a code or a name in either display language) to
// its three-letter code.
QString NormalizeLanguage(const QString& language);

// The Windows primary language identifier of a three-letter code; 0 when none.
int LanguageToLangId(const QString& code);
