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
    p = SkipWhiteSpace(p + 1, encoding);
    const char* pErr = p;
    std::string name;
    p = ReadName(p, &name, encoding);
    if (!p || !*p) {
        SetError(TIXML_ERROR_FAILED_TO_READ_ELEMENT_NAME, pErr, nullptr, encoding);
        CheckStartTag(element, nullptr);
        return nullptr;
    }
    element->SetValue(name);
    const std::string endTag = "</" + name;  // "</name >" ends it too

    while (p && *p) {
        pErr = p;
        p = SkipWhiteSpace(p, encoding);
        if (!p || !*p) {
            SetError(TIXML_ERROR_READING_ATTRIBUTES, pErr, nullptr, encoding);
            CheckStartTag(element, nullptr);
            return nullptr;
        }
        if (*p == '/') {
            ++p;
            if (*p != '>') {
                SetError(TIXML_ERROR_PARSING_EMPTY, p, nullptr, encoding);
                CheckStartTag(element, nullptr);
                return nullptr;
            }
            if (!CheckStartTag(element, p + 1)) return nullptr;
            if (level == 0 && OnStack) OnStack(*element);
            return p + 1;
        }
        if (*p == '>') {
            if (!CheckStartTag(element, p + 1)) return nullptr;
            if (level == 0 && OnStack) OnStack(*element);
            p = ReadStreamedValue(element, p + 1, encoding, level);
            if (stopped_) return p;
            if (!p || !*p) {
                if (p && !checker_.problem()) {
                    // The text ends inside it.
                    checker_.Fail(p, Kind::EndOfText);
                    checker_.EndedInside(element->tagStart, name);
                    Refused();
                }
                SetError(TIXML_ERROR_READING_END_TAG, p, nullptr, encoding);
                return nullptr;
            }
            const char* end = checker_.EndTag(p, name);
            if (!end) {
                checker_.EndedInside(element->tagStart, name);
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
        if (!p || !*p) {
            SetError(TIXML_ERROR_PARSING_ELEMENT, pErr, nullptr, encoding);
            CheckStartTag(element, nullptr);
            return nullptr;
        }
        if (element->Attribute(attribute.Name())) {
            SetError(TIXML_ERROR_PARSING_ELEMENT, pErr, nullptr, encoding);  // repeated
            CheckStartTag(element, nullptr);
            return nullptr;
        }
        element->SetAttribute(attribute.NameTStr(), attribute.ValueStr());
    }
    return p;
}

// TinyXML's reading of an element's content. Text directly inside "stack"
// and "cards" carries nothing the lesson uses and is dropped once parsed.
const char* LesxParser::ReadStreamedValue(StreamedElement* element, const char* p,
                                          TiXmlEncoding encoding, int level) {
    const bool condensed = TiXmlBase::IsWhiteSpaceCondensed();
    const char* pWithWhiteSpace = p;
    p = SkipWhiteSpace(p, encoding);
    for (;;) {
        if (p) {
            const size_t moved = Slide(condensed ? p : pWithWhiteSpace);
            p -= moved;
            pWithWhiteSpace -= moved;
        }
        if (!p || !*p) break;
        if (*p != '<') {
            const char* start = condensed ? p : pWithWhiteSpace;
            TiXmlText text("");
            p = text.Parse(start, nullptr, encoding);
            if (!CheckContent(element, start, p)) return nullptr;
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
                p = SkipWhiteSpace(p, encoding);
                continue;
            }
            TiXmlNode* node = element->IdentifyChild(p, encoding);
            if (!node) return nullptr;
            p = ParseChild(element, node, p, encoding, level);
            if (stopped_) return p;
            if (checker_.problem()) return nullptr;
        }
        if (Cut(p)) return nullptr;
        pWithWhiteSpace = p;
        p = SkipWhiteSpace(p, encoding);
    }
    if (!p) SetError(TIXML_ERROR_READING_ELEMENT_VALUE, nullptr, nullptr, encoding);
    return p;
}

const char* LesxParser::ParseChild(StreamedElement* parent, TiXmlNode* node, const char* p,
                                   TiXmlEncoding encoding, int level) {
    const char* start = p;
    if (level == 0) {
        if (node->ToElement() && PeekName(p, encoding) == "cards") {
            // Every "cards" element is read card by card; only the first one
            // is the lesson's.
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
        p = node->Parse(p, nullptr, encoding);
        parent->LinkEndChild(node);
        if (Cut(p)) return nullptr;
        if (!CheckContent(parent, start, p)) return nullptr;
        if (headerOnly_ && p && !Error() && node->ToElement() && node->ValueStr() == "info") {
            stopped_ = true;
            stoppedAt_ = p;
        }
        return p;
    }
    p = node->Parse(p, nullptr, encoding);
    // A card cut off by the end of a sliding buffer is for the whole parse.
    if (!Cut(p) && !CheckContent(parent, start, p)) p = nullptr;
    if (collecting_ && node->ToElement()) {
        cardsHoldElement_ = true;
        if (p && !Error()) {
            if (passBy_ > 0) {
                --passBy_;  // handed over by the sliding parse already
            } else {
                ++delivered_;
                if (OnCard) OnCard(*node->ToElement());
            }
        }
    }
    delete node;
    if (p) ReleaseBefore(p);
    return p;
}
