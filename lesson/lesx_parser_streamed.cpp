// The "stack" and "cards" elements, read child by child.
#include "lesson/lesx_parser.h"

namespace {
using Kind = xml_wellformed::Problem::Kind;
}  // namespace

std::string LesxParser::PeekName(const char* p, TiXmlEncoding encoding) {
    p = SkipWhiteSpace(p, encoding);
    if (!p || *p != '<') return {};
    p = SkipWhiteSpace(p + 1, encoding);
    std::string name;
    if (!p || !ReadName(p, &name, encoding)) return {};
    return name;
}

// TinyXML's element parse, with the children read by ReadStreamedValue.
// level 0 is the "stack" element, 1 a "cards" element.
const char* LesxParser::ParseStreamed(StreamedElement* element, const char* p,
                                      TiXmlEncoding encoding, int level) {
    p = SkipWhiteSpace(p, encoding);
    if (!p || !*p) {
        SetError(TIXML_ERROR_PARSING_ELEMENT, nullptr, nullptr, encoding);
        return nullptr;
    }
    if (*p != '<') {
        SetError(TIXML_ERROR_PARSING_ELEMENT, p, nullptr, encoding);
        return nullptr;
    }
    element->tagStart = p;
    // The start tag as XML reads it comes first (its name is the one its end
    // tag must give).
    const char* xmlEnd = CheckStartTag(element, level);
    if (!xmlEnd) return nullptr;
    const char* const tagStart = p;
    // TinyXML's reading of the start tag from here; where it gives up on what
    // XML allows, Agree tells so.
    auto givenUp = [&](int error, const char* at) -> const char* {
        SetError(error, at, nullptr, encoding);
        Agree(tagStart, xmlEnd, nullptr, nullptr);
        return nullptr;
    };
    p = SkipWhiteSpace(p + 1, encoding);
    const char* pErr = p;
    std::string name;
    p = ReadName(p, &name, encoding);
    if (!p || !*p) return givenUp(TIXML_ERROR_FAILED_TO_READ_ELEMENT_NAME, pErr);
    element->SetValue(name);
    const std::string endTag = "</" + name;  // "</name >" ends it too

    while (p && *p) {
        pErr = p;
        p = SkipWhiteSpace(p, encoding);
        if (!p || !*p) return givenUp(TIXML_ERROR_READING_ATTRIBUTES, pErr);
        if (*p == '/') {
            ++p;
            if (*p != '>') return givenUp(TIXML_ERROR_PARSING_EMPTY, p);
            if (!Agree(tagStart, xmlEnd, p + 1, nullptr)) return nullptr;
            if (level == 0 && OnStack) OnStack(*element);
            return p + 1;
        }
        if (*p == '>') {
            if (!Agree(tagStart, xmlEnd, p + 1, nullptr)) return nullptr;
            if (level == 0 && OnStack) OnStack(*element);
            p = ReadStreamedValue(element, p + 1, encoding, level);
            if (stopped_) return p;
            if (!p || !*p) {
                if (p && !checker_.problem()) {
                    // The text ends inside it.
                    checker_.Fail(p, Kind::EndOfText);
                    checker_.EndedInside(element->tagStart, element->xmlName);
                    Refused();
                }
                SetError(TIXML_ERROR_READING_END_TAG, p, nullptr, encoding);
                return nullptr;
            }
            // The end tag gives the name XML read, also where TinyXML read
            // another.
            const char* end = checker_.EndTag(p, element->xmlName);
            if (!end) {
                checker_.EndedInside(element->tagStart, element->xmlName);
                Refused();
                return nullptr;
            }
            if (StringEqual(p, endTag.c_str(), false, encoding)) {
                p = SkipWhiteSpace(p + endTag.size(), encoding);
                if (p && *p == '>') return p + 1;
            }
            SetError(TIXML_ERROR_READING_END_TAG, p, nullptr, encoding);
            return nullptr;
        }
        TiXmlAttribute attribute;
        attribute.SetDocument(this);
        pErr = p;
        p = attribute.Parse(p, nullptr, encoding);
        if (!p || !*p) return givenUp(TIXML_ERROR_PARSING_ELEMENT, pErr);
        // (repeated: XML refuses it)
        if (element->Attribute(attribute.Name())) return givenUp(TIXML_ERROR_PARSING_ELEMENT, pErr);
        element->SetAttribute(attribute.NameTStr(), attribute.ValueStr());
    }
    return p;
}

// TinyXML's white space skipped from p (not null); at the end of the text p
// itself, where TinyXML gives nothing.
const char* LesxParser::SkipSpace(const char* p, TiXmlEncoding encoding) {
    const char* q = SkipWhiteSpace(p, encoding);
    return q ? q : p;
}

// TinyXML's reading of an element's content. Text directly inside "stack"
// and "cards" carries nothing the lesson uses and is dropped once parsed.
// Where the text ends inside it, what it returns points at that end.
const char* LesxParser::ReadStreamedValue(StreamedElement* element, const char* p,
                                          TiXmlEncoding encoding, int level) {
    const bool condensed = TiXmlBase::IsWhiteSpaceCondensed();
    const char* pWithWhiteSpace = p;
    p = SkipSpace(p, encoding);
    for (;;) {
        if (const size_t moved = Slide(condensed ? p : pWithWhiteSpace); moved > 0) {
            p -= moved;
            pWithWhiteSpace -= moved;
            // White space that went on past the buffer's end is skipped on,
            // as in one buffer: TinyXML gives up on a text node of white
            // space alone that runs to the end of the text.
            if (condensed) p = SkipSpace(p, encoding);
        }
        if (!*p) {
            // In a sliding buffer the text may go on after its end.
            if (Cut(p)) return nullptr;
            return p;
        }
        if (*p != '<') {
            const char* start = condensed ? p : pWithWhiteSpace;
            const char* xmlEnd = CheckContent(element, level, start);
            if (!xmlEnd) return nullptr;
            TiXmlText text("");
            p = text.Parse(start, nullptr, encoding);
            if (!Agree(start, xmlEnd, p, element)) return nullptr;
        } else {
            if (StringEqual(p, "</", false, encoding)) return p;
            const bool passing = level == 1 && collecting_ && passBy_ > 0;
            const char* fast = nullptr;
            if (level == 1 && collecting_ && !passing && FastCard && !Error()) fast = FastCard(p);
            if (fast) {
                cardsHoldElement_ = true;
                ++delivered_;
                if (Cut(fast)) return nullptr;
                ReleaseBefore(fast);
                pWithWhiteSpace = p = fast;
                p = SkipSpace(p, encoding);
                continue;
            }
            TiXmlNode* node = element->IdentifyChild(p, encoding);
            if (!node) return nullptr;
            p = ParseChild(element, node, p, encoding, level);
            if (stopped_) return p;
            if (checker_.problem()) return nullptr;
        }
        if (Cut(p)) return nullptr;
        if (!p) {
            SetError(TIXML_ERROR_READING_ELEMENT_VALUE, nullptr, nullptr, encoding);
            return nullptr;
        }
        pWithWhiteSpace = p;
        p = SkipSpace(p, encoding);
    }
}

const char* LesxParser::ParseChild(StreamedElement* parent, TiXmlNode* node, const char* p,
                                   TiXmlEncoding encoding, int level) {
    const char* start = p;
    if (level == 0 && node->ToElement() && PeekName(p, encoding) == "cards") {
        // Every "cards" element is read card by card; only the first one is
        // the lesson's.
        delete node;
        auto* cards = new StreamedElement;
        parent->LinkEndChild(cards);  // stays empty
        const bool first = !cardsFound_;
        cardsFound_ = true;
        collecting_ = first;
        const char* end = ParseStreamed(cards, p, encoding, 1);
        collecting_ = false;
        return end;
    }
    if (collecting_ && node->ToElement()) cardsHoldElement_ = true;
    // Checked as XML before TinyXML reads it.
    const char* xmlEnd = CheckContent(parent, level, start);
    if (!xmlEnd) {
        delete node;
        return nullptr;
    }
    p = node->Parse(p, nullptr, encoding);
    if (level == 0) {
        parent->LinkEndChild(node);
        if (Cut(p)) return nullptr;
        if (!Agree(start, xmlEnd, p, parent)) return nullptr;
        if (const TiXmlElement* info = node->ToElement();
            info && info == parent->FirstChildElement("info"))
            NoteInfoLines(info, start);
        if (headerOnly_ && p && !Error() && node->ToElement() && node->ValueStr() == "info") {
            stopped_ = true;
            stoppedAt_ = p;
        }
        return p;
    }
    // A card cut off by the end of a sliding buffer is for the whole parse.
    if (!Cut(p) && !Agree(start, xmlEnd, p, parent)) p = nullptr;
    if (collecting_ && node->ToElement() && p && !Error()) {
        if (passBy_ > 0) {
            --passBy_;  // handed over by the sliding parse already
        } else {
            ++delivered_;
            if (OnCard) {
                // Its text is there while OnCard runs, for LineOfElement.
                struct Handed {
                    LesxParser& parser;
                    ~Handed() { parser.card_ = nullptr; }
                } handed{*this};
                card_ = node;
                cardStart_ = start;
                OnCard(*node->ToElement());
            }
        }
    }
    delete node;
    if (p) ReleaseBefore(p);
    return p;
}
