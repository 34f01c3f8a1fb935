// The options dialog's controls, their limits and their English captions.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/my_messages.h"
#include "dialogs/layout_helpers_ui.h"
#include "dialogs/number_box_ui.h"
#include "dialogs/options_dialog.h"
#include "platform/link_label_ui.h"
#include "platform/window_frame_ui.h"

namespace {

using dialog_layout::Named;
using dialog_layout::Spin;
using dialog_layout::u;

QString StageName(const char* stem, int stage) {
    return stem + QString::number(stage + 1);
}

// The stage pages name two labels by a running number instead.
const char* const kQuestionsWordLabels[3] = {"Label", "Label5", "Label6"};
// Indexed by the zero-based stage, like the array above. BuildStagePage uses it for each stage's
// scrambled-letters penalty label instead of a StageName result.
const char* const kScrambleLabels[3] = {"Label4", "Label7", "Label8"};

// The languages of the voice page, in the order of the stored voice indexes.
struct VoiceLanguage {
    const char* name;  // English name: the row's label and its controls' names
    // Shown as the tooltip of the row's label.
    const char* hint;
    // The initial text of the row's test edit, which the row's Test button speaks with the chosen
    // voice.
    const char* testText;
};
// The index of each entry is also its index into Voices, into the kChange and kTest handler tables
// of BuildVoicePage, and its grid row. Reordering one of these without the others ties a list to
// the wrong language's handler.
const VoiceLanguage kVoiceLanguages[8] = {
    {"English", "Выберите голос для английского языка", "I love this game!"},
    {"German", "Выберите голос для немецкого языка", "Das ist fantastisch!"},
    {"French", "Выберите голос для французского языка", "Qu'elle est belle!"},
    {"Spanish", "Выберите голос для испанского языка", "Como te llamas?"},
    {"Italian", "Выберите голос для итальянского языка", "Buongiorno!"},
    {"Portuguese", "Выберите голос для потугальского языка", "Bom dia!"},
    {"Russian", "Выберите голос для русского языка", "Привет!"},
    {"Dutch", "Выберите голос для нидерландского языка", "Тест"},
};

}  // namespace

// Builds the whole dialog: a tab widget holding the general page, three stage pages and the voice
// page, a bottom panel with OK and Cancel, and the profile popup menu. SetEnglishCaptions renames
// the tabs by index, so it relies on the addTab order used here.
void TOptionsForm::BuildLayout() {
    setWindowTitle(u("Настройки"));
    platform::SetWindowFrame(this, platform::Frame::DialogCloseOnly);
    auto* layout = new QVBoxLayout(this);
    // The pages are built before any tab is added. Their parentless widgets are taken over by the
    // tab widget through addTab.
    PageControl1 = Named(new QTabWidget(this), "PageControl1");
    TeTabSheet1 = Named(BuildGeneralPage(), "TeTabSheet1");
    TeTabSheet2 = Named(BuildStagePage(0), "TeTabSheet2");
    TeTabSheet3 = Named(BuildStagePage(1), "TeTabSheet3");
    TeTabSheet4 = Named(BuildStagePage(2), "TeTabSheet4");
    TeTabSheet5 = Named(BuildVoicePage(), "TeTabSheet5");
    PageControl1->addTab(TeTabSheet1, u("Общие"));
    PageControl1->addTab(TeTabSheet2, u("Изучение"));
    PageControl1->addTab(TeTabSheet3, u("Повторение"));
    PageControl1->addTab(TeTabSheet4, u("Закрепление"));
    PageControl1->addTab(TeTabSheet5, u("Проговаривание"));
    // Stretch factor 1 lets the tabs take all extra height, so the button panel keeps its natural
    // height at the bottom.
    layout->addWidget(PageControl1, 1);

    Panel1 = Named(new QWidget(this), "Panel1");
    auto* panel = new QHBoxLayout(Panel1);
    // Zero margins line the panel up with the tab widget's edges instead of indenting it a second
    // time.
    panel->setContentsMargins(0, 0, 0, 0);
    // The stretch comes before the buttons, so OK and Cancel sit at the right edge.
    panel->addStretch(1);
    Button1 = Named(new QPushButton("OK", Panel1), "Button1");
    // As the default button, OK is triggered by Enter anywhere in the dialog.
    Button1->setDefault(true);
    // Cancel is a clickable label rather than a button. Its click is wired through OnClick below,
    // not through a clicked signal.
    lblCancel = LinkLabel(Panel1, "lblCancel", u("Отмена"));
    panel->addWidget(Button1);
    panel->addSpacing(12);
    panel->addWidget(lblCancel);
    layout->addWidget(Panel1);

    connect(Button1, &QPushButton::clicked, this, &TOptionsForm::Button1Click);
    OnClick(lblCancel, this, [this] { lblCancelClick(); });

    // ShowProfileList keeps the first FixedMenuItemCount entries and rebuilds everything after
    // them from the saved profile names. ProfileMenuItemClick ignores entries below that index.
    // The fixed items therefore have to be added here, before any profile names. The separator
    // counts as one of them.
    PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
    miSaveProfile = PopupMenu1->addAction(u("Сохранить текущие настройки как новый профиль ..."));
    miSaveProfile->setObjectName("miSaveProfile");
    miManageProfiles = PopupMenu1->addAction(u("Удалить профиль ..."));
    miManageProfiles->setObjectName("miManageProfiles");
    // The separator is an action in the menu's list too, so it takes one of the fixed positions.
    miDelimiter1 = PopupMenu1->addSeparator();
    miDelimiter1->setObjectName("miDelimiter1");
    miDrilling = PopupMenu1->addAction(u("Профиль по умолчанию 1 (Зубрежка)"));
    miDrilling->setObjectName("miDrilling");
    miBrushingUp = PopupMenu1->addAction(u("Профиль по умолчанию 2 (Освежение!)"));
    miBrushingUp->setObjectName("miBrushingUp");
    connect(miSaveProfile, &QAction::triggered, this, &TOptionsForm::miSaveProfileClick);
    connect(miManageProfiles, &QAction::triggered, this, &TOptionsForm::miManageProfilesClick);
    connect(miDrilling, &QAction::triggered, this, &TOptionsForm::miDrillingClick);
    connect(miBrushingUp, &QAction::triggered, this, &TOptionsForm::miBrushingUpClick);

    // The final size now, so the main window can centre the dialog before
    // it first shows.
    resize(sizeHint().expandedTo(QSize(433, 397)));
}

// Builds the first tab. The end-of-session choice, the break interval and the behaviour check
// boxes go in one untitled group. Below that group sit the profiles button and the three
// flash-card hot keys, side by side.
QWidget* TOptionsForm::BuildGeneralPage() {
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);

    GroupBox1 = Named(new QGroupBox(page), "GroupBox1");
    auto* general = new QVBoxLayout(GroupBox1);

    // The three radio buttons share this parent, so Qt makes them mutually exclusive.
    // ProfileFromControls reads them as modes 0, 1 and 2, with 0 also standing for "none checked".
    grpEndSession =
        Named(new QGroupBox(u("Когда заканчивается сеанс"), GroupBox1), "grpEndSession");
    auto* end = new QGridLayout(grpEndSession);
    rbCardsInSession =
        Named(new QRadioButton(u("Когда показано карточек:"), grpEndSession), "rbCardsInSession");
    rbMinCardsPromotedInSession =
        Named(new QRadioButton(u("Когда переведено на следующий этап карточек:"), grpEndSession),
              "rbMinCardsPromotedInSession");
    rbNeverEndSession = Named(new QRadioButton(u("Никогда не заканчивать сеанс"), grpEndSession),
                              "rbNeverEndSession");
    // Both session-size boxes are editable combos; their line edits are connected at the end of
    // this method.
    cbCardsInSession = SessionSizeBox(grpEndSession, "cbCardsInSession");
    cbbMinNumCardsPromotedInSession = SessionSizeBox(grpEndSession, "cbbMinNumCardsPromotedInSession");
    end->addWidget(rbCardsInSession, 0, 0);
    end->addWidget(cbCardsInSession, 0, 1);
    end->addWidget(rbMinCardsPromotedInSession, 1, 0);
    end->addWidget(cbbMinNumCardsPromotedInSession, 1, 1);
    // The "never" option has no number box, so it spans both columns.
    end->addWidget(rbNeverEndSession, 2, 0, 1, 2);
    // Column 0 takes the spare width, which keeps the number boxes at their natural width on the
    // right.
    end->setColumnStretch(0, 1);
    general->addWidget(grpEndSession);

    auto* breaks = new QGridLayout;
    Label1 = Named(new QLabel(u("Интервал между сеансами (минут):"), GroupBox1), "Label1");
    // The interval between sessions runs from 1 to 360 minutes.
    seInterval = Spin(GroupBox1, "seInterval", 1, 360);
    TntLabel2 = Named(new QLabel(u("Увеличивать интервал между сеансами на (минут):"), GroupBox1),
                      "TntLabel2");
    // The increment runs from 0 to 30 minutes, so zero is an allowed value.
    seIncrementInterval = Spin(GroupBox1, "seIncrementInterval", 0, 30);
    breaks->addWidget(Label1, 0, 0);
    breaks->addWidget(seInterval, 0, 1);
    breaks->addWidget(TntLabel2, 1, 0);
    breaks->addWidget(seIncrementInterval, 1, 1);
    breaks->setColumnStretch(0, 1);
    general->addLayout(breaks);

    // Each call adds a check box to the general group's layout, so the order of the calls below is
    // the order on screen.
    auto check = [&](const char* name, const char* caption) {
        auto* box = Named(new QCheckBox(u(caption), GroupBox1), name);
        general->addWidget(box);
        return box;
    };
    cbShowDreamExampleDialog =
        check("cbShowDreamExampleDialog", "При неправильном ответе показывать примеры (если есть)");
    chkOfferToAddExamples =
        check("chkOfferToAddExamples", "При неправильном ответе предлагать добавлять свои примеры");
    // Hidden: the examples dialog's closing delay and the rating order carry
    // their stored values (and the presets' ones) through OK.
    lblCloseRightAnswerDelay = Named(new QLabel(GroupBox1), "lblCloseRightAnswerDelay");
    // Its range is 2 to 10. ProfileFromControls reads this hidden box and ShowProfile writes it,
    // so a loaded profile's value survives until OK.
    spinCloseRightAnswerDelay = Spin(GroupBox1, "spinCloseRightAnswerDelay", 2, 10);
    TntLabel1 = Named(new QLabel(GroupBox1), "TntLabel1");
    lblCloseRightAnswerDelay->hide();
    spinCloseRightAnswerDelay->hide();
    TntLabel1->hide();
    // This box is hidden but still written by presets and profiles, and still read when saving a
    // profile.
    cbNewAlgorithm = check("cbNewAlgorithm", "Выбирать карточки с наименьшим рейтингом");
    cbNewAlgorithm->hide();
    cbDemoteToStageOne =
        check("cbDemoteToStageOne", "Возвращать карточки с отрицательным рейтингом на этап 1");
    cbMinimizeToTray = check("cbMinimizeToTray", "Сворачиваться в трей");
    CheckBox1 = check("CheckBox1", "Запускаться при входе в систему");
    chkDisplayScheduler =
        check("chkDisplayScheduler", "Автоматически показывать Планировщик повторений");
    // Both example options run the same handler. toggled fires only on a real change, including a
    // change made by setChecked from a preset or profile.
    connect(cbShowDreamExampleDialog, &QCheckBox::toggled, this,
            &TOptionsForm::cbShowDreamExampleDialogClick);
    connect(chkOfferToAddExamples, &QCheckBox::toggled, this,
            &TOptionsForm::cbShowDreamExampleDialogClick);
    pageLayout->addWidget(GroupBox1);

    auto* bottom = new QHBoxLayout;
    // The button in this group is connected to btnProfilesClick at the end of this group's setup.
    GroupBox2 = Named(new QGroupBox(u("Профили"), page), "GroupBox2");
    auto* profiles = new QVBoxLayout(GroupBox2);
    btnProfiles = Named(new QPushButton(u("Профили ..."), GroupBox2), "btnProfiles");
    profiles->addWidget(btnProfiles);
    profiles->addStretch(1);
    connect(btnProfiles, &QPushButton::clicked, this, &TOptionsForm::btnProfilesClick);
    bottom->addWidget(GroupBox2);

    GroupBox3 = Named(new QGroupBox(u("Карточки: клавиши"), page), "GroupBox3");
    auto* keys = new QGridLayout(GroupBox3);
    // Each hot key gets its own column: the caption in row 0 and a one-character edit in row 1.
    // The edit's width is fixed at 32 pixels.
    auto key = [&](int column, const char* labelName, const char* caption, const char* editName,
                   QLabel*& label, QLineEdit*& edit) {
        label = Named(new QLabel(u(caption), GroupBox3), labelName);
        edit = Named(new QLineEdit(GroupBox3), editName);
        edit->setMaxLength(1);
        edit->setFixedWidth(32);
        keys->addWidget(label, 0, column);
        keys->addWidget(edit, 1, column);
    };
    key(0, "lbIKnow", "Я знаю", "IKnowEdit", lbIKnow, IKnowEdit);
    key(1, "lbIDontKnow", "Я не знаю", "IDontKnowEdit", lbIDontKnow, IDontKnowEdit);
    key(2, "lbShowAnswer", "Проверить", "ShowAnswerEdit", lbShowAnswer, ShowAnswerEdit);
    // Stretch 1 gives the hot-key group all spare width, while the profiles group keeps its
    // natural width.
    bottom->addWidget(GroupBox3, 1);
    pageLayout->addLayout(bottom);
    pageLayout->addStretch(1);

    // activated fires only when the user picks an item, and textEdited only when the user types.
    // The setEditText calls in ApplyPreset and ShowProfile therefore do not run these handlers.
    connect(cbCardsInSession, &QComboBox::activated, this, &TOptionsForm::cbCardsInSessionChanged);
    connect(cbCardsInSession->lineEdit(), &QLineEdit::textEdited, this,
            &TOptionsForm::cbCardsInSessionChanged);
    connect(cbbMinNumCardsPromotedInSession, &QComboBox::activated, this,
            &TOptionsForm::cbbMinNumCardsPromotedInSessionChange);
    connect(cbbMinNumCardsPromotedInSession->lineEdit(), &QLineEdit::textEdited, this,
            &TOptionsForm::cbbMinNumCardsPromotedInSessionChange);
    return page;
}

// Builds the tab for one zero-based stage. stage must be 0, 1 or 2, because it indexes Stage and
// several three-entry tables. The page holds the stage's exercise settings and a penalties group
// that starts hidden.
QWidget* TOptionsForm::BuildStagePage(int stage) {
    static const char* const kGroupCaptions[3] = {"Этап 1: изучение", "Этап 2: повторение",
                                                  "Этап 3: закрепление"};
    // The upper limit for "select from N questions" grows with the stage. The lower limit is
    // always 7, set where the spin box is made.
    static const int kMaxQuestions[3] = {100, 500, 10000};
    StageControls& c = Stage[stage];
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    c.StageGroupBox = Named(new QGroupBox(u(kGroupCaptions[stage]), page),
                            QString("Stage%1GroupBox").arg(stage + 1));
    auto* grid = new QGridLayout(c.StageGroupBox);
    QWidget* box = c.StageGroupBox;
    // A row counter shared by addRow, so rows stack in the order of the addRow calls.
    int row = 0;
    // Names each label from its stem and the stage number; for example, ModeLabel on stage 0
    // becomes ModeLabel1.
    auto label = [&](const char* stem, const char* caption) {
        return Named(new QLabel(u(caption), box), StageName(stem, stage));
    };
    // Items keep the order given. SetStageEnglishCaptions later replaces them by index, so its
    // tables must list the same items in the same order.
    auto list = [&](const char* stem, std::initializer_list<const char*> items) {
        auto* combo = Named(new QComboBox(box), StageName(stem, stage));
        for (const char* item : items) combo->addItem(u(item));
        return combo;
    };
    // The optional third widget goes in column 2. Only the questions row uses it, for its trailing
    // word.
    auto addRow = [&](QLabel* l, QWidget* control, QWidget* after = nullptr) {
        grid->addWidget(l, row, 0);
        grid->addWidget(control, row, 1);
        if (after) grid->addWidget(after, row, 2);
        ++row;
    };

    c.ModeLabel = label("ModeLabel", "Использовать упражнение:");
    // Item indexes 0, 1 and 2 are multiple choice, flash cards and writing, in that order.
    c.ModeComboBox = list("ModeComboBox", {"Множественный выбор", "Карточки", "Написание"});
    addRow(c.ModeLabel, c.ModeComboBox);
    c.DirectionLabel = label("DirectionLabel", "Направление опроса:");
    c.DirectionComboBox =
        list("DirectionComboBox", {"вопрос - ответ", "ответ - вопрос", "случайное"});
    addRow(c.DirectionLabel, c.DirectionComboBox);
    c.CriticalRatingLabel = label("CriticalRatingLabel", "Критический рейтинг:");
    // Critical rating runs from 2 to 100.
    c.CriticalRatingSpinEdit = Spin(box, StageName("CriticalRatingSpinEdit", stage), 2, 100);
    addRow(c.CriticalRatingLabel, c.CriticalRatingSpinEdit);
    c.IncreaseRatingLabel = label("IncreaseRatingLabel", "За правильный ответ:");
    c.IncreaseRatingSpinEdit = Spin(box, StageName("IncreaseRatingSpinEdit", stage), 1, 100);
    addRow(c.IncreaseRatingLabel, c.IncreaseRatingSpinEdit);
    c.WrongAnswerLabel = label("WrongAnswerLabel", "За неправильный ответ:");
    // The decrease is a non-positive amount, from -100 to 0. The limit below uses the same range.
    c.DecreaseRatingSpinEdit = Spin(box, StageName("DecreaseRatingSpinEdit", stage), -100, 0);
    addRow(c.WrongAnswerLabel, c.DecreaseRatingSpinEdit);
    c.lbLimitNegativeRating = label("lbLimitNegativeRating", "Минимальный отрицательный рейтинг:");
    c.LimitNegativeRating = Spin(box, StageName("LimitNegativeRating", stage), -100, 0);
    addRow(c.lbLimitNegativeRating, c.LimitNegativeRating);
    c.QuestionsLabel = label("QuestionsLabel", "Выбирать из");
    // Traced for stage index 1: the range is 7 to kMaxQuestions[1], which is 7 to 500.
    c.QuestionsSpinEdit = Spin(box, StageName("QuestionsSpinEdit", stage), 7, kMaxQuestions[stage]);
    // This label takes a fixed name from kQuestionsWordLabels instead of a StageName result.
    c.QuestionsWordLabel = Named(new QLabel(u("вопросов"), box), kQuestionsWordLabels[stage]);
    addRow(c.QuestionsLabel, c.QuestionsSpinEdit, c.QuestionsWordLabel);
    c.lblNumAnswersMC = label("lblNumAnswersMC", "Вариантов ответа в множественном выборе:");
    // The object name's stem differs from the member's name. The spin box allows 2 to 7 answer
    // choices.
    c.NumAnswersMultiChoice = Spin(box, StageName("NumAnswersMultiChoiceStage", stage), 2, 7);
    addRow(c.lblNumAnswersMC, c.NumAnswersMultiChoice);
    c.ShowCommentsCheckBox = Named(new QCheckBox(u("Показывать комментарии"), box),
                                   StageName("ShowCommentsCheckBox", stage));
    // The check box spans all three columns and advances the shared row counter itself, since it
    // does not go through addRow.
    grid->addWidget(c.ShowCommentsCheckBox, row++, 0, 1, 3);
    // Column 2 takes the spare width, so the labels and controls in columns 0 and 1 stay at their
    // natural widths.
    grid->setColumnStretch(2, 1);
    // Hidden: whether the lesson's own fonts are used; carried through OK.
    c.VocabularyFontsCheckBox = Named(
        new QCheckBox(stage == 2 ? u("Использовать шрифт урока") : u("Использовать шрифты словаря"),
                      box),
        StageName("VocabularyFontsCheckBox", stage));
    // The box still exists, so its value is set and read like the visible ones. It is only hidden,
    // as the comment above says.
    c.VocabularyFontsCheckBox->hide();
    pageLayout->addWidget(c.StageGroupBox);

    // The hint penalties, shown only for the exercises that offer hints.
    c.PenaltiesGroupBox =
        Named(new QGroupBox(u("Штраф за подсказки"), page), StageName("PenaltiesGroupBox", stage));
    // Unlike the stage grid, this grid puts the spin box in column 0 and its caption in column 1.
    auto* penalties = new QGridLayout(c.PenaltiesGroupBox);
    int penaltyRow = 0;
    // labelName is a full name, not a stem. Callers pass either a StageName result or a fixed name
    // from kScrambleLabels.
    auto penalty = [&](QLabel*& l, const QString& labelName, const char* caption, QSpinBox*& spin,
                       const char* spinStem) {
        l = Named(new QLabel(u(caption), c.PenaltiesGroupBox), labelName);
        // Each hint penalty runs from -30 to 0.
        spin = Spin(c.PenaltiesGroupBox, StageName(spinStem, stage), -30, 0);
        penalties->addWidget(spin, penaltyRow, 0);
        penalties->addWidget(l, penaltyRow, 1);
        ++penaltyRow;
    };
    penalty(c.CurrentLetterLabel, StageName("CurrentLetterLabel", stage),
            "за показ буквы при ошибке", c.CurrentLetterSpinEdit, "CurrentLetterSpinEdit");
    penalty(c.WordLengthLabel, StageName("WordLengthLabel", stage), "за подсказку длины ответа",
            c.AnswerLengthSpinEdit, "AnswerLengthSpinEdit");
    penalty(c.FirstLetterLabel, StageName("FirstLetterLabel", stage), "за подсказку первой буквы",
            c.FirstLetterSpinEdit, "FirstLetterSpinEdit");
    penalty(c.ScrambleWordsLabel, kScrambleLabels[stage], "за перемешанные буквы",
            c.ScrambleWordsSpinEdit, "ScrambleWordsSpinEdit");
    penalties->setColumnStretch(1, 1);
    // The group starts hidden here. Building the page does not show it.
    c.PenaltiesGroupBox->hide();
    pageLayout->addWidget(c.PenaltiesGroupBox);
    pageLayout->addStretch(1);

    // One change handler per stage, indexed like Stage, so the mode list of stage index 0 calls
    // ModeComboBox1Change.
    static void (TOptionsForm::*const kModeChange[3])() = {&TOptionsForm::ModeComboBox1Change,
                                                           &TOptionsForm::ModeComboBox2Change,
                                                           &TOptionsForm::ModeComboBox3Change};
    connect(c.ModeComboBox, &QComboBox::activated, this, kModeChange[stage]);
    // These tables point the numbered members ModeComboBox1 to 3 and PenaltiesGroupBox1 to 3 at
    // the same widgets as Stage[stage]. Code using either form then reaches one control.
    QComboBox** modeNamed[3] = {&ModeComboBox1, &ModeComboBox2, &ModeComboBox3};
    QGroupBox** penaltiesNamed[3] = {&PenaltiesGroupBox1, &PenaltiesGroupBox2, &PenaltiesGroupBox3};
    *modeNamed[stage] = c.ModeComboBox;
    *penaltiesNamed[stage] = c.PenaltiesGroupBox;
    return page;
}

QWidget* TOptionsForm::BuildVoicePage() {
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    // This warning is the starting text. ShowVoicePage replaces it once speech turns out to be
    // available.
    txtTTSWarning = Named(new QLabel(u("У вас не установлены компоненты для проговаривания текста! "
                                       "Вы можете скачать необходимые бесплатные компоненты со "
                                       "странички "),
                                     page),
                          "txtTTSWarning");
    txtTTSWarning->setWordWrap(true);
    pageLayout->addWidget(txtTTSWarning);
    // The link's first caption comes from the Russian message table. SetVoiceEnglishCaptions
    // replaces it through Lookup.
    lbDownloadSpeech =
        LinkLabel(page, "lbDownloadSpeech", myMessages.Messages["rus"]["Downloads_Page"]);
    OnClick(lbDownloadSpeech, this, [this] { lbDownloadSpeechClick(); });
    pageLayout->addWidget(lbDownloadSpeech);
    chkAutoSpeak =
        Named(new QCheckBox(u("Автоматически проговаривать текст"), page), "chkAutoSpeak");
    pageLayout->addWidget(chkAutoSpeak);

    gbSelectLanguages =
        Named(new QGroupBox(u("Выбор голосов для языков"), page), "gbSelectLanguages");
    auto* grid = new QGridLayout(gbSelectLanguages);
    // Both handler tables follow the order of kVoiceLanguages, so entry i serves language i.
    static void (TOptionsForm::*const kChange[8])() = {
        &TOptionsForm::cbEnglishChange, &TOptionsForm::cbGermanChange,
        &TOptionsForm::cbFrenchChange,  &TOptionsForm::cbSpanishChange,
        &TOptionsForm::cbItalianChange, &TOptionsForm::cbPortugueseChange,
        &TOptionsForm::cbRussianChange, &TOptionsForm::cbDutchChange};
    static void (TOptionsForm::*const kTest[8])() = {
        &TOptionsForm::btnTestEnglishClick, &TOptionsForm::btnTestGermanClick,
        &TOptionsForm::btnTestFrenchClick,  &TOptionsForm::btnTestSpanishClick,
        &TOptionsForm::btnTestItalianClick, &TOptionsForm::btnTestPortugueseClick,
        &TOptionsForm::btnTestRussianClick, &TOptionsForm::btnTestDutchClick};
    // i is at once the index into kVoiceLanguages, Voices and the handler tables, and the grid
    // row.
    for (int i = 0; i < 8; ++i) {
        const VoiceLanguage& language = kVoiceLanguages[i];
        // Every control name adds a prefix to the English name. For i = 0 the names are lbEnglish,
        // cbEnglish, ecTestEnglish and btnTestEnglish.
        QString name = language.name;
        VoiceRow& row = Voices[i];
        // The label shows the English name as is, without u, so SetVoiceEnglishCaptions leaves the
        // labels alone.
        row.Label = Named(new QLabel(name, gbSelectLanguages), "lb" + name);
        row.Label->setToolTip(u(language.hint));
        row.List = Named(new QComboBox(gbSelectLanguages), "cb" + name);
        // The list shows up to 40 voices before it scrolls, and is wide enough for at least 16
        // characters.
        row.List->setMaxVisibleItems(40);
        row.List->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        row.List->setMinimumContentsLength(16);
        row.TestEdit =
            Named(new QLineEdit(u(language.testText), gbSelectLanguages), "ecTest" + name);
        row.TestButton = Named(new QPushButton(u("Тест"), gbSelectLanguages), "btnTest" + name);
        grid->addWidget(row.Label, i, 0);
        grid->addWidget(row.List, i, 1);
        grid->addWidget(row.TestEdit, i, 2);
        grid->addWidget(row.TestButton, i, 3);
        // activated is a user-only signal. ShowVoiceItem's setCurrentIndex, used when the page
        // fills or a profile loads, does not trigger a voice selection.
        connect(row.List, &QComboBox::activated, this, kChange[i]);
        connect(row.TestButton, &QPushButton::clicked, this, kTest[i]);
    }
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);
    // The voice rows stay disabled until ShowVoicePage finds speech available and fills the lists.
    gbSelectLanguages->setEnabled(false);
    pageLayout->addWidget(gbSelectLanguages);
    pageLayout->addStretch(1);
    return page;
}

// Only the code "eng" changes anything. For any other value, the Russian captions set while
// building remain.
void TOptionsForm::SetEnglishCaptions(const std::string& language) {
    if (language != "eng") return;
    setWindowTitle("Options");
    Button1->setText("OK");
    lblCancel->setText("Cancel");
    // The same order as the addTab calls in BuildLayout, since the tab texts are replaced by
    // index.
    const char* const tabs[5] = {"General", "Learning", "First Repetition", "Second Repetition",
                                 "Text to Speech"};
    for (int i = 0; i < 5; ++i) PageControl1->setTabText(i, tabs[i]);
    grpEndSession->setTitle("When to end learning session");
    rbCardsInSession->setText("After showing no. of cards:");
    rbMinCardsPromotedInSession->setText("After promoting to next stage no. cards:");
    rbNeverEndSession->setText("Never end session");
    Label1->setText("Interval between sessions (minutes)");
    TntLabel2->setText("Increase interval between sessions by");
    cbShowDreamExampleDialog->setText("Show examples (if any) when the user gets the answer wrong");
    chkOfferToAddExamples->setText("Offer to add examples when the user gets the answer wrong");
    cbNewAlgorithm->setText("Give top priority to questions with minimal rating");
    cbDemoteToStageOne->setText("Demote cards with negative rating to Stage 1");
    cbMinimizeToTray->setText("Minimize to Tray");
    CheckBox1->setText("Start when I log in");
    chkDisplayScheduler->setText("Automatically show Spaced Repetition Module");
    GroupBox2->setTitle("Profiles");
    btnProfiles->setText("Profiles...");
    GroupBox3->setTitle("Flash Cards: Hot Keys");
    lbIKnow->setText("I know");
    lbIDontKnow->setText("I don't know");
    lbShowAnswer->setText("Check Answer");
    miSaveProfile->setText("Save current settings as a new profile ...");
    miManageProfiles->setText("Delete profile...");
    miDrilling->setText("Default Profile 1: Drilling");
    miBrushingUp->setText("Default Profile 2: Brushing up");
    // Each of the three stage pages gets the same English captions, except its group title.
    for (int stage = 0; stage < 3; ++stage) SetStageEnglishCaptions(stage);
    SetVoiceEnglishCaptions();
}

// Renames one stage's captions in place. The controls' values and the penalties group's visibility
// are left as they are.
void TOptionsForm::SetStageEnglishCaptions(int stage) {
    static const char* const kGroupCaptions[3] = {"Stage 1: Learning", "Stage 2: 1st Repetition",
                                                  "Stage 3: 2nd Repetition"};
    StageControls& c = Stage[stage];
    c.StageGroupBox->setTitle(kGroupCaptions[stage]);
    c.ModeLabel->setText("Use exercise:");
    // Items are replaced in place, so the selection stays.
    const char* const modes[3] = {"Multiple Choice", "Flash Cards", "Spelling"};
    for (int i = 0; i < 3; ++i) c.ModeComboBox->setItemText(i, modes[i]);
    c.DirectionLabel->setText("Direction:");
    const char* const directions[3] = {"question->answer", "answer->question", "random"};
    for (int i = 0; i < 3; ++i) c.DirectionComboBox->setItemText(i, directions[i]);
    c.CriticalRatingLabel->setText("Critical rating:");
    c.IncreaseRatingLabel->setText("For correct answer:");
    c.WrongAnswerLabel->setText("For wrong answer:");
    c.QuestionsLabel->setText("Select from");
    c.QuestionsWordLabel->setText("questions");
    c.lbLimitNegativeRating->setText("Minimal negative rating:");
    c.lblNumAnswersMC->setText("Number of answer choices in Multiple Choice:");
    c.ShowCommentsCheckBox->setText("Show comments");
    c.PenaltiesGroupBox->setTitle("Penalties for Hints");
    c.CurrentLetterLabel->setText("for current letter hint");
    c.WordLengthLabel->setText("for answer length hint");
    c.FirstLetterLabel->setText("for first letter hint");
    c.ScrambleWordsLabel->setText("for scrambled letters hint");
    // The same English text serves all three stages, while the Russian caption built for stage
    // index 2 differs from the other two.
    c.VocabularyFontsCheckBox->setText("Use own lesson fonts");
}

void TOptionsForm::SetVoiceEnglishCaptions() {
    txtTTSWarning->setText(
        "You don't have the correct text to speech components installed! You can download the "
        "necessary free components from ");
    // The link's caption comes from the message lookup rather than a fixed English string.
    lbDownloadSpeech->setText(myMessages.Lookup("Downloads_Page"));
    chkAutoSpeak->setText("Read text automatically");
    gbSelectLanguages->setTitle("Select voices");
    // Only the Test buttons change, because the row labels already show English names.
    for (VoiceRow& row : Voices) row.TestButton->setText("Test");
}
