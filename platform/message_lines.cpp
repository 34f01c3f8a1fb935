#include "platform/message_lines.h"

namespace platform {

namespace {

std::string Trimmed(std::string_view line) {
    const char* blanks = " \t\r\n\v\f";
    const size_t first = line.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const size_t last = line.find_last_not_of(blanks);
    return std::string(line.substr(first, last - first + 1));
}

}  // namespace

bool MessageLines::Add(std::string_view bytes, std::vector<std::string>& lines) {
    for (;;) {
        const size_t end = bytes.find('\n');
        const size_t taken = end == std::string_view::npos ? bytes.size() : end;
        if (pending_.size() + taken > kLongest) {
            pending_.clear();
            return false;
        }
        pending_.append(bytes.substr(0, taken));
        if (end == std::string_view::npos) return true;
        lines.push_back(Trimmed(pending_));
        pending_.clear();
        bytes.remove_prefix(end + 1);
    }
}

}  // namespace platform
