#include "common/settings.h"

#include <QDir>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/file_util.h"
#include "platform/utf8.h"

namespace {

const char* const kUser = "User";
const char* const kGeneral = "General";

// The shipped answer keys.
const char* const kDefaultIKnowKey = "6";
const char* const kDefaultIDontKnowKey = "4";
const char* const kDefaultShowAnswerKey = "0";

const char* const kEngineKeys[8] = {"English Engine Index", "German Engine Index",
                                    "French Engine Index",  "Spanish Engine Index",
                                    "Italian Engine Index", "Portuguese Engine Index",
                                    "Russian Engine Index", "Dutch Engine Index"};

// The learner's locale decides the interface language of a fresh install.
bool UserLocaleIsRussian() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return std::string_view(v).substr(0, 2) == "ru";
    }
    return false;
}

int8_t Low8(int32_t v) { return static_cast<int8_t>(static_cast<uint8_t>(v & 0xFF)); }

// A bool field of Settings and its key, in file order (first block).
struct BoolKey {
    const char* key;
    bool Settings::*field;
    bool def;
};
struct IntKey {
    const char* key;
    int32_t Settings::*field;
    int32_t def;
};

// Keys from "popup in minutes" to "Display_Scheduler".
const IntKey kSessionInts[] = {
    {"popup in minutes", &Settings::PopupInMinutes, 15},
    {"Cards_To_Promote_In_Session", &Settings::Cards_To_Promote_In_Session, 10},
    {"WordsInOneSession", &Settings::WordsInOneSession, 20},
    {"Increment Interval", &Settings::IncrementInterval, 5},
};
const BoolKey kSessionBools[] = {
    {"Use_New_Algorithm", &Settings::Use_New_Algorithm, false},
    {"Demote_To_Stage_One", &Settings::Demote_To_Stage_One, true},
    {"Minimize_To_Tray", &Settings::Minimize_To_Tray, true},
    {"Display_Scheduler", &Settings::Display_Scheduler, true},
};
const IntKey kWindowInts[] = {
    {"Main_Window_Left_Coordinate", &Settings::Main_Window_Left_Coordinate, 1},
    {"Main_Window_Top_Coordinate", &Settings::Main_Window_Top_Coordinate, 1},
    {"Main_Window_Height", &Settings::Main_Window_Height, 460},
    {"Main_Window_Width", &Settings::Main_Window_Width, Settings::kDefaultMainWindowWidth},
    {"Vocabman_Form_Left_Coordinate", &Settings::Vocabman_Form_Left_Coordinate, 1},
    {"Vocabman_Form_Top_Coordinate", &Settings::Vocabman_Form_Top_Coordinate, 1},
    {"Vocabman_Form_Height", &Settings::Vocabman_Form_Height, 534},
    {"Vocabman_Form_Width", &Settings::Vocabman_Form_Width, 728},
};
// After "First_Run".
const BoolKey kHintBools[] = {
    {"Show_DoYouKnow_Hints", &Settings::Show_DoYouKnow_Hints, true},
    {"Show_Spelling_Hints", &Settings::Show_Spelling_Hints, true},
    {"Show_Dream_Example_Dialog", &Settings::Show_Dream_Example_Dialog, true},
};
// After "Auto_Speak" (which comes right after the answer keys).
const BoolKey kViewBools[] = {
    {"SideBar_Visible", &Settings::SideBar_Visible, true},
    {"StatsPanel_Visible", &Settings::StatsPanel_Visible, true},
    {"SymbolsPanel_Visible", &Settings::SymbolsPanel_Visible, false},
    {"Show_Current_Letter", &Settings::Show_Current_Letter, false},
    {"Show_Answer_Length", &Settings::Show_Answer_Length, false},
    {"Show_First_Letter", &Settings::Show_First_Letter, false},
    {"Case_Sensitive_Comparison", &Settings::Case_Sensitive_Comparison, false},
    {"Compare_With_Special_Symbols", &Settings::Compare_With_Special_Symbols, false},
    {"Scramble_Words", &Settings::Scramble_Words, false},
    {"Show_Answer_Length_2", &Settings::Show_Answer_Length_2, false},
    {"Show_First_Letter_2", &Settings::Show_First_Letter_2, false},
    {"Scramble_Words_2", &Settings::Scramble_Words_2, false},
};

struct StageIntKey {
    const char* stem;
    int32_t StageSettings::*field;
    int32_t def[3];
};
struct StageBoolKey {
    const char* stem;
    bool StageSettings::*field;
};

// The stage keys in file order; FontsChecked and ShowComments (booleans,
// default true) stand after Direction.
const StageIntKey kStageIntsBefore[] = {
    {"UseMode", &StageSettings::UseMode, {1, 1, 1}},
    {"CriticalRating", &StageSettings::CriticalRating, {6, 6, 12}},
    {"IncreaseRating", &StageSettings::IncreaseRating, {6, 6, 6}},
    {"DecreaseRating", &StageSettings::DecreaseRating, {-6, -6, -6}},
    {"Direction", &StageSettings::Direction, {0, 1, 1}},
};
const StageBoolKey kStageBools[] = {
    {"FontsChecked", &StageSettings::FontsChecked},
    {"ShowComments", &StageSettings::ShowComments},
};
const StageIntKey kStageIntsAfter[] = {
    {"PenaltyForAnswerLength", &StageSettings::PenaltyForAnswerLength, {-1, -1, -1}},
    {"PenaltyForCurrentLetter", &StageSettings::PenaltyForCurrentLetter, {-1, -1, -1}},
    {"PenaltyForFirstLetter", &StageSettings::PenaltyForFirstLetter, {-1, -1, -1}},
    {"PenaltyForScrambleWords", &StageSettings::PenaltyForScrambleWords, {-1, -1, -1}},
    {"QuestionsToChoose", &StageSettings::QuestionsToChoose, {10, 30, 60}},
    {"LimitNegativeRating", &StageSettings::LimitNegativeRating, {-6, -6, -12}},
    {"NumAnswersMultiChoice", &StageSettings::NumAnswersMultiChoice, {4, 4, 4}},
};

std::string StageKey(const char* stem, int stage) {
    return std::string(stem) + "_Stage" + std::to_string(stage + 1);
}

// Exercise and direction hold 0..2; anything else is replaced.
int32_t ValidUseMode(int32_t v, int32_t replacement) { return (v < 0 || v > 2) ? replacement : v; }
int32_t ValidDirection(int32_t v, int stage) { return (v < 0 || v > 2) ? (stage == 0 ? 0 : 1) : v; }

// The multiple-choice page has seven option places.
int32_t ValidChoiceCount(int32_t v) { return v < 2 ? 2 : (v > 7 ? 7 : v); }

}  // namespace

Settings::Settings() { Build(platform::ProgramFolder()); }

Settings::Settings(const std::string& programFolder) { Build(programFolder); }

void Settings::Build(const std::string& programFolder) {
    IKnow_Shortcut.clear();
    IDontKnow_Shortcut.clear();
    ShowAnswer_Shortcut.clear();

    // The learner's own lessons.
    std::string documents = platform::DocumentsFolder();
    CardsFolder = documents + "/Mnemorion Cards";
    if (!platform::DirectoryExists(CardsFolder)) {
        // The documents folder is the desktop's own; make sure it is there.
        if (!documents.empty()) QDir().mkpath(QString::fromStdString(documents));
        platform::CreateDir(CardsFolder);
    }

    std::string appData = platform::AppDataFolder();

    platform::IniFile version(programFolder + "version_config.ini");
    std::string subDir = version.ReadString(kGeneral, "VersionConfigSubDir", "Lexivant");
    ProductTitle = platform::Utf8Decode(version.ReadString(kGeneral, "ProductTitle", "Mnemorion"));
    ProductURL = platform::Utf8Decode(version.ReadString(kGeneral, "ProductURL", "https://mnemorion.example.org/"));
    SupportEmail =
        platform::Utf8Decode(version.ReadString(kGeneral, "SupportEmail", "support@mnemorion.example.org"));
    Copyright =
        platform::Utf8Decode(version.ReadString(kGeneral, "Copyright", "\xC2\xA9 2026 The Mnemorion developers"));
    Version = platform::Utf8Decode(version.ReadString(kGeneral, "Version", ""));

    DataFolder = appData + "/Tarvelium/" + subDir;
    if (!platform::DirectoryExists(DataFolder)) {
        // The application-data folder is the desktop's own (its parents may
        // be missing on a fresh account); below it, one level at a time.
        if (!appData.empty()) QDir().mkpath(QString::fromStdString(appData));
        platform::CreateDir(appData + "/Tarvelium");
        platform::CreateDir(appData + "/Tarvelium/" + subDir);
    }

    ConfigIni = DataFolder + "/config.ini";
    ProfilesIni = DataFolder + "/profiles.ini";
    IniFile = std::make_unique<platform::IniFile>(ConfigIni);
    Load();
}

Settings::~Settings() {
    try {
        Save();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Unable to write to %s\n", ConfigIni.c_str());
    }
}

namespace {

// The positions of the lesson-list entries, from the indexes i below
// "Vocabularies_Number" (n) that have a "Vocabulary_i" or "Vocabulary_i_Active"
// key: position k holds index indexes[k], or no entry (-1) where the file
// skips an index. An entry the file lacks reads as empty and keeps the later
// entries where they were, as long as all such entries together are no more
// than the keys the section holds; a wider gap is left out, so that no count
// can make the list outgrow the file.
std::vector<int32_t> ListedEntries(const platform::IniSection& user, int32_t n) {
    std::vector<int32_t> indexes;
    for (std::string key : user.Keys()) {
        for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (key.rfind("vocabulary_", 0) != 0) continue;
        std::string_view index = std::string_view(key).substr(11);
        if (index.size() > 7 && index.substr(index.size() - 7) == "_active") index.remove_suffix(7);
        // i in decimal without leading zeros, as the keys are written.
        if (index.empty() || index.size() > 10 || (index[0] == '0' && index.size() > 1)) continue;
        if (!std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const int64_t i = std::stoll(std::string(index));
        if (i < n) indexes.push_back(static_cast<int32_t>(i));
    }
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());

    std::vector<int32_t> positions;
    int64_t room = static_cast<int64_t>(user.Keys().size());
    int64_t next = 0;
    for (int32_t i : indexes) {
        const int64_t gap = i - next;
        if (gap <= room) {
            positions.insert(positions.end(), static_cast<size_t>(gap), -1);
            room -= gap;
        }
        positions.push_back(i);
        next = int64_t{i} + 1;
    }
    return positions;
}

}  // namespace

void Settings::Load() {
    // One read of the file; every key below comes from this snapshot.
    const platform::IniSection ini = IniFile->ReadSectionValues(kUser);
    DictionaryDirectory = ini.ReadString("Dictionary Directory", "");

    const std::vector<int32_t> entries = ListedEntries(ini, ini.ReadInteger("Vocabularies_Number", 0));
    Vocabularies.reserve(entries.size());
    for (int32_t i : entries) {
        vocabinfo entry;
        if (i >= 0) {
            std::string key = "Vocabulary_" + std::to_string(i);
            entry.path = ini.ReadString(key, "");
            entry.active = ini.ReadString(key + "_Active", "");
        }
        Vocabularies.push_back(std::move(entry));
    }

    InterfaceLanguage = ini.ReadString("Interface Language", "none");
    if (InterfaceLanguage == "none") InterfaceLanguage = UserLocaleIsRussian() ? "rus" : "eng";

    for (int i = 0; i < 8; ++i) EngineIndex[i] = ini.ReadInteger(kEngineKeys[i], 0);

    End_Session_Mode = Low8(ini.ReadInteger("End_Session_Mode", 0));
    if (End_Session_Mode < 0) End_Session_Mode = 0;
    for (const auto& k : kSessionInts) this->*k.field = ini.ReadInteger(k.key, k.def);
    for (const auto& k : kSessionBools) this->*k.field = ini.ReadBool(k.key, k.def);
    for (const auto& k : kWindowInts) this->*k.field = ini.ReadInteger(k.key, k.def);
    Queue_Mode = Low8(ini.ReadInteger("Queue_Mode", 0));
    First_Run = ini.ReadBool("First_Run", true);
    for (const auto& k : kHintBools) this->*k.field = ini.ReadBool(k.key, k.def);
    CloseRightAnswerDelay = ini.ReadInteger("CloseRightAnswerDelay", 5);
    IKnow_Shortcut = ini.ReadString("IKnow_Shortcut", kDefaultIKnowKey);
    IDontKnow_Shortcut = ini.ReadString("IDontKnow_Shortcut", kDefaultIDontKnowKey);
    ShowAnswer_Shortcut = ini.ReadString("ShowAnswer_Shortcut", kDefaultShowAnswerKey);
    Auto_Speak = ini.ReadBool("Auto_Speak", true);
    for (const auto& k : kViewBools) this->*k.field = ini.ReadBool(k.key, k.def);
    Answer_Delay_For_Do_You_Know = ini.ReadInteger("Answer_Delay_For_Do_You_Know", 10);

    for (int s = 0; s < 3; ++s) {
        StageSettings& st = Stages[s];
        for (const auto& k : kStageIntsBefore)
            st.*k.field = ini.ReadInteger(StageKey(k.stem, s), k.def[s]);
        for (const auto& k : kStageBools) st.*k.field = ini.ReadBool(StageKey(k.stem, s), true);
        for (const auto& k : kStageIntsAfter)
            st.*k.field = ini.ReadInteger(StageKey(k.stem, s), k.def[s]);
        st.UseMode = ValidUseMode(st.UseMode, 1);
        st.Direction = ValidDirection(st.Direction, s);
        st.NumAnswersMultiChoice = ValidChoiceCount(st.NumAnswersMultiChoice);
    }

    OfferToAddExamples = ini.ReadBool("OfferToAddExamples", false);
}

void Settings::Save() {
    // Every key in table order, written with one read and one replace of the
    // file (keys that others wrote meanwhile are kept).
    std::vector<std::pair<std::string, std::string>> keys;
    keys.reserve(100 + 2 * Vocabularies.size());
    // A text with a line break cannot be stored (the lesson-list dialog and
    // the course refuse such lesson files); it is written as empty, so that
    // the other keys are saved and an entry of the list keeps its place.
    auto text = [&keys](std::string key, std::string value) {
        if (!platform::IniFile::CanStore(value)) value.clear();
        keys.emplace_back(std::move(key), std::move(value));
    };
    auto number = [&text](std::string key, int32_t value) {
        text(std::move(key), std::to_string(value));
    };
    auto flag = [&text](std::string key, bool value) { text(std::move(key), value ? "1" : "0"); };

    if (!Vocabularies.empty()) {
        size_t d = 0;
        for (size_t i = 0; i < Vocabularies.size(); ++i) {
            if (Vocabularies[i].active == "true") {
                d = i;
                break;
            }
        }
        text("Dictionary Directory", Vocabularies[d].path);
        number("Vocabularies_Number", static_cast<int32_t>(Vocabularies.size()));
        for (size_t i = 0; i < Vocabularies.size(); ++i) {
            std::string key = "Vocabulary_" + std::to_string(i);
            text(key, Vocabularies[i].path);
            text(key + "_Active", Vocabularies[i].active);
        }
    } else {
        text("Dictionary Directory", DictionaryDirectory);
        number("Vocabularies_Number", 0);
    }

    text("Interface Language", InterfaceLanguage);

    // Values a window may have left out of range are mended in the fields too.
    for (int s = 0; s < 3; ++s) {
        Stages[s].UseMode = ValidUseMode(Stages[s].UseMode, s == 0 ? 0 : 1);
        Stages[s].Direction = ValidDirection(Stages[s].Direction, s);
    }

    for (int i = 0; i < 8; ++i) number(kEngineKeys[i], EngineIndex[i]);
    number("End_Session_Mode", End_Session_Mode);
    for (const auto& k : kSessionInts) number(k.key, this->*k.field);
    for (const auto& k : kSessionBools) flag(k.key, this->*k.field);
    for (const auto& k : kWindowInts) number(k.key, this->*k.field);
    number("Queue_Mode", Queue_Mode);
    flag("First_Run", false);
    for (const auto& k : kHintBools) flag(k.key, this->*k.field);
    number("CloseRightAnswerDelay", CloseRightAnswerDelay);
    text("IKnow_Shortcut", IKnow_Shortcut);
    text("IDontKnow_Shortcut", IDontKnow_Shortcut);
    text("ShowAnswer_Shortcut", ShowAnswer_Shortcut);
    flag("Auto_Speak", Auto_Speak);
    for (const auto& k : kViewBools) flag(k.key, this->*k.field);
    number("Answer_Delay_For_Do_You_Know", Answer_Delay_For_Do_You_Know);
    for (int s = 0; s < 3; ++s) {
        const StageSettings& st = Stages[s];
        for (const auto& k : kStageIntsBefore) number(StageKey(k.stem, s), st.*k.field);
        for (const auto& k : kStageBools) flag(StageKey(k.stem, s), st.*k.field);
        for (const auto& k : kStageIntsAfter) number(StageKey(k.stem, s), st.*k.field);
    }
    flag("OfferToAddExamples", OfferToAddExamples);
    IniFile->WriteStrings(kUser, keys);
}
