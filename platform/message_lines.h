// Lines of a local socket's messages, taken as their bytes arrive (the
// single instance's "restore"): each complete line, trimmed of white space at
// both ends; a line that grows past kLongest bytes without its line feed
// means a sender to cut off.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class MessageLines {
public:
    static constexpr size_t kLongest = 4096;

    // Adds bytes and appends the lines they complete to lines. False, at
    // once, when a line grows longer than kLongest bytes (it is dropped, and
    // what follows it is not looked at).
    bool Add(std::string_view bytes, std::vector<std::string>& lines);

private:
    std::string pending_;
};

}  // namespace platform
