// Readers of the older line formats ".univoc" and ".lut", which convert the
// lesson to ".lesx". Not built yet: they read nothing and leave no lesson
// open, as every failed read does.
#include "lesson/lesson_files.h"

bool LessonFiles::ConvertUnivocLesson() {
    lesson_.Clear();
    return false;
}

bool LessonFiles::ConvertLutLesson() {
    lesson_.Clear();
    return false;
}
