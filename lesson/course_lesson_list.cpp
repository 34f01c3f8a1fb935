#include "lesson/course_lesson_list.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <limits>

#include "platform/atol.h"
#include "platform/codepage.h"
#include "platform/file_util.h"
#include "platform/utf8.h"

namespace {

// Field bytes as written back: the bytes read while they still hold text.
const std::string& FieldBytes(const std::string& read, const QString& text, std::string& encoded) {
    if (platform::Utf8Decode(read) == text) return read;
    encoded = platform::Utf8Encode(text);
    return encoded;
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

CourseLessonList::CourseLessonList(std::string fileName) : FileName(std::move(fileName)) {
    Load(FileName);
}

CourseLessonList::~CourseLessonList() {
    if (!closed_) Save();
}

bool CourseLessonList::Close() {
    closed_ = true;
    return Save();
}

void CourseLessonList::Load(const std::string& fileName) {
    if (!Parse(fileName, Items, &otherLines_)) {
        std::fprintf(stderr, "Error: the course list %s cannot be read\n", fileName.c_str());
        unreadable_ = true;
    }
}

std::vector<CourseLesson> CourseLessonList::ReadLessons(const std::string& fileName) {
    std::vector<CourseLesson> lessons;
    Parse(fileName, lessons, nullptr);
    return lessons;
}

bool CourseLessonList::Parse(const std::string& fileName, std::vector<CourseLesson>& lessons,
                             std::vector<OtherLine>* others) {
    std::string bytes;
    if (!platform::ReadWholeFile(fileName, bytes)) return errno == ENOENT;  // none: empty
    std::vector<std::string> fields;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos) end = bytes.size();
        // Every CR at the end belongs to the line's end (a CR LF file
        // converted to CR LF once more has two before each line feed), also
        // on a last line that has no line feed.
        while (end > start && bytes[end - 1] == '\r') --end;
        std::string_view line(bytes.data() + start, end - start);
        start = next;
        if (SplitString(fields, line, '\t') != 3) {
            if (others) others->push_back({lessons.size(), std::string(line)});
            continue;
        }
        CourseLesson lesson;
        // The state's low 8 bits, as a signed value.
        lesson.state = static_cast<int8_t>(
            static_cast<uint8_t>(platform::Atol(StripByteOrderMark(fields[0])) & 0xFF));
        lesson.path = platform::Utf8Decode(fields[1]);
        lesson.title = platform::Utf8Decode(fields[2]);
        lesson.pathBytes = std::move(fields[1]);
        lesson.titleBytes = std::move(fields[2]);
        lessons.push_back(std::move(lesson));
    }
    return true;
}

bool CourseLessonList::Save() {
    if (unreadable_) return false;  // never replace what we could not read
    std::string text;
    std::string encoded;
    auto otherLinesUpTo = [&, other = otherLines_.begin()](size_t lessons) mutable {
        for (; other != otherLines_.end() && other->lessonsBefore <= lessons; ++other) {
            text += other->bytes;
            text += "\r\n";
        }
    };
    for (size_t i = 0; i < Items.size(); ++i) {
        otherLinesUpTo(i);
        const CourseLesson& lesson = Items[i];
        text += std::to_string(lesson.state);
        text += '\t';
        text += FieldBytes(lesson.pathBytes, lesson.path, encoded);
        text += '\t';
        text += FieldBytes(lesson.titleBytes, lesson.title, encoded);
        text += "\r\n";
    }
    otherLinesUpTo(std::numeric_limits<size_t>::max());
    std::string error;
    if (platform::AtomicWriteFile(FileName, text, &error)) return true;
    std::fprintf(stderr, "Error: %s\n", error.c_str());
    return false;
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

bool CourseLessonList::FollowMovedLesson(std::string_view from, std::string_view to) {
    const int i = IndexOfPath(from);
    if (i < 0) return false;
    Items[static_cast<size_t>(i)].path = platform::FromSystemCodePage(to);
    return true;
}

std::optional<std::string> CoursePath(std::string_view folder, std::string_view path) {
    if (path.size() <= folder.size() || path.substr(0, folder.size()) != folder)
        return std::nullopt;
    return std::string(path.substr(folder.size()));
}
