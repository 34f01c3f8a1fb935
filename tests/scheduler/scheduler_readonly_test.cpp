// A store that cannot be written: it still shows its due cards, logs no
// failed attempt to add its indexes, and a review answer that cannot be
// stored leaves the card's stage as the store keeps it.
#include <gtest/gtest.h>

#include "tests/scheduler/scheduler_test_util.h"

using namespace scheduler_test;

TEST_F(StoreTest, ReadOnlyStoreOfOurVersionLogsNothingAtStart) {
    WriteStoreFile(dbPath, "1.0");
    for (int start = 0; start < 2; ++start) {
        Scheduler store(dir, Scheduler::OpenMode::ReadOnly);
        EXPECT_EQ(store.Status(), Scheduler::kReady);
        EXPECT_EQ(store.DueLanguages(), QStringList{"deu"});
    }
    EXPECT_EQ(Log(), "");
    Sql sql(dbPath);
    EXPECT_EQ(sql.Int("SELECT count(*) FROM sqlite_master WHERE type='index';"), 0);
}

TEST_F(StoreTest, AnswerThatCannotBeStoredKeepsTheShownStage) {
    WriteStoreFile(dbPath, "1.0");
    Scheduler store(dir, Scheduler::OpenMode::ReadOnly);
    ASSERT_EQ(store.GetNextCard(0).question, "Hund");
    ASSERT_EQ(store.CurrentStage(), 2);
    store.AnswerRight();
    EXPECT_EQ(store.CurrentStage(), 2);
    store.MarkLearned();
    EXPECT_EQ(store.CurrentStage(), 2);
    EXPECT_NE(Log().find("Can't Update Card. :: SQLITE_READONLY"), std::string::npos);
    Sql sql(dbPath);
    EXPECT_EQ(sql.Int("SELECT stage FROM cards WHERE card_id = 7;"), 2);
}
