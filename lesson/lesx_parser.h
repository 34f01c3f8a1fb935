// Reads a ".lesx" file with TinyXML one card at a time. The document is
// read as TinyXML reads it in UTF-8, and refused where TinyXML refuses it or
// where it is not well-formed XML: every node TinyXML reads is checked as XML
// (xml_wellformed.h) and must end where TinyXML's reading of it ends, and so
// are the top level and the tags of "stack" and "cards". The children of the
// lesson's "cards" element are handed to a callback one by one and freed at
// once, so the whole tree is never in memory. Everything else of the file
// stays in the document tree.
#pragma once

#include <tinyxml.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lesson/lesson_fault.h"
#include "lesson/xml_wellformed.h"
#include "platform/file_util.h"

class LesxParser : public TiXmlDocument {
public:
    LesxParser() = default;
    ~LesxParser() override;
    LesxParser(const LesxParser&) = delete;
    LesxParser& operator=(const LesxParser&) = delete;

    // Called once the start tag of the first top-level "stack" element has
    // been read (its attributes are set, it has no children yet).
    std::function<void(const TiXmlElement& stack)> OnStack;
    // Called for each child element of the first "cards" element of that
    // "stack", in document order, once it is parsed without error; the
    // element is freed afterwards. Without a callback the cards are only
    // checked for well-formedness.
    std::function<void(const TiXmlElement& card)> OnCard;
    // Optional: reads one child of the lesson's "cards" straight from the
    // bytes at p (after line-end normalisation), without a tree, and returns
    // where it ends; nullptr when it cannot be sure to read it as TinyXML
    // would or that it is well-formed, and the child is then parsed by
    // TinyXML, checked and handed to OnCard.
    std::function<const char*(const char* p)> FastCard;

    // Reads and parses the file. False when it cannot be read, is empty or
    // is not well-formed (TinyXML's verdict or the XML check's). The text lies in a buffer of
    // our own with zero bytes after its end, so no parse runs off the end of
    // the data. A file longer than WindowSize is read piece by piece into a
    // buffer of that size that slides over it (fresh memory costs more than
    // the parse): before each child of "stack" and "cards" and each node of
    // the document, the rest of the buffer is moved to its start and filled
    // up again once less than WindowAhead is left. Should the parse of a
    // piece fail before the end of the file (a node longer than that, or a
    // broken file), the whole file is parsed once more in one buffer, the
    // cards already handed over passed by without the callbacks: the verdict,
    // the tree and the cards are those of a parse of the whole text.
    bool Load(const std::string& path);
    // The file that Load read: its version as it was opened, known from
    // then on (also to the callbacks), and after a successful Load the
    // digest of its bytes. None before Load opened a file.
    const std::optional<platform::FileStamp>& Stamp() const { return stamp_; }
    // The same on bytes in memory.
    bool LoadBytes(const char* data, size_t size);
    static inline size_t WindowSize = 1 << 20;
    static inline size_t WindowAhead = 256 << 10;

    // Reads only as far as the lesson's header: parsing stops once the first
    // "info" child of the "stack" element has been read. Everything up to
    // there is accepted or refused as by Load, and the tree holds the same
    // "stack" start tag and "info" element; what follows is not looked at
    // (a file broken after its header loads). Only the beginning of the file
    // is read when the header lies in it.
    bool LoadHeader(const std::string& path);
    // The same on bytes in memory.
    bool LoadHeaderBytes(const char* data, size_t size);
    // After a successful LoadHeader: whether parsing stopped after the
    // header (false when the document has no such "info").
    bool StoppedAfterHeader() const { return stopped_; }
    // How much of a longer file LoadHeader reads first; the whole file only
    // when the header does not end well inside it.
    static inline size_t HeaderPrefixSize = 4096;

    // After a successful load: whether the "stack" element had a "cards"
    // child, and whether the first one held any element.
    bool CardsFound() const { return cardsFound_; }
    bool CardsHoldElement() const { return cardsHoldElement_; }

    // After a failed load of a document that is not well-formed XML (or is
    // XML this reader cannot read): why, with the line it is found on. None
    // when the file could not be read or was empty, or TinyXML alone
    // refused it.
    const std::optional<LessonFault>& Fault() const { return fault_; }
    // The reason told for a problem found on line.
    static LessonFault ReasonOf(const xml_wellformed::Problem& problem, int line);

    // The line the start tag of element is on, for a reader of the lesson to
    // tell: an element of the card being handed to OnCard (during that call)
    // or of the first "info" of "stack" (while the tree holds it). Of any
    // other, the line of that card, else of that "info" (0 without one).
    int LineOfElement(const TiXmlElement& element);

    // The text of an element as TinyXML gives it: its text and CDATA
    // children (an empty CDATA section is none) among comments and
    // processing instructions, up to the first element inside it. The first
    // of them, and whether there are more.
    struct TextPieces {
        const TiXmlText* first = nullptr;
        bool several = false;
    };
    static TextPieces TextPiecesOf(const TiXmlElement& element);

private:
    // An element whose children the parser reads itself (the "stack" and
    // "cards" elements): it lets the parser ask TinyXML what a child is.
    class StreamedElement : public TiXmlElement {
    public:
        StreamedElement() : TiXmlElement("") {}
        TiXmlNode* IdentifyChild(const char* p, TiXmlEncoding encoding) {
            return Identify(p, encoding);
        }
        const char* tagStart = nullptr;  // its start tag in the buffer
        // Its name as XML reads it (TinyXML skips a U+FEFF before it), which
        // its end tag must give.
        std::string xmlName;
    };

    // Zero bytes after the data. TinyXML steps over a multi-byte UTF-8
    // sequence or an end marker without looking for the terminating zero, so
    // a file that ends inside one would take it past the data; it never
    // steps more than a few bytes, and then finds zeros here.
    static constexpr size_t kPadding = 64;
    // A header read from the beginning of a file counts only when it ends
    // this far before the end of what was read: TinyXML looks no further
    // ahead.
    static constexpr size_t kLookahead = 64;

    // Reads up to n bytes from offset of the document into dst: the number
    // read (0 at its end), or -1 on a read error.
    using Source = std::function<long(char* dst, size_t n, size_t offset)>;

    // Load and LoadBytes: the sliding buffer for a long document, else (or
    // when that cannot decide) the whole document in one buffer.
    bool LoadFrom(size_t size, const Source& source);
    bool LoadWhole(size_t size, const Source& source);
    bool LoadWindowed(size_t size, const Source& source);
    // Fills the buffer from `from` on to its end with the next bytes of the
    // document, line ends normalised; the end of the text at the end of the
    // document or at its first zero byte. False on a read error.
    bool FillWindow(size_t from);
    // In the sliding buffer: when less than WindowAhead is left after keep,
    // moves the rest to the start and fills the buffer up again; returns how
    // far the text moved down (0 when it did not move).
    size_t Slide(const char* keep);
    // In the sliding buffer, a node parsed up to p (null: given up) may have
    // been cut off by the end of the buffer: then the sliding parse fails,
    // undecided.
    bool Cut(const char* p);
    // In the sliding buffer, the document seems to end at p (null: at the
    // end of the buffer) or to hold no more nodes from p on, within a few
    // bytes of the buffer's end: then the sliding parse fails, undecided.
    bool Undecided(const char* p);

    bool ParseBuffer();
    bool ParseNodes();
    // The well-formedness checks, each before TinyXML reads the node (it
    // reads an element by a call for each element inside it, so one nested
    // too deep must not reach it): where XML ends the node at start, or
    // nullptr with the problem set and the document refused. A node at the
    // top level; in the content of a streamed element at level (0 "stack",
    // 1 "cards").
    const char* CheckTopNode(const TiXmlNode* node, const char* start);
    const char* CheckContent(const StreamedElement* parent, int level, const char* start);
    // The start tag of a streamed element at level; its name as XML reads
    // it goes into the element.
    const char* CheckStartTag(StreamedElement* element, int level);
    // Whether a check found what XML forbids: the document is then refused.
    bool Refused();
    // After TinyXML read the node at start up to end (nullptr: refused):
    // whether XML, which ends it at xmlEnd (nullptr: refused, the problem
    // set), agrees. False with the problem set (or, when TinyXML refused what
    // XML allows, with TinyXML's error alone).
    bool Agree(const char* start, const char* xmlEnd, const char* end,
               const StreamedElement* parent);
    // The start tags of the elements of node (node itself first), which
    // TinyXML read from start on, handed to found with their elements in
    // document order as long as they pair up and found asks for more.
    static void PairStartTags(
        const TiXmlNode* node, const char* start,
        const std::function<bool(const TiXmlElement& element, const char* tag)>& found);
    // After TinyXML read the first "info" of "stack" from start: the lines of
    // its elements, while their text is there.
    void NoteInfoLines(const TiXmlElement* info, const char* start);
    // Whether the text ends at p because a zero byte ended it.
    bool EndsAtZeroByte(const char* p) const;
    // The line of at in one buffer (the start tags of "stack" and "cards"
    // are known by their lines also once their pages are let go of).
    int LineOf(const char* at);
    // The line of at, counted on from where the count stopped last.
    int LineAt(const char* at);
    // Clears the document and opens path: the open file and its size, or -1
    // with TinyXML's error set.
    int OpenDocument(const std::string& path, size_t& size);
    // Parses the got bytes read into the buffer (-1: reading failed), then
    // frees the buffer.
    bool ParseRead(long got);
    // Reads up to size bytes of the open file fd into a new buffer; the
    // number read, or -1 on a read error.
    long ReadInto(int fd, size_t size);
    // LoadHeader on a document of size bytes; fill(n) puts its first n bytes
    // into a new buffer and returns how many it put (-1 on failure).
    bool LoadHeaderWith(size_t size, const std::function<long(size_t)>& fill);
    const char* ParseStreamed(StreamedElement* element, const char* p, TiXmlEncoding encoding,
                              int level);
    const char* ReadStreamedValue(StreamedElement* element, const char* p, TiXmlEncoding encoding,
                                  int level);
    const char* ParseChild(StreamedElement* parent, TiXmlNode* node, const char* p,
                           TiXmlEncoding encoding, int level);
    std::string PeekName(const char* p, TiXmlEncoding encoding);
    static const char* SkipSpace(const char* p, TiXmlEncoding encoding);
    bool AllocateBuffer(size_t size);
    // Returns the length of the text afterwards. The text ends at a zero
    // byte, which zeroAt_ then marks.
    size_t NormalizeLineEnds(size_t size);
    void ReleaseBefore(const char* p);
    void FreeBuffer();

    std::optional<platform::FileStamp> stamp_;
    char* buffer_ = nullptr;
    size_t mapped_ = 0;  // 0: the buffer is from the heap
    size_t released_ = 0;
    // The first bytes of the document as read, before the text ends at a
    // zero byte: a byte-order mark of UTF-16 or UTF-32.
    char head_[4] = {};
    size_t headSize_ = 0;
    // The line ends before countedTo_, counted also before pages are let go
    // of (in the sliding buffer, before the text it let go of); in one
    // buffer, whether those pages held a byte beyond ASCII (of use under
    // another encoding declared) and the lines of the start tags of the
    // "stack" and "cards" read last.
    size_t countedTo_ = 0;
    int linesBefore_ = 0;
    bool releasedBeyondAscii_ = false;
    struct TagLine {
        const char* at = nullptr;
        int line = 0;
    };
    TagLine tagLines_[2];
    bool stackSeen_ = false;
    bool cardsFound_ = false;
    bool cardsHoldElement_ = false;
    bool collecting_ = false;  // reading the children of the lesson's "cards"
    bool headerOnly_ = false;  // stop after the first "info" of "stack"
    bool stopped_ = false;     // ... and it has been read
    const char* stoppedAt_ = nullptr;
    // The sliding buffer.
    bool windowed_ = false;
    const Source* source_ = nullptr;
    size_t sourceSize_ = 0;
    size_t sourceRead_ = 0;    // bytes of the document read so far
    size_t windowLength_ = 0;  // text in the buffer
    bool windowEnd_ = false;   // the buffer holds the end of the text
    bool pendingCr_ = false;   // the last piece ended with a CR
    bool readFailed_ = false;
    bool cut_ = false;
    // A check refused the document in the sliding buffer, which cannot tell
    // the line: the whole parse tells it.
    bool refusedInWindow_ = false;
    bool zeroInWindow_ = false;
    // The XML check.
    xml_wellformed::Checker checker_;
    const char* docStart_ = nullptr;  // after a byte-order mark
    const char* textEnd_ = nullptr;   // in one buffer: where the text ends
    const char* zeroAt_ = nullptr;    // ... when a zero byte ended it early
    bool firstNode_ = true;
    bool rootSeen_ = false;
    bool doctypeSeen_ = false;
    std::string declaredEncoding_;  // when not UTF-8
    std::optional<LessonFault> fault_;
    // For LineOfElement: the card being handed to OnCard and where its text
    // begins; the elements of the first "info" with their lines, and the
    // line of the "info" itself.
    const TiXmlNode* card_ = nullptr;
    const char* cardStart_ = nullptr;
    std::vector<std::pair<const TiXmlElement*, int>> infoLines_;
    int infoLine_ = 0;
    // Cards handed over by the sliding parse, and how many of them the whole
    // parse after it still passes by.
    size_t delivered_ = 0;
    size_t passBy_ = 0;
};
