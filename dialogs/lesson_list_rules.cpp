/*
 * Lists the lesson files of a folder, reads each file's header into a row of the file grid, and
 * keeps the lesson grid's edits as plain functions over a vector of LessonRow. Each edit takes the
 * row index the dialog has selected and returns false or -1 when no lesson is there, so the caller
 * can skip its redraw. LessonListOf turns the finished rows into the path-and-flag records that
 * leave the dialog.
 */
#include "dialogs/lesson_list_rules.h"

#include <QDir>
#include <QFile>
#include <utility>

#include "common/language_codes.h"
#include "lesson/language_names.h"

std::vector<std::string> ListLessonFiles(const std::string& folder) {
    // decodeName and encodeName turn the local 8-bit file names into QString and back.
    QDir dir(QFile::decodeName(folder.c_str()));
    dir.setNameFilters({"*.lesx", "*.lut", "*.univoc"});
    // The mask matches without regard to letter case (the reader choice
    // then counts it, so "A.LESX" is listed but gets no row).
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name);
    std::vector<std::string> names;
    for (const QString& name : dir.entryList())
        names.push_back(QFile::encodeName(name).toStdString());
    return names;
}

QString FileLanguagesText(const QString& questionLanguage, const QString& answerLanguage) {
    auto name = [](const QString& language) {
        return language.isEmpty() ? QString() : languageCodes.NameOf(NormalizeLanguage(language));
    };
    return name(questionLanguage) + "-" + name(answerLanguage);
}

std::vector<FileRow> ReadFileRows(const std::string& folder, const std::vector<std::string>& names,
                                  const HeaderReaders& readers, const std::function<void()>& step) {
    std::vector<FileRow> rows;
    // Adds a slash unless folder already ends in one: "/data" and "a.lut" give "/data/a.lut". An
    // empty folder gives the prefix "/".
    const std::string prefix = !folder.empty() && folder.back() == '/' ? folder : folder + "/";
    for (const std::string& name : names) {
        const std::string path = prefix + name;
        // A reader that tests false (no reader for the extension) skips the file.
        if (HeaderReader reader = ChooseHeaderReader(readers, path)) {
            // A fresh record per file, so one file's header values never show in the next row.
            vocabinfo header;
            if (reader(path, &header)) {
                rows.push_back({path, PathText(name), header.title, header.author,
                                FileLanguagesText(header.question_language, header.answer_language),
                                DateText(header.date)});
            }
        }
        // step runs for every name, also one that gets no row, so a progress count matches
        // names.size().
        if (step) step();
    }
    return rows;
}

bool AddLessonRow(std::vector<LessonRow>& lessons, const FileRow& file) {
    const QString path = PathText(file.path);
    // Compares the PathText forms without letter case: "/L/A.lut" and "/l/a.LUT" count as the same
    // lesson.
    for (const LessonRow& lesson : lessons)
        if (PathText(lesson.path).compare(path, Qt::CaseInsensitive) == 0) return false;
    lessons.push_back(
        {"true", file.path, file.fileName, file.title, file.author, file.languages, file.date});
    return true;
}

namespace {
bool HasLesson(const std::vector<LessonRow>& lessons, int index) {
    return index >= 0 && index < static_cast<int>(lessons.size());
}
}  // namespace

bool RemoveLessonRow(std::vector<LessonRow>& lessons, int index) {
    if (!HasLesson(lessons, index)) return false;
    lessons.erase(lessons.begin() + index);
    return true;
}

bool ToggleLessonFlag(std::vector<LessonRow>& lessons, int index) {
    if (!HasLesson(lessons, index)) return false;
    std::string& flag = lessons[index].flag;
    // Anything but exactly "true", the empty flag too, becomes "true".
    flag = flag == "true" ? "false" : "true";
    return true;
}

int MoveLessonRow(std::vector<LessonRow>& lessons, int index, int delta) {
    const int other = index + delta;
    // With four lessons, index 2 and delta +1 swap rows 2 and 3 and return 3; index 0 and delta -1
    // give other -1 and return -1; delta 0 also returns -1.
    if (!HasLesson(lessons, index) || !HasLesson(lessons, other) || index == other) return -1;
    std::swap(lessons[index], lessons[other]);
    return other;
}

int FirstMarkedLesson(const std::vector<LessonRow>& lessons) {
    for (size_t i = 0; i < lessons.size(); ++i)
        if (lessons[i].flag == "true") return static_cast<int>(i);
    return -1;
}

std::vector<vocabinfo> LessonListOf(const std::vector<LessonRow>& lessons) {
    std::vector<vocabinfo> list;
    list.reserve(lessons.size());
    for (const LessonRow& lesson : lessons) {
        vocabinfo entry;
        entry.path = lesson.path;
        // The flag is copied as its text, not turned into a bool.
        entry.active = lesson.flag;
        list.push_back(std::move(entry));
    }
    return list;
}
