// Reads a ".lesx" file with TinyXML one card at a time. The document is
// accepted or refused exactly as TinyXML's LoadFile would (same parser, same
// well-formedness rules), but the children of the lesson's "cards" element
// are handed to a callback one by one and freed at once, so the whole tree is
// never in memory. Everything else of the file stays in the document tree.
#pragma once

#include <tinyxml.h>

#include <cstddef>
#include <functional>
#include <string>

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
    // Optional, in UTF-8 documents: reads one child of the lesson's "cards"
    // straight from the bytes at p (after line-end normalisation), without a
    // tree, and returns where it ends; nullptr when it cannot be sure to read
    // it as TinyXML would, and the child is then parsed by TinyXML and handed
    // to OnCard.
    std::function<const char*(const char* p)> FastCard;

    // Reads and parses the file. False when it cannot be read, is empty or
    // is not well-formed (TinyXML's verdict). The file is read once into a
    // buffer of our own with zero bytes after its end, so no parse runs off
    // the end of the data.
    bool Load(const std::string& path);
    // The same on bytes in memory.
    bool LoadBytes(const char* data, size_t size);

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

private:
    class StreamedElement;

    bool ParseBuffer();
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
    bool AllocateBuffer(size_t size);
    // Returns the length of the text afterwards.
    size_t NormalizeLineEnds(size_t size);
    void ReleaseBefore(const char* p);
    void FreeBuffer();

    char* buffer_ = nullptr;
    size_t mapped_ = 0;  // 0: the buffer is from the heap
    size_t released_ = 0;
    bool stackSeen_ = false;
    bool cardsFound_ = false;
    bool cardsHoldElement_ = false;
    bool collecting_ = false;  // reading the children of the lesson's "cards"
    bool headerOnly_ = false;  // stop after the first "info" of "stack"
    bool stopped_ = false;     // ... and it has been read
    const char* stoppedAt_ = nullptr;
};
