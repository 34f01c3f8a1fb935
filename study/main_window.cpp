#include "study/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QStackedLayout>
#include <QThread>
#include <cstdio>

#include "common/settings.h"
#include "platform/desktop_session.h"
#include "platform/file_util.h"
#include "platform/first_use.h"
#include "platform/link_label_ui.h"
#include "platform/program_icon_engine_ui.h"
#include "platform/window_place_ui.h"
#include "scheduler/scheduler_form.h"

TForm1* Form1 = nullptr;

// The program's icon, drawn here so that no picture file has to ship; the
// installed icon files are drawn from the same shape.
QIcon TForm1::ProgramIcon() {
    return platform::ProgramIconLazy();
}

TForm1::TForm1(QWidget* owner) : QMainWindow(owner) {
    setObjectName("Form1");
    BuildLayout();
    BuildMenu();
    BuildStatisticsPanel();
    BuildExerciseStateControls();
    SetupCourseGrid();
    BuildExercisePages();
    BuildFlashCardPage();
    BuildSpellingPage();
    BuildSymbolsPanel();
    BuildBreakTimers();
    MakeLabelsPlainText(this);

    CourseLessons = std::make_unique<CourseLessonList>(settings.DataFolder + "/lesson_list.txt");
    ConnectSessionView();
    ConnectLessonQueue();
    Lesson.Clear();
    Lessons = &settings.Vocabularies;
    Files.Owner = this;
    Files.Lessons = Lessons;
    Files.LastLessonPath = &settings.DictionaryDirectory;
    Files.Course = CourseLessons.get();
    Files.CourseFolder = settings.DataFolder + "/Lessons/";
    Files.LessonRead = [this] {
        // A freshly read lesson waits for its session: these come back then.
        LaunchEditor1->setEnabled(false);
        N7->setEnabled(false);
        UpdateStatistics();
    };

    AddTrayIcon();
    InstallApplicationEvents();
    FormCreate();
    FitSizesToText();
}

TForm1::~TForm1() {
    // The application-wide key filter goes first: the events of the children
    // destroyed below must not reach this half-destroyed window.
    delete ApplicationEvents1;
    ApplicationEvents1 = nullptr;
    FormDestroy();
    RemoveTrayIcon();
    delete TrayIcon;
    TrayIcon = nullptr;
    Lesson.Clear();
    Files.Course = nullptr;
    CourseLessons.reset();  // rewrites "lesson_list.txt"
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::FormCreate() {
    ShowWelcomePanel();
    BuildWelcomePage();
    ProgramFolder = platform::ProgramFolder();
    Lesson.QuestionFont = std::make_shared<platform::Font>();
    Lesson.AnswerFont = std::make_shared<platform::Font>();
    Lesson.CommentFont = std::make_shared<platform::Font>();
    PlainQuestionFont = std::make_shared<platform::Font>();
    PlainAnswerFont = std::make_shared<platform::Font>();
    PlainCommentFont = std::make_shared<platform::Font>();
    CountdownTicks = 0;

    // The lesson of the last run, and its place in the lesson list.
    SetLessonPath(settings.DictionaryDirectory);
    LessonIndex = 0;
    for (size_t i = 0; i < Lessons->size(); ++i) {
        if ((*Lessons)[i].path == LessonPath()) {
            LessonIndex = static_cast<int>(i);
            break;
        }
    }
    ExerciseFontSize = 18;

    // The audio device and the speech voices.
    CreatePronunciation();

    grdSelectLessons->setRowCount(static_cast<int>(CourseLessons->Items.size()) + 1);

    // Only a file whose extension names a reader is read; any other leaves
    // the welcome panel up.
    if (!LessonPath().empty() && SelectLessonReader(LessonPath())) {
        if (LessonReader()) StartSession(true);
    } else {
        SetLessonPath("");
        SelectLessonReader(".lesx");
    }
    // A start without a lesson, also when the last one could not be read.
    if (!Lesson.IsOpen()) setWindowTitle(settings.ProductTitle);

    BreakMinutes = settings.PopupInMinutes;
    OfferFirstStartWizard();
    LocalizeToEnglish();
    LoadWelcomeDocument("About_Product");
}

void TForm1::FormDestroy() {
    ReleasePronunciation();
}

bool TForm1::TntFormCloseQuery() {
    // Hidden for a break or the review window, it stands where it was hidden.
    const platform::WindowPlace place = platform::PlaceOf(this);
    if (!(place.state & Qt::WindowMaximized)) {
        // The position of the frame and the size of the client area, as the
        // next start gives them back (move and resize), so the window keeps
        // its size from run to run.
        settings.Main_Window_Left_Coordinate = place.frameTopLeft.x();
        settings.Main_Window_Top_Coordinate = place.frameTopLeft.y();
        settings.Main_Window_Height = place.size.height();
        settings.Main_Window_Width = place.size.width();
    }
    return true;
}

bool TForm1::FormClose() {
    return SaveLessonBeforeLeaving();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!TntFormCloseQuery() || !FormClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // Closing the main window ends the program.
    platform::QuitApplication();
}

void TForm1::WMQueryEndSession() {
    SaveHeldData();
    // exit(), not quit(): quit() closes the windows first, and the close
    // handlers (which store the window geometry) do not run on this path.
    // It ends every loop that runs, also those of boxes and dialogs; with
    // none running (the session ended while the windows were made) there
    // is nothing to end, and a later loop must not end before it begins.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void TForm1::SaveHeldData() {
    // The learner's ratings since the last save are kept too.
    if (!LessonPath().empty()) LessonWriter();
    try {
        settings.Save();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
}

void TForm1::RestoreFromSecondInstance() {
    // A second start ends a break, as a restore does; while the review window
    // is on screen it comes back instead of the main window.
    if (BringBackReviewWindow()) return;
    PopUpFromTray();
}

// The stack shows the one panel and hides the other. A panel shown before it
// is the stack's current one would be laid out while the other still is:
// it would keep the size it had (at first a small box at the top left).
void TForm1::ShowWelcomePanel() {
    static_cast<QStackedLayout*>(tsStudy->layout())->setCurrentWidget(pnlWelcome);
    EnableCardTools();
}

void TForm1::ShowStudyPanel() {
    static_cast<QStackedLayout*>(tsStudy->layout())->setCurrentWidget(pnlStudy);
    EnableCardTools();
}

void TForm1::EnableCardTools() {
    // Without a card they would do nothing.
    const bool cardShown = !pnlStudy->isHidden() && Lesson.CurrentCard();
    for (QAction* tool : {btnPlaySound, btnEditEntry, btnArchive}) tool->setEnabled(cardShown);
}

void TForm1::ShowScheduler() {
    Timer3->stop();
    // Back where it was when the review window hides.
    platform::HideKeepingPlace(this);
    if (platform::Created(SchedulerForm)) SchedulerForm->show();
}
