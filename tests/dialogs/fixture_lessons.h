// The fixture lessons of the lesson-list tests.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/test_support.h"

namespace lesson_list_test {

// Lessons of every format into folder: "animals.lesx", "verbs.lesx" (no
// author, no date, an unknown answer language), "broken.lesx" (no XML),
// "UPPER.LESX", "words.univoc" and "words.lut".
inline void CopyFixtureLessons(const std::string& folder) {
    const std::string fixtures = testing_support::FixturesDir();
    for (const auto& file : std::filesystem::directory_iterator(fixtures + "lessons"))
        std::filesystem::copy(file.path(), folder);
    std::filesystem::copy(fixtures + "legacy/words.univoc", folder + "/words.univoc");
    std::filesystem::copy(fixtures + "legacy/words204.lut", folder + "/words.lut");
}

}  // namespace lesson_list_test
