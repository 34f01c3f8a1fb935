// The study session of the main window: the window's side of the session
// engine (StudySession), the session start on the window, the archive and
// reset handlers and the flash-card state the session resets.
#include "common/my_messages.h"
#include "common/settings.h"
#include "platform/codepage.h"
#include "platform/first_use.h"
#include "platform/message_box.h"
#include "scheduler/scheduler_form.h"
#include "study/main_window.h"

namespace {

// What the session engine asks of the main window.
class MainWindowSessionView : public SessionView {
public:
    explicit MainWindowSessionView(TForm1& form) : form_(form) {}

    void ApplyViewSettings() override { form_.ApplyViewSettings(); }
    void ShowSession(bool applyViewSettings) override { form_.ShowSession(applyViewSettings); }
    void ShowExerciseTab() override { form_.ShowExerciseTab(); }
    void ShowCardInDirection() override { form_.ShowCardInDirection(); }
    void UpdateStatistics() override { form_.UpdateStatistics(); }
    void ResetFlashCardButtons() override { form_.ResetFlashCardButtons(); }
    void StopFlashCountdown() override { form_.Timer2->stop(); }
    void SetChoiceCommentVisible(bool visible) override {
        form_.lblChoiceComment->setVisible(visible);
    }
    void GoToNextLesson(bool breakFirst) override { form_.GoToNextLesson(breakFirst); }
    void TakeBreak() override {
        form_.Timer2->stop();
        form_.ProgressBar1->setValue(0);
        form_.ShowSeeYouLater();
        form_.HideToTray();
    }
    void ShowCoursePage() override { form_.pgcMain->setCurrentWidget(form_.tsSelectLesson); }
    bool StudyPanelShown() override { return !form_.pnlStudy->isHidden(); }
    QObject* MessageOwner() override { return &form_; }
    // The review window owns the store; it is made for the first hand-over.
    Scheduler* ReviewStore() override {
        return platform::Created(SchedulerForm) ? SchedulerForm->scheduler.get() : nullptr;
    }

private:
    TForm1& form_;
};

}  // namespace

void TForm1::ConnectSessionView() {
    sessionView_ = std::make_unique<MainWindowSessionView>(*this);
    Session.View = sessionView_.get();
    Session.CourseLessons = CourseLessons.get();
    connect(btnArchive, &QAction::triggered, this, &TForm1::btnArchiveClick);
    connect(N7, &QAction::triggered, this, &TForm1::N7Click);
    btnResetStats = new QAction(this);
    btnResetStats->setObjectName("btnResetStats");
    btnResetStats->setVisible(false);
    connect(btnResetStats, &QAction::triggered, this, &TForm1::btnResetStatsClick);
}

bool TForm1::StartSession(bool applyViewSettings) {
    if (Session.StartSession(applyViewSettings)) return true;
    // A lesson without cards (an older file holding only its header) has no
    // card to show: the card of the lesson before must not stay on show.
    const std::string path = LessonPath();
    CloseUnreadLesson();
    platform::MessageBox(this,
                         myMessages.Lookup("Lesson_Empty") + platform::FromSystemCodePage(path),
                         myMessages.Lookup("Error"));
    return false;
}

void TForm1::ShowSession(bool applyViewSettings) {
    ShowStudyPanel();
    LaunchEditor1->setEnabled(true);
    N7->setEnabled(true);
    Options->setEnabled(true);

    ShowExerciseTab();
    if (Exercise == 2 && !applyViewSettings && isVisible()) Edit1->setFocus();

    ProgressBar1->setMaximum(20 * TrackBar1->value());
    btnEditEntry->setVisible(true);
    btnPlaySound->setVisible(true);
    btnArchive->setVisible(true);
    setWindowTitle(settings.ProductTitle + " - " + Lesson.LessonTitle);

    SelectVoiceForLanguage(Lesson.QuestionLangId);
    ShowCardInDirection();

    // The flash-card page waits for its first card.
    ResetFlashCardButtons();
    CountdownTicks = 0;
    RewrapChoiceLabels();

    UpdateStatistics();

    // The course row of the lesson, when it is a lesson of the course.
    if (std::optional<std::string> relative = Session.CourseRelativePath()) {
        int k = CourseLessons->IndexOfPath(*relative);
        if (k >= 0 && k + 1 < grdSelectLessons->rowCount()) grdSelectLessons->selectRow(k + 1);
    }
    pgcMain->setCurrentWidget(tsStudy);
}

void TForm1::ResetFlashCardButtons() {
    Timer2->stop();
    ProgressBar1->setValue(0);
    btnShowAnswerForFlashCards->setText(myMessages.Lookup("Begin"));
    btnShowAnswerForFlashCards->show();
    SpeedButton2->hide();
    SpeedButton1->hide();
}

void TForm1::PauseFlashCountdown() {
    if (Timer2->isActive()) Timer2->stop();
}

void TForm1::N7Click() {
    Session.ResetLessonStatistics();
    platform::MessageBox(this, myMessages.Lookup("Statistics_Reset"), QString());
    StartSession(false);
}

void TForm1::btnResetStatsClick() {
    if (card* c = CurrentCard()) c->rating = 0;
    UpdateStatistics();
}
