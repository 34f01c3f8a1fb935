// Saving the open lesson: a file that another program changed meanwhile is
// never overwritten without asking, and a save that fails is told and tried
// again at the next save, the lesson staying as it is.
#include <cstdio>

#include "common/my_messages.h"
#include "lesson/lesson_files.h"
#include "platform/codepage.h"
#include "platform/message_box.h"

bool LessonFiles::SaveLesxLesson() {
    if (lesson_.Path.empty()) return false;  // no lesson open: nothing to save
    const std::string path = lesson_.Path;
    if (ChangedOnDisk(path)) {
        const QString question = myMessages.Lookup("Lesson_Changed_Outside") + "\n\n" +
                                 platform::FromSystemCodePage(path);
        if (platform::MessageBox(Owner, question, QString(), platform::MbButtons::YesNo,
                                 platform::MbIcon::Question) != platform::MbResult::Yes)
            return SaveBeside(path);
    }
    std::string error;
    if (!WriteLesxFile(path, error)) return SaveFailed(path, error);
    Remember(path, platform::VersionOf(path));
    return true;
}

bool LessonFiles::ChangedOnDisk(const std::string& path) const {
    if (path != stampPath_ || !stamp_) return false;  // not read or written here
    // A file that is gone is simply written again.
    const std::optional<platform::FileVersion> now = platform::VersionOf(path);
    return now && *now != *stamp_;
}

bool LessonFiles::SaveBeside(const std::string& path) {
    std::string target, error;
    if (!WriteToFreeName(path, lesson_, target, error)) return SaveFailed(path, error);
    FollowMovedLesson(path, target);
    Remember(target, platform::VersionOf(target));
    return true;
}

void LessonFiles::Remember(const std::string& path, std::optional<platform::FileVersion> stamp) {
    stampPath_ = path;
    stamp_ = stamp;
    writeFailures_.Succeeded(path);
}

bool LessonFiles::SaveFailed(const std::string& path, const std::string& error) {
    std::fprintf(stderr, "Error: the lesson was not saved: %s\n", error.c_str());
    writeFailures_.Tell(Owner, path);
    return false;
}
