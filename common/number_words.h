// Words that follow a number, in the form the number asks for.
#pragma once

#include <QString>
#include <string>

class MyMessages;

enum class PluralForm { One, Few, Many };

// The form a number takes in an interface language. Russian: One for 1, 21,
// 31, 101 ...; Few for 2-4, 22-24 ...; Many for 0, 5-20, 25-30, 111-114 ...
// English ("eng"): One for 1 alone, Many for every other number. Any other
// language code counts as Russian, the language of the window layouts. The
// sign does not matter.
PluralForm PluralFormOf(long long n, const std::string& language);

// The word after a number of minutes in the break notice ("через 1 минуту",
// "через 2 минуты", "через 5 минут"; "in 1 minute", "in 5 minutes"), in the
// catalogue's current language. The many-form is its "Minutes_Genetive".
QString MinutesWord(long long n, const MyMessages& catalogue);
