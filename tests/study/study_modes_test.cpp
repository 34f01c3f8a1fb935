// The study-mode state machine and the start of a session.
#include <gtest/gtest.h>

#include "study/study_session.h"
#include "tests/study/session_test_util.h"

using namespace session_test;

namespace {

// Checks how the session picks its study mode from the number of cards waiting in each stage,
// first through ChangeModeByCounts alone and then through StartSession and a real answer. Each
// case loads a fresh lesson through the shared SessionTest fixture and clears the recorded view
// events, the message-box count and the ModeChanged flag. It then makes one call and compares the
// mode, the flag, the choice-comment event and the stage parameters loaded with the new mode.
// StartSession is also shown to refuse an empty lesson, to regroup cards by stage before its view
// events, and to start over a lesson whose every card is in stage 3.
struct ModeCase {
    int mode;
    StageArray counts;  // stage 0, 1, 2, 3
    // The mode expected after ChangeModeByCounts; in every finished case it is 0, the mode a
    // finished lesson starts over in.
    int next;
    const char* comment;  // the event on lblChoiceComment, or ""
    // Set when the counts leave only stage-3 cards, so the lesson ends: exactly one message box
    // must appear, and ModeChanged must be set even though the mode stays 0.
    bool finished;
};

// Expands per-stage counts into the stage list Load takes, in ascending stage order; for example
// {1, 2, 0, 0} gives {0, 1, 1}.
std::vector<int> StagesOf(const StageArray& counts) {
    std::vector<int> stages;
    for (int s = 0; s < 4; ++s) stages.insert(stages.end(), counts[s], s);
    return stages;
}

// The table pins each boundary from both sides. From mode 0, 36 stage-1 cards keep learning and 37
// start mode 1. Mode 1 holds at 8 stage-1 cards; at 7 it moves to mode 2 with 67 stage-2 cards but
// back to 0 with 66. Mode 2 holds at 8 stage-2 cards and returns to 0 at 7.
TEST_F(SessionTest, ModeFollowsTheCardsWaitingInEachStage) {
    // With the defaults Q2 = 30 and Q3 = 60.
    const ModeCase cases[] = {
        {0, {0, 1, 0, 0}, 3, "", false},
        {0, {0, 0, 1, 0}, 4, "ChoiceComment(hidden)", false},
        {0, {0, 0, 0, 1}, 0, "", true},
        {0, {1, 36, 0, 0}, 0, "", false},
        {0, {1, 37, 0, 0}, 1, "", false},
        {1, {1, 8, 0, 0}, 1, "", false},
        {1, {1, 7, 67, 0}, 2, "ChoiceComment(hidden)", false},
        {1, {1, 7, 66, 0}, 0, "", false},
        {2, {1, 0, 8, 0}, 2, "", false},
        {2, {1, 0, 7, 0}, 0, "ChoiceComment(shown)", false},
        {3, {0, 1, 0, 0}, 3, "", false},
        {3, {0, 0, 1, 0}, 4, "ChoiceComment(hidden)", false},
        {3, {1, 0, 0, 0}, 0, "ChoiceComment(shown)", false},
        {3, {0, 0, 0, 2}, 0, "", true},
        {4, {0, 0, 1, 0}, 4, "", false},
        {4, {1, 0, 0, 0}, 0, "ChoiceComment(shown)", false},
        {4, {0, 0, 0, 1}, 0, "", true},
    };
    for (const ModeCase& t : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << t.mode << " counts " << t.counts[0] << ","
                                        << t.counts[1] << "," << t.counts[2] << "," << t.counts[3]);
        Load(StagesOf(t.counts), t.mode);
        // Reset the flag, the events and the box baseline so that only the effects of this one
        // ChangeModeByCounts call are judged.
        session.ModeChanged = false;
        view.events.clear();
        size_t boxesBefore = boxes.Shown().size();
        session.ChangeModeByCounts();
        EXPECT_EQ(lesson.Mode, t.next);
        // ModeChanged must be raised on a real switch and on a finished lesson, and left false
        // when the mode stays put.
        EXPECT_EQ(session.ModeChanged, t.next != t.mode || t.finished);
        EXPECT_EQ(boxes.Shown().size() - boxesBefore, t.finished ? 1u : 0u);
        bool sawComment = false;
        // rfind at position 0 is a prefix test, so only ChoiceComment events are matched, and each
        // must equal the expected text.
        for (const std::string& e : view.events)
            if (e.rfind("ChoiceComment", 0) == 0) {
                EXPECT_EQ(e, t.comment);
                sawComment = true;
            }
        // An empty expected comment means no ChoiceComment event may appear at all.
        EXPECT_EQ(sawComment, *t.comment != 0);
        if (t.next != t.mode || t.finished) {
            // The new mode's parameters are loaded with it.
            const StageSettings& st = settings.Stages[StudiedGroup(t.next)];
            // StudiedGroup gives the stage whose settings must now be in force on the session.
            EXPECT_EQ(session.QuestionsToChoose, st.QuestionsToChoose);
            EXPECT_EQ(session.Direction, st.Direction);
        }
    }
}

// Two stage-0 cards and 36 stage-1 cards: answering card 0 promotes it, the stage-1 count reaches
// 37, and the session switches to mode 1 within the same CardAnswered call.
TEST_F(SessionTest, The37thStage1CardStartsTheFirstRepetition) {
    // Session mode 2 never ends a session, so the answer cannot trigger a save or a lesson change.
    settings.End_Session_Mode = 2;
    Load(StagesOf({2, 36, 0, 0}));
    ASSERT_TRUE(session.StartSession(false));
    Show(0);
    session.CardAnswered();
    EXPECT_EQ(lesson.Mode, 1);
    EXPECT_EQ(session.QuestionsToChoose, 30);
    EXPECT_EQ(lesson.Cards[lesson.CurrentCardIndex()].stage, 1);  // studied from group 1 now
    EXPECT_TRUE(view.Saw("ResetFlashCardButtons"));
    // The switch is handled inside the answer, so the flag is not left raised afterwards.
    EXPECT_FALSE(session.ModeChanged);
}

TEST_F(SessionTest, StartSessionOnAnEmptyLessonDoesNothing) {
    Load({});
    // An empty lesson makes StartSession return false before any view call.
    EXPECT_FALSE(session.StartSession(true));
    EXPECT_TRUE(view.events.empty());
}

TEST_F(SessionTest, StartSessionGroupsTheCardsAndAppliesTheViewFirst) {
    settings.Stages[0].UseMode = 2;
    Load({1, 0, 3, 0, 2, 0});
    session.AttemptNumber = 3;
    ASSERT_TRUE(session.StartSession(true));
    // The ungrouped stages 1,0,3,0,2,0 must become three stage-0 cards followed by one card each
    // of stages 1 to 3.
    EXPECT_TRUE(Grouped(lesson));
    EXPECT_EQ(lesson.StageCount, (StageArray{3, 1, 1, 1}));
    // A new session restarts the attempt count at 1, whatever it was.
    EXPECT_EQ(session.AttemptNumber, 1);
    // The stage-0 cards put the session in learning, so Exercise comes from the stage-0 UseMode.
    EXPECT_EQ(session.Exercise, 2);
    EXPECT_EQ(lesson.Cards.at(lesson.CurrentCardIndex()).stage, 0);
    // The view settings are applied before the session page is shown, and the argument of
    // StartSession reaches ShowSession unchanged.
    EXPECT_EQ(view.events, (std::vector<std::string>{"ApplyViewSettings", "ShowSession(true)"}));
}

TEST_F(SessionTest, StartSessionFitsTheModeToTheCards) {
    struct Case {
        std::vector<int> stages;
        int mode, expected;
    } cases[] = {
        {{0, 1, 1}, 3, 0},     // stage-0 cards are back: learning
        {{0, 2, 2}, 4, 0},     //
        {{1, 1, 2}, 0, 3},     // nothing left to learn: the first repetition
        {{2, 2, 3}, 0, 4},     // nor to repeat once: the second
        {{0, 2, 2, 2}, 1, 0},  // a first repetition with no stage-1 card
        {{0, 1, 1, 1}, 2, 0},  // a second repetition with no stage-2 card
        {{0, 1}, 9, 0},        // no such mode
    };
    for (const Case& c : cases) {
        // Each case stores a mode that does not fit the cards; StartSession must replace it by the
        // mode the cards call for.
        Load(c.stages, c.mode);
        ASSERT_TRUE(session.StartSession(false));
        EXPECT_EQ(lesson.Mode, c.expected) << c.mode;
        EXPECT_EQ(lesson.Cards.at(lesson.CurrentCardIndex()).stage, StudiedGroup(c.expected));
    }
    // Fitting the mode never finishes a lesson, so no case shows a message box.
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(SessionTest, ALessonWithEveryCardLearnedStartsOver) {
    // Every card is in stage 3: StartSession resets all of them to stage 0, falls back to mode 0
    // and shows the lesson-finished message.
    Load({3, 3, 3}, 2);
    ASSERT_TRUE(session.StartSession(false));
    EXPECT_EQ(lesson.StageCount, (StageArray{3, 0, 0, 0}));
    EXPECT_EQ(lesson.Mode, 0);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, myMessages.Lookup("Lesson_Finished_2"));
    EXPECT_EQ(view.events.back(), "ShowSession(false)");  // the study page comes after
}

}  // namespace
