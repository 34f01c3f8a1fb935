// The lesson queue of the main window: the next lesson of the learner's
// lesson list at a session end, the lesson-list dialog filled from the list,
// and the ways into it (Ctrl+O, the hidden next-lesson button).
#include <QStyle>
#include <algorithm>

#include "common/my_messages.h"
#include "common/settings.h"
#include "dialogs/lesson_list_dialog.h"
#include "platform/first_use.h"
#include "platform/message_box.h"
#include "platform/progress_ui.h"
#include "study/lesson_queue.h"
#include "study/main_window.h"

namespace {

// The break before the next lesson (or before the same one again).
void TakeQueueBreak(TForm1& form) {
    form.Timer2->stop();
    form.ProgressBar1->setValue(0);
    form.ShowSeeYouLater();
    form.HideToTray();
}

}  // namespace

void TForm1::ConnectLessonQueue() {
    connect(Open1, &QAction::triggered, this, &TForm1::Open1Click);
    BtnNextVocabulary = new QAction(style()->standardIcon(QStyle::SP_MediaSkipForward),
                                    QString::fromUtf8("Следующий урок"), this);
    BtnNextVocabulary->setObjectName("BtnNextVocabulary");
    ToolBar1->addAction(BtnNextVocabulary);
    // Kept hidden (and so disabled) in the layout.
    BtnNextVocabulary->setVisible(false);
    connect(BtnNextVocabulary, &QAction::triggered, this, &TForm1::BtnNextVocabularyClick);
}

void TForm1::Open1Click() {
    ShowLessonListDialog();
}

void TForm1::BtnNextVocabularyClick() {
    if (!SaveLessonBeforeLeaving()) return;
    GoToNextLesson(false);
}

bool TForm1::SaveLessonBeforeLeaving() {
    if (LessonPath().empty() || LessonWriter()) return true;
    // The progress is still here: leaving would lose it.
    return platform::MessageBox(this, myMessages.Lookup("Lesson_Not_Saved"), QString(),
                                platform::MbButtons::YesNo,
                                platform::MbIcon::Warning) == platform::MbResult::Yes;
}

int TForm1::FindNextActiveLesson(short from) {
    return ::FindNextActiveLesson(*Lessons, from);
}

void TForm1::GoToNextLesson(bool breakFirst) {
    const NextLessonStep step =
        PlanNextLesson(*Lessons, LessonIndex, breakFirst, settings.Queue_Mode);
    switch (step.kind) {
        case NextLessonStep::BreakOnly:
            // The same lesson goes on after the break.
            TakeQueueBreak(*this);
            return;
        case NextLessonStep::ChooseInDialog:
            Open1->trigger();
            return;
        case NextLessonStep::Open:
            // The next lesson is read while the window is away.
            if (step.breakFirst) TakeQueueBreak(*this);
            if (OpenListedLesson(step.index) && StartSession(false)) return;
            Open1->trigger();
            return;
    }
}

bool TForm1::OpenListedLesson(int index) {
    if (index < 0 || index >= static_cast<int>(Lessons->size())) return false;
    LessonIndex = index;
    SetLessonPath((*Lessons)[index].path);
    // A path whose extension names no reader is not read with the reader
    // chosen before.
    if (SelectLessonReader(LessonPath()) && LessonReader() && Lesson.IsOpen()) return true;
    CloseUnreadLesson();
    return false;
}

void TForm1::CloseUnreadLesson() {
    // The reader has emptied a lesson it failed on; one it never ran on goes
    // too, so nothing of it can be saved under another path.
    Lesson.Clear();
    ShowWelcomePanel();
    LaunchEditor1->setEnabled(false);
    N7->setEnabled(false);
    Options->setEnabled(false);
    setWindowTitle(settings.ProductTitle);
    UpdateStatistics();
}

void TForm1::ShowLessonListDialog() {
    if (!platform::Created(OpenVocs)) return;
    OpenVocs->ShowInFrontOf(this);
    OpenVocs->repaint();
    FillLessonListDialog();
}

void TForm1::FillLessonListDialog() {
    if (!platform::Created(OpenVocs)) return;
    OpenVocs->SetFolder(LessonListFolder(*Lessons, LessonIndex, settings.CardsFolder));

    OpenVocs->LessonColumns.clear();
    platform::StepProgress progress(OpenVocs->ctrlLoadProgress, static_cast<int>(Lessons->size()));
    OpenVocs->LessonColumns = ListLessonRows(*Lessons, OpenVocs->LessonHeaderReaders(),
                                             &LessonIndex, [&progress] { progress.Step(); });
    OpenVocs->ctrlLoadProgress->setValue(0);
    OpenVocs->DrawGrid2DrawCell();
}
