// "config.ini" of any bytes through IniFile and Settings: Load stays bounded
// by what the file holds; the save when the settings go keeps every key it
// does not write (in every section); what it wrote loads back as the same
// settings, every text exactly as it was.
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/settings.h"
#include "platform/ini_file.h"
#include "tests/fuzz/fuzz_support.h"

using fuzz_support::Check;

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& value) {
    size_t b = 0, e = value.size();
    while (b < e && (value[b] == ' ' || value[b] == '\t')) ++b;
    while (e > b && (value[e - 1] == ' ' || value[e - 1] == '\t')) --e;
    return value.substr(b, e - b);
}

// Section names as the ini reader sees them: "[name]" lines (a name again
// in other letter case is the same section).
std::vector<std::string> Sections(const std::string& bytes) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        size_t b = line.find_first_not_of(" \t");
        if (b != std::string::npos && line[b] == '[') {
            size_t close = line.find(']', b);
            if (close != std::string::npos) {
                std::string name = Trim(line.substr(b + 1, close - b - 1));
                if (std::none_of(names.begin(), names.end(), [&](const std::string& n) {
                        return platform::SameIniName(n, name);
                    }))
                    names.push_back(std::move(name));
            }
        }
        start = end + 1;
    }
    return names;
}

// What a load gave, to compare with what the saved file loads as.
struct Loaded {
    explicit Loaded(const Settings& s)
        : Vocabularies(s.Vocabularies),
          Stages(s.Stages),
          InterfaceLanguage(s.InterfaceLanguage),
          DictionaryDirectory(s.DictionaryDirectory),
          IKnow_Shortcut(s.IKnow_Shortcut),
          ShowAnswer_Shortcut(s.ShowAnswer_Shortcut),
          EngineIndex(s.EngineIndex),
          End_Session_Mode(s.End_Session_Mode),
          Queue_Mode(s.Queue_Mode),
          PopupInMinutes(s.PopupInMinutes),
          WordsInOneSession(s.WordsInOneSession),
          Main_Window_Width(s.Main_Window_Width),
          Answer_Delay_For_Do_You_Know(s.Answer_Delay_For_Do_You_Know),
          Minimize_To_Tray(s.Minimize_To_Tray),
          OfferToAddExamples(s.OfferToAddExamples) {}
    std::vector<vocabinfo> Vocabularies;
    std::array<StageSettings, 3> Stages;
    std::string InterfaceLanguage, DictionaryDirectory, IKnow_Shortcut, ShowAnswer_Shortcut;
    std::array<int32_t, 8> EngineIndex;
    int8_t End_Session_Mode, Queue_Mode;
    int32_t PopupInMinutes, WordsInOneSession, Main_Window_Width, Answer_Delay_For_Do_You_Know;
    bool Minimize_To_Tray, OfferToAddExamples;
};

bool SameSettings(const Loaded& a, const Settings& b) {
    if (a.Vocabularies.size() != b.Vocabularies.size()) return false;
    for (size_t i = 0; i < a.Vocabularies.size(); ++i) {
        if (a.Vocabularies[i].path != b.Vocabularies[i].path ||
            a.Vocabularies[i].active != b.Vocabularies[i].active)
            return false;
    }
    const auto& x = a.Stages;
    const auto& y = b.Stages;
    for (int s = 0; s < 3; ++s) {
        if (x[s].UseMode != y[s].UseMode || x[s].CriticalRating != y[s].CriticalRating ||
            x[s].Direction != y[s].Direction || x[s].FontsChecked != y[s].FontsChecked ||
            x[s].QuestionsToChoose != y[s].QuestionsToChoose ||
            x[s].NumAnswersMultiChoice != y[s].NumAnswersMultiChoice ||
            x[s].LimitNegativeRating != y[s].LimitNegativeRating)
            return false;
    }
    // "none" read back becomes the language of the locale.
    const std::string& language = a.InterfaceLanguage;
    if (language == "none" ? b.InterfaceLanguage != "eng" && b.InterfaceLanguage != "rus"
                           : language != b.InterfaceLanguage)
        return false;
    return a.EngineIndex == b.EngineIndex && a.End_Session_Mode == b.End_Session_Mode &&
           a.Queue_Mode == b.Queue_Mode && a.PopupInMinutes == b.PopupInMinutes &&
           a.WordsInOneSession == b.WordsInOneSession && a.Minimize_To_Tray == b.Minimize_To_Tray &&
           a.Main_Window_Width == b.Main_Window_Width && a.IKnow_Shortcut == b.IKnow_Shortcut &&
           a.ShowAnswer_Shortcut == b.ShowAnswer_Shortcut &&
           (!a.Vocabularies.empty() || a.DictionaryDirectory == b.DictionaryDirectory) &&
           !b.First_Run && a.Answer_Delay_For_Do_You_Know == b.Answer_Delay_For_Do_You_Know &&
           a.OfferToAddExamples == b.OfferToAddExamples;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string program = fuzz_support::ScratchFolder() + "/program/";
    static const std::string config = [] {
        // The data folder in memory too, where there is /dev/shm: every
        // input saves the settings twice.
        ::setenv("XDG_DATA_HOME", (fuzz_support::ScratchFolder() + "/data").c_str(), 1);
        ::mkdir(program.c_str(), 0755);
        Settings probe(program);
        return probe.ConfigIni;
    }();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    fuzz_support::WriteFile(config, bytes);
    const std::string original = fuzz_support::ScratchFolder() + "/original.ini";
    fuzz_support::WriteFile(original, bytes);

    fuzz_support::QuietStderr quiet;
    auto settings = std::make_unique<Settings>(program);
    size_t lines = 1;
    for (char c : bytes) lines += c == '\n';
    // Entries the file lacks are filled in only up to the keys it holds.
    Check(settings->Vocabularies.size() <= 2 * lines, "lesson list out of bounds");

    // The keys Save writes.
    std::vector<std::string> written;
    for (size_t i = 0; i < settings->Vocabularies.size(); ++i) {
        written.push_back(Lower("Vocabulary_" + std::to_string(i)));
        written.push_back(Lower("Vocabulary_" + std::to_string(i) + "_Active"));
    }
    const Loaded loaded(*settings);
    settings.reset();  // saves
    const platform::IniSection ours = platform::IniFile(config).ReadSectionValues("User");
    for (const std::string& key : ours.Keys()) written.push_back(Lower(key));

    // Every other key of every section reads as before.
    platform::IniFile beforeFile(original), afterFile(config);
    for (const std::string& section : Sections(bytes)) {
        const bool user = Lower(section) == "user";
        const platform::IniSection before = beforeFile.ReadSectionValues(section);
        const platform::IniSection after = afterFile.ReadSectionValues(section);
        for (const std::string& key : before.Keys()) {
            if (user && std::find(written.begin(), written.end(), Lower(key)) != written.end())
                continue;
            Check(before.ReadString(key, "\x01") == after.ReadString(key, "\x01"),
                  "a key Save does not write changed");
        }
    }

    // What was saved loads back.
    Settings reloaded(program);
    Check(SameSettings(loaded, reloaded), "saved settings load back differently");
    return 0;
}
