// The lesson reader run as the program runs it, with what it tells the
// learner caught: for the tests of lessons that cannot be read.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <cstddef>
#include <string>

#include "lesson/lesson_files.h"
#include "tests/support/test_support.h"

namespace lesx_test {

struct Told {
    bool read = false;
    std::string error;  // what went to stderr
    QString box;        // the text of the last box shown
    size_t boxes = 0;   // how many boxes were shown
};

// Reads the lesson of files (its path set) with ReadLesxLesson.
inline Told ReadTelling(LessonFiles& files) {
    testing_support::ScriptedMessageBoxes boxes;
    testing::internal::CaptureStderr();
    Told told;
    told.read = files.ReadLesxLesson();
    told.error = testing::internal::GetCapturedStderr();
    told.boxes = boxes.Shown().size();
    if (!boxes.Shown().empty()) told.box = boxes.Shown().back().text;
    return told;
}

}  // namespace lesx_test
