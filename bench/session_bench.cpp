// Times the session engine: 100,000 answers (four in five right, the others
// after one to three failed attempts) on a lesson of 10,000 cards, with the
// default settings and a session that never ends. Saves and the review store
// are left out: the lesson has no file and no store takes the learned cards.
// The floor is the least work any answer does: shuffling a working set of
// cards of the same size and touching one rating.
#include <QString>
#include <chrono>
#include <cstdio>
#include <random>
#include <utility>
#include <vector>

#include "common/settings.h"
#include "lesson/lesson_files.h"
#include "lesson/open_lesson.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "study/study_session.h"

namespace {

constexpr int kCards = 10000;
constexpr int kAnswers = 100000;
constexpr double kGoalMicroseconds = 1000.0;

using Clock = std::chrono::steady_clock;

double MicrosecondsPer(Clock::duration d, int count) {
    return std::chrono::duration<double, std::micro>(d).count() / count;
}

void FillLesson(OpenLesson& lesson) {
    lesson.Clear();
    lesson.Cards.reserve(kCards);
    for (int i = 0; i < kCards; ++i) {
        card c;
        c.question = QString("question number %1").arg(i);
        c.answer = QString("the answer to question %1").arg(i);
        c.transcription = "[trans]";
        c.examples = {{QString("an example of %1").arg(i), "its translation", ""}};
        lesson.Cards.push_back(std::move(c));
    }
    lesson.LessonTitle = "Benchmark";
    lesson.CountStages();
    lesson.UpdateStageBounds();
}

}  // namespace

int main() {
    platform::SetMessageBoxHandler(
        [](const platform::MessageBoxRequest&) { return platform::MbResult::Ok; });
    settings.End_Session_Mode = 2;  // never ends: no save, no queue

    OpenLesson lesson;
    LessonFiles files(lesson);
    FillLesson(lesson);
    StudySession session(lesson, files, settings);
    session.StartSession(false);

    std::mt19937 random(4242);
    int finished = 0;
    int promoted = 0;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kAnswers; ++i) {
        if (random() % 5 == 0) {
            for (int k = 1 + random() % 3; k > 0; --k) session.RecordFailedAttempt();
        }
        const int learnedBefore = lesson.StageCount[3];
        session.CardAnswered();
        promoted += session.PromotedInSession;
        session.PromotedInSession = 0;
        if (lesson.StageCount[3] < learnedBefore) ++finished;
    }
    const Clock::duration answers = Clock::now() - start;

    // The floor: a working set of the same size shuffled by the same
    // generator, and one rating changed, per answer.
    std::vector<card> cards = lesson.Cards;
    const int n = session.QuestionsToChoose > 0 ? session.QuestionsToChoose : 10;
    const Clock::time_point floorStart = Clock::now();
    for (int i = 0; i < kAnswers; ++i) {
        platform::SeedRandom(static_cast<uint32_t>(i));
        const int first = platform::RandomBelow(kCards - n);
        for (int k = 0; k < n; ++k)
            std::swap(cards[first + k], cards[first + platform::RandomBelow(n)]);
        cards[first].rating += 1;
    }
    const Clock::duration floor = Clock::now() - floorStart;

    const double perAnswer = MicrosecondsPer(answers, kAnswers);
    const double perFloor = MicrosecondsPer(floor, kAnswers);
    std::printf("session: %d answers on %d cards (%d promotions, %d lessons finished)\n", kAnswers,
                kCards, promoted, finished);
    std::printf("  answer: %.2f us   floor (working-set shuffle): %.2f us   ratio to floor %.1f\n",
                perAnswer, perFloor, perAnswer / perFloor);
    std::printf("  goal under %.0f us per answer: %.3f of the goal (%s)\n", kGoalMicroseconds,
                perAnswer / kGoalMicroseconds, perAnswer < kGoalMicroseconds ? "met" : "NOT MET");
    return 0;
}
