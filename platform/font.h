// A plain font record in place of the class library's font object; windows
// turn it into a Qt font when they show it.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

constexpr uint8_t kDefaultCharset = 1;  // DEFAULT_CHARSET
constexpr uint8_t kAnsiCharset = 0;
constexpr uint8_t kRussianCharset = 204;

struct Font {
    std::string name = "Sans Serif";  // face name, system code page
    int size = 10;                    // points
    uint8_t charset = kDefaultCharset;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;

    bool operator==(const Font&) const = default;
};

}  // namespace platform
