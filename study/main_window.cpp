#include "study/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <cstdio>

#include "common/language_codes.h"
#include "common/my_messages.h"
#include "common/settings.h"
#include "common/speech.h"
#include "dialogs/about_box.h"
#include "dialogs/config_wizard_dialog.h"
#include "platform/exec_modal.h"
#include "platform/file_util.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/utf8.h"
#include "scheduler/scheduler_form.h"
#include "study/welcome_page.h"

TForm1* Form1 = nullptr;

namespace {

// The program's icon, drawn here so that no picture file has to ship.
QIcon ProgramIcon() {
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x2E, 0x6D, 0xB4));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    p.setPen(Qt::white);
    QFont font;
    font.setBold(true);
    font.setPixelSize(40);
    p.setFont(font);
    p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("M"));
    p.end();
    return QIcon(pixmap);
}

QLabel* LinkLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setStyleSheet("color: blue; text-decoration: underline;");
    label->setCursor(Qt::PointingHandCursor);
    label->setFixedHeight(16);
    return label;
}

// A label that runs handler when clicked.
template <typename Handler>
void OnClick(QLabel* label, QObject* context, Handler handler) {
    struct ClickFilter : QObject {
        std::function<void()> run;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::MouseButtonRelease) run();
            return false;
        }
    };
    auto* filter = new ClickFilter;
    filter->setParent(context);
    filter->run = handler;
    label->installEventFilter(filter);
}

}  // namespace

TForm1::TForm1(QWidget* owner) : QMainWindow(owner) {
    setObjectName("Form1");
    BuildLayout();
    BuildMenu();

    CourseLessons = std::make_unique<CourseLessonList>(settings.DataFolder + "/lesson_list.txt");
    Lesson.Clear();
    Lessons = &settings.Vocabularies;
    Files.Owner = this;
    Files.LessonRead = [this] {
        // A freshly read lesson waits for its session: these come back then.
        LaunchEditor1->setEnabled(false);
        N7->setEnabled(false);
        UpdateStatistics();
    };

    setWindowIcon(ProgramIcon());
    AddTrayIcon();
    FormCreate();
}

TForm1::~TForm1() {
    FormDestroy();
    RemoveTrayIcon();
    delete TrayIcon;
    TrayIcon = nullptr;
    Lesson.Clear();
    CourseLessons.reset();  // rewrites "lesson_list.txt"
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::BuildLayout() {
    ToolBar1 = addToolBar(QString());
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(32, 32));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    auto tool = [this](const char* name, QStyle::StandardPixmap picture, const QString& hint) {
        QAction* a = ToolBar1->addAction(style()->standardIcon(picture), hint);
        a->setObjectName(name);
        a->setToolTip(hint);
        ToolBar1->addSeparator();
        return a;
    };
    btnPlaySound = tool("btnPlaySound", QStyle::SP_MediaVolume, QString::fromUtf8("Произнести - F2"));
    btnEditEntry = tool("btnEditEntry", QStyle::SP_FileDialogContentsView, QString::fromUtf8("Править карточку"));
    btnArchive = tool("btnArchive", QStyle::SP_DialogApplyButton, QString::fromUtf8("Отправить карточку в архив"));
    btnScheduler = tool("btnScheduler", QStyle::SP_BrowserReload, QString::fromUtf8("Повторение"));
    connect(btnScheduler, &QAction::triggered, this, &TForm1::btnSchedulerClick);

    pgcMain = new QTabWidget(this);
    pgcMain->setObjectName("pgcMain");
    setCentralWidget(pgcMain);

    // Welcome tab: the product document and five links along the bottom.
    tsWelcome = new QWidget;
    tsWelcome->setObjectName("tsWelcome");
    auto* welcomeLayout = new QVBoxLayout(tsWelcome);
    rvWelcomeScreen = new QTextBrowser(tsWelcome);
    rvWelcomeScreen->setObjectName("rvWelcomeScreen");
    rvWelcomeScreen->setOpenLinks(false);
    rvWelcomeScreen->setOpenExternalLinks(false);
    welcomeLayout->addWidget(rvWelcomeScreen, 1);
    auto* links = new QHBoxLayout;
    lblAboutCourse = LinkLabel(tsWelcome, "lblAboutCourse", QString::fromUtf8("О курсе"));
    lblIntroVideo = LinkLabel(tsWelcome, "lblIntroVideo", QString::fromUtf8("Вводное видео"));
    lblHelp = LinkLabel(tsWelcome, "lblHelp", QString::fromUtf8("Справка"));
    lblAboutAuthors = LinkLabel(tsWelcome, "lblAboutAuthors", QString::fromUtf8("Об авторах"));
    lblFeedback = LinkLabel(tsWelcome, "lblFeedback", QString::fromUtf8("Обратная связь"));
    for (QLabel* l : {lblAboutCourse, lblIntroVideo, lblHelp, lblAboutAuthors, lblFeedback}) links->addWidget(l);
    links->addStretch(1);
    welcomeLayout->addLayout(links);
    OnClick(lblAboutCourse, this, [this] { lblAboutCourseClick(); });
    OnClick(lblIntroVideo, this, [this] { lblIntroVideoClick(); });
    OnClick(lblHelp, this, [this] { lblHelpClick(); });
    OnClick(lblAboutAuthors, this, [this] { lblAboutAuthorsClick(); });
    OnClick(lblFeedback, this, [this] { lblFeedbackClick(); });
    pgcMain->addTab(tsWelcome, QString::fromUtf8("Добро пожаловать"));

    // Course page.
    tsSelectLesson = new QWidget;
    tsSelectLesson->setObjectName("tsSelectLesson");
    auto* courseLayout = new QVBoxLayout(tsSelectLesson);
    courseLayout->setContentsMargins(0, 0, 0, 0);
    grdSelectLessons = new QTableWidget(1, 2, tsSelectLesson);
    grdSelectLessons->setObjectName("grdSelectLessons");
    grdSelectLessons->horizontalHeader()->setVisible(false);
    grdSelectLessons->verticalHeader()->setVisible(false);
    grdSelectLessons->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSelectLessons->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSelectLessons->setColumnWidth(0, 39);
    grdSelectLessons->setColumnWidth(1, 485);
    courseLayout->addWidget(grdSelectLessons);
    pgcMain->addTab(tsSelectLesson, QString::fromUtf8("Выбрать урок"));

    // Study tab: the study panel, or the welcome panel while no lesson is studied.
    tsStudy = new QWidget;
    tsStudy->setObjectName("tsStudy");
    auto* studyStack = new QStackedLayout(tsStudy);
    pnlStudy = new QWidget(tsStudy);
    pnlStudy->setObjectName("pnlStudy");
    auto* studyLayout = new QHBoxLayout(pnlStudy);
    studyLayout->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget(pnlStudy);
    PageControl1->setObjectName("PageControl1");
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName("TabSheet3");
    PageControl1->addTab(TabSheet1, QString::fromUtf8("Выбор ответа"));
    PageControl1->addTab(TabSheet2, QString::fromUtf8("Карточки"));
    PageControl1->addTab(TabSheet3, QString::fromUtf8("Правописание"));
    studyLayout->addWidget(PageControl1, 1);
    SideBar = new QWidget(pnlStudy);
    SideBar->setObjectName("SideBar");
    SideBar->setFixedWidth(132);
    auto* sideLayout = new QVBoxLayout(SideBar);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    StatsPanel = new QWidget(SideBar);
    StatsPanel->setObjectName("StatsPanel");
    StatsPanel->setFixedHeight(160);
    lblStats = new QLabel(QString::fromUtf8("Статистика"), StatsPanel);
    lblStats->setObjectName("lblStats");
    SymbolsPanel = new QWidget(SideBar);
    SymbolsPanel->setObjectName("SymbolsPanel");
    SymbolsPanel->setFixedHeight(228);
    SymbolsPanel->hide();
    lblSymbols = new QLabel(QString::fromUtf8("Символы"), SymbolsPanel);
    lblSymbols->setObjectName("lblSymbols");
    sideLayout->addWidget(StatsPanel);
    sideLayout->addWidget(SymbolsPanel);
    sideLayout->addStretch(1);
    studyLayout->addWidget(SideBar);
    pnlWelcome = new QWidget(tsStudy);
    pnlWelcome->setObjectName("pnlWelcome");
    auto* welcomePanelLayout = new QVBoxLayout(pnlWelcome);
    welcomePanelLayout->setContentsMargins(0, 0, 0, 0);
    htmlWelcome = new QTextBrowser(pnlWelcome);
    htmlWelcome->setObjectName("htmlWelcome");
    htmlWelcome->setOpenLinks(false);
    htmlWelcome->setOpenExternalLinks(false);
    connect(htmlWelcome, &QTextBrowser::anchorClicked, this, &TForm1::htmlWelcomeHotSpotClick);
    welcomePanelLayout->addWidget(htmlWelcome);
    studyStack->addWidget(pnlStudy);
    studyStack->addWidget(pnlWelcome);
    pgcMain->addTab(tsStudy, QString::fromUtf8("Учить"));
    pgcMain->setCurrentWidget(tsWelcome);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    setStatusBar(StatusBar1);

    // The layout's client area; the desktop chooses the first position.
    resize(572, 589);
    setMinimumSize(420, 525);
}

QAction* TForm1::MenuItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                          bool visible) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    if (visible)
        menu->addAction(action);
    else
        addAction(action);  // out of the menu, its shortcut still works
    return action;
}

void TForm1::BuildMenu() {
    auto u = [](const char* s) { return QString::fromUtf8(s); };
    File1 = menuBar()->addMenu(u("&Файл"));
    File1->setObjectName("File1");
    Open1 = MenuItem(File1, "Open1", u("Выбрать словари/уроки..."), QKeySequence("Ctrl+O"), false);
    Exit1_old = MenuItem(File1, "Exit1_old", u("&Выход"), {}, true);
    connect(Exit1_old, &QAction::triggered, this, &TForm1::Exit1_oldClick);

    miView = menuBar()->addMenu(u("&Вид"));
    miView->setObjectName("miView");
    miStats = MenuItem(miView, "miStats", u("Показывать панель статистики"), QKeySequence(Qt::Key_F5), true);
    miStats->setCheckable(true);
    miStats->setChecked(true);
    miSymbols = MenuItem(miView, "miSymbols", u("Показывать панель спецсимволов"), QKeySequence(Qt::Key_F6), false);
    miSymbols->setCheckable(true);

    N3 = menuBar()->addMenu(u("&Инструменты"));
    N3->setObjectName("N3");
    Options = MenuItem(N3, "Options", u("&Настройки..."), QKeySequence("Ctrl+S"), true);
    Options->setEnabled(false);
    LaunchEditor1 = MenuItem(N3, "LaunchEditor1", u("Запустить &редактор"), QKeySequence("Ctrl+E"), false);
    LaunchEditor1->setEnabled(false);
    N7 = MenuItem(N3, "N7", u("Обнулить статистику"), QKeySequence("Ctrl+R"), true);
    N7->setEnabled(false);
    N7->setStatusTip(u("Обнулить статистику текущего словаря"));
    miInterfaceLanguage = N3->addMenu(u("Язык интерфейса"));
    miInterfaceLanguage->setObjectName("miInterfaceLanguage");
    miRussianInterface = MenuItem(miInterfaceLanguage, "miRussianInterface", u("Русский"), {}, true);
    miEnglishInterface = MenuItem(miInterfaceLanguage, "miEnglishInterface", u("English"), {}, true);
    connect(miRussianInterface, &QAction::triggered, this, &TForm1::miRussianInterfaceClick);
    connect(miEnglishInterface, &QAction::triggered, this, &TForm1::miEnglishInterfaceClick);

    N4 = menuBar()->addMenu(u("&Справка"));
    N4->setObjectName("N4");
    N6 = MenuItem(N4, "N6", u("&Помощь"), QKeySequence(Qt::Key_F1), true);
    miConfigWizard = MenuItem(N4, "miConfigWizard", u("Мастер настройки..."), {}, false);
    miShowIntro = MenuItem(N4, "miShowIntro", u("Вводный ролик..."), {}, false);
    N4->addSeparator();
    QuartolyVocs = MenuItem(N4, "QuartolyVocs", u("Дополнительные словари"), {}, false);
    Bug_Report = MenuItem(N4, "Bug_Report", u("Сообщить об ошибке"), {}, true);
    N4->addSeparator();
    About = MenuItem(N4, "About", u("&О программе..."), QKeySequence("Shift+F1"), true);
    connect(N6, &QAction::triggered, this, &TForm1::N6Click);
    connect(miConfigWizard, &QAction::triggered, this, &TForm1::miConfigWizardClick);
    connect(miShowIntro, &QAction::triggered, this, &TForm1::miShowIntroClick);
    connect(QuartolyVocs, &QAction::triggered, this, &TForm1::QuartolyVocsClick);
    connect(Bug_Report, &QAction::triggered, this, &TForm1::Bug_ReportClick);
    connect(About, &QAction::triggered, this, &TForm1::AboutClick);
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

    // Speech: item 0 of the voice list stands for "no voice".
    VoiceList.clear();
    SpeechAvailable = false;
    bool initialised = SpeechInit();
    bool enumerated = SpeechCreateEnumerator();
    VoiceList.append(myMessages.Lookup("Not_Selected"));
    bool listed = enumerated && SpeechListVoices(VoiceList);
    SpeechAvailable = initialised && enumerated && listed;

    grdSelectLessons->setRowCount(static_cast<int>(CourseLessons->Items.size()) + 1);

    if (!LessonPath().empty()) {
        // Only a file whose extension names a reader is read; any other
        // leaves the welcome panel up.
        if (SelectLessonReader(LessonPath())) {
            if (LessonReader()) StartSession(true);
        } else {
            SetLessonPath("");
            SelectLessonReader(".lesx");
            setWindowTitle(settings.ProductTitle);
        }
    } else {
        SelectLessonReader(".lesx");
        setWindowTitle(settings.ProductTitle);
    }

    BreakMinutes = settings.PopupInMinutes;
    LocalizeToEnglish();
    LoadWelcomeDocument("HTML/About_Product.html");
}

void TForm1::FormDestroy() {
    SpeechReleaseAll();
    SpeechDone();
    VoiceList.clear();
}

bool TForm1::TntFormCloseQuery() {
    if (!isMaximized()) {
        QRect frame = frameGeometry();
        settings.Main_Window_Left_Coordinate = frame.left();
        settings.Main_Window_Top_Coordinate = frame.top();
        settings.Main_Window_Height = frame.height();
        settings.Main_Window_Width = frame.width();
    }
    return true;
}

void TForm1::FormClose() {
    if (!LessonPath().empty()) LessonWriter();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!TntFormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    // Closing the main window ends the program.
    QCoreApplication::quit();
}

void TForm1::WMQueryEndSession() {
    // The learner's ratings since the last save are kept too.
    if (!LessonPath().empty()) LessonWriter();
    try {
        settings.Save();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    QCoreApplication::quit();
}

void TForm1::RestoreFromSecondInstance() {
    // The break cycle takes this over; until then the window just comes back.
    if (SchedulerForm && !SchedulerForm->isHidden()) return;
    showNormal();
    raise();
    activateWindow();
}

void TForm1::StartSession(bool /*applyViewSettings*/) {
    // The study session itself comes with the session engine; so far a
    // session regroups the cards and opens the study panel. A lesson
    // without cards is never studied.
    if (Lesson.IsEmpty()) return;
    Lesson.RegroupByStage();
    Options->setEnabled(true);
    LaunchEditor1->setEnabled(true);
    N7->setEnabled(true);
    ShowStudyPanel();
    UpdateStatistics();
}

void TForm1::UpdateStatistics() {}

void TForm1::BuildWelcomePage() {
    htmlWelcome->setHtml(platform::Utf8Decode(WelcomePageHtml()));
}

void TForm1::ShowWelcomePanel() {
    pnlStudy->hide();
    pnlWelcome->show();
    static_cast<QStackedLayout*>(tsStudy->layout())->setCurrentWidget(pnlWelcome);
}

void TForm1::ShowStudyPanel() {
    pnlStudy->show();
    pnlWelcome->hide();
    static_cast<QStackedLayout*>(tsStudy->layout())->setCurrentWidget(pnlStudy);
}

void TForm1::ShowScheduler() {
    hide();
    if (SchedulerForm) SchedulerForm->show();
}

void TForm1::LoadWelcomeDocument(const QString& relativePath) {
    QFile file(QString::fromStdString(ProgramFolder) + relativePath);
    if (!file.open(QIODevice::ReadOnly)) {
        rvWelcomeScreen->clear();
        return;
    }
    rvWelcomeScreen->setHtml(QString::fromUtf8(file.readAll()));
}

void TForm1::LocalizeToEnglish() {
    if (settings.InterfaceLanguage != "eng") return;
    lblAboutCourse->setText("About");
    lblIntroVideo->setText("Quick Start");
    lblHelp->setText("Help");
    lblAboutAuthors->setText("About authors");
    lblFeedback->setText("Feedback");
    pgcMain->setTabText(pgcMain->indexOf(tsWelcome), "Welcome");
    pgcMain->setTabText(pgcMain->indexOf(tsSelectLesson), "Select lesson");
    pgcMain->setTabText(pgcMain->indexOf(tsStudy), "Study");
    PageControl1->setTabText(0, "Multiple Choice");
    PageControl1->setTabText(1, "Flash Cards");
    PageControl1->setTabText(2, "Spelling");
    File1->setTitle("&File");
    Open1->setText("Select Lessons...");
    Exit1_old->setText("E&xit");
    miView->setTitle("View");
    miStats->setText("Show Statistics Panel");
    miSymbols->setText("Show Symbols Panel");
    N3->setTitle("Tools");
    Options->setText("Options...");
    LaunchEditor1->setText("Launch Editor >>");
    N7->setText("Reset Statistics");
    miInterfaceLanguage->setTitle("Interface Language");
    miRussianInterface->setText(QString::fromUtf8("Русский"));
    miEnglishInterface->setText("English");
    N4->setTitle("&Help");
    N6->setText("Help Contents");
    miConfigWizard->setText("Configuration wizard...");
    miShowIntro->setText("Introductory video");
    QuartolyVocs->setText("Additional Lessons >>");
    Bug_Report->setText("Send a Bug Report >>");
    About->setText("About...");
    lblStats->setText("Statistics");
    lblSymbols->setText("Special Chars");
    btnPlaySound->setToolTip("Speak - F2");
    btnEditEntry->setToolTip("Edit card");
    btnArchive->setToolTip("Send card to archive");
}

void TForm1::AddTrayIcon() {
    if (!TrayIcon) TrayIcon = new QSystemTrayIcon(this);
    TrayIcon->setIcon(ProgramIcon());
    TrayIcon->setToolTip(settings.ProductTitle.left(127));
    connect(TrayIcon, &QSystemTrayIcon::activated, this, &TForm1::TrayIconMessage, Qt::UniqueConnection);
    // Without a notification area the program runs all the same.
    if (QSystemTrayIcon::isSystemTrayAvailable()) TrayIcon->show();
}

void TForm1::RemoveTrayIcon() {
    if (TrayIcon) TrayIcon->hide();
}

void TForm1::TrayIconMessage(QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::DoubleClick) RestoreFromSecondInstance();
}

void TForm1::Exit1_oldClick() { close(); }

void TForm1::AboutClick() {
    if (AboutBox) platform::ExecModal(AboutBox);
}

void TForm1::ShowHelp() {
    if (platform::ShellOpen(QString::fromStdString(ProgramFolder) + "Help/help.chm") == platform::kShellFileNotFound)
        platform::MessageBox(this, myMessages.Lookup("Help_Not_Found"), myMessages.Lookup("Error"));
}

void TForm1::ShowIntroduction() {
    if (platform::ShellStart(QString::fromStdString(ProgramFolder) + "Demos/quick-start") ==
        platform::kShellFileNotFound)
        platform::MessageBox(this, myMessages.Lookup("Intro_Not_Found"), myMessages.Lookup("Error"));
}

void TForm1::N6Click() { ShowHelp(); }
void TForm1::Bug_ReportClick() { platform::ShellOpen("mailto:" + settings.SupportEmail); }
void TForm1::QuartolyVocsClick() { platform::ShellOpen(myMessages.Lookup("Lessons_Page")); }

void TForm1::miConfigWizardClick() {
    if (dlgConfigWizard) platform::ExecModal(dlgConfigWizard);
}

void TForm1::miShowIntroClick() { ShowIntroduction(); }

void TForm1::miEnglishInterfaceClick() {
    settings.InterfaceLanguage = "eng";
    myMessages.SetLanguage("eng");
    languageCodes.SetDisplayColumn(1);
    platform::MessageBox(this, myMessages.Lookup("Restart_Application"), QString());
}

void TForm1::miRussianInterfaceClick() {
    settings.InterfaceLanguage = "rus";
    myMessages.SetLanguage("rus");
    languageCodes.SetDisplayColumn(2);
    platform::MessageBox(this, myMessages.Lookup("Restart_Application"), QString());
}

void TForm1::lblAboutCourseClick() { LoadWelcomeDocument("HTML/About_Product.html"); }
void TForm1::lblIntroVideoClick() { ShowIntroduction(); }
void TForm1::lblHelpClick() { ShowHelp(); }
void TForm1::lblAboutAuthorsClick() { LoadWelcomeDocument("HTML/About_Authors.html"); }
void TForm1::lblFeedbackClick() { Bug_ReportClick(); }

void TForm1::htmlWelcomeHotSpotClick(const QUrl& link) {
    QString target = link.toString();
    if (target == "load_wordlists")
        pgcMain->setCurrentWidget(tsSelectLesson);
    else if (target == "show_scheduler")
        ShowScheduler();
}

void TForm1::btnSchedulerClick() { ShowScheduler(); }
