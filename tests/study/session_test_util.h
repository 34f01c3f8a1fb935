// Helpers of the session tests: a lesson built in code, a view that records
// what the session asks of the window, scripted random draws and the global
// settings put back after each test.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/my_messages.h"
#include "common/settings.h"
#include "lesson/lesson_files.h"
#include "lesson/open_lesson.h"
#include "platform/random.h"
#include "scheduler/scheduler.h"
#include "study/study_session.h"
#include "tests/scheduler/scheduler_test_util.h"
#include "tests/support/test_support.h"

namespace session_test {

// The settings a session reads, as the program starts with them; put back
// into the global settings before each test.
class SettingsGuard {
public:
    SettingsGuard() { Put(Defaults()); }
    ~SettingsGuard() { Put(Defaults()); }

private:
    struct Snapshot {
        std::array<StageSettings, 3> stages;
        int8_t endSessionMode;
        int32_t words, toPromote;
        int8_t queueMode;
        bool useNew, demote;
    };
    // Taken before the first test changes anything (each test program runs
    // in a fresh home, so these are the defaults).
    static const Snapshot& Defaults() {
        static const Snapshot defaults{settings.Stages,
                                       settings.End_Session_Mode,
                                       settings.WordsInOneSession,
                                       settings.Cards_To_Promote_In_Session,
                                       settings.Queue_Mode,
                                       settings.Use_New_Algorithm,
                                       settings.Demote_To_Stage_One};
        return defaults;
    }
    static void Put(const Snapshot& s) {
        settings.Stages = s.stages;
        settings.End_Session_Mode = s.endSessionMode;
        settings.WordsInOneSession = s.words;
        settings.Cards_To_Promote_In_Session = s.toPromote;
        settings.Queue_Mode = s.queueMode;
        settings.Use_New_Algorithm = s.useNew;
        settings.Demote_To_Stage_One = s.demote;
    }
};

// Answers every draw from a script while it lives; 0 once the script is used
// up. Records the seeds.
class ScriptedRandom {
public:
    ScriptedRandom() {
        previous_ = platform::SetRandomSource({[this](uint32_t s) { seeds.push_back(s); },
                                               [this] {
                                                   if (draws.empty()) return 0;
                                                   int v = draws.front();
                                                   draws.pop_front();
                                                   return v;
                                               }});
    }
    ~ScriptedRandom() { platform::SetRandomSource(previous_); }
    std::deque<int> draws;
    std::vector<uint32_t> seeds;

private:
    platform::RandomSource previous_;
};

// Records the window steps the session asks for.
class RecordingView : public SessionView {
public:
    std::vector<std::string> events;
    Scheduler* store = nullptr;
    bool studyPanelShown = true;
    std::function<void(bool)> onNextLesson;  // what the lesson queue does

    void ApplyViewSettings() override { events.push_back("ApplyViewSettings"); }
    void ShowSession(bool apply) override {
        events.push_back(apply ? "ShowSession(true)" : "ShowSession(false)");
    }
    void ShowExerciseTab() override { events.push_back("ShowExerciseTab"); }
    void ShowCardInDirection() override { events.push_back("ShowCardInDirection"); }
    void UpdateStatistics() override { events.push_back("UpdateStatistics"); }
    void ResetFlashCardButtons() override { events.push_back("ResetFlashCardButtons"); }
    void StopFlashCountdown() override { events.push_back("StopFlashCountdown"); }
    void SetChoiceCommentVisible(bool v) override {
        events.push_back(v ? "ChoiceComment(shown)" : "ChoiceComment(hidden)");
    }
    void GoToNextLesson(bool breakFirst) override {
        events.push_back(breakFirst ? "GoToNextLesson(true)" : "GoToNextLesson(false)");
        if (onNextLesson) onNextLesson(breakFirst);
    }
    void TakeBreak() override { events.push_back("TakeBreak"); }
    void ShowCoursePage() override { events.push_back("ShowCoursePage"); }
    bool StudyPanelShown() override { return studyPanelShown; }
    Scheduler* ReviewStore() override { return store; }

    bool Saw(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }
};

inline QString Q(int i) {
    return QString("q%1").arg(i);
}

// A lesson whose card i has question "q<i>", answer "a<i>" and stages[i];
// its file is path (not written yet).
inline void MakeLesson(OpenLesson& lesson, const std::vector<int>& stages, int mode,
                       const std::string& path) {
    lesson.Clear();
    for (size_t i = 0; i < stages.size(); ++i) {
        card c;
        c.question = Q(static_cast<int>(i));
        c.answer = QString("a%1").arg(i);
        c.stage = stages[i];
        lesson.Cards.push_back(c);
    }
    lesson.Mode = mode;
    lesson.Path = path;
    lesson.LessonTitle = "Animals";
    lesson.QuestionLanguage = "eng";
    lesson.AnswerLanguage = "rus";
    lesson.CountStages();
    lesson.UpdateStageBounds();
}

// The grouping invariant: stage groups in order, counts and ranges matching.
inline ::testing::AssertionResult Grouped(const OpenLesson& lesson) {
    StageArray count{};
    for (const card& c : lesson.Cards) {
        if (c.stage < 0 || c.stage > 3) return ::testing::AssertionFailure() << "stage " << c.stage;
        ++count[c.stage];
    }
    if (count != lesson.StageCount) return ::testing::AssertionFailure() << "stale counts";
    if (lesson.CardCount != static_cast<int>(lesson.Cards.size()))
        return ::testing::AssertionFailure() << "card count";
    StageArray first, last;
    UpdateStageBounds(count, first, last);
    if (first != lesson.StageFirst || last != lesson.StageLast)
        return ::testing::AssertionFailure() << "stale ranges";
    for (int i = 0; i < static_cast<int>(lesson.Cards.size()); ++i) {
        int s = lesson.Cards[i].stage;
        if (i < first[s] || i > last[s])
            return ::testing::AssertionFailure() << "card " << i << " outside group " << s;
    }
    return ::testing::AssertionSuccess();
}

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        myMessages.SetLanguage("eng");
        session.View = &view;
        view.store = store.get();
    }

    void Load(const std::vector<int>& stages, int mode = 0) {
        MakeLesson(lesson, stages, mode, path);
    }
    int IndexOf(int question) const {
        for (int i = 0; i < static_cast<int>(lesson.Cards.size()); ++i)
            if (lesson.Cards[i].question == Q(question)) return i;
        return -1;
    }
    card& Card(int question) { return lesson.Cards.at(IndexOf(question)); }
    // Puts card q<question> on show, as the choice would.
    void Show(int question) { lesson.SetCurrentCardIndex(IndexOf(question)); }
    // The lesson as saved in its file.
    OpenLesson Saved() {
        OpenLesson saved;
        LessonFiles reader(saved);
        saved.Path = path;
        EXPECT_TRUE(reader.ReadLesxLesson());
        return saved;
    }
    int64_t StoredCards() {
        return scheduler_test::Sql(dir + "/scheduler.db").Int("SELECT COUNT(*) FROM cards");
    }

    SettingsGuard guard;
    testing_support::ScriptedMessageBoxes boxes;
    scheduler_test::FixedClock clock{scheduler_test::At(2024, 3, 1, 9, 0, 0)};
    std::string dir = testing_support::MakeTempDir("session");
    std::string path = dir + "/lesson.lesx";
    OpenLesson lesson;
    LessonFiles files{lesson};
    StudySession session{lesson, files, settings};
    RecordingView view;
    std::unique_ptr<Scheduler> store = std::make_unique<Scheduler>(dir);
};

}  // namespace session_test
