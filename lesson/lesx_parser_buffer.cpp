// The lesson parser's buffers: the whole document in one buffer (pages
// behind read cards given back), or a buffer that slides over it.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "lesson/lesx_parser.h"

namespace {

// Parsed cards free the buffer pages behind them in steps of this size.
constexpr size_t kReleaseStep = 4 << 20;
// Buffers up to this size come from the heap, bigger ones are mapped.
constexpr size_t kHeapBufferSize = 1 << 20;
size_t PageSize() {
    static const size_t size = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

// The line ends in [from, to). Counted in blocks of 255 bytes, whose count
// fits a byte, so that the compiler counts many bytes at once: every line of
// a lesson is counted as it is read.
int LineEnds(const char* from, const char* to) {
    size_t lines = 0;
    while (to - from >= 255) {
        unsigned char block = 0;
        for (int i = 0; i < 255; ++i) block += from[i] == '\n';
        lines += block;
        from += 255;
    }
    for (; from < to; ++from) lines += *from == '\n';
    return static_cast<int>(lines);
}

}  // namespace

bool LesxParser::AllocateBuffer(size_t size) {
    FreeBuffer();
    released_ = 0;
    if (size + kPadding <= kHeapBufferSize) {
        // Small: from the heap, without a system call each time (a lesson
        // list reads the beginning of many files). Parsing never frees
        // pages of a buffer this small.
        buffer_ = static_cast<char*>(std::calloc(size + kPadding, 1));
        return buffer_ != nullptr;
    }
    const size_t page = PageSize();
    mapped_ = (size + kPadding + page - 1) / page * page;
    void* memory =
        ::mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        mapped_ = 0;
        return false;
    }
    buffer_ = static_cast<char*>(memory);  // zero-filled
    return true;
}

void LesxParser::FreeBuffer() {
    if (buffer_ && mapped_ > 0)
        ::munmap(buffer_, mapped_);
    else
        std::free(buffer_);
    buffer_ = nullptr;
    mapped_ = 0;
    released_ = 0;
}

// As TinyXML's LoadFile: CR LF and a lone CR become LF; the text ends at the
// first zero byte.
size_t LesxParser::NormalizeLineEnds(size_t size) {
    headSize_ = std::min(size, sizeof head_);
    std::memcpy(head_, buffer_, headSize_);
    // Runs up to the next CR (or the end of the text) move down in one go;
    // the buffer's zero padding ends the search at the latest.
    char* q = buffer_;
    const char* p = buffer_;
    char* const end = buffer_ + size;
    for (;;) {
        const char* stop = ::strchrnul(p, '\r');
        if (stop > end) stop = end;
        const size_t run = static_cast<size_t>(stop - p);
        if (q != p) std::memmove(q, p, run);
        q += run;
        p = stop;
        if (p >= end || *p != '\r') break;
        *q++ = '\n';
        ++p;
        if (p < end && *p == '\n') ++p;
    }
    textEnd_ = q;
    zeroAt_ = p < end ? q : nullptr;  // stopped at a zero byte
    std::memset(q, 0, static_cast<size_t>(end - q));
    return static_cast<size_t>(q - buffer_);
}

void LesxParser::ReleaseBefore(const char* p) {
    if (windowed_) return;  // the sliding buffer is used again
    const size_t offset = static_cast<size_t>(p - buffer_);
    const size_t aligned = offset / PageSize() * PageSize();
    if (aligned < released_ + kReleaseStep) return;
    // Nothing behind a finished card is read again, but for what a problem
    // found later is told with: the line it is on, and under another
    // encoding declared, whether a byte beyond ASCII came before it.
    LineAt(buffer_ + aligned);
    if (!declaredEncoding_.empty() && !releasedBeyondAscii_)
        releasedBeyondAscii_ = std::any_of(buffer_ + released_, buffer_ + aligned, [](char c) {
            return static_cast<unsigned char>(c) >= 0x80;
        });
    ::madvise(buffer_ + released_, aligned - released_, MADV_DONTNEED);
    released_ = aligned;
}

int LesxParser::LineAt(const char* at) {
    const char* counted = buffer_ + countedTo_;
    if (at >= counted) {
        linesBefore_ += LineEnds(counted, at);
        countedTo_ = static_cast<size_t>(at - buffer_);
        return linesBefore_ + 1;
    }
    // (Pages let go of read as zero bytes.)
    const char* from = std::max(at, static_cast<const char*>(buffer_ + released_));
    return linesBefore_ - LineEnds(from, counted) + 1;
}

int LesxParser::LineOf(const char* at) {
    for (const TagLine& tag : tagLines_)
        if (tag.at == at && tag.line > 0) return tag.line;
    return LineAt(at);
}

bool LesxParser::EndsAtZeroByte(const char* p) const {
    if (windowed_) return zeroInWindow_ && p >= buffer_ + windowLength_;
    return zeroAt_ && p >= zeroAt_;
}

long LesxParser::ReadInto(int fd, size_t size) {
    if (!AllocateBuffer(size)) return -1;
    size_t got = 0;
    while (got < size) {
        ssize_t n = ::pread(fd, buffer_ + got, size - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            FreeBuffer();
            return -1;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    return static_cast<long>(got);
}

bool LesxParser::LoadWindowed(size_t size, const Source& source) {
    FreeBuffer();
    buffer_ = static_cast<char*>(std::calloc(WindowSize + kPadding, 1));
    if (!buffer_) return false;
    windowed_ = true;
    source_ = &source;
    sourceSize_ = size;
    sourceRead_ = 0;
    windowLength_ = 0;
    windowEnd_ = false;
    pendingCr_ = false;
    readFailed_ = false;
    cut_ = false;
    refusedInWindow_ = false;
    zeroInWindow_ = false;
    textEnd_ = zeroAt_ = nullptr;
    if (!FillWindow(0)) return false;
    return ParseBuffer();
}

bool LesxParser::FillWindow(size_t from) {
    size_t length = from;
    while (length < WindowSize && !windowEnd_) {
        if (sourceRead_ >= sourceSize_) {
            windowEnd_ = true;
            break;
        }
        char* piece = buffer_ + length;
        const long got = (*source_)(piece, std::min(WindowSize - length, sourceSize_ - sourceRead_),
                                    sourceRead_);
        if (got < 0) {
            readFailed_ = true;
            break;
        }
        if (got == 0) {
            windowEnd_ = true;
            break;
        }
        if (sourceRead_ == 0) {
            headSize_ = std::min(static_cast<size_t>(got), sizeof head_);
            std::memcpy(head_, piece, headSize_);
        }
        sourceRead_ += static_cast<size_t>(got);
        size_t n = static_cast<size_t>(got);
        // As in one buffer: the text ends at the first zero byte, and CR LF
        // or a lone CR becomes LF, also where a piece ends between them.
        if (const void* zero = std::memchr(piece, 0, n)) {
            n = static_cast<size_t>(static_cast<const char*>(zero) - piece);
            windowEnd_ = true;
            zeroInWindow_ = true;
        }
        size_t in = 0, out = 0;
        if (pendingCr_ && n > 0 && piece[0] == '\n') in = 1;
        if (n > 0) pendingCr_ = false;
        while (in < n) {
            const void* cr = std::memchr(piece + in, '\r', n - in);
            const size_t stop = cr ? static_cast<size_t>(static_cast<const char*>(cr) - piece) : n;
            if (out != in) std::memmove(piece + out, piece + in, stop - in);
            out += stop - in;
            in = stop;
            if (in == n) break;
            piece[out++] = '\n';
            ++in;
            if (in == n)
                pendingCr_ = true;
            else if (piece[in] == '\n')
                ++in;
        }
        length += out;
    }
    if (sourceRead_ >= sourceSize_) windowEnd_ = true;  // also when it fills the buffer exactly
    windowLength_ = length;
    std::memset(buffer_ + length, 0, WindowSize + kPadding - length);
    return !readFailed_;
}

size_t LesxParser::Slide(const char* keep) {
    if (!windowed_ || windowEnd_ || readFailed_) return 0;
    const size_t offset = static_cast<size_t>(keep - buffer_);
    if (offset > windowLength_) return 0;  // stepped past the end of the text
    const size_t left = windowLength_ - offset;
    if (left >= WindowAhead) return 0;
    // The lines before keep stay counted, for the lines of elements read
    // after it.
    const char* counted = buffer_ + countedTo_;
    if (keep >= counted)
        linesBefore_ += LineEnds(counted, keep);
    else
        linesBefore_ -= LineEnds(keep, counted);
    countedTo_ = 0;
    std::memmove(buffer_, keep, left);
    FillWindow(left);
    return offset;
}

bool LesxParser::Cut(const char* p) {
    if (!windowed_ || windowEnd_ || (p && p < buffer_ + windowLength_)) return false;
    // A node that ends where the buffer does may go on after it; TinyXML
    // gives up on some without an error when their text ends.
    cut_ = true;
    SetError(TIXML_ERROR_PARSING_ELEMENT, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
    return true;
}

bool LesxParser::Undecided(const char* p) {
    if (p && p + kLookahead < buffer_ + windowLength_) return false;
    return Cut(nullptr);  // as a node cut off where the buffer ends
}
