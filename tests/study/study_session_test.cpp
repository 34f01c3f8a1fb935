// Answers through the session engine: ratings, promotion and the hand-over to
// the review store, failed attempts, demotion, the archive, the session end
// and the end of a lesson.
#include "study/study_session.h"

#include <gtest/gtest.h>

#include <QDir>

#include "lesson/course_lesson_list.h"
#include "platform/file_util.h"
#include "tests/study/session_test_util.h"

using namespace session_test;

namespace {

// Exercises StudySession's answer handling through the SessionTest fixture. Each test loads a
// lesson from a stage list, starts a session and shows a card. It then calls CardAnswered,
// RecordFailedAttempt, ApplyHintPenalties or ArchiveCurrentCard and inspects ratings, stages,
// grouping, the review store, saved files, message boxes and the recorded view events. Most tests
// set End_Session_Mode to 2 so that no session end intervenes. The later tests choose other end
// modes, queue modes and a failing save to check how a session and a lesson end.
struct RightAnswerCase {
    const char* name;
    std::vector<int> stages;  // of q0, q1, ...
    int mode;
    int startRating;  // of q0, the card answered
    int answers;      // right first answers to q0
    int stage;        // q0 afterwards
    // The expected rating of q0; each promotion shown here leaves it at 0.
    int rating;
    int promotions;
    // Whether q0 reached stage 3 and was inserted into the review store.
    bool handedOver;
};

class RightAnswers : public SessionTest, public ::testing::WithParamInterface<RightAnswerCase> {};

TEST_P(RightAnswers, RaiseTheRatingAndPromoteAtTheThreshold) {
    const RightAnswerCase& t = GetParam();
    settings.End_Session_Mode = 2;
    Load(t.stages, t.mode);
    ASSERT_TRUE(session.StartSession(false));
    Card(0).rating = t.startRating;
    for (int i = 0; i < t.answers; ++i) {
        // Show(0) makes q0 current again before each answer, whatever card the session chose next.
        Show(0);
        session.CardAnswered();
        ASSERT_TRUE(Grouped(lesson));
    }
    EXPECT_EQ(Card(0).stage, t.stage);
    EXPECT_EQ(Card(0).rating, t.rating);
    EXPECT_EQ(session.PromotedInSession, t.promotions);
    EXPECT_EQ(StoredCards(), t.handedOver ? 1 : 0);
    // A card reaching stage 3 is handed over, so only stages 1 and 2 have a group front to check.
    if (t.promotions > 0 && t.stage < 3) {
        // The promoted card leads its new group.
        EXPECT_EQ(IndexOf(0), lesson.StageFirst[t.stage]);
    }
}

// Worked values: Stage0 goes from 0 to 6, meets its threshold and becomes stage 1 with rating 0.
// Stage2FirstAnswer reaches 6, short of 12, and stays. The second answer reaches 12, promotes to
// stage 3 and hands over. NegativeRatingClimbsBack goes from -11 to -5 and stays in stage 0.
INSTANTIATE_TEST_SUITE_P(
    , RightAnswers,
    ::testing::Values(
        // Stage 1 defaults: +6 against 6, so one right answer promotes.
        RightAnswerCase{"Stage0", {0, 0, 0, 1}, 0, 0, 1, 1, 0, 1, false},
        RightAnswerCase{"Stage1", {1, 1, 2}, 3, 0, 1, 2, 0, 1, false},
        // Stage 3 needs 12: the first answer only rates, the second hands over.
        RightAnswerCase{"Stage2FirstAnswer", {2, 2, 3}, 4, 0, 1, 2, 6, 0, false},
        RightAnswerCase{"Stage2SecondAnswer", {2, 2, 3}, 4, 0, 2, 3, 0, 1, true},
        RightAnswerCase{"NegativeRatingClimbsBack", {0, 0}, 0, -11, 1, 0, -5, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The lesson sits in a subfolder as Animals 1.lesx: the store must keep only the file name as its
// source and Animals as its title, and copy the card's example into its examples table.
TEST_F(SessionTest, HandedOverCardCarriesLessonNameTitleAndLanguage) {
    settings.End_Session_Mode = 2;
    path = dir + "/sub/Animals 1.lesx";
    Load({2, 3, 3}, 4);
    ASSERT_TRUE(session.StartSession(false));
    // Rating 6 plus one right answer reaches the stage-3 threshold, so this answer hands the card
    // over.
    Card(0).rating = 6;
    Card(0).examples = {{"a cat sat", "kot siedział", ""}};
    Show(0);
    session.CardAnswered();
    scheduler_test::Sql sql(dir + "/scheduler.db");
    EXPECT_EQ(sql.Text("SELECT source FROM cards"), "Animals 1.lesx");
    EXPECT_EQ(sql.Text("SELECT source_title FROM cards"), "Animals");
    EXPECT_EQ(sql.Text("SELECT language FROM cards"), "eng");
    EXPECT_EQ(sql.Text("SELECT question FROM cards"), "q0");
    EXPECT_EQ(sql.Int("SELECT COUNT(*) FROM examples"), 1);
}

TEST_F(SessionTest, ARefusedHandOverLeavesThePromotion) {
    settings.End_Session_Mode = 2;
    Load({2, 2, 3}, 4);
    ASSERT_TRUE(session.StartSession(false));
    card stored = Card(0);
    // q0 is already in the store. The answer still promotes it to stage 3 and counts the
    // promotion, but the store keeps a single row and no message box appears.
    ASSERT_TRUE(store->InsertCard(stored, "eng", "lesson.lesx", "Animals"));
    Card(0).rating = 6;
    Show(0);
    session.CardAnswered();
    EXPECT_EQ(Card(0).stage, 3);
    EXPECT_EQ(session.PromotedInSession, 1);
    EXPECT_EQ(StoredCards(), 1);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(SessionTest, FailedAttemptsLowerTheRatingOnceAndOnlyAboveTheLimit) {
    struct Case {
        int rating, limit, step, failures, expected;
    } cases[] = {
        {0, -6, -6, 1, -6},    // first failure on a fresh card
        {0, -6, -6, 3, -6},    // later failures on the same card cost nothing more
        {-6, -6, -6, 1, -6},   // at the limit: no lower
        {-5, -6, -6, 1, -11},  // just above it: one step may pass it
    };
    settings.End_Session_Mode = 2;
    for (const Case& c : cases) {
        settings.Stages[0].LimitNegativeRating = c.limit;
        settings.Stages[0].DecreaseRating = c.step;
        Load({0, 0, 0});
        ASSERT_TRUE(session.StartSession(false));
        Show(0);
        Card(0).rating = c.rating;
        // RecordFailedAttempt lowers the rating by DecreaseRating only on the card's first failure
        // and only while the rating is above LimitNegativeRating, but every call counts an
        // attempt.
        for (int i = 0; i < c.failures; ++i) session.RecordFailedAttempt();
        EXPECT_EQ(Card(0).rating, c.expected) << c.rating << " " << c.failures;
        EXPECT_EQ(session.AttemptNumber, 1 + c.failures);
        // The right answer that follows changes nothing and promotes nothing.
        session.CardAnswered();
        EXPECT_EQ(Card(0).rating, c.expected);
        EXPECT_EQ(Card(0).stage, 0);
        // The answer closes the card and resets AttemptNumber to 1.
        EXPECT_EQ(session.AttemptNumber, 1);
        EXPECT_EQ(session.PromotedInSession, 0);
    }
}

TEST_F(SessionTest, HintPenaltiesComeOffTheRightAnswer) {
    settings.End_Session_Mode = 2;
    // Raised so that the answer cannot promote, and the rating can be read afterwards.
    settings.Stages[0].CriticalRating = 10;
    Load({0, 0, 0});
    ASSERT_TRUE(session.StartSession(false));
    Show(0);
    session.HintPenalties[kAnswerLengthPenalty] = -1;
    session.HintPenalties[kFirstLetterPenalty] = -1;
    session.ApplyHintPenalties();
    session.CardAnswered();
    // 6 for the right answer, less 1 for each of the two hints.
    EXPECT_EQ(Card(0).rating, 4);
    // The penalties are cleared once the answer has used them.
    EXPECT_EQ(session.HintPenalties, (HintPenaltyArray{0, 0, 0, 0}));
}

struct DemotionCase {
    const char* name;
    std::vector<int> stages;
    int mode;
    bool demote;
    int stageAfter;
};

class Demotion : public SessionTest, public ::testing::WithParamInterface<DemotionCase> {};

// Each stage list ends with the studied group, so its last card belongs to it. One failure from
// LimitNegativeRating + 1 takes the rating to the limit or below, and the answer that follows
// decides the demotion.
TEST_P(Demotion, AfterAFailureAtTheLimit) {
    const DemotionCase& t = GetParam();
    settings.End_Session_Mode = 2;
    settings.Demote_To_Stage_One = t.demote;
    Load(t.stages, t.mode);
    ASSERT_TRUE(session.StartSession(false));
    const int answered =
        static_cast<int>(t.stages.size()) - 1;  // the last card of the studied group
    ASSERT_EQ(lesson.Mode, t.mode);
    Show(answered);
    Card(answered).rating = session.LimitNegativeRating + 1;
    session.RecordFailedAttempt();
    session.CardAnswered();
    ASSERT_TRUE(Grouped(lesson));
    EXPECT_EQ(Card(answered).stage, t.stageAfter);
    // A demoted card restarts at rating 0 as the last stage-0 card; a card left in place keeps its
    // lowered rating.
    if (t.stageAfter == 0 && t.stages.back() != 0) {
        EXPECT_EQ(Card(answered).rating, 0);
        EXPECT_EQ(IndexOf(answered), lesson.StageLast[0]);  // the last stage-0 card
    } else {
        EXPECT_LE(Card(answered).rating, session.LimitNegativeRating);
    }
}

// Expands (stage, count) runs in order; for example {{0, 2}, {2, 1}} gives {0, 0, 2}.
std::vector<int> Stages(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> v;
    for (auto [stage, n] : runs) v.insert(v.end(), n, stage);
    return v;
}

// In every listed case an enabled demotion lands in stage 0, from modes 1 to 4 alike; with
// Demote_To_Stage_One off, the card keeps its stage.
INSTANTIATE_TEST_SUITE_P(
    , Demotion,
    ::testing::Values(DemotionCase{"Mode1", Stages({{0, 2}, {2, 1}, {1, 9}}), 1, true, 0},
                      DemotionCase{"Mode1Off", Stages({{0, 2}, {2, 1}, {1, 9}}), 1, false, 1},
                      DemotionCase{"Mode3", Stages({{2, 2}, {1, 3}}), 3, true, 0},
                      DemotionCase{"Mode2WithStage1", Stages({{0, 2}, {1, 3}, {3, 1}, {2, 9}}), 2,
                                   true, 0},
                      DemotionCase{"Mode4NoStage1", Stages({{3, 2}, {2, 4}}), 4, true, 0},
                      DemotionCase{"Mode2Off", Stages({{0, 2}, {1, 3}, {2, 9}}), 2, false, 2},
                      DemotionCase{"Mode0DemotesNothing", Stages({{1, 2}, {0, 3}}), 0, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionTest, ArchiveLearnsTheCardWithoutAnAnswer) {
    settings.End_Session_Mode = 0;
    settings.WordsInOneSession = 1;  // an answer would end the session
    Load({0, 0, 0, 1, 1});
    ASSERT_TRUE(session.StartSession(false));
    Show(1);
    // q1's slot before archiving, kept to check which card fills it.
    const int at = IndexOf(1);
    const QString lastLearning = lesson.Cards[lesson.StageLast[0]].question;
    Card(1).rating = 4;
    session.AttemptNumber = 2;
    view.events.clear();
    ScriptedRandom random;
    random.draws = {0, 1};  // the next choice keeps the order of the stage-0 cards
    session.ArchiveCurrentCard();
    ASSERT_TRUE(Grouped(lesson));
    // Archiving sends the card to the end of the list in stage 3 with rating 0. It causes no
    // hand-over, no promotion, no session count and no save, and leaves AttemptNumber alone.
    EXPECT_EQ(IndexOf(1), 4);  // last of the list
    EXPECT_EQ(Card(1).stage, 3);
    EXPECT_EQ(Card(1).rating, 0);
    // The former last stage-0 card fills the gap; the stage-1 group follows.
    if (lastLearning != Q(1)) {
        EXPECT_EQ(lesson.Cards[at].question, lastLearning);
    }
    EXPECT_EQ(lesson.StageCount, (StageArray{2, 2, 0, 1}));
    EXPECT_EQ(StoredCards(), 0);
    EXPECT_EQ(session.PromotedInSession, 0);
    EXPECT_EQ(session.SessionCardCount, 0);
    EXPECT_EQ(session.AttemptNumber, 2);
    EXPECT_FALSE(platform::FileExists(path));  // not saved
    EXPECT_EQ(view.events, (std::vector<std::string>{"ShowExerciseTab", "ShowCardInDirection",
                                                     "UpdateStatistics"}));
}

TEST_F(SessionTest, ArchiveDoesNothingWithoutTheStudyPanelOrCardsToLearn) {
    Load({0, 1});
    ASSERT_TRUE(session.StartSession(false));
    view.studyPanelShown = false;
    session.ArchiveCurrentCard();
    // With the study panel hidden, archiving leaves the stage counts untouched.
    EXPECT_EQ(lesson.StageCount, (StageArray{1, 1, 0, 0}));

    view.studyPanelShown = true;
    // A lesson of only stage-3 cards has nothing to archive and sends no view event.
    Load({3, 3});
    view.events.clear();
    session.ArchiveCurrentCard();
    EXPECT_EQ(lesson.StageCount, (StageArray{0, 0, 0, 2}));
    EXPECT_TRUE(view.events.empty());
}

TEST_F(SessionTest, ArchivingTheLastCardToLearnFinishesTheLesson) {
    Load({1, 3, 3}, 3);
    ASSERT_TRUE(session.StartSession(false));
    Show(0);
    // Archiving the single stage-1 card leaves only stage-3 cards, which finishes the lesson and
    // resets it to stage 0 and mode 0.
    session.ArchiveCurrentCard();
    EXPECT_EQ(lesson.StageCount, (StageArray{3, 0, 0, 0}));
    EXPECT_EQ(lesson.Mode, 0);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, myMessages.Lookup("Lesson_Finished_2"));
    EXPECT_TRUE(view.Saw("ResetFlashCardButtons"));
}

TEST_F(SessionTest, FinishingALessonStartsItOverInLearningWithItsParameters) {
    settings.End_Session_Mode = 2;
    settings.Stages[0].UseMode = 0;  // multiple choice while learning
    settings.Stages[2].UseMode = 2;  // spelling in the second repetition
    Load({2, 3, 3, 3}, 4);
    ASSERT_TRUE(session.StartSession(false));
    // Spelling is in force in mode 4, so a return to 0 afterwards proves the learning parameters
    // were reloaded.
    ASSERT_EQ(session.Exercise, 2);
    Show(0);
    // Rating 6 makes this answer hand over q0, the last card not yet in stage 3.
    Card(0).rating = 6;
    view.events.clear();
    session.CardAnswered();

    EXPECT_EQ(StoredCards(), 1);
    for (const card& c : lesson.Cards) {
        EXPECT_EQ(c.stage, 0);
        EXPECT_EQ(c.rating, 0);
    }
    EXPECT_EQ(lesson.Mode, 0);
    EXPECT_EQ(session.Exercise, 0);  // the learning parameters apply again
    EXPECT_EQ(session.CriticalRating, settings.Stages[0].CriticalRating);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // This ending shows a fixed text with no caption, unlike the Lesson_Finished_2 message of
    // archiving and StartSession.
    EXPECT_EQ(boxes.Shown()[0].text, "Congratulations! You've finished this lesson!");
    EXPECT_TRUE(boxes.Shown()[0].caption.isEmpty());
    for (const char* e : {"StopFlashCountdown", "ShowCoursePage", "ResetFlashCardButtons"})
        EXPECT_TRUE(view.Saw(e)) << e;
    EXPECT_EQ(session.Statistics().Learned, "0");
    // The reset is written to the file even in session mode 2.
    OpenLesson saved = Saved();
    EXPECT_EQ(saved.Mode, 0);
    saved.CountStages();
    EXPECT_EQ(saved.StageCount, (StageArray{4, 0, 0, 0}));
}

TEST_F(SessionTest, AFinishedCourseLessonIsMarkedOnlyWhenItLiesInTheCourse) {
    const std::string course = settings.DataFolder + "/Lessons/";
    CourseLessonList list(dir + "/lesson_list.txt");
    list.Items = {{"One", "one.lesx", 1, {}, {}}};
    session.CourseLessons = &list;
    settings.End_Session_Mode = 2;

    // A folder whose name is as long as the course folder's is no course.
    const std::string outside = settings.DataFolder + "/Lessonz/";
    QDir().mkpath(QString::fromStdString(outside));
    QDir().mkpath(QString::fromStdString(course));
    path = outside + "one.lesx";
    Load({1}, 3);
    ASSERT_TRUE(session.StartSession(false));
    session.ArchiveCurrentCard();
    // The lesson outside the course leaves the item's state at 1 and has no course-relative path.
    EXPECT_EQ(list.Items[0].state, 1);
    EXPECT_FALSE(session.CourseRelativePath());

    path = course + "one.lesx";
    Load({1}, 3);
    ASSERT_TRUE(session.StartSession(false));
    EXPECT_EQ(session.CourseRelativePath(), "one.lesx");
    session.ArchiveCurrentCard();
    // Inside the course folder, finishing the lesson marks the list item with state 2.
    EXPECT_EQ(list.Items[0].state, 2);
}

TEST_F(SessionTest, SessionEndsByAnsweredCards) {
    settings.End_Session_Mode = 0;
    settings.WordsInOneSession = 3;
    settings.Stages[0].CriticalRating = 100;  // no promotion
    Load({0, 0, 0, 0, 0});
    ASSERT_TRUE(session.StartSession(false));
    for (int i = 0; i < 2; ++i) {
        if (i == 1) session.RecordFailedAttempt();  // a card given up counts too
        session.CardAnswered();
    }
    EXPECT_EQ(session.SessionCardCount, 2);
    // Two answers under the limit of three neither save nor change lessons.
    EXPECT_FALSE(platform::FileExists(path));
    EXPECT_FALSE(view.Saw("GoToNextLesson(true)"));
    // The third answer ends the session: the counter resets, the lesson is saved, the next lesson
    // is requested and no break is taken.
    session.CardAnswered();
    EXPECT_EQ(session.SessionCardCount, 0);
    EXPECT_TRUE(platform::FileExists(path));
    EXPECT_TRUE(view.Saw("GoToNextLesson(true)"));
    EXPECT_FALSE(view.Saw("TakeBreak"));
}

// Before, a save that failed at the end of a session went unnoticed and the
// next lesson took the place of the unsaved one. Now the learner is told and
// the lesson stays, its progress saved by the next save that succeeds.
TEST_F(SessionTest, ALessonThatCannotBeSavedStaysForABreakAndIsSavedLater) {
    settings.End_Session_Mode = 0;
    settings.WordsInOneSession = 1;
    settings.Queue_Mode = 0;
    Load({0, 0, 0});
    ASSERT_TRUE(session.StartSession(false));
    session.RecordFailedAttempt();
    {
        // A size limit of 0 bytes makes the save fail; stderr is captured only to keep the
        // failure's output out of the test log.
        testing_support::FileSizeLimit diskFull(0);
        testing::internal::CaptureStderr();
        session.CardAnswered();
        testing::internal::GetCapturedStderr();
    }
    EXPECT_TRUE(view.Saw("TakeBreak"));
    EXPECT_FALSE(view.Saw("GoToNextLesson(true)"));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, QString::fromStdString("Unable to write to " + path));
    EXPECT_EQ(boxes.Shown()[0].caption, "Error");
    EXPECT_FALSE(platform::FileExists(path));
    // A snapshot of the unsaved answers, to show that the later save also carries the changes made
    // after it.
    const std::vector<card> answered = lesson.Cards;

    // The next session's end saves both sessions' answers.
    session.CardAnswered();
    EXPECT_TRUE(view.Saw("GoToNextLesson(true)"));
    EXPECT_NE(lesson.Cards, answered);
    EXPECT_EQ(Saved().Cards, lesson.Cards);
    // The successful save adds no second message box.
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST_F(SessionTest, QueueMode2TakesABreakAndTheSameLessonGoesOn) {
    settings.End_Session_Mode = 0;
    settings.WordsInOneSession = 1;
    settings.Queue_Mode = 2;
    Load({0, 0, 0});
    ASSERT_TRUE(session.StartSession(false));
    view.events.clear();
    session.CardAnswered();
    // Queue mode 2 takes the break and then shows the next card of the same lesson instead of
    // requesting another; the lesson is still saved.
    EXPECT_EQ(view.events, (std::vector<std::string>{"ShowExerciseTab", "TakeBreak",
                                                     "ShowCardInDirection", "UpdateStatistics"}));
    EXPECT_TRUE(platform::FileExists(path));
}

TEST_F(SessionTest, SessionEndsByPromotionsAndCountsThemAfreshAfter) {
    settings.End_Session_Mode = 1;
    settings.Cards_To_Promote_In_Session = 2;
    settings.Queue_Mode = 2;
    Load({0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(session.StartSession(false));
    // A right first answer on a stage-0 card promotes at the default ratings, so this answer
    // counts one promotion.
    session.CardAnswered();
    session.RecordFailedAttempt();
    session.CardAnswered();  // no promotion
    EXPECT_EQ(session.PromotedInSession, 1);
    EXPECT_FALSE(view.Saw("TakeBreak"));
    // The second promotion reaches Cards_To_Promote_In_Session, which brings the break and resets
    // the counter.
    session.CardAnswered();
    EXPECT_TRUE(view.Saw("TakeBreak"));
    EXPECT_EQ(session.PromotedInSession, 0);
    EXPECT_EQ(session.SessionCardCount, 0);  // not counted in this mode
    session.CardAnswered();
    EXPECT_EQ(session.PromotedInSession, 1);
}

TEST_F(SessionTest, SessionMode2NeverEnds) {
    settings.End_Session_Mode = 2;
    settings.WordsInOneSession = 1;
    settings.Cards_To_Promote_In_Session = 1;
    Load(std::vector<int>(40, 0));
    ASSERT_TRUE(session.StartSession(false));
    // Thirty answers under limits of one word and one promotion: in session mode 2 neither limit
    // ends anything, and nothing is saved.
    for (int i = 0; i < 30; ++i) session.CardAnswered();
    EXPECT_FALSE(view.Saw("TakeBreak"));
    EXPECT_FALSE(view.Saw("GoToNextLesson(true)"));
    EXPECT_FALSE(platform::FileExists(path));
}

TEST_F(SessionTest, ANextLessonThatCannotBeReadStopsTheAnswer) {
    settings.End_Session_Mode = 0;
    settings.WordsInOneSession = 1;
    Load({0, 0, 0});
    ASSERT_TRUE(session.StartSession(false));
    // The queue's reader failed: no lesson is open any more.
    view.onNextLesson = [this](bool) { lesson.Clear(); };
    view.events.clear();
    session.CardAnswered();
    // With the lesson cleared, the answer ends after the request: no ShowCardInDirection follows,
    // only UpdateStatistics.
    EXPECT_EQ(view.events, (std::vector<std::string>{"ShowExerciseTab", "GoToNextLesson(true)",
                                                     "UpdateStatistics"}));
    // Nothing is left to answer or archive.
    session.CardAnswered();
    session.ArchiveCurrentCard();
    // An empty rating text shows that no card is left current.
    EXPECT_EQ(session.Statistics().Rating, "");
}

}  // namespace
