// Integer reading as the original class library does it.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Leading blanks, an optional sign, decimal digits or "$"/"0x"/"0X"
// hexadecimal; the whole rest must be digits; 32-bit signed range (a hex
// value may use all 32 bits). Empty on failure.
std::optional<int32_t> TryStrToInt(std::string_view text);
std::optional<int32_t> TryStrToInt(const QString& text);

int32_t StrToIntDef(std::string_view text, int32_t def);

}  // namespace platform
