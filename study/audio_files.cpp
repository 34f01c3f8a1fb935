#include "study/audio_files.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "lesson/lesson_files.h"
#include "platform/file_util.h"
#include "platform/utf8.h"

QString AudioFileName(const QString& text) {
    QString name = LessonFiles::TrimText(text).toLower();
    name.replace(u' ', u'_');
    for (char16_t removed : {u'.', u'!', u'?', u'\'', u'$', u',', u'"'})
        name.remove(QChar(removed));
    name.replace(u'/', u'_');
    name.replace(u':', u'_');
    for (char16_t removed : {u'\u2019', u'\u201D', u'\u201C'}) name.remove(QChar(removed));
    return name;
}

namespace {

// The entries of one folder, read once when a name is not found as written.
class FolderEntries {
public:
    explicit FolderEntries(std::string folder) : folder_(std::move(folder)) {}

    // The path of the entry called name (a folder when directory is set):
    // the exact name first, else the first whose name differs only in case.
    std::string Find(const QString& name, bool directory) {
        std::string exact = folder_ + platform::Utf8Encode(name);
        if (directory ? platform::DirectoryExists(exact) : platform::FileExists(exact))
            return exact;
        for (const Entry& entry : Entries()) {
            if (entry.directory == directory && entry.name.compare(name, Qt::CaseInsensitive) == 0)
                return folder_ + entry.bytes;
        }
        return {};
    }

private:
    struct Entry {
        std::string bytes;
        QString name;
        bool directory;
    };
    const std::vector<Entry>& Entries() {
        if (!entries_) {
            entries_.emplace();
            std::error_code error;
            for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
                 it.increment(error)) {
                std::string bytes = it->path().filename().string();
                std::error_code typeError;
                bool directory = it->is_directory(typeError);
                if (!directory && !it->is_regular_file(typeError)) continue;
                entries_->push_back({bytes, platform::Utf8Decode(bytes), directory});
            }
        }
        return *entries_;
    }

    std::string folder_;
    std::optional<std::vector<Entry>> entries_;
};

}  // namespace

std::string FindAudioFile(const std::string& programFolder, const QString& languageCode,
                          const QString& text) {
    // The code and the text come from the lesson file: the code names one
    // folder inside "Audio/", never a path out of it, and a name holding a
    // zero character names no file.
    if (languageCode.contains(u'/') || languageCode.contains(u'\\') || languageCode == ".." ||
        languageCode.contains(QChar(0)) || text.contains(QChar(0)))
        return {};
    FolderEntries audio(programFolder + "Audio/");
    std::string language = audio.Find(languageCode, true);
    if (language.empty()) return {};
    FolderEntries files(language + "/");
    QString name = AudioFileName(text);
    for (const char* extension : {".mp3", ".ogg", ".wav"}) {
        std::string path = files.Find(name + QLatin1String(extension), false);
        if (!path.empty()) return path;
    }
    return {};
}
