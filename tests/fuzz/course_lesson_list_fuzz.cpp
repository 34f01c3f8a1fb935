// "lesson_list.txt": whatever the file holds, reading never fails, and
// writing it back and reading that again gives the same lessons and the
// same file.
#include <cstdint>
#include <string>
#include <vector>

#include "lesson/course_lesson_list.h"
#include "platform/utf8.h"
#include "tests/fuzz/fuzz_files.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

const std::string& ListPath() {
    // In memory where there is /dev/shm: each input writes the list twice,
    // flushed to disk each time.
    static const std::string path = fuzz_support::ScratchFolder() + "/lesson_list.txt";
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = ListPath();
    fuzz_files::WriteAll(path, std::string(reinterpret_cast<const char*>(data), size));
    std::vector<CourseLesson> first;
    {
        CourseLessonList list(path);
        first = list.Items;
        for (const CourseLesson& lesson : list.Items) {
            if (list.IndexOfPath(platform::Utf8Encode(lesson.path)) < 0) abort();
        }
    }  // written back here
    const std::string saved = fuzz_files::ReadAll(path);
    {
        CourseLessonList list(path);
        if (list.Items.size() != first.size()) abort();
        for (size_t i = 0; i < first.size(); ++i) {
            const CourseLesson& a = first[i];
            const CourseLesson& b = list.Items[i];
            if (a.state != b.state || a.path != b.path || a.title != b.title) abort();
        }
    }
    if (fuzz_files::ReadAll(path) != saved) abort();
    return 0;
}
