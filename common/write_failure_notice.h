// Telling the learner that files could not be written: one box captioned
// "Error", with "Unable_To_Write" followed by the path, one line per file. A
// file the learner has been told of is not told again until a write of it
// succeeds, so a save tried at every occasion does not repeat the box.
#pragma once

#include <QObject>
#include <set>
#include <string>
#include <vector>

class WriteFailureNotice {
public:
    // Shows the box for those of the paths not told yet; none shows no box.
    void Tell(QObject* owner, const std::vector<std::string>& paths);
    void Tell(QObject* owner, const std::string& path) { Tell(owner, std::vector{path}); }
    // A write of path succeeded: its next failure is told again.
    void Succeeded(const std::string& path) { told_.erase(path); }

private:
    std::set<std::string> told_;
};
