// Starting a session, the answers, promotion and demotion, the study modes,
// the end of a session and of a lesson, the archive and the reset.
#include "study/study_session.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "common/my_messages.h"
#include "common/settings.h"
#include "lesson/course_lesson_list.h"
#include "lesson/lesson_files.h"
#include "platform/message_box.h"
#include "scheduler/scheduler.h"

namespace {

// Ratings add up without wrapping round, whatever the settings file says.
int32_t AddRating(int32_t rating, int64_t step) {
    return static_cast<int32_t>(std::clamp<int64_t>(rating + step, INT32_MIN, INT32_MAX));
}

// The settings record of a mode: 0 for mode 0, 1 for modes 1 and 3, 2 for
// modes 2 and 4; -1 for any other mode.
int SettingsRecord(int mode) {
    switch (mode) {
        case kLearningMode:
            return 0;
        case kFirstRepetitionMode:
        case kFirstRepetitionLateMode:
            return 1;
        case kSecondRepetitionMode:
        case kSecondRepetitionLateMode:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

int StudiedGroup(int mode) {
    return std::max(SettingsRecord(mode), 0);
}

StudySession::StudySession(OpenLesson& lesson, LessonFiles& files, Settings& settings)
    : lesson_(lesson), files_(files), settings_(settings) {}

bool StudySession::InGroup(int index, int group) const {
    return index >= 0 && index < static_cast<int>(lesson_.Cards.size()) &&
           index >= lesson_.StageFirst[group] && index <= lesson_.StageLast[group];
}

bool StudySession::StartSession(bool applyViewSettings) {
    // A lesson without cards is never studied.
    if (lesson_.IsEmpty()) return false;
    for (int k = 0; k < kChoiceSlotCount; ++k) ChoiceSlots[k] = k;
    lesson_.CountStages();
    lesson_.UpdateStageBounds();
    if ((lesson_.Mode == kSecondRepetitionLateMode || lesson_.Mode == kFirstRepetitionLateMode) &&
        lesson_.StageCount[0] > 0)
        lesson_.Mode = kLearningMode;
    if (applyViewSettings && View) View->ApplyViewSettings();
    LoadModeSettings();
    lesson_.RegroupByStage();
    FitModeToLesson();
    ChooseNextCard();
    AttemptNumber = 1;
    // The window resets the flash-card page as the session starts.
    ModeChanged = false;
    if (View) View->ShowSession(applyViewSettings);
    return true;
}

// A lesson file may name a mode whose group holds no card (mode 0 with every
// card promoted, a repetition whose group is empty): the mode follows the
// counts first, as it would after an answer, so the first card comes from the
// studied group.
void StudySession::FitModeToLesson() {
    if (SettingsRecord(lesson_.Mode) < 0) {
        lesson_.Mode = kLearningMode;
        LoadModeSettings();
    }
    for (int step = 0; step < 3 && lesson_.StageCount[StudiedGroup(lesson_.Mode)] == 0; ++step)
        ChangeModeByCounts();
}

void StudySession::LoadModeSettings() {
    int record = SettingsRecord(lesson_.Mode);
    if (record < 0) return;
    const StageSettings& st = settings_.Stages[record];
    Exercise = static_cast<int16_t>(st.UseMode);
    CriticalRating = st.CriticalRating;
    IncreaseRating = st.IncreaseRating;
    DecreaseRating = st.DecreaseRating;
    Direction = st.Direction;
    FontsChecked = st.FontsChecked;
    ShowComments = st.ShowComments;
    PenaltyForAnswerLength = st.PenaltyForAnswerLength;
    PenaltyForCurrentLetter = st.PenaltyForCurrentLetter;
    PenaltyForFirstLetter = st.PenaltyForFirstLetter;
    PenaltyForScrambleWords = static_cast<int16_t>(st.PenaltyForScrambleWords);
    QuestionsToChoose = st.QuestionsToChoose;
    LimitNegativeRating = st.LimitNegativeRating;
    NumAnswersMultiChoice = st.NumAnswersMultiChoice;
}

void StudySession::RecordFailedAttempt() {
    card* c = lesson_.CurrentCard();
    if (c && AttemptNumber == 1 && c->rating > LimitNegativeRating)
        c->rating = AddRating(c->rating, DecreaseRating);
    ++AttemptNumber;
}

void StudySession::ApplyHintPenalties() {
    if (card* c = lesson_.CurrentCard()) {
        for (int penalty : HintPenalties) c->rating = AddRating(c->rating, penalty);
    }
    HintPenalties.fill(0);
}

void StudySession::HandOver(const card& learned) {
    Scheduler* store = View ? View->ReviewStore() : nullptr;
    // The store keeps nothing twice and logs its own failures; the promotion
    // stands whatever it answers.
    if (store)
        store->InsertCard(learned, lesson_.QuestionLanguage, LessonFiles::StripFolder(lesson_.Path),
                          lesson_.LessonTitle);
}

void StudySession::CardAnswered() {
    card* c = lesson_.CurrentCard();
    if (!c) return;  // no card on show: no lesson is studied
    if (AttemptNumber == 1) {
        c->rating = AddRating(c->rating, IncreaseRating);
        if (c->rating >= CriticalRating) {
            c->rating = 0;
            c->stage = std::min(c->stage + 1, 3);
            ++PromotedInSession;
            if (c->stage == 3) HandOver(*c);
            lesson_.MovePromotedCard();
            lesson_.CountStages();
            lesson_.UpdateStageBounds();
        }
    } else {
        AttemptNumber = 1;
        if (settings_.Demote_To_Stage_One && c->rating <= LimitNegativeRating) {
            if (lesson_.Mode == kFirstRepetitionMode || lesson_.Mode == kFirstRepetitionLateMode)
                DemoteStageOneCard();
            else if (lesson_.Mode == kSecondRepetitionMode ||
                     lesson_.Mode == kSecondRepetitionLateMode)
                DemoteStageTwoCard();
            lesson_.CountStages();
            lesson_.UpdateStageBounds();
        }
    }

    ChangeModeByCounts();
    if (View) View->ShowExerciseTab();
    ChooseNextCard();

    if (settings_.End_Session_Mode == 0) ++SessionCardCount;
    bool sessionEnds =
        (settings_.End_Session_Mode == 0 && SessionCardCount >= settings_.WordsInOneSession) ||
        (settings_.End_Session_Mode == 1 &&
         PromotedInSession >= settings_.Cards_To_Promote_In_Session);
    if (sessionEnds) {
        // A lesson that could not be saved stays open, its progress kept for
        // the next save: a break, then the same lesson.
        const bool saved = files_.LessonWriter();
        SessionCardCount = 0;
        PromotedInSession = 0;
        if (View) {
            if (settings_.Queue_Mode != 2 && saved)
                View->GoToNextLesson(true);
            else
                View->TakeBreak();
        }
        // The next lesson could not be read: nothing is left to show.
        if (!lesson_.IsOpen() || lesson_.IsEmpty()) {
            if (View) View->UpdateStatistics();
            return;
        }
    }

    if (View) View->ShowCardInDirection();
    if (ModeChanged) {
        ModeChanged = false;
        if (View) View->ResetFlashCardButtons();
    }
    if (View) View->UpdateStatistics();
}

int StudySession::DemoteCurrentCard(int group) {
    if (lesson_.StageCount[group] <= 0) return -1;
    const int i = lesson_.CurrentCardIndex();
    card* c = lesson_.CardAt(i);
    if (!c) return -1;
    c->stage = 0;
    c->rating = 0;
    if (InGroup(i, group)) return i;
    lesson_.RegroupByStage();  // not where the mode keeps its cards
    return -1;
}

void StudySession::DemoteStageOneCard() {
    const int i = DemoteCurrentCard(1);
    if (i < 0) return;
    // The card swaps with the first stage-1 card and so becomes the last
    // card of the stage-0 group.
    std::swap(lesson_.Cards[i], lesson_.Cards[lesson_.StageFirst[1]]);
}

void StudySession::DemoteStageTwoCard() {
    const int i = DemoteCurrentCard(2);
    if (i < 0) return;
    std::vector<card>& cards = lesson_.Cards;
    const int first1 = lesson_.StageFirst[1];
    const int first2 = lesson_.StageFirst[2];
    // The first stage-2 card fills the gap; with stage-1 cards, the first of
    // them moves behind its group and the demoted card takes its place, the
    // last of the stage-0 group.
    card demoted = std::move(cards[i]);
    if (i != first2) cards[i] = std::move(cards[first2]);
    if (lesson_.StageCount[1] > 0) {
        cards[first2] = std::move(cards[first1]);
        cards[first1] = std::move(demoted);
    } else {
        cards[first2] = std::move(demoted);
    }
}

void StudySession::ResetLessonStatistics() {
    for (card& c : lesson_.Cards) {
        c.rating = 0;
        c.stage = 0;
    }
    lesson_.Mode = kLearningMode;
    lesson_.CountStages();
    lesson_.UpdateStageBounds();
    files_.LessonWriter();
    if (View) View->UpdateStatistics();
}

std::optional<std::string> StudySession::CourseRelativePath() const {
    return CoursePath(settings_.DataFolder + "/Lessons/", lesson_.Path);
}

void StudySession::FinishLesson() {
    ResetLessonStatistics();
    if (View) View->StopFlashCountdown();
    if (CourseLessons) {
        if (std::optional<std::string> relative = CourseRelativePath())
            CourseLessons->MarkFinished(*relative);
    }
    platform::MessageBox(View ? View->MessageOwner() : nullptr,
                         myMessages.Lookup("Lesson_Finished_2"), QString());
    if (View) View->ShowCoursePage();
}

void StudySession::ChangeMode(int mode, std::optional<bool> choiceCommentVisible) {
    lesson_.Mode = mode;
    ModeChanged = true;
    LoadModeSettings();
    if (choiceCommentVisible && View) View->SetChoiceCommentVisible(*choiceCommentVisible);
}

void StudySession::ChangeModeByCounts() {
    const int s0 = lesson_.StageCount[0];
    const int s1 = lesson_.StageCount[1];
    const int s2 = lesson_.StageCount[2];
    const int q2 = settings_.Stages[1].QuestionsToChoose;
    const int q3 = settings_.Stages[2].QuestionsToChoose;
    constexpr int kMinGroup = 7;
    // Finishing returns the lesson to mode 0: a mode change like any other,
    // so the parameters of mode 0 apply to the lesson that starts over.
    auto finish = [this] {
        FinishLesson();
        ModeChanged = true;
        LoadModeSettings();
    };
    switch (lesson_.Mode) {
        case kLearningMode:
            if (s0 == 0 && s1 > 0)
                ChangeMode(kFirstRepetitionLateMode, std::nullopt);
            else if (s0 == 0 && s2 > 0)
                ChangeMode(kSecondRepetitionLateMode, false);
            else if (s0 == 0)
                finish();
            else if (static_cast<int64_t>(s1) >= static_cast<int64_t>(q2) + kMinGroup)
                ChangeMode(kFirstRepetitionMode, std::nullopt);
            break;
        case kFirstRepetitionMode:
            if (s1 > kMinGroup) break;
            if (static_cast<int64_t>(s2) >= static_cast<int64_t>(q3) + kMinGroup)
                ChangeMode(kSecondRepetitionMode, false);
            else
                ChangeMode(kLearningMode, std::nullopt);
            break;
        case kSecondRepetitionMode:
            if (s2 > kMinGroup) break;
            ChangeMode(kLearningMode, true);
            break;
        case kFirstRepetitionLateMode:
            if (s1 > 0) break;
            if (s2 > 0)
                ChangeMode(kSecondRepetitionLateMode, false);
            else if (s0 > 0)
                ChangeMode(kLearningMode, true);
            else
                finish();
            break;
        case kSecondRepetitionLateMode:
            if (s2 > 0) break;
            if (s0 > 0)
                ChangeMode(kLearningMode, true);
            else
                finish();
            break;
        default:
            break;
    }
}

void StudySession::MoveCardToEnd(int index, int group) {
    std::vector<card>& cards = lesson_.Cards;
    card moved = std::move(cards[index]);
    if (InGroup(index, group)) {
        // The last card of the group fills the gap, every card behind the
        // group moves one place toward the front, and the card goes last.
        const int last = lesson_.StageLast[group];
        if (index != last) cards[index] = std::move(cards[last]);
        std::move(cards.begin() + last + 1, cards.end(), cards.begin() + last);
        cards.back() = std::move(moved);
    } else {
        // Not where the mode keeps its cards: to the end all the same, and
        // the groups are made whole again.
        cards.erase(cards.begin() + index);
        cards.push_back(std::move(moved));
        lesson_.RegroupByStage();
    }
}

void StudySession::ArchiveCurrentCard() {
    if (View && !View->StudyPanelShown()) return;
    if (lesson_.StageCount[3] == static_cast<int>(lesson_.Cards.size())) return;
    const int i = lesson_.CurrentCardIndex();
    card* c = lesson_.CardAt(i);
    if (!c) return;
    c->stage = 3;
    c->rating = 0;
    MoveCardToEnd(i, StudiedGroup(lesson_.Mode));
    lesson_.CountStages();
    lesson_.UpdateStageBounds();
    ChangeModeByCounts();

    if (View) View->ShowExerciseTab();
    ChooseNextCard();
    if (View) View->ShowCardInDirection();
    if (ModeChanged) {
        ModeChanged = false;
        if (View) View->ResetFlashCardButtons();
    }
    if (View) View->UpdateStatistics();
}
