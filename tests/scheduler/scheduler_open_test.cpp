// Opening the review store: the schema of a new file, the version check and
// every way a file can be unusable.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>

#include "platform/file_util.h"
#include "tests/scheduler/scheduler_test_util.h"

using namespace scheduler_test;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

namespace {

// Every operation of a store that cannot be used refuses quietly.
void ExpectRefusesEverything(Scheduler& store) {
    EXPECT_EQ(store.Status(), Scheduler::kNotOpened);
    EXPECT_FALSE(store.InsertCard(MakeCard("q", "a"), "eng", "l.lesx", "T"));
    EXPECT_EQ(store.CountAllDueCards(), 0);
    EXPECT_TRUE(store.GetLanguageList().isEmpty());
    EXPECT_EQ(store.CountDueCards(0), -1);
    EXPECT_EQ(store.CountCards(0), -1);
    EXPECT_EQ(store.GetNextCard(0), card{});
    EXPECT_NO_THROW(store.AnswerRight());
    EXPECT_NO_THROW(store.AnswerWrong());
    EXPECT_NO_THROW(store.MarkLearned());
    EXPECT_FALSE(store.UpdateCard(MakeCard("q", "a")));
}

}  // namespace

TEST_F(StoreTest, FreshFileGetsSchemaAndVersionRow) {
    {
        Scheduler store(dir);
        EXPECT_EQ(store.Status(), Scheduler::kReady);
        EXPECT_TRUE(store.DueLanguages().isEmpty());
        EXPECT_EQ(store.CountAllDueCards(), 0);
    }
    Sql sql(dbPath);
    EXPECT_EQ(sql.Column("SELECT db_version FROM db_info;"), std::vector<std::string>{"1.0"});
    EXPECT_EQ(sql.Text("SELECT sql FROM sqlite_master WHERE name='db_info';"),
              "CREATE TABLE db_info (db_version VARCHAR(4) NOT NULL)");
    EXPECT_EQ(sql.Text("SELECT sql FROM sqlite_master WHERE name='cards';") + ";", kCardsTable);
    EXPECT_EQ(sql.Text("SELECT sql FROM sqlite_master WHERE name='examples';") + ";",
              kExamplesTable);
    // The speed-up indexes are the only other schema objects.
    EXPECT_EQ(sql.Column("SELECT name FROM sqlite_master WHERE type='index' ORDER BY name;"),
              (std::vector<std::string>{"cards_language_review", "cards_review", "examples_card"}));
    EXPECT_EQ(Log(), "");  // created, nothing written

    // Opened again, it is used as it is: no second version row.
    Scheduler again(dir);
    EXPECT_EQ(again.Status(), Scheduler::kReady);
    EXPECT_EQ(sql.Int("SELECT count(*) FROM db_info;"), 1);
}

TEST_F(StoreTest, ExistingStoreOfOurVersionGetsItsIndexesAndKeepsItsRows) {
    WriteStoreFile(dbPath, "1.0");
    Scheduler store(dir);
    EXPECT_EQ(store.Status(), Scheduler::kReady);
    EXPECT_EQ(store.DueLanguages(), QStringList{"deu"});
    Sql sql(dbPath);
    EXPECT_EQ(sql.Int("SELECT count(*) FROM sqlite_master WHERE type='index';"), 3);
    EXPECT_EQ(sql.Text("SELECT question || '|' || stage || '|' || review_date FROM cards;"),
              "Hund|2|2024-01-01 08:00:00");
}

TEST_F(StoreTest, OtherVersionsAreReadButNeverWritten) {
    struct Case {
        const char* stored;  // nullptr: db_info without a row
        int8_t status;
    };
    const Case cases[] = {{"0.9", Scheduler::kOlderVersion},   {nullptr, Scheduler::kOlderVersion},
                          {"1.1", Scheduler::kNewerVersion},   {"2.0", Scheduler::kNewerVersion},
                          {"1.0.1", Scheduler::kNewerVersion}, {"10", Scheduler::kNewerVersion}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(no row)");
        std::string folder = testing_support::MakeTempDir("ver");
        WriteStoreFile(folder + "/scheduler.db", c.stored);
        Scheduler store(folder);
        EXPECT_EQ(store.Status(), c.status);
        EXPECT_FALSE(store.InsertCard(MakeCard("Katze", "cat"), "deu", "a.lesx", "A"));
        // Review goes on as usual.
        ASSERT_EQ(store.DueLanguages(), QStringList{"deu"});
        EXPECT_EQ(store.CountAllDueCards(), 1);
        card next = store.GetNextCard(0);
        EXPECT_EQ(next.question, "Hund");
        EXPECT_FALSE(store.UpdateCard(MakeCard("Hund!", "dog")));
        store.AnswerRight();
        Sql sql(folder + "/scheduler.db");
        EXPECT_EQ(sql.Text("SELECT question || '|' || stage FROM cards;"), "Hund|3");
        EXPECT_EQ(sql.Int("SELECT count(*) FROM cards;"), 1);
        // The file of another version gets nothing of ours.
        EXPECT_EQ(sql.Int("SELECT count(*) FROM sqlite_master WHERE type='index';"), 0);
    }
}

TEST_F(StoreTest, FileThatIsNoDatabaseIsLeftAloneAndRefused) {
    std::string junk(5000, 'x');
    junk.replace(0, 20, "Just a text file.\r\n");
    WriteFileBytes(dbPath, junk);
    WriteFileBytes(logPath, "earlier line\r\n");
    {
        Scheduler store(dir);
        ExpectRefusesEverything(store);
    }
    EXPECT_EQ(ReadFileBytes(dbPath), junk);
    EXPECT_EQ(Log(),
              "earlier line\r\n"
              "Can't open database. :: SQLITE_NOTADB[26]: file is not a database\r\n");
}

TEST_F(StoreTest, FileThatCannotBeOpenedLeavesNoLog) {
    std::string missing = dir + "/no such folder";
    Scheduler store(missing);
    ExpectRefusesEverything(store);
    EXPECT_FALSE(platform::FileExists(missing + "/errorlog.txt"));
}

// A schema that cannot be written is rolled back and never reported as ready.
TEST_F(StoreTest, SchemaOnReadOnlyFileLeavesStoreNotOpened) {
    WriteFileBytes(dbPath, "");
    WriteFileBytes(logPath, "earlier line\r\n");
    {
        Scheduler store(dir, Scheduler::OpenMode::ReadOnly);
        ExpectRefusesEverything(store);
    }
    EXPECT_EQ(ReadFileBytes(dbPath), "");
    EXPECT_EQ(
        Log(),
        "earlier line\r\n"
        "CreateTables error. :: SQLITE_READONLY[8]: attempt to write a readonly database\r\n");
}

// The same through the file's permissions, which bind everyone but root.
TEST_F(StoreTest, SchemaOnWriteProtectedFileLeavesStoreNotOpened) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes to read-only files; the read-only open above covers this";
    }
    WriteFileBytes(dbPath, "");
    ASSERT_EQ(::chmod(dbPath.c_str(), 0444), 0);
    {
        Scheduler store(dir);
        ExpectRefusesEverything(store);
    }
    EXPECT_EQ(ReadFileBytes(dbPath), "");
    EXPECT_EQ(
        Log(),
        "CreateTables error. :: SQLITE_READONLY[8]: attempt to write a readonly database\r\n");
}

TEST_F(StoreTest, ReadOnlyStoreReviewsButLogsEveryWrite) {
    { Scheduler create(dir); }
    {
        Sql sql(dbPath);
        sql.Exec(
            "INSERT INTO cards VALUES (1, 1, '2024-01-01 00:00:00', '2024-01-02 00:00:00', "
            "'eng', 'a.lesx', 'A', 'q', 'a', '', '', '');");
    }
    const std::string before = ReadFileBytes(dbPath);
    {
        Scheduler store(dir, Scheduler::OpenMode::ReadOnly);
        EXPECT_EQ(store.Status(), Scheduler::kReady);
        EXPECT_EQ(store.CountAllDueCards(), 1);
        ASSERT_EQ(store.DueLanguages(), QStringList{"eng"});
        EXPECT_EQ(store.GetNextCard(0).question, "q");
        EXPECT_FALSE(store.InsertCard(MakeCard("new", "card"), "eng", "a.lesx", "A"));
        store.AnswerRight();
        EXPECT_FALSE(store.UpdateCard(MakeCard("q2", "a2")));
    }
    EXPECT_EQ(ReadFileBytes(dbPath), before);
    const std::string readOnly = "SQLITE_READONLY[8]: attempt to write a readonly database\r\n";
    EXPECT_EQ(Log(), "Insert Card error. :: " + readOnly + "Can't Update Card. :: " + readOnly +
                         "Update Card error. :: " + readOnly);
}

// A full disk: the file may not grow past a few kilobytes, which binds root too.
TEST_F(StoreTest, SchemaOnFullDiskLeavesStoreNotOpened) {
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 6000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    int8_t status = -1;
    {
        Scheduler store(dir);
        status = store.Status();
        EXPECT_FALSE(store.InsertCard(MakeCard("q", "a"), "eng", "a.lesx", "A"));
        EXPECT_EQ(store.CountAllDueCards(), 0);
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(status, Scheduler::kNotOpened);
    EXPECT_EQ(Log().rfind("CreateTables error. :: SQLITE_", 0), 0u) << Log();

    // With room again, the next start builds the store in full.
    Scheduler store(dir);
    EXPECT_EQ(store.Status(), Scheduler::kReady);
    EXPECT_TRUE(store.InsertCard(MakeCard("q", "a"), "eng", "a.lesx", "A"));
    Sql sql(dbPath);
    EXPECT_EQ(sql.Column("SELECT db_version FROM db_info;"), std::vector<std::string>{"1.0"});
}

// A store whose tables were taken away while it ran says "nothing due".
TEST_F(StoreTest, CountAllDueCardsLogsAFailureAndReturnsZero) {
    Scheduler store(dir);
    Sql(dbPath).Exec("DROP TABLE cards;");
    EXPECT_EQ(store.CountAllDueCards(), 0);
    EXPECT_EQ(Log(), "Count Due Cards error. :: SQLITE_ERROR[1]: no such table: cards\r\n");
}
