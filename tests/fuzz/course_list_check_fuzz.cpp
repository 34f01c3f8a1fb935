// The start-up check whether "lesson_list.txt" lists a lesson must agree with
// the course list's own reading of the file, whatever its bytes.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "lesson/course_lesson_list.h"
#include "lesson/starter_course.h"

namespace {

const std::string& ListPath() {
    static const std::string path = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/course_list_check.XXXXXX";
        if (!::mkdtemp(folder.data())) std::abort();
        return folder + "/lesson_list.txt";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = ListPath();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);

    const bool hasLesson = CourseListHasLesson(path);
    bool listed = false;
    {
        CourseLessonList list(path);
        listed = !list.Items.empty();  // it writes the list back on leaving
    }
    if (hasLesson != listed) std::abort();
    return 0;
}
