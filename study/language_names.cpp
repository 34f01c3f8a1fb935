/*
 * Passes each language text through unchanged and gives 0 for any code.
 */
#include "study/language_names.h"

QString NormalizeLanguage(const QString& language) { return language; }

int LanguageToLangId(const QString&) { return 0; }
