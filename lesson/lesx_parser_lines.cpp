// The lines of the elements a reader of the lesson tells of: found in the
// text of a card or of the header by their start tags.
#include <cstring>

#include "lesson/lesx_parser.h"

namespace {

// The element after element in document order, within root.
const TiXmlElement* NextInOrder(const TiXmlElement* element, const TiXmlNode* root) {
    if (const TiXmlElement* child = element->FirstChildElement()) return child;
    for (const TiXmlNode* node = element; node && node != root; node = node->Parent()) {
        if (const TiXmlElement* sibling = node->NextSiblingElement()) return sibling;
    }
    return nullptr;
}

bool Starts(const char* p, const char* s) {
    return std::strncmp(p, s, std::strlen(s)) == 0;
}

// After the end of what begins at p and ends with end; nullptr when the
// text ends first.
const char* Past(const char* p, const char* end) {
    p = std::strstr(p, end);
    return p ? p + std::strlen(end) : nullptr;
}

}  // namespace

void LesxParser::PairStartTags(
    const TiXmlNode* node, const char* start,
    const std::function<bool(const TiXmlElement& element, const char* tag)>& found) {
    const TiXmlElement* element = node->ToElement() ? node->ToElement() : node->FirstChildElement();
    // The text was read as XML: a "<" stands for itself only in a comment, a
    // processing instruction or a CDATA section, and every start tag that
    // TinyXML reads as an element begins with "<" and what it takes for a
    // letter.
    const char* p = start;
    while (element && p) {
        p = std::strchr(p, '<');
        if (!p) return;
        if (Starts(p, "<!--")) {
            p = Past(p + 4, "-->");
        } else if (Starts(p, "<![CDATA[")) {
            p = Past(p + 9, "]]>");
        } else if (p[1] == '?') {
            p = Past(p + 2, "?>");
        } else if (IsAlpha(static_cast<unsigned char>(p[1]), TIXML_ENCODING_UTF8) || p[1] == '_') {
            const std::string& name = element->ValueStr();
            if (std::strncmp(p + 1, name.c_str(), name.size()) != 0) return;  // no pair
            if (!found(*element, p)) return;
            element = NextInOrder(element, node);
            ++p;
        } else {
            ++p;  // an end tag
        }
    }
}

LesxParser::TextPieces LesxParser::TextPiecesOf(const TiXmlElement& element) {
    TextPieces pieces;
    for (const TiXmlNode* child = element.FirstChild(); child && !child->ToElement();
         child = child->NextSibling()) {
        const TiXmlText* piece = child->ToText();
        // A comment or a processing instruction; an empty CDATA section,
        // which adds nothing wherever it stands.
        if (!piece || (piece->CDATA() && piece->ValueStr().empty())) continue;
        if (pieces.first) {
            pieces.several = true;
            break;
        }
        pieces.first = piece;
    }
    return pieces;
}

void LesxParser::NoteInfoLines(const TiXmlElement* info, const char* start) {
    // Only a text in pieces is told with its line: a header without one,
    // as every header is, costs no count of lines.
    bool split = false;
    for (const TiXmlElement* e = info; e && !split; e = NextInOrder(e, info))
        split = TextPiecesOf(*e).several;
    if (!split) return;
    infoLine_ = LineAt(start);
    PairStartTags(info, start, [this](const TiXmlElement& element, const char* tag) {
        infoLines_.emplace_back(&element, LineAt(tag));
        return true;
    });
}

int LesxParser::LineOfElement(const TiXmlElement& element) {
    if (card_) {
        const char* at = cardStart_;
        PairStartTags(card_, cardStart_, [&](const TiXmlElement& e, const char* tag) {
            if (&e != &element) return true;
            at = tag;
            return false;
        });
        return LineAt(at);
    }
    for (const auto& [e, line] : infoLines_)
        if (e == &element) return line;
    return infoLine_;
}
