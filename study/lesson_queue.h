// The lesson queue: which entry of the learner's lesson list comes next when
// a session ends, and the rows that the lesson-list dialog shows for the list
// (each entry's file header read anew, unreadable entries dropped). No window.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/vocabinfo.h"
#include "platform/date_time.h"
#include "platform/file_util.h"

// An entry takes part in the queue only when its flag is exactly "true".
bool IsActiveLesson(const vocabinfo& entry);

// The next active entry after from, wrapping round past the end and looking
// at from itself last; -1 when no entry is active. A from below 0 starts the
// search at entry 0; one at or past the end looks at every entry once.
int FindNextActiveLesson(const std::vector<vocabinfo>& lessons, int from);

// What the queue does when it moves on from the open lesson.
struct NextLessonStep {
    enum Kind {
        BreakOnly,       // an empty list: a break, then the same lesson
        ChooseInDialog,  // no active entry: the lesson-list dialog opens
        Open,            // open entry index, after a break when breakFirst
    };
    Kind kind = BreakOnly;
    int index = -1;
    bool breakFirst = false;
};

// The step from the entry lessonIndex (which may lie outside the list once
// entries were dropped). With mayBreak, a break comes first when the search
// wrapped round (or found the open lesson again) or queueMode is 1.
NextLessonStep PlanNextLesson(const std::vector<vocabinfo>& lessons, int lessonIndex, bool mayBreak,
                              int queueMode);

// The three header readers share one form: the full path of a lesson file
// and the record to fill; true when the header was read. A reader that fails
// reports why itself and leaves the record as it was.
using HeaderReader = std::function<bool(const std::string& path, vocabinfo* header)>;
struct HeaderReaders {
    HeaderReader lesx, univoc, lut;
};
// The reader of path by the text after its last "." ("lesx", "univoc",
// "lut", letter case counting); an empty one for any other.
HeaderReader ChooseHeaderReader(const HeaderReaders& readers, const std::string& path);

// Headers read before, each kept while its file is unchanged (the same
// file, size and times), so that the lesson lists read again only what
// changed.
class HeaderCache {
public:
    // reader, looking here first: the header of an unchanged file is copied
    // from here (title, author, date, stage, font size, languages, fonts);
    // one read anew is kept. A failed read is not kept, so it is read (and
    // reported) again next time.
    HeaderReader Reading(HeaderReader reader);

private:
    struct Entry {
        platform::FileVersion version;
        vocabinfo header;
    };
    std::map<std::string, Entry> entries_;
};

// One lesson of the lesson grid.
struct LessonRow {
    std::string flag;  // "true" to learn; anything else skips it
    std::string path;  // full path, as the lesson list keeps it
    QString fileName, title, author, languages, date;
};

// Display texts of a lesson header.
// The name of each language in the language table's display column, joined
// by "-".
QString LanguagesText(const QString& questionLanguage, const QString& answerLanguage);
// The date in the short date format of the locale.
QString DateText(platform::TDateTime date);
// A byte path (system code page) as text.
QString PathText(const std::string& path);

// Reads the header of every entry of lessons, in order, into the entry
// itself and returns a row for each one read. An entry whose reader fails
// is removed from lessons; one whose extension has no reader stays in the
// list without a row. *lessonIndex follows its entry when entries before it
// (or the entry itself) are removed. step runs once per entry looked at.
std::vector<LessonRow> ListLessonRows(std::vector<vocabinfo>& lessons, const HeaderReaders& readers,
                                      int* lessonIndex, const std::function<void()>& step = {});

// The folder the lesson-list dialog opens on: the folder of the entry at
// lessonIndex when there is one and it exists, else the cards folder.
std::string LessonListFolder(const std::vector<vocabinfo>& lessons, int lessonIndex,
                             const std::string& cardsFolder);
