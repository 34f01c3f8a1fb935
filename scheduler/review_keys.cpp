#include "scheduler/review_keys.h"

bool ReviewKeyMatches(const std::string& setting, int key, const QString& typed) {
    if (setting.empty()) return false;
    const auto first = static_cast<unsigned char>(setting[0]);
    if (first >= 0x80) return false;
    if (!typed.isEmpty() && typed[0].unicode() == first) return true;
    const bool digitOrLetter = (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z');
    return digitOrLetter && key == first;
}
