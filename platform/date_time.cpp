#include "platform/date_time.h"

#include <QDate>
#include <cmath>

namespace platform {

namespace {
const QDate kEpoch(1899, 12, 30);
}

std::optional<TDateTime> EncodeDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day)) return std::nullopt;
    return static_cast<TDateTime>(kEpoch.daysTo(QDate(year, month, day)));
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
    QDate d = kEpoch.addDays(static_cast<qint64>(std::floor(value)));
    year = d.year();
    month = d.month();
    day = d.day();
}

TDateTime ToDateTimeValue(const QDateTime& dt) {
    double days = static_cast<double>(kEpoch.daysTo(dt.date()));
    double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
    return days >= 0 ? days + frac : days - frac;
}

QDateTime FromDateTimeValue(TDateTime value) {
    double whole = std::trunc(value);
    double frac = std::fabs(value - whole);
    QDate d = kEpoch.addDays(static_cast<qint64>(whole));
    QTime t = QTime::fromMSecsSinceStartOfDay(static_cast<int>(std::llround(frac * 86400000.0)) % 86400000);
    return QDateTime(d, t);
}

}  // namespace platform
