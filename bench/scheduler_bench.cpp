// Times the review store on a big database: 100,000 cards over 10 languages,
// half of them due, two examples each. Prints the time of each operation.
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "scheduler/scheduler.h"
#include "scheduler/sqlite_db.h"

namespace {

constexpr int kCards = 100000;
constexpr int kLanguages = 10;
constexpr int kExamplesPerCard = 2;
// Each timed operation runs 25 times, and Time reports the shortest, the middle (index 12 after
// sorting) and the longest of those runs.
constexpr int kRuns = 25;

const char* const kLanguageCodes[kLanguages] = {"deu", "eng", "fra", "ita", "spa",
                                                "por", "nld", "swe", "pol", "rus"};

std::string DateText(const QDateTime& t) {
    return t.toString("yyyy-MM-dd hh:mm:ss").toStdString();
}

// Builds the store file with the store's own schema, then fills it in one
// transaction straight through SQLite (a hand-over per card would spend its
// time on the disk, not on what is measured).
void Fill(const std::string& folder, const QDateTime& now) {
    { Scheduler create(folder); }
    // The Scheduler in the block above is gone before this second connection opens, so only this
    // connection writes during the fill, into the file the Scheduler created.
    sqlite::Database db;
    db.Open(folder + "/scheduler.db");
    sqlite::Transaction transaction(db);
    sqlite::Statement cardInsert = db.Prepare(
        "INSERT INTO cards (card_id, stage, added_date, review_date, language, source, "
        "question, answer, question_comment, answer_comment, transcription, source_title) "
        "VALUES (NULL, ?, ?, ?, ?, 'lesson.lesx', 'Lesson', ?, ?, '', 'comment', '[trans]');");
    sqlite::Statement exampleInsert = db.Prepare(
        "INSERT INTO examples (example_id, card_id, example, translation, comment) "
        "VALUES (NULL, ?, ?, ?, '');");
    // The fixed seed gives every run the same review dates, so timings of different runs compare.
    std::mt19937 random(12345);
    // Offsets run from one minute to 400 days. Due cards go that far into the past and the others
    // that far into the future, so no card lands exactly on now.
    std::uniform_int_distribution<int> minutes(1, 400 * 24 * 60);
    for (int i = 0; i < kCards; ++i) {
        // With 10 languages, card i gets language i % 10 and is due when i / 10 is even: cards 0–9
        // are due, 10–19 are not, 20–29 are due, giving 50,000 due cards, 5,000 in each language.
        const bool due = (i / kLanguages) % 2 == 0;  // half of every language
        QDateTime review =
            due ? now.addSecs(-60LL * minutes(random)) : now.addSecs(60LL * minutes(random));
        std::string question = "question " + std::to_string(i);
        // Stages cycle through 1 to 6, and each added date is 30 days before its card's review
        // date.
        cardInsert.Bind(1, int64_t{1 + i % 6})
            .Bind(2, DateText(review.addDays(-30)))
            .Bind(3, DateText(review))
            .Bind(4, std::string_view(kLanguageCodes[i % kLanguages]))
            .Bind(5, question)
            .Bind(6, "answer " + std::to_string(i));
        cardInsert.Run();
        // Reset after each Run lets the same prepared statement be bound and run again for the
        // next card.
        cardInsert.Reset();
        // The id is read before the example inserts run, because each of them becomes the last
        // inserted row.
        const int64_t id = db.LastInsertRowId();
        for (int e = 0; e < kExamplesPerCard; ++e) {
            exampleInsert.Bind(1, id)
                .Bind(2, "An example sentence for " + question + " number " + std::to_string(e))
                .Bind(3, "Its translation " + std::to_string(e));
            exampleInsert.Run();
            exampleInsert.Reset();
        }
    }
    transaction.Commit();
}

struct Figures {
    double min = 0, median = 0, max = 0;
};

// prepare runs outside the timed span, so setup such as choosing a card is not counted. kRuns must
// be above zero, or front() and back() would read an empty vector.
Figures Time(const std::function<void()>& prepare, const std::function<void()>& work) {
    std::vector<double> ms;
    for (int i = 0; i < kRuns; ++i) {
        if (prepare) prepare();
        auto start = std::chrono::steady_clock::now();
        work();
        auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2], ms.back()};
}

void Print(const char* what, const Figures& f) {
    std::printf("%-32s median %8.3f ms   min %8.3f ms   max %8.3f ms\n", what, f.median, f.min,
                f.max);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QDateTime now(QDate(2025, 6, 1), QTime(12, 0, 0));
    // A fixed clock keeps the store's idea of now equal to the now that Fill split due and not-due
    // dates around, so the due count stays the same however long the fill takes.
    platform::SetClockSource({[&now] { return now; }, {}});

    std::string base = std::filesystem::temp_directory_path().string() + "/scheduler_bench_XXXXXX";
    // mkdtemp replaces the XXXXXX in place in the string's own buffer, which then names the
    // created folder.
    if (!mkdtemp(base.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string folder = base;

    auto fillStart = std::chrono::steady_clock::now();
    Fill(folder, now);
    double fillMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - fillStart)
            .count();
    std::printf(
        "store: %d cards over %d languages (half due), %d examples each; filled in %.0f ms\n",
        kCards, kLanguages, kExamplesPerCard, fillMs);

    // The open is timed 25 times before the store used below exists, so each open starts with no
    // other Scheduler on the folder.
    Figures open = Time({}, [&] { Scheduler s(folder); });
    Scheduler store(folder);
    // Ten due languages shows that the fill reached every language's due half.
    if (store.Status() != Scheduler::kReady || store.DueLanguages().size() != kLanguages) {
        std::fprintf(stderr, "store not ready (status %d, %d due languages)\n", store.Status(),
                     int(store.DueLanguages().size()));
        return 1;
    }
    int32_t due = 0;
    Figures count = Time({}, [&] { due = store.CountAllDueCards(); });
    std::printf("due cards: %d\n", due);
    int language = 0;
    Figures next =
        Time([&] { language = (language + 1) % kLanguages; }, [&] { store.GetNextCard(language); });
    // The next card is fetched in prepare, outside the timing, so only AnswerRight is measured.
    // Each answer changes the store, so later runs see fewer due cards.
    Figures right = Time([&] { store.GetNextCard(language = (language + 1) % kLanguages); },
                         [&] { store.AnswerRight(); });
    int serial = 0;
    // serial makes each of the 25 inserted cards distinct, and all of them are added under "deu".
    Figures insert = Time({}, [&] {
        card c;
        c.question = QString("new question %1").arg(serial);
        c.answer = QString("new answer %1").arg(serial++);
        c.examples = {{"example", "translation", ""}, {"example 2", "translation 2", ""}};
        store.InsertCard(c, "deu", "lesson.lesx", "Lesson");
    });

    Print("CountAllDueCards", count);
    Print("GetNextCard", next);
    Print("AnswerRight", right);
    Print("InsertCard (with examples)", insert);
    Print("open store", open);

    std::filesystem::remove_all(folder);
    return 0;
}
