// The lesson parser's checks of what TinyXML reads, and the reasons it
// tells.
#include <cstring>

#include "lesson/lesx_parser.h"

namespace {
using Kind = xml_wellformed::Problem::Kind;
}  // namespace

LessonFault LesxParser::ReasonOf(const xml_wellformed::Problem& problem, int line) {
    const LessonFault::Value at = LessonFault::Number(line);
    const std::string& first = problem.values[0];
    switch (problem.kind) {
        case Kind::Character:
            return {"Lesson_Xml_Character", {at}};
        case Kind::NotUtf8:
            return {"Lesson_Xml_Not_Utf8", {at}};
        case Kind::Encoding:
            return {"Lesson_Xml_Encoding", {first}};
        case Kind::UnknownEntity:
            return {"Lesson_Xml_Entity", {at, first}};
        case Kind::Ampersand:
            return {"Lesson_Xml_Ampersand", {at}};
        case Kind::CharacterReference:
            return {"Lesson_Xml_Character_Reference", {at, first}};
        case Kind::LessThan:
            return {"Lesson_Xml_Less_Than", {at}};
        case Kind::EndTag:
            return {"Lesson_Xml_End_Tag", {at, first, problem.values[1]}};
        case Kind::NotClosed:
            return {"Lesson_Xml_Not_Closed", {at, first}};
        case Kind::AttributeTwice:
            return {"Lesson_Xml_Attribute_Twice", {at, first}};
        case Kind::OutsideRoot:
            return {"Lesson_Xml_Outside_Root", {at}};
        case Kind::NotXml:
            return {"Lesson_Xml_Not_Xml", {}};
        case Kind::SecondRoot:
            return {"Lesson_Xml_Second_Root", {at}};
        case Kind::Unsupported:
            return {"Lesson_Xml_Unsupported", {at}};
        case Kind::TooDeep:
            return {"Lesson_Xml_Too_Deep",
                    {at, LessonFault::Number(static_cast<long long>(xml_wellformed::kMaxDepth))}};
        case Kind::TooManyAttributes:
            return {"Lesson_Xml_Too_Many_Attributes",
                    {at, first,
                     LessonFault::Number(static_cast<long long>(xml_wellformed::kMaxAttributes))}};
        case Kind::None:
        case Kind::Syntax:
        case Kind::EndOfText:
            break;
    }
    return {"Lesson_Xml_Syntax", {at}};
}

bool LesxParser::Refused() {
    if (!checker_.problem()) return false;
    SetError(TIXML_ERROR_PARSING_ELEMENT, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
    return true;
}

bool LesxParser::Agree(const char* start, const char* xmlEnd, const char* end,
                       const StreamedElement* parent) {
    if (!xmlEnd) {
        // The text ends inside it: the element around it is not closed.
        if (parent)
            checker_.EndedInside(parent->tagStart, parent->xmlName);
        else
            checker_.EndedInside(start, {});
        Refused();
        return false;
    }
    if (xmlEnd == end) return true;
    if (end) {
        // Well-formed, but TinyXML reads it otherwise.
        checker_.Fail(start, Kind::Unsupported);
        Refused();
    } else if (!Error()) {
        // TinyXML gave up on what XML allows, without a word.
        SetError(TIXML_ERROR_PARSING_ELEMENT, nullptr, nullptr, TIXML_ENCODING_UTF8);
    }
    return false;
}

const char* LesxParser::CheckTopNode(const TiXmlNode* node, const char* start) {
    auto refuse = [this](const char* at, Kind kind) -> const char* {
        checker_.Fail(at, kind);
        Refused();
        return nullptr;
    };
    const char* xmlEnd = nullptr;
    if (xml_wellformed::Checker::IsXmlDeclaration(start)) {
        // Only where the document begins.
        if (!firstNode_ || start != docStart_) return refuse(start, Kind::Syntax);
        xmlEnd = checker_.XmlDeclaration(start);
        const std::string_view encoding =
            xmlEnd ? xml_wellformed::Checker::DeclaredEncoding(start) : std::string_view();
        if (xmlEnd && !xml_wellformed::Checker::IsUtf8(encoding)) {
            // Read as UTF-8 all the same, so only ASCII reads as it should:
            // what is read is looked at once it is known (the header reader
            // stops early). The sliding buffer lets go of it.
            if (windowed_) return refuse(start, Kind::Encoding);
            declaredEncoding_ = encoding;
        }
    } else if (node->ToComment()) {
        xmlEnd = checker_.Comment(start);
    } else if (start[1] == '?') {
        xmlEnd = checker_.ProcessingInstruction(start);
    } else if (std::strncmp(start, "<!DOCTYPE", 9) == 0) {
        if (doctypeSeen_ || rootSeen_) return refuse(start, Kind::Syntax);
        doctypeSeen_ = true;
        xmlEnd = checker_.DocumentType(start);
    } else if (node->ToText()) {
        return refuse(start, Kind::OutsideRoot);  // a CDATA section
    } else if (start[1] == '!') {
        return refuse(start, Kind::Syntax);
    } else {
        const bool element = checker_.StartsElement(start);
        if (element && rootSeen_) return refuse(start, Kind::SecondRoot);
        rootSeen_ |= element;
        xmlEnd = checker_.Element(start);
    }
    if (!xmlEnd) Agree(start, nullptr, nullptr, nullptr);
    return xmlEnd;
}

const char* LesxParser::CheckContent(const StreamedElement* parent, int level, const char* start) {
    const char* xmlEnd = *start == '<' ? checker_.Markup(start, static_cast<size_t>(level) + 1)
                                       : checker_.CharData(start);
    if (!xmlEnd) Agree(start, nullptr, nullptr, parent);
    return xmlEnd;
}

const char* LesxParser::CheckStartTag(StreamedElement* element, int level) {
    std::string_view name;
    bool empty = false;
    const char* xmlEnd = checker_.StartTag(element->tagStart, name, empty);
    if (!xmlEnd) {
        checker_.EndedInside(element->tagStart, name);
        Agree(element->tagStart, nullptr, nullptr, nullptr);
        return nullptr;
    }
    element->xmlName = name;
    // Its line, while its page is there.
    if (!windowed_) tagLines_[level] = {element->tagStart, LineAt(element->tagStart)};
    return xmlEnd;
}
