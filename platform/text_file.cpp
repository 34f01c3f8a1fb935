#include "platform/text_file.h"

#include "platform/file_util.h"

namespace platform {

TextLineReader::~TextLineReader() { Close(); }

bool TextLineReader::Open(const std::string& path) {
    Close();
    file_ = std::fopen(path.c_str(), "rb");
    ended_ = false;
    pos_ = size_ = 0;
    if (file_ && buffer_.empty()) buffer_.resize(1 << 16);
    return file_ != nullptr;
}

void TextLineReader::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

int TextLineReader::NextByte() {
    for (;;) {
        if (ended_ || !file_) return -1;
        if (pos_ == size_) {
            size_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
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
    int b = NextByte();
    if (b < 0) return false;
    for (std::size_t taken = 1;; ++taken) {
        if (b == '\n') return true;
        line += static_cast<char>(b);
        if (taken >= room) return true;
        b = NextByte();
        if (b < 0) return true;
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
