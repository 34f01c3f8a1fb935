// The review store's card operations: hand-over, due cards, answers and edits.
#include <gtest/gtest.h>

#include "platform/utf8.h"
#include "tests/scheduler/scheduler_test_util.h"

using namespace scheduler_test;

namespace {

// Adds whole calendar days to the date and keeps the time of day, in the store's text format. For
// example, 2024-01-15 10:20:30 plus 9 gives "2024-01-24 10:20:30".
std::string DateAfter(const QDateTime& now, qint64 days) {
    return now.date().addDays(days).toString("yyyy-MM-dd").toStdString() + " " +
           now.time().toString("hh:mm:ss").toStdString();
}

}  // namespace

// A handed-over card starts at stage 1. Its added date is the clock time with the milliseconds
// dropped, and its review date is exactly one day later.
TEST_F(StoreTest, HandOverStoresTheCardDueOneDayLater) {
    clock.Set(At(2024, 1, 15, 10, 20, 30, 999));  // the fraction of a second is dropped
    Scheduler store(dir);
    card c = MakeCard("Hund", "dog", {{"Der Hund bellt.", "The dog barks.", ""}, {"x", "", "c"}});
    c.transcription = "";
    c.question_comment = "m";
    c.card_id = 999;  // ignored on the way in
    ASSERT_TRUE(store.InsertCard(c, "deu", "animals.lesx", "Animals"));

    // A separate connection reads the file, so these checks see only what the store has written to
    // it.
    Sql sql(dbPath);
    EXPECT_EQ(sql.Text("SELECT stage || '|' || added_date || '|' || review_date || '|' || language "
                       "|| '|' || source || '|' || source_title || '|' || question || '|' || "
                       "answer || '|' || question_comment || '|' || answer_comment FROM cards;"),
              "1|2024-01-15 10:20:30|2024-01-16 10:20:30|deu|animals.lesx|Animals|Hund|dog|m|");
    // Empty texts are empty texts, not NULL.
    EXPECT_EQ(sql.Text("SELECT typeof(transcription) || typeof(answer_comment) FROM cards;"),
              "texttext");
    // The store assigns the row id itself. The 999 set on the card must not appear, and both
    // example rows carry the new id in their order.
    const int64_t id = sql.Int("SELECT card_id FROM cards;");
    EXPECT_NE(id, 999);
    EXPECT_EQ(sql.Column("SELECT card_id || '|' || example || '|' || translation || '|' || "
                         "comment FROM examples ORDER BY example_id;"),
              (std::vector<std::string>{std::to_string(id) + "|Der Hund bellt.|The dog barks.|",
                                        std::to_string(id) + "|x||c"}));

    // Not due until the same time on the next day.
    EXPECT_EQ(store.CountAllDueCards(), 0);
    // The due test is inclusive: one second before the review date the card is not due, and at the
    // exact second it is.
    clock.Set(At(2024, 1, 16, 10, 20, 29));
    EXPECT_EQ(store.CountAllDueCards(), 0);
    clock.Set(At(2024, 1, 16, 10, 20, 30));
    EXPECT_EQ(store.CountAllDueCards(), 1);
    EXPECT_EQ(store.GetLanguageList(), QStringList{"deu"});
    // Index 0 names the first language of the list that GetLanguageList just loaded. The examples
    // come back as they went in.
    card back = store.GetNextCard(0);
    EXPECT_EQ(back.card_id, id);
    EXPECT_EQ(back.question_comment, "m");
    EXPECT_EQ(back.examples, c.examples);
    EXPECT_EQ(store.CurrentStage(), 1);
}

// Duplicates are judged by question, answer and language only. A card that differs only in
// examples, comment or source is refused with false, and it neither logs nor adds its examples.
TEST_F(StoreTest, HandOverOfAnEqualCardIsSkipped) {
    Scheduler store(dir);
    ASSERT_TRUE(store.InsertCard(MakeCard("Hund", "dog", {{"e", "t", "c"}}), "deu", "a.lesx", "A"));
    card same = MakeCard("Hund", "dog", {{"other", "", ""}});
    same.answer_comment = "different comment";
    EXPECT_FALSE(store.InsertCard(same, "deu", "b.lesx", "B"));
    // Letter case and language count.
    EXPECT_TRUE(store.InsertCard(MakeCard("Hund", "Dog"), "deu", "a.lesx", "A"));
    // The same texts under another language code count as a new card.
    EXPECT_TRUE(store.InsertCard(MakeCard("Hund", "dog"), "nld", "a.lesx", "A"));

    Sql sql(dbPath);
    EXPECT_EQ(sql.Int("SELECT count(*) FROM cards;"), 3);
    EXPECT_EQ(sql.Column("SELECT example FROM examples;"), std::vector<std::string>{"e"});
    EXPECT_EQ(Log(), "");
}

// The review intervals, counted from the moment of the answer.
TEST_F(StoreTest, AnswersSetStageAndReviewDate) {
    // A right answer at stage n moves to n+1 and is due 3^n days after the answer. For example,
    // stage 4 gives 81 days, which is 2024-04-05, and stage 30 is held at the largest date. A
    // wrong answer goes to stage 0 and is due one minute later. Learned sets stage 10 and 18250
    // days, whatever the stage before.
    const QDateTime now = At(2024, 1, 15, 10, 20, 30);
    struct Case {
        int stageBefore;
        char answer;  // 'r' right, 'w' wrong, 'l' learned
        std::string due;
        int stageAfter;
    };
    const Case cases[] = {
        {0, 'r', DateAfter(now, 1), 1},       {1, 'r', "2024-01-18 10:20:30", 2},
        {2, 'r', DateAfter(now, 9), 3},       {3, 'r', DateAfter(now, 27), 4},
        {4, 'r', "2024-04-05 10:20:30", 5},   {10, 'r', DateAfter(now, 59049), 11},
        {30, 'r', "9999-12-31 23:59:59", 31},  // 3^30 days: held at the last writable date
        {5, 'w', "2024-01-15 10:21:30", 0},   {0, 'w', "2024-01-15 10:21:30", 0},
        {2, 'l', DateAfter(now, 18250), 10},  {10, 'l', DateAfter(now, 18250), 10},
    };
    Scheduler store(dir);
    ASSERT_TRUE(store.InsertCard(MakeCard("q", "a"), "eng", "a.lesx", "A"));
    Sql sql(dbPath);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stageBefore) + c.answer);
        clock.Set(now);
        // Each case resets the one card to its starting stage and to a past review date, so it is
        // due again before GetNextCard.
        sql.Exec("UPDATE cards SET stage = " + std::to_string(c.stageBefore) +
                 ", review_date = '2024-01-01 00:00:00';");
        ASSERT_EQ(store.GetLanguageList(), QStringList{"eng"});
        ASSERT_EQ(store.GetNextCard(0).question, "q");
        EXPECT_EQ(store.CurrentStage(), c.stageBefore);
        // The answer comes 400 ms after the card was fetched. Expected dates still end in :30,
        // which shows that the fraction is dropped and the interval counts from the answer.
        clock.Set(now.addMSecs(400));  // within the same second
        if (c.answer == 'r') store.AnswerRight();
        if (c.answer == 'w') store.AnswerWrong();
        if (c.answer == 'l') store.MarkLearned();
        EXPECT_EQ(sql.Text("SELECT review_date || '|' || stage FROM cards;"),
                  c.due + "|" + std::to_string(c.stageAfter));
        EXPECT_EQ(store.CurrentStage(), c.stageAfter);
        // The answered card is no longer due, so neither is its language.
        EXPECT_TRUE(store.DueLanguages().isEmpty());
    }
}

// 23:59:45.600 plus one minute crosses into the new year. Once the milliseconds are dropped, the
// card is due at 2024-01-01 00:00:45.
TEST_F(StoreTest, WrongAnswerJustBeforeMidnightIsDueNextDay) {
    clock.Set(At(2023, 12, 30, 23, 59, 45));
    Scheduler store(dir);
    ASSERT_TRUE(store.InsertCard(MakeCard("q", "a"), "eng", "a.lesx", "A"));
    clock.Set(At(2023, 12, 31, 23, 59, 45, 600));
    ASSERT_EQ(store.GetLanguageList(), QStringList{"eng"});
    store.GetNextCard(0);
    store.AnswerWrong();
    Sql sql(dbPath);
    EXPECT_EQ(sql.Text("SELECT review_date FROM cards;"), "2024-01-01 00:00:45");
    // Due again once the minute has passed, and only then.
    EXPECT_TRUE(store.DueLanguages().isEmpty());
    // Same inclusive boundary as the hand-over test, one second before and then at the due time.
    clock.Set(At(2024, 1, 1, 0, 0, 44));
    EXPECT_EQ(store.CountAllDueCards(), 0);
    clock.Set(At(2024, 1, 1, 0, 0, 45));
    EXPECT_EQ(store.CountAllDueCards(), 1);
    EXPECT_EQ(store.GetLanguageList(), QStringList{"eng"});
}

// Among due cards, the one with the latest review date comes first. "late", due 5 March, is served
// before "early", due 1 March. "not yet" is due 11 March, so it counts only in CountCards.
TEST_F(StoreTest, DueCardsComeMostRecentlyDueFirst) {
    Scheduler store(dir);
    clock.Set(At(2024, 2, 29, 9, 0, 0));
    ASSERT_TRUE(store.InsertCard(MakeCard("early", "1"), "fra", "a.lesx", "A"));  // due 1 March
    clock.Set(At(2024, 3, 4, 9, 0, 0));
    ASSERT_TRUE(store.InsertCard(MakeCard("late", "5"), "fra", "a.lesx", "A"));  // due 5 March
    ASSERT_TRUE(store.InsertCard(MakeCard("later", "x"), "ita", "a.lesx", "A"));
    clock.Set(At(2024, 3, 10, 9, 0, 0));
    ASSERT_TRUE(store.InsertCard(MakeCard("not yet", "x"), "fra", "a.lesx", "A"));

    // The Italian card was handed over on 4 March and is due on 5 March, so both languages have
    // something due.
    ASSERT_EQ(store.GetLanguageList(), (QStringList{"fra", "ita"}));
    EXPECT_EQ(store.CountAllDueCards(), 3);
    // For index 0 ("fra"), CountDueCards counts the two cards now due and CountCards counts all
    // three French cards.
    EXPECT_EQ(store.CountDueCards(0), 2);
    EXPECT_EQ(store.CountCards(0), 3);
    EXPECT_EQ(store.CountDueCards(1), 1);

    card first = store.GetNextCard(0);
    EXPECT_EQ(first.question, "late");
    store.AnswerRight();
    EXPECT_EQ(store.GetNextCard(0).question, "early");
    store.AnswerRight();
    // French has nothing due any more; the list is refilled after each answer.
    ASSERT_EQ(store.DueLanguages(), QStringList{"ita"});
    EXPECT_EQ(store.GetNextCard(0).question, "later");
    const int64_t current = store.CurrentCardId();
    store.AnswerRight();
    EXPECT_TRUE(store.DueLanguages().isEmpty());

    // Indexes outside the list.
    for (int index : {-1, 0, 1}) {
        EXPECT_EQ(store.CountDueCards(index), -1);
        EXPECT_EQ(store.CountCards(index), -1);
        EXPECT_EQ(store.GetNextCard(index), card{});
    }
    EXPECT_EQ(store.CurrentCardId(), current);
}

// Quotes, semicolons and SQL-like text are stored as plain data. Every QString field comes back
// equal, in UTF-8 in the file.
TEST_F(StoreTest, TextsComeBackByteEqual) {
    card c;
    c.question = "It's \"quoted\"'; DROP TABLE cards; --";
    c.answer = QString::fromUtf8("Привет, «мир» — 你好，世界 😀");
    c.transcription = QString::fromUtf8("[ˈhɛləʊ]");
    c.question_comment = QString::fromUtf8("مرحبا بالعالم");
    c.answer_comment = QString::fromUtf8("Γειά σου 'κόσμε'");
    c.examples = {{QString::fromUtf8("日本語の'例'"), QString::fromUtf8("עברית"), "%Q %s ?"},
                  {"", "", ""}};
    // The source is a byte string that is not valid UTF-8, and the store must keep it unchanged.
    const std::string source = "\xcf\xf0\xe8\xec\xe5\xf0 O'Brien.lesx";  // Windows-1251 bytes
    const QString title = QString::fromUtf8("Урок 'один'");

    Scheduler store(dir);
    ASSERT_TRUE(store.InsertCard(c, "rus", source, title));
    // The duplicate lookup must still find the card when its texts hold quotes.
    EXPECT_FALSE(store.InsertCard(c, "rus", source, title));  // the quotes don't fool the test
    // Moves the clock one day forward so the card is due.
    clock.AddSecs(86400);
    ASSERT_EQ(store.GetLanguageList(), QStringList{"rus"});
    card back = store.GetNextCard(0);
    c.card_id = back.card_id;
    EXPECT_EQ(back, c);

    Sql sql(dbPath);
    EXPECT_EQ(sql.Text("SELECT answer FROM cards;"), platform::Utf8Encode(c.answer));
    EXPECT_EQ(sql.Text("SELECT source FROM cards;"), source);
    EXPECT_EQ(sql.Text("SELECT source_title FROM cards;"), platform::Utf8Encode(title));

    // A NULL written by another tool reads as an empty text.
    sql.Exec("UPDATE cards SET transcription = NULL, question_comment = NULL;");
    sql.Exec("UPDATE examples SET comment = NULL;");
    back = store.GetNextCard(0);
    EXPECT_EQ(back.transcription, "");
    EXPECT_EQ(back.question_comment, "");
    EXPECT_EQ(back.examples[0].comment, "");
}

// UpdateCard writes the current card from GetNextCard and keeps its stage and review date. An
// empty example list leaves the stored examples as they are, and a non-empty one replaces all of
// them.
TEST_F(StoreTest, EditStoresTextsAndReplacesExamples) {
    Scheduler store(dir);
    ASSERT_TRUE(store.InsertCard(MakeCard("q", "a", {{"old", "", ""}}), "eng", "a.lesx", "A"));
    Sql sql(dbPath);
    sql.Exec("UPDATE cards SET review_date = '2024-01-01 00:00:00', stage = 4;");
    store.GetLanguageList();
    card shown = store.GetNextCard(0);

    // Without examples, the texts change and the stored examples stay.
    card edited = shown;
    edited.question = "q2";
    edited.transcription = "t";
    edited.examples.clear();
    // The edit targets the card last fetched, not this id. There is no card 12345, yet the stored
    // card changes.
    edited.card_id = 12345;  // the current card is written, whatever this says
    ASSERT_TRUE(store.UpdateCard(edited));
    EXPECT_EQ(sql.Text("SELECT question || '|' || transcription || '|' || stage || '|' || "
                       "review_date FROM cards;"),
              "q2|t|4|2024-01-01 00:00:00");
    EXPECT_EQ(sql.Column("SELECT example FROM examples;"), std::vector<std::string>{"old"});

    edited.examples = {{"new 1", "", ""}, {"new 2", "", ""}};
    ASSERT_TRUE(store.UpdateCard(edited));
    EXPECT_EQ(store.GetNextCard(0).examples, edited.examples);
    EXPECT_EQ(sql.Int("SELECT count(*) FROM examples;"), 2);
    EXPECT_EQ(Log(), "");
}

// GetNextCard was never called, so there is no current card. The edit fails and writes neither
// texts nor examples.
TEST_F(StoreTest, EditWithoutACurrentCardIsRefused) {
    Scheduler store(dir);
    ASSERT_TRUE(store.InsertCard(MakeCard("q", "a"), "eng", "a.lesx", "A"));
    EXPECT_FALSE(store.UpdateCard(MakeCard("x", "y", {{"e", "", ""}})));
    Sql sql(dbPath);
    EXPECT_EQ(sql.Text("SELECT question FROM cards;"), "q");
    EXPECT_EQ(sql.Int("SELECT count(*) FROM examples;"), 0);
}

// An example that cannot be stored undoes the whole hand-over or edit, and
// the transaction is ended so that later writes are committed.
class FailingExampleTest : public StoreTest {
protected:
    // Builds the schema before the store opens it, with a CHECK that rejects the example "bad".
    // The db_info row lets the store open the file as ready.
    void SetUp() override {
        Sql sql(dbPath);
        sql.Exec(
            "CREATE TABLE db_info (db_version VARCHAR(4) NOT NULL); "
            "INSERT INTO db_info VALUES ('1.0');");
        sql.Exec(kCardsTable);
        sql.Exec(
            "CREATE TABLE examples (example_id INTEGER PRIMARY KEY, card_id INTEGER NOT NULL, "
            "example TEXT NOT NULL CHECK (example <> 'bad'), translation TEXT, comment TEXT);");
    }
    // The store logs the failing step and the SQLite error, ending with CRLF.
    const std::string checkFailed =
        "Add Card Examples Failed. :: SQLITE_CONSTRAINT[19]: CHECK constraint failed: example <> "
        "'bad'\r\n";
};

// "good" is inserted before "bad" fails, yet neither the card nor "good" remains. The retry
// succeeds and is visible at once to another connection, which shows the failed transaction was
// ended.
TEST_F(FailingExampleTest, HandOverIsAllOrNothing) {
    Scheduler store(dir);
    ASSERT_EQ(store.Status(), Scheduler::kReady);
    card c = MakeCard("q", "a", {{"good", "", ""}, {"bad", "", ""}, {"never", "", ""}});
    EXPECT_FALSE(store.InsertCard(c, "eng", "a.lesx", "A"));
    EXPECT_EQ(Log(), checkFailed);

    Sql sql(dbPath);
    EXPECT_EQ(sql.Int("SELECT count(*) FROM cards;"), 0);
    EXPECT_EQ(sql.Int("SELECT count(*) FROM examples;"), 0);
    // The same card can be handed over again once its examples are fine, and
    // another connection sees it at once.
    c.examples[1].value = "fine";
    EXPECT_TRUE(store.InsertCard(c, "eng", "a.lesx", "A"));
    EXPECT_EQ(sql.Int("SELECT count(*) FROM cards;"), 1);
    EXPECT_EQ(sql.Column("SELECT example FROM examples ORDER BY example_id;"),
              (std::vector<std::string>{"good", "fine", "never"}));
}

// Neither the texts nor the examples change when the second example fails. The next edit still
// succeeds and replaces "old".
TEST_F(FailingExampleTest, EditIsAllOrNothing) {
    Scheduler store(dir);
    ASSERT_TRUE(store.InsertCard(MakeCard("q", "a", {{"old", "", ""}}), "eng", "a.lesx", "A"));
    Sql sql(dbPath);
    sql.Exec("UPDATE cards SET review_date = '2024-01-01 00:00:00';");
    store.GetLanguageList();
    store.GetNextCard(0);

    EXPECT_FALSE(store.UpdateCard(MakeCard("q2", "a2", {{"new", "", ""}, {"bad", "", ""}})));
    EXPECT_EQ(Log(), checkFailed);
    EXPECT_EQ(sql.Text("SELECT question || answer FROM cards;"), "qa");
    EXPECT_EQ(sql.Column("SELECT example FROM examples;"), std::vector<std::string>{"old"});

    EXPECT_TRUE(store.UpdateCard(MakeCard("q3", "a3", {{"new", "", ""}})));
    EXPECT_EQ(sql.Text("SELECT question || answer FROM cards;"), "q3a3");
    EXPECT_EQ(sql.Column("SELECT example FROM examples;"), std::vector<std::string>{"new"});
}

// Row ids beyond 32 bits are used whole.
TEST_F(StoreTest, CardIdsAre64Bit) {
    // 2^32 + 5, which does not fit in 32 bits. Its card has the later review date, so it is the
    // one served first.
    const int64_t big = (int64_t{1} << 32) + 5;
    { Scheduler create(dir); }
    {
        Sql sql(dbPath);
        sql.Exec(
            "INSERT INTO cards VALUES (5, 1, '2024-01-01 00:00:00', '2024-01-01 00:00:00', "
            "'eng', 'a', 'A', 'small', 'a', '', '', '');");
        sql.Exec("INSERT INTO cards VALUES (" + std::to_string(big) +
                 ", 1, '2024-01-01 00:00:00', '2024-01-05 00:00:00', 'eng', 'a', 'A', 'big', 'a', "
                 "'', '', '');");
        sql.Exec("INSERT INTO examples VALUES (NULL, 5, 'of small', '', '');");
        sql.Exec("INSERT INTO examples VALUES (NULL, " + std::to_string(big) +
                 ", 'of big', '', '');");
    }
    // Opening the store on the prefilled file loads the due languages without a call to
    // GetLanguageList.
    Scheduler store(dir);
    ASSERT_EQ(store.DueLanguages(), QStringList{"eng"});
    card next = store.GetNextCard(0);
    EXPECT_EQ(next.card_id, big);
    EXPECT_EQ(store.CurrentCardId(), big);
    EXPECT_EQ(next.examples, (std::vector<example>{{"of big", "", ""}}));

    next.question = "big!";
    next.examples = {{"new of big", "", ""}};
    ASSERT_TRUE(store.UpdateCard(next));
    // Marking learned writes stage 10 to the big id, as the expected rows show.
    store.MarkLearned();
    // The test expects the new card to take big + 1, the id after the largest one stored.
    ASSERT_TRUE(
        store.InsertCard(MakeCard("newest", "a", {{"of newest", "", ""}}), "eng", "a", "A"));

    Sql sql(dbPath);
    EXPECT_EQ(sql.Column("SELECT card_id || '|' || question || '|' || stage FROM cards "
                         "ORDER BY card_id;"),
              (std::vector<std::string>{"5|small|1", std::to_string(big) + "|big!|10",
                                        std::to_string(big + 1) + "|newest|1"}));
    EXPECT_EQ(sql.Column("SELECT card_id || '|' || example FROM examples ORDER BY example_id;"),
              (std::vector<std::string>{"5|of small", std::to_string(big) + "|new of big",
                                        std::to_string(big + 1) + "|of newest"}));
}
