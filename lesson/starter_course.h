// The starter course shipped with the program: lessons and a course list in
// the program folder's "Lessons" folder, copied into the data folder on a
// first start.
#pragma once

#include <string>

// True when the course list file at path lists at least one lesson: a line of
// exactly three TAB-separated fields, as the course list reads it. A missing
// or unreadable file lists none.
bool CourseListHasLesson(const std::string& path);

// When the data folder's "lesson_list.txt" is missing or lists no lesson,
// copies the course of programFolder + "Lessons/" into it: every lesson its
// "lesson_list.txt" names into dataFolder + "/Lessons/", never over a file
// that exists there (it keeps the learner's progress), then the course list
// itself. The list is written only once every lesson is in place. True when
// it was written; a failure is reported on stderr and start-up goes on.
bool InstallStarterCourse(const std::string& programFolder, const std::string& dataFolder);
