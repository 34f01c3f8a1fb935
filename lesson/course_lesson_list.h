// The course: lessons under the data folder's "Lessons" folder, studied one
// after the other, with the learner's progress in "lesson_list.txt".
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CourseLesson {
    QString title;
    QString path;      // relative to the course folder
    int8_t state = 0;  // 0 not started, 1 started, 2 finished; others carried through
    // The path and title fields as read, written back while they still
    // decode to path and title, so no byte of the file is lost.
    std::string pathBytes;
    std::string titleBytes;
};

class CourseLessonList {
public:
    // Reads fileName (a missing or unreadable file gives an empty course).
    explicit CourseLessonList(std::string fileName);
    // Rewrites the file (see Save), unless Close did.
    ~CourseLessonList();
    CourseLessonList(const CourseLessonList&) = delete;
    CourseLessonList& operator=(const CourseLessonList&) = delete;

    // Appends the lessons of the file: lines of exactly three TAB-separated
    // fields (state, path, title); a line ends at LF, a CR before it is
    // dropped. Every other line is kept to be written back in its place. A
    // file that exists but cannot be read gives no lessons and is never
    // rewritten.
    void Load(const std::string& fileName);
    // Writes every lesson, one line each (state TAB path TAB title, CR LF),
    // with the other lines of the file where they stood, through an atomic
    // replace; false (reason on stderr) when the file cannot be written or
    // was not readable.
    bool Save();
    // Saves for the last time, now rather than when the list is destroyed
    // (which then writes nothing), so that the caller learns whether the
    // file could be written.
    bool Close();

    // The first lesson with that path (system code page) becomes finished.
    void MarkFinished(std::string_view path);
    // Index of the first lesson with that path, or -1.
    int IndexOfPath(std::string_view path) const;
    // The lesson file at from (relative, system code page) now lies at to:
    // the first lesson with path from takes path to, its title and state
    // kept. False when no lesson has that path.
    bool FollowMovedLesson(std::string_view from, std::string_view to);

    // The lessons of fileName as Load reads them; the file is left alone.
    static std::vector<CourseLesson> ReadLessons(const std::string& fileName);

    std::vector<CourseLesson> Items;
    std::string FileName;

private:
    // A line of the file that is no lesson, and how many lessons precede it.
    struct OtherLine {
        size_t lessonsBefore;
        std::string bytes;
    };
    // Appends the lessons of fileName to lessons and its other lines to
    // others (when given); false when the file exists but cannot be read (a
    // missing file has none).
    static bool Parse(const std::string& fileName, std::vector<CourseLesson>& lessons,
                      std::vector<OtherLine>* others);
    std::vector<OtherLine> otherLines_;
    bool unreadable_ = false;
    bool closed_ = false;
};

// path relative to the course folder (ending in "/"); none when the path
// lies outside it.
std::optional<std::string> CoursePath(std::string_view folder, std::string_view path);

// Splits text at every separator byte, keeping empty fields; returns the count.
int SplitString(std::vector<std::string>& fields, std::string_view text, char separator);

// Drops a leading U+FEFF from UTF-8 text.
std::string StripByteOrderMark(std::string_view text);
