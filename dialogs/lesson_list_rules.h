// The rules of the lesson-list dialog without its window: the lesson files
// of a folder with their headers (the file grid), and the edits of the lesson
// grid (add, remove, mark, move) with the lesson list that OK makes of it.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "common/vocabinfo.h"
#include "study/lesson_queue.h"

// One lesson file of the folder on show.
struct FileRow {
    std::string path;  // full path
    QString fileName, title, author, languages, date;
};

// The names of the files of folder that look like lessons (".lesx", ".lut",
// ".univoc", letter case not counting), sorted by name.
std::vector<std::string> ListLessonFiles(const std::string& folder);

// The languages text of the file grid: each language normalised to a code
// of the language table and named in its display column; an empty language
// stays empty.
QString FileLanguagesText(const QString& questionLanguage, const QString& answerLanguage);

// Reads the header of each named file of folder, each into a fresh record.
// A file whose extension has no reader, or whose reader fails, gets no row.
// step runs once per file.
std::vector<FileRow> ReadFileRows(const std::string& folder, const std::vector<std::string>& names,
                                  const HeaderReaders& readers,
                                  const std::function<void()>& step = {});

// Appends file to the lessons, marked "true", unless its path is already
// there (letter case not counting). True when it was added.
bool AddLessonRow(std::vector<LessonRow>& lessons, const FileRow& file);
// Removes the lesson at index; false when there is none.
bool RemoveLessonRow(std::vector<LessonRow>& lessons, int index);
// "true" becomes "false", anything else "true"; false when there is no
// lesson at index.
bool ToggleLessonFlag(std::vector<LessonRow>& lessons, int index);
// Trades the lesson at index with its neighbour delta (-1 up, +1 down)
// away. The lesson's new index, or -1 when either place holds no lesson.
int MoveLessonRow(std::vector<LessonRow>& lessons, int index, int delta);

// The first lesson marked exactly "true"; -1 when none is.
int FirstMarkedLesson(const std::vector<LessonRow>& lessons);
// The lesson list of the rows, in order: path and flag of each.
std::vector<vocabinfo> LessonListOf(const std::vector<LessonRow>& lessons);
