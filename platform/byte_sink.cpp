/*
 * StringSink keeps its buffer in a string: Drain doubles the string and re-points the buffer, and
 * Take trims it to the bytes written, then starts a fresh 16-byte one.
 */
#include "platform/byte_sink.h"

namespace platform {

StringSink::StringSink(size_t reserve) {
    // A floor of 16 means doubling always adds room, even when reserve is 0.
    text_.resize(reserve < 16 ? 16 : reserve);
    buffer_ = text_.data();
    capacity_ = text_.size();
}

std::string StringSink::Take() {
    text_.resize(used_);
    std::string out = std::move(text_);
    text_.assign(16, '\0');
    buffer_ = text_.data();
    capacity_ = text_.size();
    used_ = 0;
    return out;
}

void StringSink::Drain() {
    text_.resize(text_.size() * 2);
    buffer_ = text_.data();
    capacity_ = text_.size();
}

}  // namespace platform
