// Thousands of random answers over random lessons and random settings: the
// session never reads outside the card list, keeps the stage groups whole and
// never loses or duplicates a card.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "study/study_session.h"
#include "tests/study/session_test_util.h"

using namespace session_test;

namespace {

// A view that does nothing but, now and then, lets the next lesson fail to
// read (no lesson stays open).
class QueueView : public SessionView {
public:
    // Drives the session with random settings, random lessons and a random mix of answers, failed
    // attempts, hint penalties, archiving and restarts. After every step it checks that the card
    // list stays grouped by stage and holds the same questions, and that the current index and the
    // choice slots stay in range. QueueView implements only GoToNextLesson; on one in four calls
    // it clears the lesson, so the step loop must cope with no lesson being open. A fixed seed
    // makes every run draw the same sequence, so a failing round and step can be reproduced.
    explicit QueueView(OpenLesson& lesson, std::mt19937& rng) : lesson_(lesson), rng_(rng) {}
    void GoToNextLesson(bool) override {
        if (rng_() % 4 == 0) lesson_.Clear();
    }

private:
    OpenLesson& lesson_;
    std::mt19937& rng_;
};

// Uniform draw with both bounds included, so Pick(rng, 0, 3) can return 3.
int Pick(std::mt19937& rng, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
}

// Redraws each stage's parameters and the session-wide options, including -1 and negative
// increases, so the checks also meet values at and beyond the edges of ordinary use.
void RandomSettings(std::mt19937& rng) {
    for (StageSettings& st : settings.Stages) {
        st.UseMode = Pick(rng, 0, 2);
        st.CriticalRating = Pick(rng, 1, 15);
        st.IncreaseRating = Pick(rng, -2, 8);
        st.DecreaseRating = Pick(rng, -8, 0);
        st.QuestionsToChoose = Pick(rng, -1, 45);
        st.LimitNegativeRating = Pick(rng, -15, 0);
        st.NumAnswersMultiChoice = Pick(rng, -1, 9);
    }
    settings.End_Session_Mode = static_cast<int8_t>(Pick(rng, 0, 3));
    settings.WordsInOneSession = Pick(rng, 0, 15);
    settings.Cards_To_Promote_In_Session = Pick(rng, 0, 5);
    settings.Queue_Mode = static_cast<int8_t>(Pick(rng, 0, 2));
    settings.Use_New_Algorithm = Pick(rng, 0, 1);
    settings.Demote_To_Stage_One = Pick(rng, 0, 1);
}

// Sorting makes the comparison ignore order, which the session changes freely, while still
// catching a card that was lost or duplicated.
std::vector<QString> SortedQuestions(const OpenLesson& lesson) {
    std::vector<QString> q;
    for (const card& c : lesson.Cards) q.push_back(c.question);
    std::sort(q.begin(), q.end());
    return q;
}

::testing::AssertionResult Whole(const OpenLesson& lesson, const StudySession& session,
                                 const std::vector<QString>& questions) {
    if (::testing::AssertionResult grouped = Grouped(lesson); !grouped) return grouped;
    if (SortedQuestions(lesson) != questions)
        return ::testing::AssertionFailure() << "cards lost or doubled";
    const int n = static_cast<int>(lesson.Cards.size());
    const int index = lesson.CurrentCardIndex();
    // max(n, 1) accepts index 0 for an empty list; otherwise any index outside [0, n) fails.
    if (index < 0 || index >= std::max(n, 1))
        return ::testing::AssertionFailure() << "index " << index;
    // Every choice slot must point into the list under the same rule.
    for (int slot : session.ChoiceSlots)
        if (slot < 0 || slot >= std::max(n, 1))
            return ::testing::AssertionFailure() << "slot " << slot;
    return ::testing::AssertionSuccess();
}

TEST(SessionProperty, RandomAnswersKeepTheLessonWhole) {
    SettingsGuard guard;
    testing_support::ScriptedMessageBoxes boxes;
    const std::string dir = testing_support::MakeTempDir("property");
    // A fixed seed, so each run replays the same 300 rounds.
    std::mt19937 rng(20240301);
    int answers = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        RandomSettings(rng);
        // Between 0 and 40 cards with random stages, so empty lessons and lessons missing whole
        // stages both occur.
        std::vector<int> stages(Pick(rng, 0, 40));
        for (int& s : stages) s = Pick(rng, 0, 3);
        OpenLesson lesson;
        LessonFiles files(lesson);
        StudySession session(lesson, files, settings);
        QueueView view(lesson, rng);
        session.View = &view;
        // The stored mode is drawn too, so StartSession must fit any of modes 0 to 4 to the cards.
        MakeLesson(lesson, stages, Pick(rng, 0, 4), dir + "/lesson.lesx");
        // Random starting ratings place cards below, between and above the drawn thresholds and
        // limits.
        for (card& c : lesson.Cards) c.rating = Pick(rng, -15, 15);
        const std::vector<QString> questions = SortedQuestions(lesson);

        // StartSession may refuse only an empty lesson; such a round is skipped.
        if (!session.StartSession(Pick(rng, 0, 1))) {
            EXPECT_TRUE(stages.empty());
            continue;
        }
        ASSERT_TRUE(Whole(lesson, session, questions));
        // Up to 100 steps, stopping early once QueueView has cleared the lesson.
        for (int step = 0; step < 100 && lesson.IsOpen(); ++step) {
            // Ten outcomes: 0 archives, 1 applies a random hint penalty, and 2 restarts the
            // session. 3 and 4 record one to three failed attempts and fall through to an answer,
            // and 5 to 9 answer at once, so seven steps in ten answer.
            switch (Pick(rng, 0, 9)) {
                case 0:
                    session.ArchiveCurrentCard();
                    break;
                case 1:
                    session.HintPenalties[Pick(rng, 0, 3)] = Pick(rng, -3, 0);
                    session.ApplyHintPenalties();
                    break;
                case 2:
                    session.StartSession(false);
                    break;
                case 3:
                case 4:
                    for (int k = Pick(rng, 1, 3); k > 0; --k) session.RecordFailedAttempt();
                    [[fallthrough]];
                default:
                    session.CardAnswered();
                    ++answers;
            }
            if (!lesson.IsOpen()) break;  // the next lesson could not be read
            ASSERT_TRUE(Whole(lesson, session, questions)) << "step " << step;
        }
    }
    // With no round ending early, about 300 × 100 × 0.7 = 21000 answers would be given; the floor
    // confirms that rounds ran long rather than closing at once.
    EXPECT_GT(answers, 10000);
}

}  // namespace
