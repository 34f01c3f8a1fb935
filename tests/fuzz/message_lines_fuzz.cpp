// The lines of the single instance's socket on any bytes, arriving in any
// pieces: the same lines, and the same cut-off at a line that grows too long,
// as the whole input gives at once; each line without a line feed, trimmed
// and no longer than the limit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message_lines.h"
#include "tests/fuzz/fuzz_support.h"

using fuzz_support::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t piece = 1 + data[0] % 64;  // the first byte: how the bytes arrive
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    platform::MessageLines whole;
    std::vector<std::string> all;
    const bool wholeKept = whole.Add(bytes, all);

    platform::MessageLines pieces;
    std::vector<std::string> some;
    bool kept = true;
    for (size_t at = 0; at < bytes.size() && kept; at += piece)
        kept = pieces.Add(bytes.substr(at, piece), some);
    for (const std::string& line : some) {
        Check(line.find('\n') == std::string::npos, "a line holds a line feed");
        const std::string_view blanks = " \t\r\n\v\f";
        Check(line.empty() || (blanks.find(line.front()) == std::string_view::npos &&
                               blanks.find(line.back()) == std::string_view::npos),
              "a line is not trimmed");
        Check(line.size() <= platform::MessageLines::kLongest, "a line longer than the limit");
    }
    Check(some == all && kept == wholeKept, "pieces give other lines than the whole");
    return 0;
}
