// Helpers shared by the tests.
#pragma once

#include <QString>
#include <deque>
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace testing_support {

// A fresh empty folder under the test's temporary root.
std::string MakeTempDir(const std::string& prefix = "t");

std::string ReadFileBytes(const std::string& path);
// The names in a folder (without "." and ".."), sorted.
std::vector<std::string> FolderEntries(const std::string& folder);
void WriteFileBytes(const std::string& path, const std::string& bytes);

// The folder of the test fixtures, with a trailing "/".
std::string FixturesDir();

// Answers every message box from a script while it lives, and records them.
// A box with no scripted answer left is answered with its first button.
class ScriptedMessageBoxes {
public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes();
    void Answer(platform::MbResult result) { answers_.push_back(result); }
    const std::vector<platform::MessageBoxRequest>& Shown() const { return shown_; }

private:
    std::deque<platform::MbResult> answers_;
    std::vector<platform::MessageBoxRequest> shown_;
    platform::MessageBoxHandler previous_;
};

}  // namespace testing_support
