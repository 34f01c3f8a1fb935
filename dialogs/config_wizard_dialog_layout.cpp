// The configuration wizard's pages, controls and captions.
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabBar>
#include <QVBoxLayout>

#include "common/settings.h"
#include "dialogs/config_wizard_dialog.h"
#include "dialogs/layout_helpers_ui.h"
#include "dialogs/number_box_ui.h"
#include "platform/window_frame_ui.h"

namespace {

using dialog_layout::Named;
using dialog_layout::u;

// Makes a bold, 10-point, word-wrapped label, named through Named; it serves as the heading that
// opens each page.
QLabel* Heading(QWidget* parent, const char* name, const char* caption) {
    auto* label = Named(new QLabel(u(caption), parent), name);
    QFont font = label->font();
    font.setPointSize(10);
    font.setBold(true);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

// Word wrap lets the long page texts break at the page width instead of widening the dialog.
QLabel* Text(QWidget* parent, const char* name, const char* caption) {
    auto* label = Named(new QLabel(u(caption), parent), name);
    label->setWordWrap(true);
    return label;
}

// Makes a sunken horizontal line that separates the setting groups on the session page.
QFrame* Bevel(QWidget* parent, const char* name) {
    auto* line = Named(new QFrame(parent), name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Wraps the shared Spin helper, which takes only the range, and sets the starting value; each call
// here passes a value inside its range (15 in 1 to 360, 5 in 0 to 30).
QSpinBox* Spin(QWidget* parent, const char* name, int min, int max, int value) {
    QSpinBox* spin = dialog_layout::Spin(parent, name, min, max);
    spin->setValue(value);
    return spin;
}

}  // namespace

// Runs from the constructor before TntFormCreate and TntFormShow and creates every widget those
// methods touch, so they rely on all member pointers being set. TntFormCreate replaces the title
// set here.
void TdlgConfigWizard::BuildLayout() {
    setWindowTitle(u("Мастер конфигурации Mnemorion"));
    platform::SetWindowFrame(this, platform::Frame::DialogCloseOnly);
    auto* layout = new QVBoxLayout(this);
    // No margins around the dialog: the page panel and the footer reach the edges, and each keeps
    // its own layout margins.
    layout->setContentsMargins(0, 0, 0, 0);

    MainPanel = Named(new QWidget(this), "MainPanel");
    auto* main = new QVBoxLayout(MainPanel);
    TntPageControl1 = Named(new QTabWidget(MainPanel), "TntPageControl1");
    // Each page builder sets the member pointers of its controls, so these four calls must come
    // before any use of those members, including the connects below.
    tsWelcome = Named(BuildWelcomePage(), "tsWelcome");
    tsSession = Named(BuildSessionPage(), "tsSession");
    tsVocabListMode = Named(BuildVocabListModePage(), "tsVocabListMode");
    tsSelectVocabs = Named(BuildSelectVocabsPage(), "tsSelectVocabs");
    // The order of the addTab calls fixes the tab indices 0 to 3 that SetEnglishCaptions renames
    // by number; reordering the pages here means renumbering there.
    TntPageControl1->addTab(tsWelcome, u("Добро пожаловать"));
    TntPageControl1->addTab(tsSession, u("Настройка сеансов"));
    TntPageControl1->addTab(tsVocabListMode, u("Списки словарей"));
    TntPageControl1->addTab(tsSelectVocabs, u("Выбор словари"));
    main->addWidget(TntPageControl1);
    layout->addWidget(MainPanel, 1);

    FooterPanel = Named(new QWidget(this), "FooterPanel");
    // The fixed height keeps the footer from taking any spare height, which stretch factor 1 above
    // gives to MainPanel.
    FooterPanel->setFixedHeight(41);
    auto* footer = new QHBoxLayout(FooterPanel);
    // The stretch pushes the three buttons to the right edge.
    footer->addStretch(1);
    btnBack = Named(new QPushButton(u("< Назад"), FooterPanel), "btnBack");
    btnContinue = Named(new QPushButton(u("Далее >"), FooterPanel), "btnContinue");
    btnCancel = Named(new QPushButton(u("Отмена"), FooterPanel), "btnCancel");
    for (QPushButton* b : {btnBack, btnContinue, btnCancel}) {
        // A 75 by 25 minimum gives the three buttons a common size when their captions are short.
        b->setMinimumSize(75, 25);
        footer->addWidget(b);
    }
    // Hidden on the welcome page; btnContinueClick shows it when leaving that page, and
    // btnBackClick hides it again on returning there.
    btnBack->hide();
    // Enter presses Continue, so the learner can walk through the wizard with the keyboard.
    btnContinue->setDefault(true);
    layout->addWidget(FooterPanel);

    connect(btnContinue, &QPushButton::clicked, this, &TdlgConfigWizard::btnContinueClick);
    connect(btnBack, &QPushButton::clicked, this, &TdlgConfigWizard::btnBackClick);
    // Cancel rejects without calling ApplyAndSave, so no control value reaches the settings;
    // First_Run was already cleared when the dialog was created.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The learner's own edits only: a choice from the list and typing.
    connect(seCardsInOneSession, &QComboBox::activated, this,
            &TdlgConfigWizard::seCardsInOneSessionChange);
    // QLineEdit sends textEdited, unlike textChanged, only for user edits and not for setEditText,
    // so the reset inside seCardsInOneSessionChange and the value written by TntFormShow do not
    // trigger the check again.
    connect(seCardsInOneSession->lineEdit(), &QLineEdit::textEdited, this,
            &TdlgConfigWizard::seCardsInOneSessionChange);

    resize(QSize(420, 460));
}

QWidget* TdlgConfigWizard::BuildWelcomePage() {
    // Created without a parent; addTab in BuildLayout reparents the page into the tab widget,
    // which then owns it.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    lblWelcome1 = Heading(page, "lblWelcome1", "Добро пожаловать в мастер конфигурации Mnemorion!");
    lblWelcome2 = Text(page, "lblWelcome2",
                       "С помощью этого мастера вы сможете задать самые основные настройки "
                       "тренажера.");
    lblWelcome3 = Text(page, "lblWelcome3",
                       "Вы можете оставить настройки по умолчанию или задать свои. Это займет у "
                       "вас не более пары минут.");
    lblWelcome5 = Text(page, "lblWelcome5",
                       "Этот мастер появляется автоматически только один раз - при первом "
                       "запуске тренажера. Вы всегда можете открыть его самостоятельно через "
                       "меню \"Справка\" -> \"Мастер настройки\".");
    lblWelcome6 = Text(page, "lblWelcome6",
                       "Полное управление настройками осуществляется через меню \"Инструменты\" -> "
                       "\"Настройки\".");
    lblWelcome4 = Text(page, "lblWelcome4",
                       "Чтобы начать, щелкните кнопку \"Далее\". Чтобы прервать настройку, "
                       "щелкните кнопку \"Отмена\".");
    // lblWelcome4 is left out here so the stretch below puts it at the foot of the page, next to
    // the buttons it names.
    for (QLabel* label : {lblWelcome1, lblWelcome2, lblWelcome3, lblWelcome5, lblWelcome6})
        layout->addWidget(label);
    layout->addStretch(1);
    layout->addWidget(lblWelcome4);
    return page;
}

QWidget* TdlgConfigWizard::BuildSessionPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // The Russian captions set by the page builders are the defaults; SetEnglishCaptions replaces
    // them for English.
    lblSession1 = Heading(page, "lblSession1", "Настройка сеансов");
    layout->addWidget(lblSession1);

    auto* cards = new QHBoxLayout;
    Label3 = Text(page, "Label3", "Количество карточек за сеанс:");
    // BuildLayout connects to this box's lineEdit(), which a QComboBox has only while it is
    // editable.
    seCardsInOneSession = SessionSizeBox(page, "seCardsInOneSession");
    // A starting text only: TntFormShow overwrites it with WordsInOneSession on every showing.
    seCardsInOneSession->setEditText("20");
    // Stretch 1 on the label keeps the box at its own width on the right.
    cards->addWidget(Label3, 1);
    cards->addWidget(seCardsInOneSession);
    layout->addLayout(cards);
    TntLabel4 = Text(page, "TntLabel4",
                     "Укажите количество карточек (то есть слов, фраз) , которое будет "
                     "прорабатываться за один сеанс работы с тренажером.");
    layout->addWidget(TntLabel4);
    Bevel1 = Bevel(page, "Bevel1");
    layout->addWidget(Bevel1);

    auto* interval = new QHBoxLayout;
    Label1 = Text(page, "Label1", "Интервал между сеансами (минут): ");
    // The range is 1 to 360 minutes, starting at 15; TntFormShow then loads PopupInMinutes, and
    // QSpinBox clamps a value outside the range to the nearer bound.
    seSessionInterval = Spin(page, "seSessionInterval", 1, 360, 15);
    interval->addWidget(Label1, 1);
    interval->addWidget(seSessionInterval);
    layout->addLayout(interval);
    TntLabel5 = Text(page, "TntLabel5",
                     "Укажите интервал между сеансами. после завершения текущего сеанса работы "
                     "тренажер автоматически сворачивается (исчезает с экрана), но через "
                     "указанный интервал времени он появляется вновь автоматически.");
    layout->addWidget(TntLabel5);
    Bevel2 = Bevel(page, "Bevel2");
    layout->addWidget(Bevel2);

    auto* increment = new QHBoxLayout;
    TntLabel2 = Text(page, "TntLabel2", "Увеличивать время между сеансами на: ");
    // The range is 0 to 30 minutes, starting at 5; zero is allowed.
    seIncrementInterval = Spin(page, "seIncrementInterval", 0, 30, 5);
    TntLabel1 = Text(page, "TntLabel1", "минут.");
    increment->addWidget(TntLabel2, 1);
    increment->addWidget(seIncrementInterval);
    increment->addWidget(TntLabel1);
    layout->addLayout(increment);
    TntLabel6 = Text(page, "TntLabel6",
                     "Интервал между сессиями постепенно автоматически увеличивается на "
                     "указанное здесь количество минут. Это сделано с целью уменьшения "
                     "утомляемости при работе с тренажером.");
    layout->addWidget(TntLabel6);
    layout->addStretch(1);
    return page;
}

QWidget* TdlgConfigWizard::BuildVocabListModePage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    TntLabel3 = Heading(page, "TntLabel3", "Как учить списки словарей");
    TntLabel8 = Text(page, "TntLabel8",
                     "Тренажер позволяет создавать списки словарей для изучения. Вы можете учить "
                     "их в трех разных режимах.");
    TntLabel9 = Text(page, "TntLabel9",
                     "Все в один сеанс - все словарики в списке будут последовательно "
                     "прорабатываться в каждый сеанс работы с программой.");
    TntLabel10 = Text(page, "TntLabel10",
                      "Один за сеанс - в каждый отдельный сеанс будет прорабатываться только один "
                      "словарь из списка.");
    TntLabel11 = Text(page, "TntLabel11",
                      "По очереди - вы будете учить только один словарь из списка во время всех "
                      "сеансов работы. Следующий словарь из списка загрузится только после "
                      "полного окончания изучения текущего словаря.");
    for (QLabel* label : {TntLabel3, TntLabel8, TntLabel9, TntLabel10, TntLabel11})
        layout->addWidget(label);

    rgModes = Named(new QGroupBox(u(" Как учить словари "), page), "rgModes");
    auto* modes = new QVBoxLayout(rgModes);
    // The group gives the buttons exclusive checking and ids 0 to 2. ApplyAndSave stores checkedId
    // as Queue_Mode, and TntFormShow uses Queue_Mode as the index into rgModesItems, so the item
    // order here must match those mode numbers.
    rgModesGroup = new QButtonGroup(rgModes);
    const char* const items[3] = {"Все в один сеанс", "Один за сеанс", "По очереди"};
    for (int i = 0; i < 3; ++i) {
        rgModesItems[i] = new QRadioButton(u(items[i]), rgModes);
        // Object names follow the index, e.g. i = 2 gives rgModes2.
        rgModesItems[i]->setObjectName(QString("rgModes%1").arg(i));
        rgModesGroup->addButton(rgModesItems[i], i);
        modes->addWidget(rgModesItems[i]);
    }
    // One button is checked from the start, so in an exclusive group checkedId does not return -1
    // afterwards; TntFormShow may check another button instead.
    rgModesItems[0]->setChecked(true);
    layout->addWidget(rgModes);
    layout->addStretch(1);
    return page;
}

QWidget* TdlgConfigWizard::BuildSelectVocabsPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    TntLabel7 = Heading(page, "TntLabel7", "Выбор словарей для изучения");
    TntLabel12 = Text(page, "TntLabel12", "Поздравляю! Вы закончили базовую настройку тренажера!");
    TntLabel13 = Text(page, "TntLabel13",
                      "Если вы хотите сейчас выбрать словари для изучения (составить список "
                      "словарей), щелкните кнопку \"Закончить\". В противном случае снимите "
                      "галочку и затем щелкните кнопку \"Закончить\".");
    TntLabel14 = Text(page, "TntLabel14",
                      "Вы можете в любой момент изменить список словарей для изучения через меню "
                      "\"Файл\" -> \"Выбрать словари/уроки...\"");
    cbShowVocabman =
        Named(new QCheckBox(u("Выбрать сейчас словари для изучения!"), page), "cbShowVocabman");
    // Checked by default, so Finish opens the lesson-list dialog unless the learner unticks it.
    cbShowVocabman->setChecked(true);
    for (QLabel* label : {TntLabel7, TntLabel12, TntLabel13, TntLabel14}) layout->addWidget(label);
    layout->addWidget(cbShowVocabman);
    layout->addStretch(1);
    return page;
}

// For rus only the first heading changes: its build-time text with a fixed name is replaced by one
// using the settings' product title. Every other Russian caption keeps its build-time text.
void TdlgConfigWizard::SetLanguageCaptions(const std::string& language) {
    const QString title = settings.ProductTitle;
    if (language == "eng")
        SetEnglishCaptions();
    else if (language == "rus")
        lblWelcome1->setText(u("Добро пожаловать в мастер конфигурации ") + title + "!");
}

// Sets the English captions of the pages, the tab texts and the three buttons; a widget added to a
// page needs its English text here too, or it stays Russian in English mode.
void TdlgConfigWizard::SetEnglishCaptions() {
    const QString title = settings.ProductTitle;
    setWindowTitle(title + " Configuration Wizard");
    TntPageControl1->setTabText(0, "Welcome");
    TntPageControl1->setTabText(1, "Sessions Configuration");
    TntPageControl1->setTabText(2, "Lesson Lists");
    TntPageControl1->setTabText(3, "Select Lessons");
    lblWelcome1->setText("Welcome to " + title + " Configuration Wizard!");
    lblWelcome2->setText(
        "This wizard will help you set up the most important configuration options for Mnemorion "
        "vocabulary builder.");
    lblWelcome3->setText(
        "You can leave the default options as is, or you can set them up for yourself. It will "
        "only take you a couple of minutes.");
    lblWelcome5->setText(
        "This wizard will only appear once - when you  start the program for the first time.  If "
        "you wish to open it again later, go to  Help -> Configuration wizard.");
    lblWelcome6->setText(
        "This wizard only allows you to set up the basic options. If you want to fine tune your "
        "settings, go to Tools -> Options.");
    lblWelcome4->setText("Click the Continue button to start configuring " + title +
                         ", click the Cancel button to exit this wizard.");
    lblSession1->setText("Sessions Configuration");
    Label3->setText("Cards to learn in one session:");
    TntLabel4->setText(
        "Indicate the number of cards of a lesson you will be learning during a single session.");
    Label1->setText("Interval between sessions (minutes): ");
    TntLabel5->setText(
        "Indicate an interval between sessions. After a session is finished, the program is "
        "minimized to tray (notification area), but after the interval set in this option "
        "elapses it appers again on screen.");
    TntLabel2->setText("Increase interval between sessions by ");
    TntLabel1->setText("minutes");
    TntLabel6->setText(
        "The interval between sessions automatically increases by the number of minutes set in "
        "this option. This allows you to better retain the material learned and not to get tired "
        "too soon.");
    TntLabel3->setText("How to Learn Lesson Lists");
    TntLabel8->setText(
        "Mnemorion allows you to make lists of lessons to be learned. You can learn said lists in "
        "three different modes.");
    TntLabel9->setText(
        "All in one session - This mode allows you to learn all the lessons in the list during "
        "each session. The lessons will be loaded  one after another during each single "
        "session.");
    TntLabel10->setText(
        "One lesson in a session - You can use this mode if you want to work on only one  lesson "
        "at a time. The next lesson in the list will be loaded at the next learning session.");
    TntLabel11->setText(
        "Make a queue - You will learn only one lesson from the list during all sessions. The "
        "next lesson will only be loaded after you've successfully finished the current "
        "lesson.");
    rgModes->setTitle(" How to learn lessons ");
    // Kept in the same order as the Russian items, so each id 0 to 2 keeps its mode.
    const char* const items[3] = {"All in one session", "One lesson in a session", "Queue up"};
    for (int i = 0; i < 3; ++i) rgModesItems[i]->setText(items[i]);
    TntLabel7->setText("Selecting Lessons to Learn");
    TntLabel12->setText("Congratulations! You have completed the initial configuration of " +
                        title + "!");
    TntLabel13->setText(
        "If you wish to select lessons to learn right now, click the  Finish button. Otherwise "
        "first untick the box below and then click the Finish button.");
    TntLabel14->setText(
        "You can change the list of lessons to be learned at any time by going to File -> Select "
        "Lessons...");
    cbShowVocabman->setText("Choose lessons to learn now!");
    btnBack->setText("< Back");
    // Only the starting caption: btnContinueClick and btnBackClick later set this button's text
    // from myMessages.
    btnContinue->setText("Continue >");
    btnCancel->setText("Cancel");
}
