/*
 * Parses a 32-bit integer: leading spaces, an optional sign, then decimal digits or hex after "$"
 * or "0x". Anything else gives nullopt, and StrToIntDef then returns the default.
 */
#include "platform/str_to_int.h"

#include "platform/utf8.h"

namespace platform {

std::optional<int32_t> TryStrToInt(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < s.size() && s[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // An empty string, or a sign or prefix with no digits after it, fails; so do trailing spaces,
    // at the digit loop.
    if (i >= s.size()) return std::nullopt;
    uint64_t value = 0;
    // Decimal allows 2147483648 only when negative, so "-2147483648" parses. Hex allows all 32
    // bits, so "$FFFFFFFF" gives -1.
    const uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
    for (; i < s.size(); ++i) {
        char c = s[i];
        unsigned d;
        if (c >= '0' && c <= '9')
            d = static_cast<unsigned>(c - '0');
        else if (hex && c >= 'a' && c <= 'f')
            d = static_cast<unsigned>(c - 'a' + 10);
        else if (hex && c >= 'A' && c <= 'F')
            d = static_cast<unsigned>(c - 'A' + 10);
        else
            return std::nullopt;
        value = value * (hex ? 16 : 10) + d;
        // Checked after every digit, so the value stays far below what uint64_t holds.
        if (value > limit) return std::nullopt;
    }
    uint32_t bits = static_cast<uint32_t>(value);
    // Negates in unsigned 32-bit arithmetic: "-$1" gives -1, and "-2147483648" keeps the bits
    // 0x80000000.
    if (negative) bits = 0u - bits;
    return static_cast<int32_t>(bits);
}

std::optional<int32_t> TryStrToInt(const QString& text) { return TryStrToInt(Utf8Encode(text)); }

int32_t StrToIntDef(std::string_view text, int32_t def) { return TryStrToInt(text).value_or(def); }

}  // namespace platform
