#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/file_util.h"

namespace platform {

TextLineReader::~TextLineReader() { Close(); }

bool TextLineReader::Open(const std::string& path) {
    Close();
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ended_ = false;
    pos_ = size_ = 0;
    if (fd_ < 0) return false;
    // Room for the whole of a small file (and its end in one more read), up
    // to 64 KiB; not filled before the reads fill it.
    constexpr std::size_t kLeast = 512, kMost = std::size_t(1) << 16;
    std::size_t room = kMost;
    struct stat st;
    if (::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
        static_cast<unsigned long long>(st.st_size) < kMost)
        room = std::max(kLeast, static_cast<std::size_t>(st.st_size) + 1);
    if (capacity_ < room) {
        buffer_ = std::make_unique_for_overwrite<char[]>(room);
        capacity_ = room;
    }
    return true;
}

void TextLineReader::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::size_t TextLineReader::Fill() {
    // As much as the buffer takes, as fread would give it; a read error
    // ends the text.
    std::size_t got = 0;
    while (got < capacity_) {
        const ssize_t n = ::read(fd_, buffer_.get() + got, capacity_ - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

int TextLineReader::NextByte() {
    for (;;) {
        if (ended_ || fd_ < 0) return -1;
        if (pos_ == size_) {
            size_ = Fill();
            pos_ = 0;
            if (size_ == 0) {
                ended_ = true;
                return -1;
            }
        }
        unsigned char b = static_cast<unsigned char>(buffer_[pos_++]);
        if (b == '\r') continue;  // text mode drops every CR
        if (b == 0x1A) {          // Ctrl-Z ends the text
            ended_ = true;
            return -1;
        }
        return b;
    }
}

bool TextLineReader::ReadLine(std::string& line, std::size_t maxText) {
    line.clear();
    int b = NextByte();
    if (b < 0) return false;
    for (;;) {
        if (b == '\n') return true;
        line += static_cast<char>(b);
        if (maxText != 0 && line.size() >= maxText) {
            // The room is full: an LF right here still ends this line; any
            // other byte starts the next one.
            int next = NextByte();
            if (next >= 0 && next != '\n') {
                // Put it back: it is the first byte of the next line.
                --pos_;
            }
            return true;
        }
        b = NextByte();
        if (b < 0) return true;
    }
}

bool TextLineReader::ReadLineInRoom(std::string& line, std::size_t room) {
    line.clear();
    // Byte by byte as NextByte gives them, but the bytes of a line are
    // taken over in runs, not one call and one append each.
    std::size_t taken = 0;  // bytes of the line, its LF included; no CR
    for (;;) {
        if (ended_ || fd_ < 0) return taken > 0;
        if (pos_ == size_) {
            size_ = Fill();
            pos_ = 0;
            if (size_ == 0) {
                ended_ = true;
                return taken > 0;
            }
        }
        const char* data = buffer_.get();
        // The usual line: its LF within the room and the buffer, and no CR
        // or Ctrl-Z before it.
        const std::size_t limit = std::min(size_, pos_ + (room - taken));
        if (const void* lf = std::memchr(data + pos_, '\n', limit - pos_)) {
            const std::size_t n = static_cast<std::size_t>(static_cast<const char*>(lf) - (data + pos_));
            if (!std::memchr(data + pos_, '\r', n) && !std::memchr(data + pos_, 0x1A, n)) {
                line.append(data + pos_, n);
                pos_ += n + 1;
                return true;
            }
        }
        std::size_t run = pos_;  // start of the bytes not yet appended
        for (std::size_t i = pos_; i < size_;) {
            const char c = data[i];
            if (c == '\r' || c == 0x1A) {
                // Text mode drops every CR; Ctrl-Z ends the text.
                line.append(data + run, i - run);
                run = ++i;
                if (c == '\r') continue;
                pos_ = i;
                ended_ = true;
                return taken > 0;
            }
            ++taken;
            if (c == '\n') {
                line.append(data + run, i - run);
                pos_ = i + 1;
                return true;
            }
            ++i;
            if (taken >= room) {
                line.append(data + run, i - run);
                pos_ = i;
                return true;
            }
        }
        line.append(data + run, size_ - run);
        pos_ = size_;
    }
}

bool ReadTextFile(const std::string& path, std::string& text) {
    text.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buf[1 << 16];
    size_t n;
    bool ended = false;
    while (!ended && (n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        for (size_t i = 0; i < n; ++i) {
            char c = buf[i];
            if (c == '\r') continue;
            if (c == 0x1A) {
                ended = true;
                break;
            }
            text += c;
        }
    }
    std::fclose(f);
    return true;
}

std::string ToCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += c;
    }
    return out;
}

bool WriteTextFileAtomic(const std::string& path, std::string_view text) {
    std::string error;
    if (AtomicWriteFile(path, ToCrLf(text), &error)) return true;
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
}

}  // namespace platform
