// Small helpers of the generated pages and the number boxes.
#pragma once

#include <QString>
#include <string>

#include "common/colors.h"

// Six upper-case hexadecimal digits, red, green, blue, without "#"; a system
// colour is resolved to its current value first.
std::string ColorToHtmlHex(TColor color);

// True when the text is a whole number (leading blanks, a sign, decimal
// digits or "$"/"0x" hexadecimal, 32-bit range). Otherwise warns the learner
// with a message box and returns false once it is closed. The number boxes
// call this with their text.
bool CheckIntegerText(const QString& text);

// A document of the program folder in the interface language: `base` +
// ".eng.html" for English, `base` + ".rus.html" for Russian and for any other
// code (the window layouts' language).
std::string DocumentInLanguage(const std::string& base, const std::string& language);
