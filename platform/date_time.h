// The class library's date-time value: a floating count of days since
// 30 December 1899, the fraction being the time of day.
#pragma once

#include <QDateTime>
#include <optional>

namespace platform {

using TDateTime = double;

// Impossible dates (month 13, 30 February, year outside 1..9999) give no value.
std::optional<TDateTime> EncodeDate(int year, int month, int day);
void DecodeDate(TDateTime value, int& year, int& month, int& day);

TDateTime ToDateTimeValue(const QDateTime& dt);
QDateTime FromDateTimeValue(TDateTime value);

}  // namespace platform
