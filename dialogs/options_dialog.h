// The options dialog: how sessions end, breaks, the examples dialog, the
// tray and review switches, the flash-card keys, the three stage records,
// automatic pronunciation and the voice of each language, and starting at
// login. Its controls are a working copy of the settings: every showing
// reloads them, only OK stores them.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <array>
#include <functional>
#include <string>

#include "common/settings.h"
#include "dialogs/profiles.h"

struct OptionsPreset;

class TOptionsForm : public QDialog {
    Q_OBJECT
public:
    explicit TOptionsForm(QWidget* owner = nullptr);
    // The profile windows shown over the dialog live on after it.
    ~TOptionsForm() override;

    // Creation: English captions when the interface language is "eng", then
    // the profile menu.
    void TntFormCreate();
    void SetEnglishCaptions(const std::string& language);
    // Showing: every control from the settings and the autostart entry.
    void TntFormShow();
    // OK: store, save, hide, then the main window takes the new settings.
    void Button1Click();
    // Checks the number boxes, then copies every control into the settings,
    // saves "config.ini" and writes or removes the autostart entry. False
    // (nothing stored, the dialog stays open) when a number box holds no
    // whole number.
    bool ApplyAndSave();
    void lblCancelClick();
    void ModeComboBox1Change();
    void ModeComboBox2Change();
    void ModeComboBox3Change();
    void cbCardsInSessionChanged();
    void cbbMinNumCardsPromotedInSessionChange();
    void cbShowDreamExampleDialogClick();
    void btnProfilesClick();

    // Presets.
    void miDrillingClick();
    void miBrushingUpClick();
    void ApplyDrillingPreset();
    void ApplyBrushingUpPreset();

    // Voice page.
    void cbEnglishChange();
    void cbGermanChange();
    void cbFrenchChange();
    void cbSpanishChange();
    void cbItalianChange();
    void cbPortugueseChange();
    void cbRussianChange();
    void cbDutchChange();
    void btnTestEnglishClick();
    void btnTestGermanClick();
    void btnTestFrenchClick();
    void btnTestSpanishClick();
    void btnTestItalianClick();
    void btnTestPortugueseClick();
    void btnTestRussianClick();
    void btnTestDutchClick();
    // Speaks text (UTF-8) with the voice of a list's item; item 0 ("not
    // selected") and no item do nothing.
    void TestVoice(int item, const std::string& text);
    void lbDownloadSpeechClick();

    // The speech engine as the voice page reaches it: select a voice by its
    // engine index (true when selected) and speak UTF-8 text. A test puts
    // fakes here.
    std::function<bool(int)> SelectVoice;
    std::function<void(const std::string&)> Speak;

    // Number of fixed items at the top of the profile menu.
    int FixedMenuItemCount = 5;

    // Named profiles in "profiles.ini" (settings.ProfilesIni). The list is
    // kept once, in Profiles; the profile menu (from FixedMenuItemCount on)
    // and the delete window's list show it in its order.
    ProfileList Profiles;
    // Reads the list from the file and shows it; once per run, at creation.
    void BuildProfileMenu();
    // Stores the controls' values under name (an existing profile, letter
    // case aside, keeps its own name and place; a new one is added) and
    // shows the list. The list and the profile are written together, in one
    // replacement of the file. Throws platform::IniWriteError.
    void SaveProfile(const QString& name);
    // Fills the controls from the profile; nothing is stored.
    void LoadProfile(const QString& name);
    // Shows the list in the profile menu and in the delete window.
    void ShowProfileList();
    // A profile item: loads it, then shows the penalties its exercises offer.
    void ProfileMenuItemClick(QAction* Sender);
    void miSaveProfileClick();
    void miManageProfilesClick();

    // Frame.
    QTabWidget* PageControl1 = nullptr;
    QWidget* TeTabSheet1 = nullptr;
    QWidget* TeTabSheet2 = nullptr;
    QWidget* TeTabSheet3 = nullptr;
    QWidget* TeTabSheet4 = nullptr;
    QWidget* TeTabSheet5 = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* lblCancel = nullptr;

    // General page.
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* grpEndSession = nullptr;
    QRadioButton* rbCardsInSession = nullptr;
    QRadioButton* rbMinCardsPromotedInSession = nullptr;
    QRadioButton* rbNeverEndSession = nullptr;
    QComboBox* cbCardsInSession = nullptr;
    QComboBox* cbbMinNumCardsPromotedInSession = nullptr;
    QLabel* Label1 = nullptr;
    QSpinBox* seInterval = nullptr;
    QLabel* TntLabel2 = nullptr;
    QSpinBox* seIncrementInterval = nullptr;
    QCheckBox* cbShowDreamExampleDialog = nullptr;
    QCheckBox* chkOfferToAddExamples = nullptr;
    QLabel* lblCloseRightAnswerDelay = nullptr;     // hidden
    QSpinBox* spinCloseRightAnswerDelay = nullptr;  // hidden
    QLabel* TntLabel1 = nullptr;                    // hidden
    QCheckBox* cbNewAlgorithm = nullptr;            // hidden
    QCheckBox* cbDemoteToStageOne = nullptr;
    QCheckBox* cbMinimizeToTray = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // start at login
    QCheckBox* chkDisplayScheduler = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* btnProfiles = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* lbIKnow = nullptr;
    QLineEdit* IKnowEdit = nullptr;
    QLabel* lbIDontKnow = nullptr;
    QLineEdit* IDontKnowEdit = nullptr;
    QLabel* lbShowAnswer = nullptr;
    QLineEdit* ShowAnswerEdit = nullptr;

    // The profile menu: five fixed items.
    QMenu* PopupMenu1 = nullptr;
    QAction* miSaveProfile = nullptr;
    QAction* miManageProfiles = nullptr;
    QAction* miDelimiter1 = nullptr;
    QAction* miDrilling = nullptr;
    QAction* miBrushingUp = nullptr;

    // Stage pages: one set of controls per stage record. Each control's
    // object name carries its stage number (ModeComboBox1, Label5, ...).
    struct StageControls {
        QGroupBox* StageGroupBox = nullptr;
        QLabel* ModeLabel = nullptr;
        QComboBox* ModeComboBox = nullptr;
        QLabel* DirectionLabel = nullptr;
        QComboBox* DirectionComboBox = nullptr;
        QLabel* CriticalRatingLabel = nullptr;
        QSpinBox* CriticalRatingSpinEdit = nullptr;
        QLabel* IncreaseRatingLabel = nullptr;
        QSpinBox* IncreaseRatingSpinEdit = nullptr;
        QLabel* WrongAnswerLabel = nullptr;
        QSpinBox* DecreaseRatingSpinEdit = nullptr;
        QLabel* QuestionsLabel = nullptr;
        QSpinBox* QuestionsSpinEdit = nullptr;
        QLabel* QuestionsWordLabel = nullptr;  // Label, Label5, Label6
        QLabel* lbLimitNegativeRating = nullptr;
        QSpinBox* LimitNegativeRating = nullptr;
        QLabel* lblNumAnswersMC = nullptr;
        QSpinBox* NumAnswersMultiChoice = nullptr;
        QCheckBox* ShowCommentsCheckBox = nullptr;
        QGroupBox* PenaltiesGroupBox = nullptr;
        QLabel* CurrentLetterLabel = nullptr;
        QSpinBox* CurrentLetterSpinEdit = nullptr;
        QLabel* WordLengthLabel = nullptr;
        QSpinBox* AnswerLengthSpinEdit = nullptr;
        QLabel* FirstLetterLabel = nullptr;
        QSpinBox* FirstLetterSpinEdit = nullptr;
        QLabel* ScrambleWordsLabel = nullptr;  // Label4, Label7, Label8
        QSpinBox* ScrambleWordsSpinEdit = nullptr;
        QCheckBox* VocabularyFontsCheckBox = nullptr;  // hidden
    };
    std::array<StageControls, 3> Stage;
    // The stage controls the main window reaches by name.
    QComboBox* ModeComboBox1 = nullptr;
    QComboBox* ModeComboBox2 = nullptr;
    QComboBox* ModeComboBox3 = nullptr;
    QGroupBox* PenaltiesGroupBox1 = nullptr;
    QGroupBox* PenaltiesGroupBox2 = nullptr;
    QGroupBox* PenaltiesGroupBox3 = nullptr;

    // Voice page: one row per language, in the order of the stored voice
    // indexes (English, German, French, Spanish, Italian, Portuguese,
    // Russian, Dutch); object names lbEnglish, cbEnglish, ecTestEnglish,
    // btnTestEnglish and their twins.
    QLabel* txtTTSWarning = nullptr;
    QLabel* lbDownloadSpeech = nullptr;
    QCheckBox* chkAutoSpeak = nullptr;
    QGroupBox* gbSelectLanguages = nullptr;
    struct VoiceRow {
        QLabel* Label = nullptr;
        QComboBox* List = nullptr;
        QLineEdit* TestEdit = nullptr;
        QPushButton* TestButton = nullptr;
    };
    std::array<VoiceRow, 8> Voices;
    // The lists show the voices by name; each item keeps its place in the
    // main window's VoiceList, which "EngineIndex" stores (0 "no voice").
    // The place of a language's chosen voice, -1 with none chosen.
    int VoiceItemOf(int language) const;
    // Chooses the voice at that place in a language's list; none when the
    // list lacks it.
    void ShowVoiceItem(int language, int item);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildLayout();
    QWidget* BuildGeneralPage();
    QWidget* BuildStagePage(int stage);
    QWidget* BuildVoicePage();
    void SetStageEnglishCaptions(int stage);
    void SetVoiceEnglishCaptions();

    void ModeComboBoxChange(int stage);
    void NumberBoxChanged(QComboBox* box, const char* reset);
    void ApplyPreset(const OptionsPreset& preset);

    void ShowEndSessionMode(int mode);
    void ShowStage(int stage, const StageSettings& values);
    StageSettings StageFromControls(int stage) const;
    ProfileValues ProfileFromControls() const;
    void ShowProfile(const ProfileValues& values);
    void ShowOver(QDialog* window, bool centred);
    void BuildVoiceCalls();
    void ShowVoicePage();
    void StoreVoiceIndexes();
    void VoiceListChange(int language);
    void TestButtonClick(int language);
};

// Shows a failure to write a file in a box captioned "Error", owned by owner.
void ShowWriteFailure(QWidget* owner, const std::string& reason);

extern TOptionsForm* OptionsForm;
