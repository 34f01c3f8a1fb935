// The one store of every value the learner or the installation can change.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/vocabinfo.h"
#include "platform/ini_file.h"

struct StageSettings {
    int32_t UseMode = 1;  // 0 multiple choice, 1 flash cards, 2 spelling
    int32_t CriticalRating = 6;
    int32_t IncreaseRating = 6;
    int32_t DecreaseRating = -6;
    int32_t Direction = 0;  // 0 question to answer, 1 answer to question, 2 random
    bool FontsChecked = true;
    bool ShowComments = true;
    int32_t PenaltyForAnswerLength = -1;
    int32_t PenaltyForCurrentLetter = -1;
    int32_t PenaltyForFirstLetter = -1;
    int32_t PenaltyForScrambleWords = -1;
    int32_t QuestionsToChoose = 10;
    int32_t LimitNegativeRating = -6;
    int32_t NumAnswersMultiChoice = 4;  // 2..7
};

class Settings {
public:
    // Builds the folders, reads "version_config.ini" from the program folder
    // and loads "config.ini" from the data folder.
    Settings();
    // The same with another program folder (ending in "/").
    explicit Settings(const std::string& programFolder);
    // Saves "config.ini"; an error is written to stderr, never thrown.
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    void Load();
    // Writes every key; throws platform::IniWriteError when a key cannot be written.
    void Save();

    std::string DataFolder;
    std::string ConfigIni;
    std::string ProfilesIni;
    std::string CardsFolder;
    QString ProductTitle;
    QString ProductURL;
    QString SupportEmail;
    QString Copyright;
    QString Version;
    std::string DictionaryDirectory;
    std::vector<vocabinfo> Vocabularies;
    std::string InterfaceLanguage;
    std::array<int32_t, 8> EngineIndex{};
    int8_t End_Session_Mode = 0;
    int32_t PopupInMinutes = 15;
    int32_t Cards_To_Promote_In_Session = 10;
    int32_t WordsInOneSession = 20;
    int32_t IncrementInterval = 5;
    bool Use_New_Algorithm = false;
    bool Demote_To_Stage_One = true;
    bool Minimize_To_Tray = true;
    bool Display_Scheduler = true;
    int32_t Main_Window_Left_Coordinate = 1;
    int32_t Main_Window_Top_Coordinate = 1;
    int32_t Main_Window_Height = 460;
    // The width of a window never sized by the learner.
    static constexpr int32_t kDefaultMainWindowWidth = 480;
    int32_t Main_Window_Width = kDefaultMainWindowWidth;
    int32_t Vocabman_Form_Left_Coordinate = 1;
    int32_t Vocabman_Form_Top_Coordinate = 1;
    int32_t Vocabman_Form_Height = 534;
    int32_t Vocabman_Form_Width = 728;
    int8_t Queue_Mode = 0;
    bool First_Run = true;
    bool Show_DoYouKnow_Hints = true;
    bool Show_Spelling_Hints = true;
    bool Show_Dream_Example_Dialog = true;
    bool OfferToAddExamples = false;
    int32_t CloseRightAnswerDelay = 5;
    std::string IKnow_Shortcut;
    std::string IDontKnow_Shortcut;
    std::string ShowAnswer_Shortcut;
    bool Auto_Speak = true;
    bool SideBar_Visible = true;
    bool StatsPanel_Visible = true;
    bool SymbolsPanel_Visible = false;
    bool Show_Current_Letter = false;
    bool Show_Answer_Length = false;
    bool Show_First_Letter = false;
    bool Case_Sensitive_Comparison = false;
    bool Compare_With_Special_Symbols = false;
    bool Scramble_Words = false;
    bool Show_Answer_Length_2 = false;
    bool Show_First_Letter_2 = false;
    bool Scramble_Words_2 = false;
    int32_t Answer_Delay_For_Do_You_Know = 10;
    std::array<StageSettings, 3> Stages;
    std::unique_ptr<platform::IniFile> IniFile;

private:
    void Build(const std::string& programFolder);
};

// Constructed first of the four global service objects (see app/globals.cpp).
extern Settings settings;
