#include "lesson/course_lesson_list.h"

#include <cctype>

#include "platform/codepage.h"
#include "platform/text_file.h"
#include "platform/utf8.h"

namespace {

// The decimal integer at the start of text, as the C library reads it:
// leading white space and a sign, digits up to the first other character,
// no digits give 0.
long LeadingInteger(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    unsigned long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = value * 10 + static_cast<unsigned long>(text[i] - '0');
    return negative ? -static_cast<long>(value) : static_cast<long>(value);
}

}  // namespace

int SplitString(std::vector<std::string>& fields, std::string_view text, char separator) {
    fields.clear();
    size_t start = 0;
    for (;;) {
        size_t pos = text.find(separator, start);
        if (pos == std::string_view::npos) {
            fields.emplace_back(text.substr(start));
            break;
        }
        fields.emplace_back(text.substr(start, pos - start));
        start = pos + 1;
    }
    return static_cast<int>(fields.size());
}

std::string StripByteOrderMark(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") return std::string(text.substr(3));
    return std::string(text);
}

CourseLessonList::CourseLessonList(std::string fileName) : FileName(std::move(fileName)) { Load(FileName); }

CourseLessonList::~CourseLessonList() { Save(); }

void CourseLessonList::Load(const std::string& fileName) {
    platform::TextLineReader reader;
    if (!reader.Open(fileName)) return;
    std::string line;
    std::vector<std::string> fields;
    while (reader.ReadLine(line)) {
        if (SplitString(fields, line, '\t') != 3) continue;
        CourseLesson lesson;
        lesson.state = static_cast<int8_t>(static_cast<uint8_t>(LeadingInteger(StripByteOrderMark(fields[0])) & 0xFF));
        lesson.path = platform::Utf8Decode(fields[1]);
        lesson.title = platform::Utf8Decode(fields[2]);
        Items.push_back(std::move(lesson));
    }
}

bool CourseLessonList::Save() {
    std::string text;
    for (const CourseLesson& lesson : Items) {
        text += std::to_string(lesson.state);
        text += '\t';
        text += platform::Utf8Encode(lesson.path);
        text += '\t';
        text += platform::Utf8Encode(lesson.title);
        text += '\n';
    }
    return platform::WriteTextFileAtomic(FileName, text);
}

void CourseLessonList::MarkFinished(std::string_view path) {
    int i = IndexOfPath(path);
    if (i >= 0) Items[static_cast<size_t>(i)].state = 2;
}

int CourseLessonList::IndexOfPath(std::string_view path) const {
    QString wanted = platform::FromSystemCodePage(path);
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i].path == wanted) return static_cast<int>(i);
    return -1;
}
