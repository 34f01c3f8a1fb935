#include "lesson/xml_wellformed.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace xml_wellformed {

namespace {

using Kind = Problem::Kind;

bool IsNameStart(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
    return (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
           (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) ||
           (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0xEFFFF);
}

bool IsNameChar(char32_t c) {
    if (c < 0x80) return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
    return IsNameStart(c) || c == 0xB7 || (c >= 0x300 && c <= 0x36F) ||
           (c >= 0x203F && c <= 0x2040);
}

// Bytes of character data that need no closer look: ASCII other than the
// zero byte, "<", "&" and "]" (control characters are let through in texts).
constexpr auto kPlainText = [] {
    std::array<bool, 256> plain{};
    for (int b = 1; b < 0x80; ++b) plain[b] = b != '<' && b != '&' && b != ']';
    return plain;
}();

// ASCII characters of names: 1 anywhere in a name, 2 not first.
constexpr auto kAsciiNameChar = [] {
    std::array<unsigned char, 256> name{};
    for (int b = 0; b < 0x80; ++b) {
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b == '_' || b == ':')
            name[b] = 1;
        else if ((b >= '0' && b <= '9') || b == '-' || b == '.')
            name[b] = 2;
    }
    return name;
}();

// U+FEFF in UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

const unsigned char* U(const char* p) {
    return reinterpret_cast<const unsigned char*>(p);
}

bool Starts(const char* p, std::string_view s) {
    // The text ends with zero bytes, so a mismatch comes before its end.
    return std::strncmp(p, s.data(), s.size()) == 0;
}

// Characters that show as nothing (Unicode's default ignorable code
// points): a name that holds one reads as another name.
bool IsInvisible(char32_t c) {
    return c == 0xAD || c == 0x34F || c == 0x61C || (c >= 0x115F && c <= 0x1160) ||
           (c >= 0x17B4 && c <= 0x17B5) || (c >= 0x180B && c <= 0x180F) ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFEFF || c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFF8) ||
           (c >= 0x1BCA0 && c <= 0x1BCA3) || (c >= 0x1D173 && c <= 0x1D17A) ||
           (c >= 0xE0000 && c <= 0xE0FFF);
}

// A piece of the file to quote in a reason: at most about max bytes, cut
// before a character, not inside one; a character that shows as nothing
// is written as its code ("[U+FEFF]").
std::string Excerpt(const char* from, const char* to, size_t max = 40) {
    std::string out;
    size_t cut = 0;  // where the last character within max ends
    for (const char* p = from; p < to;) {
        char32_t c = 0;
        int n = *U(p) < 0x80 ? 1 : Decode(U(p), c);
        if (n == 0 || p + n > to) n = 1;  // not UTF-8: byte by byte
        if (n > 1 && IsInvisible(c)) {
            char code[16];
            std::snprintf(code, sizeof code, "[U+%04X]", static_cast<unsigned>(c));
            out += code;
        } else {
            out.append(p, static_cast<size_t>(n));
        }
        p += n;
        if (out.size() > max) break;
        cut = out.size();
    }
    if (out.size() <= max) return out;
    out.resize(cut);
    return out + "\xE2\x80\xA6";
}

// In what follows "<?xml" (p) of a processing instruction that ends at end,
// TinyXML, which reads it as a declaration, reads each word that begins with
// "version", "encoding" or "standalone" as an attribute, its quoted value
// and all, which may end the instruction elsewhere.
bool ReadsAttributes(const char* p, const char* end) {
    auto startsWithoutCase = [&](std::string_view word) {
        if (static_cast<size_t>(end - p) < word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i)
            if ((p[i] | 0x20) != word[i]) return false;
        return true;
    };
    while (p < end) {
        // TinyXML's white space here takes byte-order marks too.
        while (p < end && (IsSpace(*p) || Starts(p, kByteOrderMark))) p += IsSpace(*p) ? 1 : 3;
        if (p >= end) break;
        if (startsWithoutCase("version") || startsWithoutCase("encoding") ||
            startsWithoutCase("standalone"))
            return true;
        while (p < end && !IsSpace(*p)) ++p;
    }
    return false;
}

bool IsXmlTarget(std::string_view name) {
    return name.size() >= 3 && (name[0] | 0x20) == 'x' && (name[1] | 0x20) == 'm' &&
           (name[2] | 0x20) == 'l';
}

}  // namespace

const char* Checker::Fail(const char* at, Kind kind) {
    problem_.kind = kind;
    problem_.at = at;
    problem_.stop = at;
    return nullptr;
}

const char* Checker::Unexpected(const char* p) {
    if (*p == 0) return Fail(p, Kind::EndOfText);
    char32_t c = 0;
    if (Decode(U(p), c) == 0) return Fail(p, Kind::NotUtf8);
    if (!IsChar(c)) return Fail(p, Kind::Character);
    return Fail(p, Kind::Syntax);
}

std::string_view Checker::StartedName(const char* p) {
    const char* end = Name(p + 1);
    if (!end) return {};
    return std::string_view(p + 1, static_cast<size_t>(end - p - 1));
}

void Checker::EndedInside(const char* start, std::string_view name) {
    if (problem_.kind != Kind::EndOfText) return;
    problem_.at = start;
    if (name.empty()) {
        problem_.kind = Kind::Syntax;
    } else {
        problem_.kind = Kind::NotClosed;
        problem_.values[0] = Excerpt(name.data(), name.data() + name.size());
    }
}

bool Checker::TopLevelSpace(const char* from, const char* to, bool first) {
    const char* p = SkipSpace(from);
    if (p >= to) return true;
    OutsideRoot(p, first);
    return false;
}

void Checker::OutsideRoot(const char* p, bool first) {
    Unexpected(p);
    if (first && problem_.kind != Kind::EndOfText)
        problem_.kind = Kind::NotXml;
    else if (problem_.kind == Kind::Syntax)
        problem_.kind = Kind::OutsideRoot;
}

std::string_view Checker::DeclaredEncoding(const char* p) {
    const char* q = std::strstr(p, "encoding");
    const char* close = std::strstr(p, "?>");
    if (!q || !close || q > close) return {};
    q = SkipSpace(SkipSpace(q + 8) + 1);  // past "=" and the white space around it
    const char quote = *q;
    const char* end = std::strchr(q + 1, quote);
    if (!end) return {};
    return std::string_view(q + 1, static_cast<size_t>(end - q - 1));
}

bool Checker::IsUtf8(std::string_view encoding) {
    auto same = [&](std::string_view name) {
        return encoding.size() == name.size() &&
               std::equal(encoding.begin(), encoding.end(), name.begin(),
                          [](char a, char b) { return (a | 0x20) == (b | 0x20); });
    };
    return encoding.empty() || same("UTF-8") || same("UTF8");
}

bool Checker::AsciiOnly(const char* p, const char* end, std::string_view encoding) {
    for (; p < end; ++p) {
        if (static_cast<unsigned char>(*p) >= 0x80) {
            InEncoding(p, encoding);
            return false;
        }
    }
    return true;
}

void Checker::InEncoding(const char* p, std::string_view encoding) {
    problem_.values[0] = Excerpt(encoding.data(), encoding.data() + encoding.size());
    Fail(p, Kind::Encoding);
}

std::string_view Checker::ByteOrderMarkEncoding(std::string_view head) {
    // UTF-32's little-endian mark begins with UTF-16's.
    if (head.starts_with(std::string_view("\0\0\xFE\xFF", 4)) ||
        head.starts_with(std::string_view("\xFF\xFE\0\0", 4)))
        return "UTF-32";
    if (head.starts_with("\xFE\xFF") || head.starts_with("\xFF\xFE")) return "UTF-16";
    return {};
}

bool Checker::IsXmlDeclaration(const char* p) {
    return Starts(p, "<?xml") && (IsSpace(p[5]) || p[5] == '?');
}

const char* Checker::Name(const char* p) {
    char32_t c = 0;
    if (kAsciiNameChar[*U(p)] == 1) {
        ++p;
    } else {
        const int n = Decode(U(p), c);
        if (n == 0 || !IsNameStart(c)) return nullptr;
        p += n;
    }
    for (;;) {
        while (kAsciiNameChar[*U(p)]) ++p;
        if (*U(p) < 0x80) return p;
        const int n = Decode(U(p), c);
        if (n == 0 || !IsNameChar(c)) return p;
        p += n;
    }
}

const char* Checker::AllowedChar(const char* p) {
    const unsigned char b = *U(p);
    if (b >= 0x20 && b < 0x80) return p + 1;
    char32_t c = 0;
    const int n = Decode(U(p), c);
    if (n == 0 || !IsChar(c)) return Unexpected(p);
    return p + n;
}

// The characters up to terminator, each a Char; the terminator's position.
const char* Checker::CharsUpTo(const char* p, std::string_view terminator) {
    while (*p != terminator[0] || !Starts(p, terminator)) {
        p = AllowedChar(p);
        if (!p) return nullptr;
    }
    return p;
}

const char* Checker::Reference(const char* p) {
    if (p[1] == '#') {
        const char* q = p + 2;
        const bool hex = *q == 'x';
        if (hex) ++q;
        uint32_t value = 0;
        int digits = 0;
        for (;; ++q) {
            int d = -1;
            if (*q >= '0' && *q <= '9')
                d = *q - '0';
            else if (hex && *q >= 'a' && *q <= 'f')
                d = *q - 'a' + 10;
            else if (hex && *q >= 'A' && *q <= 'F')
                d = *q - 'A' + 10;
            if (d < 0) break;
            // Beyond U+10FFFF it stays beyond, whatever follows.
            if (value <= 0x10FFFF) value = value * (hex ? 16 : 10) + static_cast<uint32_t>(d);
            ++digits;
        }
        if (digits > 0 && *q == ';' && IsChar(value)) return q + 1;
        // Quoted up to its ";" when one ends it soon.
        const char* last = q;
        auto quoted = [](unsigned char b) {
            return b > ' ' && b < 0x80 && b != ';' && b != '<' && b != '&';
        };
        while (last - p < 24 && quoted(*U(last))) ++last;
        problem_.values[0] = Excerpt(p, *last == ';' ? last + 1 : last, 24);
        return Fail(p, Kind::CharacterReference);
    }
    const char* end = Name(p + 1);
    if (!end || *end != ';') return Fail(p, Kind::Ampersand);
    const std::string_view name(p + 1, static_cast<size_t>(end - p - 1));
    if (name == "lt" || name == "gt" || name == "amp" || name == "quot" || name == "apos")
        return end + 1;
    problem_.values[0] = Excerpt(p, end + 1);
    return Fail(p, Kind::UnknownEntity);
}

const char* Checker::CharData(const char* p) {
    for (;;) {
        while (kPlainText[*U(p)]) ++p;
        const unsigned char b = *U(p);
        if (b == '<' || b == 0) return p;
        if (b == '&') {
            p = Reference(p);
            if (!p) return nullptr;
        } else if (b == ']') {
            if (p[1] == ']' && p[2] == '>') return Fail(p, Kind::Syntax);
            ++p;
        } else {
            // Any character, but in UTF-8.
            char32_t c = 0;
            const int n = Decode(U(p), c);
            if (n == 0) return Fail(p, Kind::NotUtf8);
            p += n;
        }
    }
}

const char* Checker::AttributeValue(const char* p) {
    const char quote = *p;
    ++p;
    for (;;) {
        const unsigned char b = *U(p);
        if (b == static_cast<unsigned char>(quote)) return p + 1;
        if (b == '<') return Fail(p, Kind::LessThan);
        p = b == '&' ? Reference(p) : AllowedChar(p);
        if (!p) return nullptr;
    }
}

const char* Checker::StartTag(const char* p, std::string_view& name, bool& empty) {
    const char* const tag = p;
    const char* end = Name(p + 1);
    if (!end) return p[1] == 0 ? Fail(p + 1, Kind::EndOfText) : Fail(p, Kind::LessThan);
    // TinyXML takes "<:" for something other than an element, and skips a
    // U+FEFF at the start of a name as a byte-order mark (reading
    // "<\uFEFFcards>" as "cards").
    if (p[1] == ':' || Starts(p + 1, kByteOrderMark)) return Fail(p, Kind::Unsupported);
    name = std::string_view(p + 1, static_cast<size_t>(end - p - 1));
    attributes_.clear();
    p = end;
    for (;;) {
        const char* gap = p;
        p = SkipSpace(p);
        if (*p == '>') {
            empty = false;
            return p + 1;
        }
        if (p[0] == '/' && p[1] == '>') {
            empty = true;
            return p + 2;
        }
        if (p == gap) return Unexpected(p);
        const char* attribute = p;
        end = Name(p);
        if (!end) return Unexpected(p);
        if (*p == ':' || Starts(p, kByteOrderMark)) return Fail(p, Kind::Unsupported);
        const std::string_view attributeName(p, static_cast<size_t>(end - p));
        if (std::find(attributes_.begin(), attributes_.end(), attributeName) != attributes_.end()) {
            problem_.values[0] = Excerpt(attributeName.data(), end);
            return Fail(attribute, Kind::AttributeTwice);
        }
        if (attributes_.size() == kMaxAttributes) {
            problem_.values[0] = Excerpt(name.data(), name.data() + name.size());
            return Fail(tag, Kind::TooManyAttributes);
        }
        attributes_.push_back(attributeName);
        p = SkipSpace(end);
        if (*p != '=') return Unexpected(p);
        p = SkipSpace(p + 1);
        if (*p != '"' && *p != '\'') return Unexpected(p);
        p = AttributeValue(p);
        if (!p) return nullptr;
    }
}

const char* Checker::EndTag(const char* p, std::string_view name) {
    // Mostly the name it closes, in ASCII, then ">".
    const char* after = p + 2 + name.size();
    if (std::strncmp(p + 2, name.data(), name.size()) == 0 && *after == '>') return after + 1;
    const char* end = Name(p + 2);
    if (!end) return Unexpected(p + 2);
    const std::string_view found(p + 2, static_cast<size_t>(end - p - 2));
    if (found != name) {
        problem_.values[0] = Excerpt(found.data(), end);
        problem_.values[1] = Excerpt(name.data(), name.data() + name.size());
        return Fail(p, Kind::EndTag);
    }
    p = SkipSpace(end);
    if (*p != '>') return Unexpected(p);
    return p + 1;
}

const char* Checker::Comment(const char* p) {
    const char* end = CharsUpTo(p + 4, "--");
    if (!end) return nullptr;
    if (end[2] == '>') return end + 3;
    if (end[2] == 0) return Fail(end + 2, Kind::EndOfText);
    return Fail(end, Kind::Syntax);  // "--" inside
}

const char* Checker::CData(const char* p) {
    const char* end = CharsUpTo(p + 9, "]]>");
    return end ? end + 3 : nullptr;
}

const char* Checker::ProcessingInstruction(const char* p) {
    const char* end = Name(p + 2);
    if (!end) return Unexpected(p + 2);
    const std::string_view target(p + 2, static_cast<size_t>(end - p - 2));
    if (target.size() == 3 && IsXmlTarget(target)) return Fail(p, Kind::Syntax);  // reserved
    if (end[0] == '?' && end[1] == '>') return end + 2;
    if (!IsSpace(*end)) return Unexpected(end);
    const char* close = CharsUpTo(end, "?>");
    if (!close) return nullptr;
    // TinyXML ends it at its first ">", and reads one whose target begins
    // with "xml" as a declaration.
    const char* gt = static_cast<const char*>(std::memchr(end, '>', close - end));
    if (gt) return Fail(gt, Kind::Unsupported);
    if (IsXmlTarget(target) && ReadsAttributes(p + 5, close)) return Fail(p, Kind::Unsupported);
    return close + 2;
}

const char* Checker::XmlDeclaration(const char* p) {
    // name Eq quoted value: where it ends, the value between value and
    // valueEnd (the caller checks it).
    auto pseudo = [this](const char* q, std::string_view name, const char*& value,
                         const char*& valueEnd) -> const char* {
        if (!Starts(q, name)) return Unexpected(q);
        q = SkipSpace(q + name.size());
        if (*q != '=') return Unexpected(q);
        q = SkipSpace(q + 1);
        const char quote = *q;
        if (quote != '"' && quote != '\'') return Unexpected(q);
        value = q + 1;
        valueEnd = std::strchr(value, quote);
        if (!valueEnd) return Fail(q, Kind::EndOfText);
        return valueEnd + 1;
    };
    const char* q = p + 5;
    const char* value = nullptr;
    const char* valueEnd = nullptr;
    // VersionInfo: S 'version' Eq ('1.' [0-9]+)
    const char* gap = q;
    q = SkipSpace(q);
    if (q == gap) return Unexpected(q);
    q = pseudo(q, "version", value, valueEnd);
    if (!q) return nullptr;
    if (valueEnd - value < 3 || !Starts(value, "1.") ||
        !std::all_of(value + 2, valueEnd, [](char c) { return c >= '0' && c <= '9'; }))
        return Fail(value, Kind::Syntax);
    // EncodingDecl: S 'encoding' Eq [A-Za-z] ([A-Za-z0-9._] | '-')*
    gap = q;
    q = SkipSpace(q);
    if (q != gap && Starts(q, "encoding")) {
        q = pseudo(q, "encoding", value, valueEnd);
        if (!q) return nullptr;
        auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
        if (value == valueEnd || !letter(*value) || !std::all_of(value, valueEnd, [&](char c) {
                return letter(c) || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
            }))
            return Fail(value, Kind::Syntax);
        gap = q;
        q = SkipSpace(q);
    }
    // SDDecl: S 'standalone' Eq ('yes' | 'no')
    if (q != gap && Starts(q, "standalone")) {
        q = pseudo(q, "standalone", value, valueEnd);
        if (!q) return nullptr;
        const std::string_view yesNo(value, static_cast<size_t>(valueEnd - value));
        if (yesNo != "yes" && yesNo != "no") return Fail(value, Kind::Syntax);
        q = SkipSpace(q);
    }
    if (q[0] != '?' || q[1] != '>') return Unexpected(q);
    return q + 2;
}

const char* Checker::DocumentType(const char* p) {
    const char* start = p;
    auto space = [](const char*& q) {
        const char* gap = q;
        q = SkipSpace(q);
        return q != gap;
    };
    // A quoted literal; TinyXML ends the declaration at its first ">".
    auto literal = [this](const char* q, bool pubid) -> const char* {
        const char quote = *q;
        if (quote != '"' && quote != '\'') return Unexpected(q);
        ++q;
        while (*q != quote) {
            if (*q == 0) return Fail(q, Kind::EndOfText);
            if (*q == '>') return Fail(q, Kind::Unsupported);
            const unsigned char b = *U(q);
            if (pubid) {
                const bool ok = b == ' ' || b == '\n' || b == '\r' || (b >= 'a' && b <= 'z') ||
                                (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
                                std::strchr("-'()+,./:=?;!*#@$_%", b);
                if (!ok) return Unexpected(q);
                ++q;
            } else {
                q = AllowedChar(q);
                if (!q) return nullptr;
            }
        }
        return q + 1;
    };
    p += 9;  // "<!DOCTYPE"
    if (!space(p)) return Unexpected(p);
    const char* end = Name(p);
    if (!end) return Unexpected(p);
    p = end;
    if (space(p) && (Starts(p, "SYSTEM") || Starts(p, "PUBLIC"))) {
        const bool isPublic = *p == 'P';
        p += 6;
        if (!space(p)) return Unexpected(p);
        if (isPublic) {
            p = literal(p, true);
            if (!p) return nullptr;
            if (!space(p)) return Unexpected(p);
        }
        p = literal(p, false);
        if (!p) return nullptr;
        space(p);
    }
    if (*p == '[') {
        p = SkipSpace(p + 1);
        // Declarations could define entities and attribute defaults, which
        // this reader does not read.
        if (*p != ']') return *p == 0 ? Fail(p, Kind::EndOfText) : Fail(p, Kind::Unsupported);
        p = SkipSpace(p + 1);
    }
    if (*p != '>') {
        if (*p == 0) return Fail(start, Kind::EndOfText);
        return Unexpected(p);
    }
    return p + 1;
}

const char* Checker::Markup(const char* p, size_t depth) {
    if (p[1] == '!') {
        if (Starts(p, "<!--")) return Comment(p);
        if (Starts(p, "<![CDATA[")) return CData(p);
        return Fail(p, Kind::Syntax);  // a document type declaration, ...
    }
    if (p[1] == '?') {
        if (IsXmlDeclaration(p)) return Fail(p, Kind::Syntax);  // only at the start
        return ProcessingInstruction(p);
    }
    return Element(p, depth);
}

const char* Checker::Element(const char* p, size_t depth) {
    const char* start = p;
    if (depth >= kMaxDepth) return Fail(start, Kind::TooDeep);
    std::string_view name;
    bool empty = false;
    p = StartTag(p, name, empty);
    if (!p) {
        // The element whose start tag the text ends in; when the text ends
        // before its name, the element around it, which the caller knows.
        const std::string_view started = StartedName(start);
        if (!started.empty()) EndedInside(start, started);
        return nullptr;
    }
    if (empty) return p;
    open_.clear();
    open_.push_back({name, start});
    for (;;) {
        p = CharData(p);
        if (!p) return nullptr;
        if (*p == 0) {
            Fail(p, Kind::EndOfText);
            EndedInside(open_.back().start, open_.back().name);
            return nullptr;
        }
        if (p[1] == '/') {
            p = EndTag(p, open_.back().name);
            if (!p) {
                EndedInside(open_.back().start, open_.back().name);
                return nullptr;
            }
            open_.pop_back();
            if (open_.empty()) return p;
            continue;
        }
        if (p[1] != '!' && p[1] != '?') {
            const char* tag = p;
            // TinyXML reads each element by a call of its own.
            if (depth + open_.size() >= kMaxDepth) return Fail(tag, Kind::TooDeep);
            p = StartTag(p, name, empty);
            if (!p) {
                const std::string_view started = StartedName(tag);
                if (started.empty())
                    EndedInside(open_.back().start, open_.back().name);
                else
                    EndedInside(tag, started);
                return nullptr;
            }
            if (!empty) open_.push_back({name, tag});
            continue;
        }
        p = Markup(p);
        if (!p) {
            EndedInside(open_.back().start, open_.back().name);
            return nullptr;
        }
    }
}

Problem Checker::Document(std::string_view bytes, int* line) {
    // The text as a parser reads it: line ends made LF, zero bytes after.
    std::string text;
    text.reserve(bytes.size() + 8);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            text += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            text += bytes[i];
        }
    }
    const size_t length = text.size();
    text.append(8, '\0');
    const char* const begin = text.data();
    const char* const zero = static_cast<const char*>(std::memchr(begin, 0, length));

    Checker checker;
    Problem& problem = checker.problem_;
    if (const std::string_view other = ByteOrderMarkEncoding(bytes); !other.empty()) {
        checker.InEncoding(begin, other);
        if (line) *line = 1;
        return problem;
    }
    std::string_view encoding;
    auto told = [&]() -> Problem {
        // Whatever the text's end caused, a zero byte before the end of the
        // file is the reason.
        if (problem && zero && problem.stop >= zero) {
            problem = Problem();
            problem.kind = Kind::Character;
            problem.at = problem.stop = zero;
        }
        // Under another encoding, a byte beyond ASCII before that.
        if (!IsUtf8(encoding)) {
            const char* end = zero ? zero : begin + length;
            const char* read = problem ? std::min(problem.stop + 1, end) : end;
            Checker ascii;
            if (!ascii.AsciiOnly(begin, read, encoding)) problem = ascii.problem_;
        }
        if (problem.kind == Kind::EndOfText) problem.kind = Kind::Syntax;
        if (line && problem) *line = 1 + static_cast<int>(std::count(begin, problem.at, '\n'));
        return problem;
    };

    const char* p = begin;
    if (Starts(p, kByteOrderMark)) p += 3;
    bool root = false;
    bool first = true;
    bool doctype = false;
    for (;;) {
        const char* gap = p;
        p = SkipSpace(p);
        if (*p == 0) {
            if (p < begin + length) checker.Fail(p, Kind::Character);
            return told();
        }
        if (*p != '<') {
            checker.OutsideRoot(p, first);
            return told();
        }
        const char* start = p;
        if (IsXmlDeclaration(p)) {
            if (!first || gap != p) {
                checker.Fail(p, Kind::Syntax);
                return told();
            }
            p = checker.XmlDeclaration(p);
            if (p) encoding = DeclaredEncoding(start);
        } else if (Starts(p, "<!--")) {
            p = checker.Comment(p);
        } else if (Starts(p, "<?")) {
            p = checker.ProcessingInstruction(p);
        } else if (Starts(p, "<!DOCTYPE")) {
            if (doctype || root) {
                checker.Fail(p, Kind::Syntax);
                return told();
            }
            doctype = true;
            p = checker.DocumentType(p);
        } else if (Starts(p, "<![CDATA[")) {
            checker.Fail(p, Kind::OutsideRoot);
            return told();
        } else if (Starts(p, "<!")) {
            checker.Fail(p, Kind::Syntax);
            return told();
        } else {
            const bool element = checker.StartsElement(p);
            if (element && root) {
                checker.Fail(p, Kind::SecondRoot);
                return told();
            }
            root |= element;
            p = checker.Element(p);
        }
        if (!p) {
            checker.EndedInside(start, {});
            return told();
        }
        first = false;
    }
}

}  // namespace xml_wellformed
