// Whether a ".lesx" document is well-formed XML 1.0 in UTF-8, checked piece
// by piece: the lesson parser hands every node TinyXML has read to the piece
// that fits it, and TinyXML's reading and the checker's must end at the same
// byte. TinyXML alone lets through much that XML forbids (an entity XML does
// not define, a bare "&", an unquoted attribute, text after the root, ...),
// and decodes some of it into texts a save would then write over the file.
//
// The text is the document after its line ends are made LF, followed by zero
// bytes: a zero byte is where it ends (a zero byte inside the document is
// the parser's to tell). Two things XML forbids are read all the same,
// because writers of lesson files wrote them inside element texts: raw
// characters that XML does not allow (control characters, U+FFFE, U+FFFF),
// and each half of a surrogate pair encoded on its own (the older form of
// UTF-8 for characters beyond U+FFFF); the lesson reader turns the first two
// into U+FFFD. Everywhere else they, like any byte sequence that is not
// UTF-8, make the document not well-formed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace xml_wellformed {

// How deep elements may lie inside each other, the root at depth 1: far
// deeper than any lesson (a card's texts lie at depth 4, an example's at 6),
// and shallow enough for TinyXML, which reads each element by a call of its
// own (tens of thousands of levels run out of stack, and the time it takes
// grows with the square of the depth).
inline constexpr size_t kMaxDepth = 256;
// How many attributes one element may have: TinyXML looks each one up among
// those before it, so the time it takes grows with the square of their
// number (50,000 take seconds).
inline constexpr size_t kMaxAttributes = 256;

// What is wrong, and where.
struct Problem {
    enum class Kind {
        None,
        Syntax,              // markup that breaks XML's grammar
        Character,           // a character XML does not allow, or a zero byte
        NotUtf8,             // bytes that are not UTF-8
        UnknownEntity,       // &name; of an entity XML does not define: values[0] "&name;"
        Ampersand,           // an "&" that begins no reference
        CharacterReference,  // &#...; naming no character XML allows: values[0] the reference
        LessThan,            // a "<" that begins no markup (also in an attribute value)
        EndTag,              // end tag of another element: values "</found>", "<open>"
        NotClosed,           // the text ends inside an element: values[0] "<name>"
        AttributeTwice,      // values[0] the attribute's name
        OutsideRoot,         // text or a CDATA section outside the root element
        NotXml,              // text before any markup: no XML document at all
        SecondRoot,          // a second element at the top level
        Unsupported,         // XML that TinyXML reads otherwise, or a DTD with declarations
        Encoding,            // another encoding declared, and bytes beyond ASCII, or a byte-order
                             // mark of UTF-16 or UTF-32: values[0] the encoding's name
        TooDeep,             // an element inside more than kMaxDepth elements
        TooManyAttributes,   // more than kMaxAttributes: values[0] the element's name
        EndOfText,           // (inside the checker only) the text ends inside a construct
    };
    Kind kind = Kind::None;
    // Where it is told: for NotClosed the element's start tag.
    const char* at = nullptr;
    // Where checking stopped.
    const char* stop = nullptr;
    std::string values[2];

    explicit operator bool() const { return kind != Kind::None; }
};

// The UTF-8 character at p: its length, with its code point in c; 0 when the
// bytes there are not UTF-8 (overlong, cut short, beyond U+10FFFF). A
// surrogate code point (ED A0..BF xx) decodes as itself.
inline int Decode(const unsigned char* p, char32_t& c) {
    const unsigned char b = p[0];
    if (b < 0x80) {
        c = b;
        return 1;
    }
    auto cont = [](unsigned char x) { return (x & 0xC0) == 0x80; };
    if (b >= 0xC2 && b <= 0xDF) {
        if (!cont(p[1])) return 0;
        c = (char32_t(b & 0x1F) << 6) | (p[1] & 0x3F);
        return 2;
    }
    if (b >= 0xE0 && b <= 0xEF) {
        if (!cont(p[1]) || !cont(p[2]) || (b == 0xE0 && p[1] < 0xA0)) return 0;
        c = (char32_t(b & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (!cont(p[1]) || !cont(p[2]) || !cont(p[3])) return 0;
        if ((b == 0xF0 && p[1] < 0x90) || (b == 0xF4 && p[1] > 0x8F)) return 0;
        c = (char32_t(b & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12) |
            (char32_t(p[2] & 0x3F) << 6) | (p[3] & 0x3F);
        return 4;
    }
    return 0;
}

// XML 1.0's Char.
inline bool IsChar(char32_t c) {
    if (c < 0x20) return c == 0x9 || c == 0xA || c == 0xD;
    return c <= 0xD7FF || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// XML's white space (S); CR is not in a text whose line ends are LF.
inline bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

inline const char* SkipSpace(const char* p) {
    while (IsSpace(*p)) ++p;
    return p;
}

class Checker {
public:
    // Each of these takes p at the first byte of its construct and returns
    // the byte after it, or nullptr with the problem set. A construct that
    // the text ends inside is Kind::EndOfText where it ends, until
    // EndedInside tells it (Element does so itself, once it has read the
    // element's name).

    // An element, all its content and its end tag, inside depth elements.
    const char* Element(const char* p, size_t depth = 0);
    // A start tag or empty-element tag: its name, and whether it is empty.
    const char* StartTag(const char* p, std::string_view& name, bool& empty);
    // The end tag of the element name.
    const char* EndTag(const char* p, std::string_view name);
    // Character data with references, up to the next "<" or the end of the
    // text. Raw characters XML does not allow are let through (see above).
    const char* CharData(const char* p);
    const char* Comment(const char* p);
    const char* ProcessingInstruction(const char* p);
    const char* CData(const char* p);
    // The XML declaration; "<?xml" followed by white space or "?".
    const char* XmlDeclaration(const char* p);
    // The document type declaration; one with declarations inside is
    // Unsupported (they could define entities and defaults).
    const char* DocumentType(const char* p);
    // What a "<" at p begins in the content of an element at depth, checked
    // whole; the element's own end tag is not content.
    const char* Markup(const char* p, size_t depth = 0);

    // Between nodes at the top level: white space alone. False, with the
    // problem set, when [from, to) holds anything else.
    bool TopLevelSpace(const char* from, const char* to, bool first = false);
    // Text at p outside the root element: what is wrong with it; before
    // any markup (first), the document is no XML at all.
    void OutsideRoot(const char* p, bool first = false);
    // Sets the problem; returns nullptr.
    const char* Fail(const char* at, Problem::Kind kind);

    // The encoding a well-formed XML declaration at p names ("" for none),
    // and whether it is UTF-8 (as "UTF-8" or "UTF8" in any case).
    static std::string_view DeclaredEncoding(const char* p);
    static bool IsUtf8(std::string_view encoding);
    // Under a declaration of another encoding only ASCII reads the same:
    // the first byte beyond it in [p, end) is a problem (encoding named).
    bool AsciiOnly(const char* p, const char* end, std::string_view encoding);
    // The encoding whose byte-order mark the first bytes of a file hold,
    // "UTF-16" or "UTF-32"; empty for none of them (UTF-8's is read).
    static std::string_view ByteOrderMarkEncoding(std::string_view head);
    // The problem of a document in that encoding, told at p.
    void InEncoding(const char* p, std::string_view encoding);

    // Whether p begins a start tag that TinyXML reads as one.
    bool StartsElement(const char* p) { return p[1] != ':' && !StartedName(p).empty(); }

    // Whether p begins the XML declaration (and not a processing
    // instruction such as "<?xml-stylesheet").
    static bool IsXmlDeclaration(const char* p);

    const Problem& problem() const { return problem_; }
    void Clear() { problem_ = Problem(); }

    // A whole document, its bytes as a file holds them: line ends made LF,
    // then checked from the byte-order mark to the end, every rule above
    // and the top level's (declaration first, one root element, nothing
    // but comments, processing instructions and white space around it, no
    // zero byte; only ASCII under another encoding declared). A document
    // without any element is left to its reader.
    static Problem Document(std::string_view bytes, int* line = nullptr);

    // The problem told in place of one the text's end caused inside a
    // construct that begins at start: the element that is left open (name),
    // or a syntax error at start.
    void EndedInside(const char* start, std::string_view name);

private:
    // What is wrong at p, where something else was due: bytes that are not
    // UTF-8, a character XML does not allow, the end of the text, or else
    // markup that breaks the grammar.
    const char* Unexpected(const char* p);
    // The character at p, one XML allows: what follows it.
    const char* AllowedChar(const char* p);
    // A Name at p: where it ends; nullptr (nothing set) when none begins.
    const char* Name(const char* p);
    // The name of the element whose start tag is at p; empty when none.
    std::string_view StartedName(const char* p);
    const char* Reference(const char* p);
    const char* AttributeValue(const char* p);
    // Characters up to the terminator (checked as Chars); the terminator's
    // position, or nullptr.
    const char* CharsUpTo(const char* p, std::string_view terminator);

    Problem problem_;
    struct Open {
        std::string_view name;
        const char* start;
    };
    std::vector<Open> open_;
    std::vector<std::string_view> attributes_;
};

}  // namespace xml_wellformed
