/*
 * Finds the plural form of a number and from it the word for minutes. Forms One and Few use fixed
 * text; Many is read from the message catalogue.
 */
#include "common/number_words.h"

#include "common/my_messages.h"

PluralForm PluralFormOf(long long n, const std::string& language) {
    // Negation is done in unsigned arithmetic, so the smallest long long gives 2^63 rather than
    // overflowing.
    const unsigned long long m = n < 0 ? 0ull - static_cast<unsigned long long>(n) : n;
    if (language == "eng") return m == 1 ? PluralForm::One : PluralForm::Many;
    const unsigned long long tens = m % 100;
    const unsigned long long units = m % 10;
    // Checked before the units digit: 112 ends in 2, but its last two digits are 12, so it gives
    // Many.
    if (tens >= 11 && tens <= 14) return PluralForm::Many;
    if (units == 1) return PluralForm::One;
    if (units >= 2 && units <= 4) return PluralForm::Few;
    return PluralForm::Many;
}

QString MinutesWord(long long n, const MyMessages& catalogue) {
    const bool english = catalogue.Language == "eng";
    switch (PluralFormOf(n, catalogue.Language)) {
        case PluralForm::One:
            return english ? QString("minute") : QString::fromUtf8("минуту");
        case PluralForm::Few:
            return QString::fromUtf8("минуты");
        case PluralForm::Many:
            break;
    }
    return catalogue.Text(english ? "eng" : "rus", "Minutes_Genetive");
}
