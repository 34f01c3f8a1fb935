// The mounted volumes of the machine, where the lesson-list dialog's drive
// box lets the learner choose where to browse.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace platform {

struct Volume {
    std::string root;  // the folder it is mounted on
    QString name;      // what the drive box shows
};

// The mounted volumes that hold files, sorted by their root folder.
std::vector<Volume> MountedVolumes();

// True when the volume mounted on root can be read now.
bool VolumeReady(const std::string& root);

// The root folder of the volume that holds path; empty when none does.
std::string VolumeRootOf(const std::string& path);

}  // namespace platform
