// A buffered byte output. Writers fill the buffer in place; when it is full
// the sink drains it (to a file, to a growing string). Only draining is a
// virtual call, so byte-at-a-time writing stays cheap.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace platform {

class ByteSink {
public:
    virtual ~ByteSink() = default;

    void Put(char c) {
        if (used_ == capacity_) Drain();
        buffer_[used_++] = c;
    }
    void Append(std::string_view bytes) {
        const char* p = bytes.data();
        size_t left = bytes.size();
        while (left > 0) {
            if (used_ == capacity_) Drain();
            size_t n = std::min(left, capacity_ - used_);
            std::memcpy(buffer_ + used_, p, n);
            used_ += n;
            p += n;
            left -= n;
        }
    }

    // Room for at least n bytes (n no more than Capacity()): write through the
    // pointer returned, then hand the end of what was written to Commit.
    char* Reserve(size_t n) {
        if (capacity_ - used_ < n) Drain();
        return buffer_ + used_;
    }
    void Commit(const char* end) { used_ = static_cast<size_t>(end - buffer_); }
    size_t Capacity() const { return capacity_; }

protected:
    // Makes room: afterwards used_ < capacity_ (a sink whose buffer can grow
    // may grow it instead of emptying it).
    virtual void Drain() = 0;

    char* buffer_ = nullptr;
    size_t capacity_ = 0;
    size_t used_ = 0;
};

// Collects the bytes in a string.
class StringSink : public ByteSink {
public:
    explicit StringSink(size_t reserve = 4096);
    // The bytes written so far; the sink is empty afterwards.
    std::string Take();

protected:
    void Drain() override;

private:
    std::string text_;
};

}  // namespace platform
