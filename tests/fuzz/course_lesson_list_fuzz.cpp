// "lesson_list.txt": whatever the file holds, reading never fails, and
// writing it back and reading that again gives the same lessons and the
// same file.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "lesson/course_lesson_list.h"
#include "platform/utf8.h"

namespace {

const std::string& ListPath() {
    static const std::string path = [] {
        const char* tmp = getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/mn-course-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) abort();
        return pattern + "/lesson_list.txt";
    }();
    return path;
}

std::string ReadAll(const std::string& path) {
    std::string bytes;
    if (FILE* f = fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
        fclose(f);
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = ListPath();
    if (FILE* f = fopen(path.c_str(), "wb")) {
        fwrite(data, 1, size, f);
        fclose(f);
    } else {
        abort();
    }
    std::vector<CourseLesson> first;
    {
        CourseLessonList list(path);
        first = list.Items;
        for (const CourseLesson& lesson : list.Items) {
            if (list.IndexOfPath(platform::Utf8Encode(lesson.path)) < 0) abort();
        }
    }  // written back here
    const std::string saved = ReadAll(path);
    {
        CourseLessonList list(path);
        if (list.Items.size() != first.size()) abort();
        for (size_t i = 0; i < first.size(); ++i) {
            const CourseLesson& a = first[i];
            const CourseLesson& b = list.Items[i];
            if (a.state != b.state || a.path != b.path || a.title != b.title) abort();
        }
    }
    if (ReadAll(path) != saved) abort();
    return 0;
}
