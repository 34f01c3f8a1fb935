#include "lesson/starter_course.h"

#include <unistd.h>

#include <cstdio>
#include <vector>

#include "lesson/course_lesson_list.h"
#include "platform/file_util.h"

namespace {

// The path field of every lesson line of a course list file, as the course
// list reads it. A file that cannot be read has none.
std::vector<std::string> LessonPaths(const std::string& path) {
    std::vector<std::string> paths;
    for (CourseLesson& lesson : CourseLessonList::ReadLessons(path))
        paths.push_back(std::move(lesson.pathBytes));
    return paths;
}

// A shipped lesson is a plain file name inside the course folder.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// Copies from to to unless a file named to exists; true when to is in place.
bool CopyLessonIfMissing(const std::string& from, const std::string& to) {
    if (platform::FileExists(to)) return true;
    std::string bytes;
    if (!platform::ReadWholeFile(from, bytes)) {
        std::fprintf(stderr, "The starter course lesson %s cannot be read\n", from.c_str());
        return false;
    }
    // Written aside, then renamed without replacing: a file that appeared
    // meanwhile is kept.
    const std::string aside = to + ".new";
    std::string error;
    if (!platform::AtomicWriteFile(aside, bytes, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    const bool renamed = platform::RenameNoReplace(aside, to, &error);
    if (!renamed) ::unlink(aside.c_str());
    return renamed || platform::FileExists(to);
}

}  // namespace

bool CourseListHasLesson(const std::string& path) {
    return !LessonPaths(path).empty();
}

bool InstallStarterCourse(const std::string& programFolder, const std::string& dataFolder) {
    const std::string listPath = dataFolder + "/lesson_list.txt";
    if (CourseListHasLesson(listPath)) return false;

    const std::string source = programFolder + "Lessons/";
    std::string list;
    if (!platform::ReadWholeFile(source + "lesson_list.txt", list))
        return false;  // no course shipped
    const std::string target = dataFolder + "/Lessons/";
    if (!platform::DirectoryExists(target) && !platform::CreateDir(target)) {
        std::fprintf(stderr, "Unable to create %s\n", target.c_str());
        return false;
    }
    bool complete = true;
    for (const std::string& name : LessonPaths(source + "lesson_list.txt")) {
        complete =
            IsPlainFileName(name) && CopyLessonIfMissing(source + name, target + name) && complete;
    }
    if (!complete) return false;
    std::string error;
    if (!platform::AtomicWriteFile(listPath, list, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    return true;
}
