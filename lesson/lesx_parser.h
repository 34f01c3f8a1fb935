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

    // After a successful load: whether the "stack" element had a "cards"
    // child, and whether the first one held any element.
    bool CardsFound() const { return cardsFound_; }
    bool CardsHoldElement() const { return cardsHoldElement_; }

private:
    class StreamedElement;

    bool ParseBuffer();
    const char* ParseStreamed(StreamedElement* element, const char* p, TiXmlEncoding encoding,
                              int level);
    const char* ReadStreamedValue(StreamedElement* element, const char* p, TiXmlEncoding encoding,
                                  int level);
    const char* ParseChild(StreamedElement* parent, TiXmlNode* node, const char* p,
                           TiXmlEncoding encoding, int level);
    std::string PeekName(const char* p, TiXmlEncoding encoding);
    bool AllocateBuffer(size_t size);
    void NormalizeLineEnds(size_t size);
    void ReleaseBefore(const char* p);
    void FreeBuffer();

    char* buffer_ = nullptr;
    size_t mapped_ = 0;
    size_t released_ = 0;
    bool stackSeen_ = false;
    bool cardsFound_ = false;
    bool cardsHoldElement_ = false;
    bool collecting_ = false;  // reading the children of the lesson's "cards"
};
