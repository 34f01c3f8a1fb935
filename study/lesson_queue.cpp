/*
 * Decides the next lesson of the queue and reads lesson headers through per-extension readers,
 * optionally wrapped by HeaderCache. It also builds the lesson-list dialog's rows and its starting
 * folder. ListLessonRows reads each header into its entry, drops entries that fail and keeps
 * lessonIndex on its entry. HeaderCache::Reading wraps a reader so that headers of unchanged files
 * are copied from kept records instead of read.
 */
#include "study/lesson_queue.h"

#include <QDate>
#include <QLocale>

#include "common/language_codes.h"
#include "lesson/lesson_files.h"
#include "platform/codepage.h"
#include "platform/file_util.h"

bool IsActiveLesson(const vocabinfo& entry) {
    return entry.active == "true";
}

int FindNextActiveLesson(const std::vector<vocabinfo>& lessons, int from) {
    const int count = static_cast<int>(lessons.size());
    // Clamps from to -1..count-1. With 3 entries, from 5 becomes 2, so only the second loop runs,
    // over entries 0 to 2. From -3 becomes -1, so only the first loop runs, over all entries. An
    // empty list gives -1.
    if (from >= count) from = count - 1;
    if (from < -1) from = -1;
    for (int i = from + 1; i < count; ++i)
        if (IsActiveLesson(lessons[i])) return i;
    for (int i = 0; i <= from; ++i)
        if (IsActiveLesson(lessons[i])) return i;
    return -1;
}

NextLessonStep PlanNextLesson(const std::vector<vocabinfo>& lessons, int lessonIndex, bool mayBreak,
                              int queueMode) {
    NextLessonStep step;
    // An empty list keeps the default BreakOnly with index -1.
    if (lessons.empty()) return step;
    step.index = FindNextActiveLesson(lessons, lessonIndex);
    if (step.index < 0) {
        step.kind = NextLessonStep::ChooseInDialog;
        return step;
    }
    step.kind = NextLessonStep::Open;
    // index <= lessonIndex means the search wrapped or came back to the open lesson. With
    // lessonIndex 2 and only entry 0 active, index 0 makes breakFirst true when mayBreak is set.
    step.breakFirst = mayBreak && (step.index <= lessonIndex || queueMode == 1);
    return step;
}

HeaderReader ChooseHeaderReader(const HeaderReaders& readers, const std::string& path) {
    const std::string extension = LessonFiles::FileExtension(path);
    if (extension == "lesx") return readers.lesx;
    if (extension == "univoc") return readers.univoc;
    if (extension == "lut") return readers.lut;
    // An empty function, which callers test before calling.
    return {};
}

namespace {

std::shared_ptr<platform::Font> FontCopy(const std::shared_ptr<platform::Font>& font) {
    // A null font stays null; otherwise the copy is a new object with the same values, shared with
    // nothing.
    return font ? std::make_shared<platform::Font>(*font) : nullptr;
}

// The header fields of from into to; fonts by value, into to's own objects.
void CopyHeader(const vocabinfo& from, vocabinfo& to) {
    to.title = from.title;
    to.author = from.author;
    to.date = from.date;
    to.stage = from.stage;
    to.font_size = from.font_size;
    to.question_language = from.question_language;
    to.answer_language = from.answer_language;
    to.comment_language = from.comment_language;
    auto font = [](const std::shared_ptr<platform::Font>& source,
                   std::shared_ptr<platform::Font>& target) {
        // A null source leaves to's font as it was. An existing target object is overwritten in
        // place, so every holder of that pointer sees the new values.
        if (!source) return;
        if (target)
            *target = *source;
        else
            target = std::make_shared<platform::Font>(*source);
    };
    font(from.question_font, to.question_font);
    font(from.answer_font, to.answer_font);
    font(from.comment_font, to.comment_font);
}

}  // namespace

HeaderReader HeaderCache::Reading(HeaderReader reader) {
    // An empty reader stays empty, so callers still see no reader.
    if (!reader) return reader;
    // The lambda captures this, so the cache must outlive every reader it returns.
    return [this, reader = std::move(reader)](const std::string& path, vocabinfo* header) {
        const std::optional<platform::FileVersion> version = platform::VersionOf(path);
        // Without a version the file is always read and nothing is kept.
        if (version) {
            auto kept = entries_.find(path);
            // A kept header counts only when the file's version equals the stored one; otherwise
            // the file is read again.
            if (kept != entries_.end() && kept->second.version == *version) {
                CopyHeader(kept->second.header, *header);
                return true;
            }
        }
        if (!reader(path, header)) {
            // Drops any older record, so a failed read is tried and reported again next time.
            entries_.erase(path);
            return false;
        }
        // What was read must not change with the caller's record later.
        if (version) {
            Entry& entry = entries_[path];
            entry.version = *version;
            entry.header = *header;
            // Fresh font objects, so later changes to the caller's fonts do not reach the kept
            // header.
            entry.header.question_font = FontCopy(header->question_font);
            entry.header.answer_font = FontCopy(header->answer_font);
            entry.header.comment_font = FontCopy(header->comment_font);
        }
        return true;
    };
}

QString LanguagesText(const QString& questionLanguage, const QString& answerLanguage) {
    return languageCodes.NameOf(questionLanguage) + "-" + languageCodes.NameOf(answerLanguage);
}

QString DateText(platform::TDateTime date) {
    int year = 0, month = 0, day = 0;
    platform::DecodeDate(date, year, month, day);
    return QLocale().toString(QDate(year, month, day), QLocale::ShortFormat);
}

QString PathText(const std::string& path) {
    return platform::FromSystemCodePage(path);
}

std::vector<LessonRow> ListLessonRows(std::vector<vocabinfo>& lessons, const HeaderReaders& readers,
                                      int* lessonIndex, const std::function<void()>& step) {
    std::vector<LessonRow> rows;
    for (size_t i = 0; i < lessons.size();) {
        vocabinfo& entry = lessons[i];
        HeaderReader reader = ChooseHeaderReader(readers, entry.path);
        // An entry without a reader is neither read nor removed, and gets no row.
        if (reader && !reader(entry.path, &entry)) {
            // The entry that follows takes index i and is looked at next.
            lessons.erase(lessons.begin() + static_cast<std::ptrdiff_t>(i));
            // Keeps the index on its entry: with lessonIndex 3, removing entry 1 makes it 2, and
            // removing entry 3 itself also makes it 2, the entry before it.
            if (lessonIndex && static_cast<int>(i) <= *lessonIndex) --*lessonIndex;
        } else {
            if (reader) {
                rows.push_back({entry.active, entry.path,
                                PathText(LessonFiles::StripFolder(entry.path)), entry.title,
                                entry.author,
                                LanguagesText(entry.question_language, entry.answer_language),
                                DateText(entry.date)});
            }
            ++i;
        }
        // step runs once after each entry, whether it was removed or not.
        if (step) step();
    }
    return rows;
}

std::string LessonListFolder(const std::vector<vocabinfo>& lessons, int lessonIndex,
                             const std::string& cardsFolder) {
    // An index outside the list gives the cards folder.
    if (lessonIndex < 0 || lessonIndex >= static_cast<int>(lessons.size())) return cardsFolder;
    const std::string& path = lessons[lessonIndex].path;
    const size_t nameLength = LessonFiles::StripFolder(path).size();
    if (nameLength >= path.size()) return cardsFolder;  // no folder part
    // Drops the name and the separator before it: for C:\Cards\a.lesx the name has 6 of 15
    // characters, leaving the first 8, C:\Cards.
    std::string folder = path.substr(0, path.size() - nameLength - 1);
    // A folder that no longer exists falls back to the cards folder.
    return platform::DirectoryExists(folder) ? folder : cardsFolder;
}
