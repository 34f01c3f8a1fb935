// The main window's controls, menus and English captions.
#include "study/main_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QStackedLayout>
#include <QStyle>
#include <QVBoxLayout>

#include "common/settings.h"
#include "platform/link_label_ui.h"

// Builds every control of the window with Russian captions; LocalizeToEnglish overwrites them when
// the interface language is English. It must run before ConnectLessonQueue and ConnectSessionView,
// which add to ToolBar1 and connect btnArchive. It must also run before LocalizeToEnglish, which
// dereferences the labels, tabs and panels made here.
void TForm1::BuildLayout() {
    ToolBar1 = addToolBar(QString());
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(32, 32));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Each call adds one icon-only button followed by a separator, so the bar alternates button
    // and separator. The hint serves as both the action's text and its tooltip, and the action is
    // returned for the caller to keep in its member.
    auto tool = [this](const char* name, QStyle::StandardPixmap picture, const QString& hint) {
        QAction* a = ToolBar1->addAction(style()->standardIcon(picture), hint);
        a->setObjectName(name);
        a->setToolTip(hint);
        ToolBar1->addSeparator();
        return a;
    };
    // The four buttons appear on the bar in call order: speak, edit, archive, review.
    btnPlaySound =
        tool("btnPlaySound", QStyle::SP_MediaVolume, QString::fromUtf8("Произнести - F2"));
    btnEditEntry = tool("btnEditEntry", QStyle::SP_FileDialogContentsView,
                        QString::fromUtf8("Редактировать карточку"));
    btnArchive = tool("btnArchive", QStyle::SP_DialogApplyButton,
                      QString::fromUtf8("Отправить карточку в архив"));
    btnScheduler = tool("btnScheduler", QStyle::SP_BrowserReload, QString::fromUtf8("Повторение"));
    // Only the edit and review buttons are connected here; the archive button's signal is
    // connected in ConnectSessionView.
    connect(btnEditEntry, &QAction::triggered, this, &TForm1::btnEditEntryClick);
    connect(btnScheduler, &QAction::triggered, this, &TForm1::btnSchedulerClick);
    // The add-card button: hidden in the layout, and nothing shows it.
    TntSpeedButton3 = new QAction(style()->standardIcon(QStyle::SP_FileDialogNewFolder),
                                  QString::fromUtf8("Добавить карточку"), this);
    // Inserted in front of btnArchive, so it sits after the edit button's separator and has no
    // separator of its own.
    TntSpeedButton3->setObjectName("TntSpeedButton3");
    TntSpeedButton3->setVisible(false);
    ToolBar1->insertAction(btnArchive, TntSpeedButton3);
    connect(TntSpeedButton3, &QAction::triggered, this, &TForm1::TntSpeedButton3Click);

    // The three top-level tabs are added in the order welcome, lesson choice, study;
    // LocalizeToEnglish finds them with indexOf, so their captions do not depend on that order.
    pgcMain = new QTabWidget(this);
    pgcMain->setObjectName("pgcMain");
    setCentralWidget(pgcMain);

    // Welcome tab: the product document and five links along the bottom.
    tsWelcome = new QWidget;
    tsWelcome->setObjectName("tsWelcome");
    auto* welcomeLayout = new QVBoxLayout(tsWelcome);
    rvWelcomeScreen = new QTextBrowser(tsWelcome);
    rvWelcomeScreen->setObjectName("rvWelcomeScreen");
    // With both link options off, a click on a link neither follows it nor opens it outside; the
    // browser only emits anchorClicked, and this function connects no handler to that signal for
    // this browser.
    rvWelcomeScreen->setOpenLinks(false);
    rvWelcomeScreen->setOpenExternalLinks(false);
    // Stretch factor 1 gives the browser all spare height, leaving the link row at its natural
    // height.
    welcomeLayout->addWidget(rvWelcomeScreen, 1);
    auto* links = new QHBoxLayout;
    lblAboutCourse = LinkLabel(tsWelcome, "lblAboutCourse", QString::fromUtf8("О курсе"));
    lblIntroVideo = LinkLabel(tsWelcome, "lblIntroVideo", QString::fromUtf8("Вводное видео"));
    lblHelp = LinkLabel(tsWelcome, "lblHelp", QString::fromUtf8("Справка"));
    lblAboutAuthors = LinkLabel(tsWelcome, "lblAboutAuthors", QString::fromUtf8("Об авторах"));
    lblFeedback = LinkLabel(tsWelcome, "lblFeedback", QString::fromUtf8("Обратная связь"));
    for (QLabel* l : {lblAboutCourse, lblIntroVideo, lblHelp, lblAboutAuthors, lblFeedback})
        links->addWidget(l);
    // The trailing stretch keeps the five labels packed to the left however wide the window is.
    links->addStretch(1);
    welcomeLayout->addLayout(links);
    // Each label's click runs one handler of main_window_menus.cpp; the feedback label ends in the
    // same mail link as the bug-report menu item.
    OnLabelClick(lblAboutCourse, [this] { lblAboutCourseClick(); });
    OnLabelClick(lblIntroVideo, [this] { lblIntroVideoClick(); });
    OnLabelClick(lblHelp, [this] { lblHelpClick(); });
    OnLabelClick(lblAboutAuthors, [this] { lblAboutAuthorsClick(); });
    OnLabelClick(lblFeedback, [this] { lblFeedbackClick(); });
    pgcMain->addTab(tsWelcome, QString::fromUtf8("Добро пожаловать"));

    // Course page.
    tsSelectLesson = new QWidget;
    tsSelectLesson->setObjectName("tsSelectLesson");
    auto* courseLayout = new QVBoxLayout(tsSelectLesson);
    courseLayout->setContentsMargins(0, 0, 0, 0);
    // One row and two columns to start with; ShowSession selects row k+1 for course lesson k, so
    // lesson rows begin at row 1. Hidden headers, whole-row selection and no edit triggers make it
    // a read-only list.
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
    // The stack shows one panel at a time; pnlStudy, added first, stays the shown one until
    // another is made current.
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
    // Tab positions 0, 1 and 2 are the values of Exercise: ShowExerciseTab indexes its page array
    // by Exercise, and LocalizeToEnglish renames these tabs by position, so reordering these calls
    // would show wrong exercises and captions.
    PageControl1->addTab(TabSheet1, QString::fromUtf8("Множественный выбор"));
    PageControl1->addTab(TabSheet2, QString::fromUtf8("Карточки"));
    PageControl1->addTab(TabSheet3, QString::fromUtf8("Правописание"));
    studyLayout->addWidget(PageControl1, 1);
    SideBar = new QWidget(pnlStudy);
    SideBar->setObjectName("SideBar");
    // The side bar keeps a fixed width of 132; its panels have fixed heights of 160 and 228, 388
    // together when both show, and the stretch added below keeps them at the top.
    SideBar->setFixedWidth(132);
    auto* sideLayout = new QVBoxLayout(SideBar);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    StatsPanel = new QWidget(SideBar);
    StatsPanel->setObjectName("StatsPanel");
    StatsPanel->setFixedHeight(160);
    // The caption label has a parent but no layout, so it sits at the panel's top-left corner.
    lblStats = new QLabel(QString::fromUtf8("Статистика"), StatsPanel);
    lblStats->setObjectName("lblStats");
    SymbolsPanel = new QWidget(SideBar);
    SymbolsPanel->setObjectName("SymbolsPanel");
    SymbolsPanel->setFixedHeight(228);
    // Hidden at start, matching miSymbols, which BuildMenu leaves unchecked.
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
    // The welcome panel's links arrive through anchorClicked at htmlWelcomeHotSpotClick, which
    // acts on two link targets.
    connect(htmlWelcome, &QTextBrowser::anchorClicked, this, &TForm1::htmlWelcomeHotSpotClick);
    welcomePanelLayout->addWidget(htmlWelcome);
    studyStack->addWidget(pnlStudy);
    studyStack->addWidget(pnlWelcome);
    pgcMain->addTab(tsStudy, QString::fromUtf8("Учить"));
    pgcMain->setCurrentWidget(tsWelcome);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    // N7's status tip appears in this bar when the pointer rests on that item.
    setStatusBar(StatusBar1);

    // The layout's client area; the desktop chooses the first position.
    resize(572, 589);
    setMinimumSize(420, 525);
}

// Creates an action owned by the window; an empty key sequence leaves it without a shortcut. A
// visible item goes into the menu, and the others are added to the window itself, so they appear
// in no menu yet their shortcuts fire while the window is active. The caller connects the signals.
QAction* TForm1::MenuItem(QMenu* menu, const char* name, const QString& caption,
                          const QKeySequence& shortcut, bool visible) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    if (visible)
        menu->addAction(action);
    else
        addAction(action);  // out of the menu, its shortcut still works
    return action;
}

// Builds the File, View, Tools and Help menus in that order on the menu bar. Open1 is connected in
// ConnectLessonQueue and N7 in ConnectSessionView, so both must run after this. Options,
// LaunchEditor1 and N7 start disabled; ShowSession enables them and CloseUnreadLesson disables
// them again.
void TForm1::BuildMenu() {
    auto u = [](const char* s) { return QString::fromUtf8(s); };
    File1 = menuBar()->addMenu(u("&Файл"));
    File1->setObjectName("File1");
    // Shown: the wizard and the help name it as the way to the lesson list.
    Open1 = MenuItem(File1, "Open1", u("Выбрать словари/уроки..."), QKeySequence("Ctrl+O"), true);
    N1_old = File1->addSeparator();
    N1_old->setObjectName("N1_old");
    Exit1_old = MenuItem(File1, "Exit1_old", u("&Выход"), {}, true);
    connect(Exit1_old, &QAction::triggered, this, &TForm1::Exit1_oldClick);

    miView = menuBar()->addMenu(u("&Вид"));
    miView->setObjectName("miView");
    miStats = MenuItem(miView, "miStats", u("Показывать панель статистики"),
                       QKeySequence(Qt::Key_F5), true);
    // miStats starts checked to match StatsPanel, which BuildLayout shows; miSymbols stays
    // unchecked like the hidden SymbolsPanel.
    miStats->setCheckable(true);
    miStats->setChecked(true);
    miSymbols = MenuItem(miView, "miSymbols", u("Показывать панель спецсимволов"),
                         QKeySequence(Qt::Key_F6), false);
    miSymbols->setCheckable(true);

    N3 = menuBar()->addMenu(u("&Инструменты"));
    N3->setObjectName("N3");
    Options = MenuItem(N3, "Options", u("&Настройки..."), QKeySequence("Ctrl+S"), true);
    // While disabled, Ctrl+S does nothing; ShowSession enables it once a lesson is shown.
    Options->setEnabled(false);
    connect(Options, &QAction::triggered, this, &TForm1::OptionsClick);
    LaunchEditor1 =
        MenuItem(N3, "LaunchEditor1", u("Запустить &редактор"), QKeySequence("Ctrl+E"), false);
    LaunchEditor1->setEnabled(false);
    connect(LaunchEditor1, &QAction::triggered, this, &TForm1::LaunchEditor1Click);
    // Connected in ConnectSessionView; its status tip shows in StatusBar1.
    N7 = MenuItem(N3, "N7", u("Обнулить статистику"), QKeySequence("Ctrl+R"), true);
    N7->setEnabled(false);
    N7->setStatusTip(u("Обнулить статистику текущего словаря"));
    miInterfaceLanguage = N3->addMenu(u("Язык интерфейса"));
    miInterfaceLanguage->setObjectName("miInterfaceLanguage");
    // The two language names keep their own spelling in either interface language;
    // LocalizeToEnglish writes them back unchanged.
    miRussianInterface =
        MenuItem(miInterfaceLanguage, "miRussianInterface", u("Русский"), {}, true);
    miEnglishInterface =
        MenuItem(miInterfaceLanguage, "miEnglishInterface", u("English"), {}, true);
    connect(miRussianInterface, &QAction::triggered, this, &TForm1::miRussianInterfaceClick);
    connect(miEnglishInterface, &QAction::triggered, this, &TForm1::miEnglishInterfaceClick);

    N4 = menuBar()->addMenu(u("&Справка"));
    N4->setObjectName("N4");
    // F1 opens help and Shift+F1 the about box.
    N6 = MenuItem(N4, "N6", u("&Помощь"), QKeySequence(Qt::Key_F1), true);
    miConfigWizard = MenuItem(N4, "miConfigWizard", u("Мастер настройки..."), {}, true);
    // miShowIntro and QuartolyVocs are kept out of the Help menu but are still connected below.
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

// Does nothing unless the interface language is English, and nothing here restores the Russian
// captions; the language handlers ask for a restart instead. It also sets the notification-area
// actions, so those must exist before it is called.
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
    // The exercise tabs are renamed by position 0 to 2, relying on the order in which BuildLayout
    // added them.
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
    btnScheduler->setToolTip("Review");
    // The review button gets both a tooltip and a text; in icon-only style the toolbar itself
    // shows just the icon.
    btnScheduler->setText("Review");
    // Notification-area menu.
    miQuartolyVocs->setText("Additional lessons >>");
    MenuItem1->setText("Contact author >>");
    miBugReport->setText("Report a problem >>");
    miOptions->setText("Options...");
    miShowQuartoly->setText("Restore");
    miShutDownQuartoly->setText("E&xit");
    LocalizeStatisticsToEnglish();
    LocalizeExercisePagesToEnglish();
    LocalizeSpellingToEnglish();
}
