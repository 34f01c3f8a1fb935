// Text-mode files as the original platform's C library reads and writes them.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Reads a file line by line in text mode: every CR byte is dropped, a line
// ends at LF, a byte 0x1A ends the text.
class TextLineReader {
public:
    TextLineReader() = default;
    explicit TextLineReader(const std::string& path) { Open(path); }
    ~TextLineReader();
    TextLineReader(const TextLineReader&) = delete;
    TextLineReader& operator=(const TextLineReader&) = delete;

    bool Open(const std::string& path);
    bool IsOpen() const { return fd_ >= 0; }
    void Close();

    // Next line without its line end. maxText limits the bytes of text taken:
    // a longer line is split, the first maxText bytes are this line and the
    // rest is read as the next line (an LF right after the limit still ends
    // this line). 0 means no limit. False at the end of the text.
    bool ReadLine(std::string& line, std::size_t maxText = 0);
    // Next line as a fixed buffer of room bytes takes it, the LF counted in
    // the room (room >= 1): at most room bytes are taken, and the line ends
    // after its LF or once the room is full. A text of room - 1 bytes fits
    // whole; one of exactly room bytes leaves its LF as the next, empty line;
    // a longer one is split after room bytes. The LF is not stored. False at
    // the end of the text.
    bool ReadLineInRoom(std::string& line, std::size_t room);

private:
    int NextByte();
    // Reads the next bytes into the buffer; how many (0 at the end).
    std::size_t Fill();
    int fd_ = -1;
    bool ended_ = false;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t pos_ = 0;
    std::size_t size_ = 0;
};

// Whole text-mode content of a file (CR dropped, stops at 0x1A). False when
// the file cannot be opened.
bool ReadTextFile(const std::string& path, std::string& text);

// Every LF becomes CR LF (an existing CR before an LF is left alone).
std::string ToCrLf(std::string_view text);

// Writes text in text mode (LF as CR LF, no byte-order mark) through an
// atomic replace of the file. False (reason on stderr) when it fails.
bool WriteTextFileAtomic(const std::string& path, std::string_view text);

}  // namespace platform
