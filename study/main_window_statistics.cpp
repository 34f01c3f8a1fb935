// The statistics panel of the side bar, the status bar's panels, the side-bar
// panel switches and the view settings.
#include <QGridLayout>

#include "common/settings.h"
#include "study/main_window.h"

namespace {

QLabel* StatsLabel(QWidget* parent, const char* name, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPixelSize(10);
    label->setFont(font);
    return label;
}

QToolButton* CloseButton(QWidget* parent, const char* name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText("x");
    button->setAutoRaise(true);
    button->setFixedSize(18, 18);
    return button;
}

}  // namespace

void TForm1::BuildStatisticsPanel() {
    auto u = [](const char* s) { return QString::fromUtf8(s); };
    auto* grid = new QGridLayout(StatsPanel);
    grid->setContentsMargins(4, 2, 2, 2);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    TntSpeedButton1 = CloseButton(StatsPanel, "TntSpeedButton1");
    grid->addWidget(lblStats, 0, 0);
    grid->addWidget(TntSpeedButton1, 0, 1, Qt::AlignRight);
    struct Row {
        QLabel*& caption;
        const char* captionName;
        const char* text;
        QLabel*& value;
        const char* valueName;
    };
    const Row rows[] = {
        {lblStageInfo, "lblStageInfo", "Этап:", lblStage, "lblStage"},
        {lblRatingInfo, "lblRatingInfo", "Рейтинг карточки:", lblRating, "lblRating"},
        {lblPerSessionInfo, "lblPerSessionInfo", "Карточек за сеанс:", lblPerSession,
         "lblPerSession"},
        {lblQuestionsLeftInfo, "lblQuestionsLeftInfo", "Осталось карточек:", lblQuestionsLeft,
         "lblQuestionsLeft"},
        {lblCardsPromotedInSessionInfo, "lblCardsPromotedInSessionInfo",
         "Переведено на этап:", lblCardsPromotedInSession, "lblCardsPromotedInSession"},
        {lblQuestionsTotalInfo, "lblQuestionsTotalInfo", "Всего карточек:", lblQuestionsTotal,
         "lblQuestionsTotal"},
        {lblLearnedInfo, "lblLearnedInfo", "Выучено карточек:", lblLearned, "lblLearned"},
    };
    int r = 1;
    for (const Row& row : rows) {
        row.caption = StatsLabel(StatsPanel, row.captionName, u(row.text));
        row.caption->setWordWrap(true);  // the side bar is narrow
        row.value = StatsLabel(StatsPanel, row.valueName);
        QFont bold = row.value->font();
        bold.setBold(true);
        row.value->setFont(bold);
        grid->addWidget(row.caption, r, 0);
        grid->addWidget(row.value, r, 1, Qt::AlignRight);
        ++r;
    }
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(r, 1);

    // The special-characters panel's own close button, at its top right.
    TntSpeedButton2 = CloseButton(SymbolsPanel, "TntSpeedButton2");
    TntSpeedButton2->move(SideBar->width() - TntSpeedButton2->width() - 2, 0);

    connect(TntSpeedButton1, &QToolButton::clicked, this, &TForm1::TntSpeedButton1Click);
    connect(TntSpeedButton2, &QToolButton::clicked, this, &TForm1::TntSpeedButton2Click);
    connect(miStats, &QAction::triggered, this, &TForm1::miStatsClick);
    connect(miSymbols, &QAction::triggered, this, &TForm1::miSymbolsClick);

    // The status bar's seven panels; the last one stays empty.
    const int widths[7] = {100, 140, 140, 105, 100, 105, 100};
    for (int i = 0; i < 7; ++i) {
        StatusBarPanels[i] = new QLabel(StatusBar1);
        StatusBarPanels[i]->setObjectName(QString("StatusBarPanel%1").arg(i));
        StatusBarPanels[i]->setFixedWidth(widths[i]);
        StatusBar1->addWidget(StatusBarPanels[i]);
    }
}

void TForm1::LocalizeStatisticsToEnglish() {
    lblStageInfo->setText("Stage:");
    lblRatingInfo->setText("Card's rating:");
    lblPerSessionInfo->setText("Cards per session:");
    lblQuestionsLeftInfo->setText("Cards left:");
    lblCardsPromotedInSessionInfo->setText("Promoted to next stage:");
    lblQuestionsTotalInfo->setText("Total cards:");
    lblLearnedInfo->setText("Learned cards:");
    CompareCheckBox1->setText("Case sensitive");
    cbSpecialSymbolsYes->setText("Punctuation sensitive");
}

void TForm1::UpdateStatistics() {
    const SessionStatistics s = Session.Statistics();
    if (s.ModeName) {
        StatusBarPanels[0]->setText(*s.ModeName);
        lblStage->setText(*s.ModeName);
    }
    StatusBarPanels[1]->setText(s.ToNextStagePanel);
    lblCardsPromotedInSession->setText(s.Promoted);
    lblQuestionsLeft->setText(s.QuestionsLeft);
    StatusBarPanels[4]->setText(s.LeftPanel);
    StatusBarPanels[3]->setText(s.InSessionPanel);
    lblPerSession->setText(s.PerSession);
    StatusBarPanels[5]->setText(s.RatingPanel);
    lblRating->setText(s.Rating);
    lblQuestionsTotal->setText(s.QuestionsTotal);
    StatusBarPanels[2]->setText(s.LearnedPanel);
    lblLearned->setText(s.Learned);
}

void TForm1::SetSideBarPanel(QWidget* panel, QAction* item, bool visible) {
    QWidget* other = panel == StatsPanel ? SymbolsPanel : StatsPanel;
    bool& setting =
        panel == StatsPanel ? settings.StatsPanel_Visible : settings.SymbolsPanel_Visible;
    panel->setVisible(visible);
    setting = visible;
    item->setChecked(visible);
    // The side bar comes and goes with its panels, and the window grows or
    // shrinks with it, so the exercise pages keep their width.
    if (visible && SideBar->isHidden()) {
        SideBar->show();
        settings.SideBar_Visible = true;
        resize(width() + SideBar->width(), height());
    } else if (!visible && other->isHidden() && !SideBar->isHidden()) {
        SideBar->hide();
        settings.SideBar_Visible = false;
        resize(width() - SideBar->width(), height());
    }
}

void TForm1::miStatsClick() {
    SetSideBarPanel(StatsPanel, miStats, StatsPanel->isHidden());
}

void TForm1::miSymbolsClick() {
    SetSideBarPanel(SymbolsPanel, miSymbols, SymbolsPanel->isHidden());
}

void TForm1::TntSpeedButton1Click() {
    SetSideBarPanel(StatsPanel, miStats, false);
}

void TForm1::TntSpeedButton2Click() {
    SetSideBarPanel(SymbolsPanel, miSymbols, false);
}

void TForm1::ApplyViewSettings() {
    // Setting a check box runs its handler, as a click would, so the order
    // below is the order the handlers expect.
    ShowCurrentLetterCheckBox->setChecked(settings.Show_Current_Letter);
    ShowAnswerLengthCheckBox->setChecked(settings.Show_Answer_Length);
    ShowFirstLetterCheckBox->setChecked(settings.Show_First_Letter);
    CompareCheckBox1->setChecked(settings.Case_Sensitive_Comparison);
    cbSpecialSymbolsYes->setChecked(settings.Compare_With_Special_Symbols);
    chkScrambleWords->setChecked(settings.Scramble_Words);
    SideBar->setVisible(settings.SideBar_Visible);
    StatsPanel->setVisible(settings.StatsPanel_Visible);
    miStats->setChecked(!StatsPanel->isHidden());
    SymbolsPanel->setVisible(settings.SymbolsPanel_Visible);
    miSymbols->setChecked(!SymbolsPanel->isHidden());
    chkAnswerLength2->setChecked(settings.Show_Answer_Length_2);
    chkFirstLetter2->setChecked(settings.Show_First_Letter_2);
    chkScrambleWords2->setChecked(settings.Scramble_Words_2);
    TrackBar1->setValue(settings.Answer_Delay_For_Do_You_Know);  // kept within 0..20
    move(settings.Main_Window_Left_Coordinate, settings.Main_Window_Top_Coordinate);
    resize(settings.Main_Window_Width, settings.Main_Window_Height);
    pnlDoYouKnowHints->setVisible(settings.Show_DoYouKnow_Hints);
    pnlSpellingHints->setVisible(settings.Show_Spelling_Hints);
}
