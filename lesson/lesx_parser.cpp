// Loading a ".lesx" document and parsing it at the top level; the elements
// read child by child are in lesx_parser_streamed.cpp, the buffers in
// lesx_parser_buffer.cpp and the checks of what TinyXML reads in
// lesx_parser_checks.cpp.
#include "lesson/lesx_parser.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
using Kind = xml_wellformed::Problem::Kind;
}  // namespace

LesxParser::~LesxParser() {
    FreeBuffer();
}

int LesxParser::OpenDocument(const std::string& path, size_t& size) {
    Clear();
    ClearError();
    fault_.reset();
    stamp_.reset();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SetError(TIXML_ERROR_OPENING_FILE, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_size <= 0) {
        ::close(fd);
        SetError(TIXML_ERROR_DOCUMENT_EMPTY, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
        return -1;
    }
    size = static_cast<size_t>(st.st_size);
    stamp_ = platform::FileStamp{platform::VersionOf(st), std::nullopt};
    return fd;
}

bool LesxParser::ParseRead(long got) {
    bool ok = false;
    if (got < 0) {
        SetError(TIXML_ERROR_OPENING_FILE, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
    } else {
        NormalizeLineEnds(static_cast<size_t>(got));
        ok = ParseBuffer();
    }
    FreeBuffer();
    return ok;
}

bool LesxParser::Load(const std::string& path) {
    size_t size = 0;
    const int fd = OpenDocument(path, size);
    if (fd < 0) return false;
    auto read = [fd](char* dst, size_t n, size_t offset) -> long {
        size_t got = 0;
        while (got < n) {
            ssize_t k = ::pread(fd, dst + got, n - got, static_cast<off_t>(offset + got));
            if (k < 0 && errno == EINTR) continue;
            if (k < 0) return -1;
            if (k == 0) break;
            got += static_cast<size_t>(k);
        }
        return static_cast<long>(got);
    };
    // The digest is taken of the bytes as they are read, in file order; a
    // part the parse never read (after a zero byte) is read for it at the end.
    platform::ContentDigest digest;
    size_t digested = 0;
    const Source source = [&](char* dst, size_t n, size_t offset) -> long {
        const long got = read(dst, n, offset);
        if (got > 0 && offset == digested) {
            digest.Add(dst, static_cast<size_t>(got));
            digested += static_cast<size_t>(got);
        }
        return got;
    };
    const bool ok = LoadFrom(size, source);
    if (ok) {
        std::string rest(std::min<size_t>(size - std::min(digested, size), 1 << 16), '\0');
        long got = 1;
        while (digested < size && got > 0) {
            got = read(rest.data(), std::min(rest.size(), size - digested), digested);
            if (got > 0) {
                digest.Add(rest.data(), static_cast<size_t>(got));
                digested += static_cast<size_t>(got);
            }
        }
        if (digested == size) stamp_->digest = digest.Value();
    }
    ::close(fd);
    return ok;
}

bool LesxParser::LoadBytes(const char* data, size_t size) {
    Clear();
    ClearError();
    fault_.reset();
    if (size == 0) {
        SetError(TIXML_ERROR_DOCUMENT_EMPTY, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
        return false;
    }
    const Source source = [data, size](char* dst, size_t n, size_t offset) -> long {
        if (offset >= size) return 0;
        n = std::min(n, size - offset);
        std::memcpy(dst, data + offset, n);
        return static_cast<long>(n);
    };
    return LoadFrom(size, source);
}

bool LesxParser::LoadFrom(size_t size, const Source& source) {
    delivered_ = 0;
    passBy_ = 0;
    if (size > WindowSize && WindowAhead > 0 && WindowAhead < WindowSize) {
        const bool ok = LoadWindowed(size, source);
        // Decided: read to the end, or refused where the rest of the text
        // was in the buffer.
        const bool decided = !readFailed_ && !cut_ && !refusedInWindow_ && (ok || windowEnd_);
        windowed_ = false;
        source_ = nullptr;
        FreeBuffer();
        if (decided) return ok;
        passBy_ = delivered_;
        Clear();
        ClearError();
    }
    return LoadWhole(size, source);
}

bool LesxParser::LoadWhole(size_t size, const Source& source) {
    if (!AllocateBuffer(size)) return ParseRead(-1);
    return ParseRead(source(buffer_, size, 0));
}

bool LesxParser::LoadHeader(const std::string& path) {
    size_t size = 0;
    const int fd = OpenDocument(path, size);
    if (fd < 0) return false;
    const bool ok = LoadHeaderWith(size, [this, fd](size_t n) { return ReadInto(fd, n); });
    ::close(fd);
    return ok;
}

bool LesxParser::LoadHeaderBytes(const char* data, size_t size) {
    Clear();
    ClearError();
    fault_.reset();
    if (size == 0) {
        SetError(TIXML_ERROR_DOCUMENT_EMPTY, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
        return false;
    }
    return LoadHeaderWith(size, [this, data, size](size_t n) -> long {
        if (!AllocateBuffer(n)) return -1;
        std::memcpy(buffer_, data, std::min(n, size));
        return static_cast<long>(std::min(n, size));
    });
}

bool LesxParser::LoadHeaderWith(size_t size, const std::function<long(size_t)>& fill) {
    headerOnly_ = true;
    bool ok = false;
    bool done = false;
    if (size > HeaderPrefixSize) {
        // The beginning first: it holds the header of any ordinary lesson.
        const long got = fill(HeaderPrefixSize);
        if (got == static_cast<long>(HeaderPrefixSize)) {
            const size_t length = NormalizeLineEnds(HeaderPrefixSize);
            ok = ParseBuffer();
            done = ok && stopped_ && stoppedAt_ + kLookahead <= buffer_ + length;
        }
        FreeBuffer();
        if (!done) {
            Clear();
            ClearError();
        }
    }
    if (!done) ok = ParseRead(fill(size));
    headerOnly_ = false;
    return ok;
}

// TinyXML's document parse, in UTF-8, with the first top-level "stack"
// element read by ParseStreamed, and the checks of what it reads.
bool LesxParser::ParseBuffer() {
    stackSeen_ = false;
    cardsFound_ = false;
    cardsHoldElement_ = false;
    collecting_ = false;
    stopped_ = false;
    stoppedAt_ = nullptr;
    checker_.Clear();
    firstNode_ = true;
    rootSeen_ = false;
    doctypeSeen_ = false;
    declaredEncoding_.clear();
    fault_.reset();
    countedTo_ = 0;
    linesBefore_ = 0;
    releasedBeyondAscii_ = false;
    for (TagLine& tag : tagLines_) tag = TagLine();
    card_ = nullptr;
    infoLines_.clear();
    infoLine_ = 0;
    // A byte-order mark of UTF-16 or UTF-32: no UTF-8 at all, whatever the
    // bytes after it read as.
    const std::string_view other =
        xml_wellformed::Checker::ByteOrderMarkEncoding(std::string_view(head_, headSize_));
    if (!other.empty()) {
        checker_.InEncoding(buffer_, other);
        Refused();
        if (windowed_) {
            refusedInWindow_ = true;
        } else {
            fault_ = ReasonOf(checker_.problem(), 1);
        }
        return false;
    }
    const bool ok = ParseNodes();
    xml_wellformed::Problem problem = checker_.problem();
    if (windowed_) {
        if (!problem) return ok;
        refusedInWindow_ = true;
        return false;
    }
    // What the text's end caused is the zero byte's doing when one ended it.
    if (problem && zeroAt_ && problem.stop >= zeroAt_) {
        problem = xml_wellformed::Problem();
        problem.kind = Kind::Character;
        problem.at = problem.stop = zeroAt_;
    }
    // Under another encoding, a byte beyond ASCII in what was read comes
    // first, also in the pages let go of.
    if (!declaredEncoding_.empty()) {
        // (the byte a problem was found at included: it may be that byte)
        const char* read = problem    ? std::min(problem.stop + 1, textEnd_)
                           : stopped_ ? stoppedAt_
                                      : textEnd_;
        xml_wellformed::Checker ascii;
        if (releasedBeyondAscii_) ascii.InEncoding(buffer_, declaredEncoding_);
        if (releasedBeyondAscii_ ||
            (read && !ascii.AsciiOnly(buffer_ + released_, read, declaredEncoding_))) {
            problem = ascii.problem();
            SetError(TIXML_ERROR_PARSING_ELEMENT, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
        }
    }
    if (!problem) return ok;
    fault_ = ReasonOf(problem, LineOf(problem.at));
    return false;
}

bool LesxParser::ParseNodes() {
    const char* p = buffer_;
    if (!p) {
        SetError(TIXML_ERROR_DOCUMENT_EMPTY, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
        return false;
    }
    if (!*p) {
        // A file of zero bytes (as a crash may leave one) is not empty.
        if (EndsAtZeroByte(p)) {
            checker_.Fail(p, Kind::Character);
            return !Refused();
        }
        SetError(TIXML_ERROR_DOCUMENT_EMPTY, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
        return false;
    }
    // Lesson files are UTF-8 (XML's default; a file that declares another
    // encoding is read as UTF-8 when it is ASCII, and refused otherwise), so
    // character references always give their characters in UTF-8.
    const TiXmlEncoding encoding = TIXML_ENCODING_UTF8;
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    docStart_ = (u[0] == 0xEF && u[1] == 0xBB && u[2] == 0xBF) ? p + 3 : p;
    p = docStart_;
    for (;;) {
        if (p) {
            const size_t moved = Slide(p);
            // What the sliding buffer let go of was before the document's
            // start, or the start has gone with it.
            if (moved > 0) docStart_ = docStart_ == p ? buffer_ : nullptr;
            const char* gap = p - moved;
            p = SkipSpace(gap, encoding);
            if (!checker_.TopLevelSpace(gap, p, firstNode_)) return !Refused();
        }
        // The document ends here, or with what Identify cannot tell from
        // white space (a byte order mark cut short): in a sliding buffer
        // that holds no end of the text, only a parse of the whole can say.
        if (!p || !*p) {
            if (Undecided(p)) return false;
            if (p && EndsAtZeroByte(p)) {
                // The document goes on after a zero byte, which XML does not
                // allow.
                checker_.Fail(p, Kind::Character);
                return !Refused();
            }
            break;
        }
        TiXmlNode* node = Identify(p, encoding);
        if (!node) {
            if (Undecided(p)) return false;
            // Text outside the root element.
            checker_.OutsideRoot(p, firstNode_);
            return !Refused();
        }
        const char* start = p;
        if (!stackSeen_ && node->ToElement() && PeekName(p, encoding) == "stack") {
            delete node;
            if (rootSeen_) {
                checker_.Fail(start, Kind::SecondRoot);
                return !Refused();
            }
            stackSeen_ = true;
            rootSeen_ = true;
            auto* stack = new StreamedElement;
            LinkEndChild(stack);
            p = ParseStreamed(stack, p, encoding, 0);
            if (stopped_) break;  // the header is read
            if (checker_.problem()) return false;
        } else {
            // Checked as XML before TinyXML reads it.
            const char* xmlEnd = CheckTopNode(node, start);
            if (!xmlEnd) {
                delete node;
                return false;
            }
            p = node->Parse(p, nullptr, encoding);
            node = LinkEndChild(node);
            if (Cut(p)) return false;
            if (!Agree(start, xmlEnd, p, nullptr)) return false;
        }
        firstNode_ = false;
    }
    if (!FirstChild()) {
        SetError(TIXML_ERROR_DOCUMENT_EMPTY, nullptr, nullptr, encoding);
        return false;
    }
    return !Error();
}
