// The main window: the welcome tab, the course page and the study tab with
// its exercise pages, the menus, the notification-area icon, and the open
// lesson with its files.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <memory>
#include <string>
#include <vector>

#include "common/vocabinfo.h"
#include "lesson/course_lesson_list.h"
#include "lesson/language_names.h"
#include "lesson/lesson_files.h"
#include "lesson/open_lesson.h"
#include "platform/font.h"

class QPainter;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* owner = nullptr);
    ~TForm1() override;

    // Start-up and shut-down.
    void FormCreate();
    void FormDestroy();
    // Stores the window's position and size unless it is maximised; closing
    // is always allowed.
    bool TntFormCloseQuery();
    // Saves the open lesson.
    void FormClose();
    // The desktop session ends: the open lesson and the settings are saved
    // and the program ends without the close handlers.
    void WMQueryEndSession();
    // Another start of the program asks this one to come back.
    void RestoreFromSecondInstance();

    // The open lesson and its files.
    OpenLesson Lesson;
    LessonFiles Files{Lesson};
    // The path of the open lesson; empty when none is open.
    const std::string& LessonPath() const { return Lesson.Path; }
    void SetLessonPath(const std::string& path) { Lesson.Path = path; }
    bool SelectLessonReader(const std::string& path) { return Files.SelectLessonReader(path); }
    bool LessonReader() { return Files.LessonReader(); }
    bool LessonWriter() { return Files.LessonWriter(); }
    bool ReadLesxLesson() { return Files.ReadLesxLesson(); }
    bool SaveLesxLesson() { return Files.SaveLesxLesson(); }
    bool ReadLesxHeader(const std::string& path, vocabinfo* header) {
        return LessonFiles::ReadLesxHeader(path, header, this);
    }

    // Text helpers shared with the other windows.
    static QString NormalizeLanguage(const QString& language) {
        return ::NormalizeLanguage(language);
    }
    static int LanguageToLangId(const QString& language) { return ::LanguageToLangId(language); }
    static QString TrimText(const QString& text) { return LessonFiles::TrimText(text); }
    static std::string FileExtension(std::string_view path) {
        return LessonFiles::FileExtension(path);
    }
    static std::string StripExtension(std::string_view path) {
        return LessonFiles::StripExtension(path);
    }
    static std::string StripFolder(std::string_view path) { return LessonFiles::StripFolder(path); }
    static std::string EscapeXml(std::string_view text) { return LessonFiles::EscapeXml(text); }

    // Starts a study session on the open lesson.
    void StartSession(bool applyViewSettings);
    // Refreshes the statistics panel.
    void UpdateStatistics();

    // Frame.
    void BuildWelcomePage();
    void ShowWelcomePanel();
    void ShowStudyPanel();
    void ShowScheduler();
    void LocalizeToEnglish();
    void ShowHelp();
    void ShowIntroduction();
    void LoadWelcomeDocument(const QString& relativePath);

    // Notification area.
    void AddTrayIcon();
    void RemoveTrayIcon();
    void TrayIconMessage(QSystemTrayIcon::ActivationReason reason);

    // Menu and link handlers.
    void Exit1_oldClick();
    void AboutClick();
    void N6Click();
    void Bug_ReportClick();
    void QuartolyVocsClick();
    void miConfigWizardClick();
    void miShowIntroClick();
    void miEnglishInterfaceClick();
    void miRussianInterfaceClick();
    void lblAboutCourseClick();
    void lblIntroVideoClick();
    void lblHelpClick();
    void lblAboutAuthorsClick();
    void lblFeedbackClick();
    void htmlWelcomeHotSpotClick(const QUrl& link);
    void btnSchedulerClick();

    // State.
    std::string ProgramFolder;  // the executable's folder, ending with "/"
    std::unique_ptr<CourseLessonList> CourseLessons;
    std::vector<vocabinfo>* Lessons = nullptr;  // the lesson list of the settings
    std::shared_ptr<platform::Font> PlainQuestionFont, PlainAnswerFont, PlainCommentFont;
    QStringList VoiceList;
    bool SpeechAvailable = false;
    int BreakMinutes = 0;
    int ExerciseFontSize = 18;
    int CountdownTicks = 0;
    int& LessonIndex = Lesson.LessonIndex;

    // Controls.
    QToolBar* ToolBar1 = nullptr;
    QAction* btnPlaySound = nullptr;
    QAction* btnEditEntry = nullptr;
    QAction* btnArchive = nullptr;
    QAction* btnScheduler = nullptr;
    QTabWidget* pgcMain = nullptr;
    QWidget* tsWelcome = nullptr;
    QWidget* tsSelectLesson = nullptr;
    QWidget* tsStudy = nullptr;
    QTextBrowser* rvWelcomeScreen = nullptr;
    QLabel* lblAboutCourse = nullptr;
    QLabel* lblIntroVideo = nullptr;
    QLabel* lblHelp = nullptr;
    QLabel* lblAboutAuthors = nullptr;
    QLabel* lblFeedback = nullptr;
    QTableWidget* grdSelectLessons = nullptr;
    QWidget* pnlStudy = nullptr;
    QWidget* pnlWelcome = nullptr;
    QTextBrowser* htmlWelcome = nullptr;
    QWidget* SideBar = nullptr;
    QWidget* StatsPanel = nullptr;
    QWidget* SymbolsPanel = nullptr;
    QLabel* lblStats = nullptr;
    QLabel* lblSymbols = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QSystemTrayIcon* TrayIcon = nullptr;

    // Main menu. A hidden item is kept on the window, out of its menu, so
    // that its shortcut still runs it while it is enabled.
    QMenu* File1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Exit1_old = nullptr;
    QMenu* miView = nullptr;
    QAction* miStats = nullptr;
    QAction* miSymbols = nullptr;
    QMenu* N3 = nullptr;
    QAction* Options = nullptr;
    QAction* LaunchEditor1 = nullptr;
    QAction* N7 = nullptr;
    QMenu* miInterfaceLanguage = nullptr;
    QAction* miRussianInterface = nullptr;
    QAction* miEnglishInterface = nullptr;
    QMenu* N4 = nullptr;
    QAction* N6 = nullptr;
    QAction* miConfigWizard = nullptr;
    QAction* miShowIntro = nullptr;
    QAction* QuartolyVocs = nullptr;
    QAction* Bug_Report = nullptr;
    QAction* About = nullptr;

    // Older lesson formats and the course grid (main_window_course.cpp).
    // The readers of ".univoc" and ".lut" lessons, which convert them.
    bool ConvertUnivocLesson() { return Files.ConvertUnivocLesson(); }
    bool ConvertLutLesson() { return Files.ConvertLutLesson(); }
    // Font, drawing and events of grdSelectLessons; run once the window is built.
    void SetupCourseGrid();
    // Draws one cell of the course grid: row r shows course lesson r - 1
    // (number and title); row 0 is the empty header row.
    void grdSelectLessonsDrawCell(QPainter* painter, int column, int row, const QRect& rect,
                                  bool selected);
    // The text colour of a course row: the window background colour when
    // selected, else by the lesson's state (grey not started, blue started,
    // black finished, the grid's own for any other state).
    QColor CourseRowTextColor(int row, bool selected) const;
    // Return or Enter opens the current row's lesson; true when handled.
    bool grdSelectLessonsKeyDown(int key);
    // Any mouse button released over the grid opens the current row's lesson.
    void grdSelectLessonsMouseUp();
    // The title column takes the grid's width less the number column.
    void pgcMainResize();
    // Opens the lesson of the grid's current row for study when the course
    // allows it (the first ten lessons, then each once the one before it is
    // finished).
    void OpenCourseLesson();
    bool MayOpenCourseRow(int row) const;

protected:
    void closeEvent(QCloseEvent* event) override;

    // The program's icon, for the window and the notification area.
    static QIcon ProgramIcon();

private:
    void BuildLayout();
    void BuildMenu();
    QAction* MenuItem(QMenu* menu, const char* name, const QString& caption,
                      const QKeySequence& shortcut, bool visible);
};

extern TForm1* Form1;
