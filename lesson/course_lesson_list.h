// The course: lessons under the data folder's "Lessons" folder, studied one
// after the other, with the learner's progress in "lesson_list.txt".
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct CourseLesson {
    QString title;
    QString path;        // relative to the course folder
    int8_t state = 0;    // 0 not started, 1 started, 2 finished; others carried through
};

class CourseLessonList {
public:
    // Reads fileName (a missing or unreadable file gives an empty course).
    explicit CourseLessonList(std::string fileName);
    // Rewrites the file in full.
    ~CourseLessonList();
    CourseLessonList(const CourseLessonList&) = delete;
    CourseLessonList& operator=(const CourseLessonList&) = delete;

    void Load(const std::string& fileName);
    // Writes every lesson, one line each (state TAB path TAB title, CR LF),
    // through an atomic replace; false when the file cannot be written.
    bool Save();

    // The first lesson with that path (system code page) becomes finished.
    void MarkFinished(std::string_view path);
    // Index of the first lesson with that path, or -1.
    int IndexOfPath(std::string_view path) const;

    std::vector<CourseLesson> Items;
    std::string FileName;
};

// Splits text at every separator byte, keeping empty fields; returns the count.
int SplitString(std::vector<std::string>& fields, std::string_view text, char separator);

// Drops a leading U+FEFF from UTF-8 text.
std::string StripByteOrderMark(std::string_view text);
