// The C library's atol as the older lesson formats and the course list were
// written for: a 32-bit long.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// Leading white space, an optional sign, then the decimal digits up to the
// first other byte; no digits give 0. Never fails: a value outside the 32-bit
// range gives the nearest end of it.
int32_t Atol(std::string_view text);

}  // namespace platform
