// The configuration wizard: four pages that set the cards per session, the
// break between sessions and its growth, and how the lessons of the lesson
// list take turns; its last page offers to choose lessons at once. It opens
// by itself at the program's first start and from the Help menu.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <array>
#include <string>

class TdlgConfigWizard : public QDialog {
    Q_OBJECT
public:
    explicit TdlgConfigWizard(QWidget* owner = nullptr);

    // Creation: the pages without tabs, the captions, and the first start
    // counted as past.
    void TntFormCreate();
    // The English captions for "eng", the welcome heading with the product
    // title for "rus", nothing for any other language.
    void SetLanguageCaptions(const std::string& language);
    // Each showing: the setting controls from the settings; the page stays
    // where the learner last left it.
    void TntFormShow();
    // The next page, or Finish on the last one.
    void btnContinueClick();
    void btnBackClick();
    // Copies the controls into the settings, the options dialog and the main
    // window's break length, and saves "config.ini" (a failure is shown).
    void ApplyAndSave();
    // A text that is no whole number is refused with a warning and becomes "20".
    void seCardsInOneSessionChange();

    QWidget* MainPanel = nullptr;
    QWidget* FooterPanel = nullptr;
    QTabWidget* TntPageControl1 = nullptr;  // its tabs are never shown
    QWidget* tsWelcome = nullptr;
    QWidget* tsSession = nullptr;
    QWidget* tsVocabListMode = nullptr;
    QWidget* tsSelectVocabs = nullptr;

    QLabel* lblWelcome1 = nullptr;
    QLabel* lblWelcome2 = nullptr;
    QLabel* lblWelcome3 = nullptr;
    QLabel* lblWelcome5 = nullptr;
    QLabel* lblWelcome6 = nullptr;
    QLabel* lblWelcome4 = nullptr;

    QLabel* lblSession1 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* seCardsInOneSession = nullptr;
    QLabel* TntLabel4 = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Label1 = nullptr;
    QSpinBox* seSessionInterval = nullptr;  // 1 to 360 minutes
    QLabel* TntLabel5 = nullptr;
    QFrame* Bevel2 = nullptr;
    QLabel* TntLabel2 = nullptr;
    QSpinBox* seIncrementInterval = nullptr;  // 0 to 30 minutes
    QLabel* TntLabel1 = nullptr;
    QLabel* TntLabel6 = nullptr;

    QLabel* TntLabel3 = nullptr;
    QLabel* TntLabel8 = nullptr;
    QLabel* TntLabel9 = nullptr;
    QLabel* TntLabel10 = nullptr;
    QLabel* TntLabel11 = nullptr;
    QGroupBox* rgModes = nullptr;
    std::array<QRadioButton*, 3> rgModesItems{};
    QButtonGroup* rgModesGroup = nullptr;

    QLabel* TntLabel7 = nullptr;
    QLabel* TntLabel12 = nullptr;
    QLabel* TntLabel13 = nullptr;
    QLabel* TntLabel14 = nullptr;
    QCheckBox* cbShowVocabman = nullptr;

    QPushButton* btnBack = nullptr;
    QPushButton* btnContinue = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    QWidget* BuildWelcomePage();
    QWidget* BuildSessionPage();
    QWidget* BuildVocabListModePage();
    QWidget* BuildSelectVocabsPage();
    void SetEnglishCaptions();
    // Finish: store and save, the lesson-list dialog when asked for, close,
    // and back to the welcome page for the next showing.
    void Finish();
    // The lesson-list dialog at the cards folder, filled from the lesson
    // list, shown modally.
    void ShowLessonList();
};

extern TdlgConfigWizard* dlgConfigWizard;
