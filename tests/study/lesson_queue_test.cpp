// The lesson queue without a window: the next active lesson, when a break
// comes first, the lesson grid's rows read from the lesson list, and the
// folder the lesson-list dialog opens on.
#include "study/lesson_queue.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDate>
#include <QLocale>
#include <map>

#include "common/language_codes.h"
#include "platform/date_time.h"
#include "tests/support/test_support.h"

using testing_support::MakeTempDir;

namespace {

// A lesson list of the flags given, one letter per entry: 't' "true", 'f'
// "false", 'x' some other text.
std::vector<vocabinfo> List(const std::string& flags) {
    std::vector<vocabinfo> list;
    for (char f : flags) {
        vocabinfo entry;
        entry.path = "/lessons/" + std::to_string(list.size()) + ".lesx";
        entry.active = f == 't' ? "true" : f == 'f' ? "false" : "True";
        list.push_back(entry);
    }
    return list;
}

struct FindCase {
    const char* flags;
    int from;
    int next;
};

TEST(LessonQueue, FindNextActiveLessonLooksAtEveryEntryOnceAndItselfLast) {
    const FindCase cases[] = {
        {"ttt", 1, 2},  {"ttt", 2, 0},  {"tft", 0, 2}, {"ftf", 1, 1},   // only itself
        {"fff", 0, -1}, {"", 0, -1},    {"xtx", 1, 1}, {"xxx", 0, -1},  // "True" is not active
        {"ftt", 5, 1},  {"tft", 3, 0},   // past the end: every entry once from 0
        {"ftt", -1, 1}, {"tff", -7, 0},  // before the start
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(std::string(c.flags) + " from " + std::to_string(c.from));
        EXPECT_EQ(FindNextActiveLesson(List(c.flags), c.from), c.next);
    }
}

struct PlanCase {
    const char* name;
    const char* flags;
    int open;  // LessonIndex
    bool mayBreak;
    int queueMode;
    NextLessonStep::Kind kind;
    int index;
    bool breakFirst;
};

TEST(LessonQueue, PlanNextLessonFollowsTheQueueMode) {
    using K = NextLessonStep;
    const PlanCase cases[] = {
        {"SecondToThirdInMode0", "ttt", 1, true, 0, K::Open, 2, false},
        {"SecondToThirdInMode1", "ttt", 1, true, 1, K::Open, 2, true},
        {"ThirdWrapsToFirstInMode0", "ttt", 2, true, 0, K::Open, 0, true},
        {"ThirdWrapsToFirstInMode1", "ttt", 2, true, 1, K::Open, 0, true},
        {"OnlyTheOpenLessonActive", "ftf", 1, true, 0, K::Open, 1, true},
        {"EmptyListBreaksForTheSameLesson", "", 0, true, 0, K::BreakOnly, -1, false},
        {"NoActiveEntryOpensTheDialog", "fff", 0, true, 1, K::ChooseInDialog, -1, false},
        {"WithoutBreakNoBreak", "ttt", 2, false, 1, K::Open, 0, false},
        {"IndexPastTheShortenedList", "ft", 5, true, 0, K::Open, 1, true},
        {"IndexBeforeTheList", "tf", -1, true, 0, K::Open, 0, false},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        NextLessonStep step = PlanNextLesson(List(c.flags), c.open, c.mayBreak, c.queueMode);
        EXPECT_EQ(step.kind, c.kind);
        if (c.kind != K::Open) continue;
        EXPECT_EQ(step.index, c.index);
        EXPECT_EQ(step.breakFirst, c.breakFirst);
    }
}

// Header readers that answer from a table of paths: a title, or failure.
struct FakeReaders {
    std::map<std::string, QString> titles;  // path -> title; missing: the read fails
    std::vector<std::string> asked;
    HeaderReader Reader(const char* kind) {
        return [this, kind](const std::string& path, vocabinfo* header) {
            asked.push_back(std::string(kind) + ":" + path);
            auto found = titles.find(path);
            if (found == titles.end()) return false;
            header->title = found->second;
            header->author = "Author of " + found->second;
            header->question_language = "eng";
            header->answer_language = "xyz";
            header->date = *platform::EncodeDate(2009, 2, 1);
            return true;
        };
    }
    HeaderReaders All() { return {Reader("lesx"), Reader("univoc"), Reader("lut")}; }
};

vocabinfo Entry(const std::string& path, const char* active = "true") {
    vocabinfo entry;
    entry.path = path;
    entry.active = active;
    return entry;
}

TEST(LessonQueue, HeaderReadersAreChosenByTheExactExtension) {
    FakeReaders fake;
    HeaderReaders readers = fake.All();
    vocabinfo header;
    for (const char* path : {"/a/x.lesx", "/a/x.univoc", "/a/x.lut"})
        ASSERT_TRUE(ChooseHeaderReader(readers, path)) << path;
    ChooseHeaderReader(readers, "/a/x.univoc")("/a/x.univoc", &header);
    ChooseHeaderReader(readers, "/a.lut/x.lesx")("/a.lut/x.lesx", &header);
    EXPECT_EQ(fake.asked, (std::vector<std::string>{"univoc:/a/x.univoc", "lesx:/a.lut/x.lesx"}));
    for (const char* path : {"/a/x.LESX", "/a/x.Lut", "/a/x.txt", "/a/lesx", "/a.lesx/x", ""})
        EXPECT_FALSE(ChooseHeaderReader(readers, path)) << path;
}

TEST(LessonQueue, ListLessonRowsReadsEveryEntryAndDropsTheUnreadable) {
    const int8_t column = languageCodes.DisplayColumn;
    languageCodes.SetDisplayColumn(1);
    FakeReaders fake;
    fake.titles = {{"/l/a.lesx", "A"}, {"c.lut", "C"}, {"/l/e.univoc", "E"}};
    std::vector<vocabinfo> list = {Entry("/l/gone.lesx"), Entry("/l/a.lesx", "false"),
                                   Entry("/l/b.txt"),     Entry("/l/bad.univoc"),
                                   Entry("c.lut"),        Entry("/l/e.univoc")};
    int index = 4;  // c.lut is open
    int steps = 0;
    std::vector<LessonRow> rows = ListLessonRows(list, fake.All(), &index, [&] { ++steps; });
    languageCodes.SetDisplayColumn(column);

    EXPECT_EQ(steps, 6);  // every entry looked at, the dropped ones and b.txt too
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].path, "/l/a.lesx");
    EXPECT_EQ(list[1].path, "/l/b.txt");  // no reader: kept, without a row
    EXPECT_EQ(list[2].path, "c.lut");
    EXPECT_EQ(index, 2);            // still the open lesson
    EXPECT_EQ(list[0].title, "A");  // the header goes into the entry itself

    ASSERT_EQ(rows.size(), 3u);
    const QString date = QLocale().toString(QDate(2009, 2, 1), QLocale::ShortFormat);
    EXPECT_EQ(rows[0].flag, "false");
    EXPECT_EQ(rows[0].path, "/l/a.lesx");
    EXPECT_EQ(rows[0].fileName, "a.lesx");
    EXPECT_EQ(rows[0].title, "A");
    EXPECT_EQ(rows[0].author, "Author of A");
    // The stored languages are named as they stand, not normalised.
    EXPECT_EQ(rows[0].languages, "English-xyz");
    EXPECT_EQ(rows[0].date, date);
    EXPECT_EQ(rows[1].fileName, "c.lut");
    EXPECT_EQ(rows[2].fileName, "e.univoc");
}

TEST(LessonQueue, TheOpenLessonIndexFollowsItsEntry) {
    struct Case {
        int open, after;
    } cases[] = {{0, -1}, {1, 0}, {2, 0}, {3, 1}};
    // Entries 0 and 2 are dropped; a dropped open lesson leaves the index on
    // the entry before it, so the queue goes on with the one after it.
    for (const Case& c : cases) {
        FakeReaders fake;
        fake.titles = {{"/b.lesx", "B"}, {"/d.lesx", "D"}};
        std::vector<vocabinfo> list = {Entry("/a.lesx"), Entry("/b.lesx"), Entry("/c.lesx"),
                                       Entry("/d.lesx")};
        int index = c.open;
        ListLessonRows(list, fake.All(), &index);
        EXPECT_EQ(index, c.after) << "open " << c.open;
        if (c.open == 1 || c.open == 2) {
            EXPECT_EQ(FindNextActiveLesson(list, index), 1);
        }
    }
}

TEST(LessonQueue, TheDialogOpensOnTheFolderOfTheOpenLessonWhenItExists) {
    const std::string cards = MakeTempDir("cards");
    const std::string other = MakeTempDir("other");
    std::vector<vocabinfo> list = {Entry(other + "/a.lesx"), Entry("/no/such/folder/b.lesx"),
                                   Entry("c.lesx")};
    EXPECT_EQ(LessonListFolder(list, 0, cards), other);
    EXPECT_EQ(LessonListFolder(list, 1, cards), cards);
    EXPECT_EQ(LessonListFolder(list, 2, cards), cards);  // no folder part
    EXPECT_EQ(LessonListFolder(list, 3, cards), cards);  // past the end
    EXPECT_EQ(LessonListFolder(list, -1, cards), cards);
    EXPECT_EQ(LessonListFolder({}, 0, cards), cards);
}

}  // namespace

// Sets the file's modification time to second s of 2001, as a write at
// another moment would (writes within one tick of the file system's clock
// keep the time).
void Touch(const std::string& path, int s) {
    const timespec times[2] = {{1000000000 + s, 0}, {1000000000 + s, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// A header read before is taken again while its file is unchanged; a file
// rewritten (in place or by a new file renamed over it) is read again, and
// a failed read is not kept.
TEST(HeaderCacheTest, AnUnchangedFileIsNotReadAgain) {
    const std::string dir = MakeTempDir("cache");
    const std::string path = dir + "/a.lesx";
    testing_support::WriteFileBytes(path, "first");
    int reads = 0;
    bool fails = false;
    HeaderCache cache;
    HeaderReader reader = cache.Reading([&](const std::string& p, vocabinfo* header) {
        ++reads;
        if (fails) return false;
        std::string bytes = testing_support::ReadFileBytes(p);
        header->title = QString::fromStdString(bytes);
        header->stage = static_cast<int32_t>(bytes.size());
        header->question_font->name = bytes;
        return true;
    });

    vocabinfo first;
    ASSERT_TRUE(reader(path, &first));
    vocabinfo again;
    again.question_font = std::make_shared<platform::Font>();
    const auto font = again.question_font;
    ASSERT_TRUE(reader(path, &again));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(again.title, "first");
    EXPECT_EQ(again.stage, 5);
    EXPECT_EQ(again.question_font, font);  // the record's own font, given the value
    EXPECT_EQ(font->name, "first");
    first.question_font->name = "changed by its owner";
    vocabinfo third;
    ASSERT_TRUE(reader(path, &third));
    EXPECT_EQ(third.question_font->name, "first");

    // Rewritten in place, the same size: read again.
    testing_support::WriteFileBytes(path, "other");
    Touch(path, 1);
    ASSERT_TRUE(reader(path, &again));
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(again.title, "other");

    // A failed read is reported each time and forgets the file.
    fails = true;
    testing_support::WriteFileBytes(path, "broken!");
    Touch(path, 2);
    EXPECT_FALSE(reader(path, &again));
    EXPECT_FALSE(reader(path, &again));
    EXPECT_EQ(reads, 4);
    fails = false;
    EXPECT_TRUE(reader(path, &again));
    EXPECT_TRUE(reader(path, &again));
    EXPECT_EQ(reads, 5);

    // A file that cannot be looked at is simply read.
    reader(dir + "/gone.lesx", &again);
    EXPECT_EQ(reads, 6);
}
