// "profiles.ini" as the options dialog reads it: the list of names and the
// values of each profile. Every name the file can hold, saved with the
// values read for it into a fresh file, reads back the same.
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "dialogs/profiles.h"
#include "platform/ini_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

const std::string& Folder() {
    static const std::string folder = fuzz_support::ScratchFolder() + "/";
    return folder;
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) abort();
    if (size && std::fwrite(data, 1, size, f) != size) abort();
    std::fclose(f);
}

void ExpectSame(const ProfileValues& a, const ProfileValues& b) {
    bool same = a.End_Session_Mode == b.End_Session_Mode && a.PopupInMinutes == b.PopupInMinutes &&
                a.IncrementInterval == b.IncrementInterval && a.EngineIndex == b.EngineIndex &&
                a.Use_New_Algorithm == b.Use_New_Algorithm &&
                a.Demote_To_Stage_One == b.Demote_To_Stage_One &&
                a.Minimize_To_Tray == b.Minimize_To_Tray &&
                a.Display_Scheduler == b.Display_Scheduler &&
                a.Show_Dream_Example_Dialog == b.Show_Dream_Example_Dialog &&
                a.OfferToAddExamples == b.OfferToAddExamples &&
                a.CloseRightAnswerDelay == b.CloseRightAnswerDelay;
    for (int i = 0; i < 3; ++i) {
        const StageSettings &s = a.Stages[i], &t = b.Stages[i];
        same = same && s.UseMode == t.UseMode && s.CriticalRating == t.CriticalRating &&
               s.IncreaseRating == t.IncreaseRating && s.DecreaseRating == t.DecreaseRating &&
               s.Direction == t.Direction && s.FontsChecked == t.FontsChecked &&
               s.ShowComments == t.ShowComments &&
               s.PenaltyForAnswerLength == t.PenaltyForAnswerLength &&
               s.PenaltyForCurrentLetter == t.PenaltyForCurrentLetter &&
               s.PenaltyForFirstLetter == t.PenaltyForFirstLetter &&
               s.PenaltyForScrambleWords == t.PenaltyForScrambleWords &&
               s.QuestionsToChoose == t.QuestionsToChoose &&
               s.LimitNegativeRating == t.LimitNegativeRating &&
               s.NumAnswersMultiChoice == t.NumAnswersMultiChoice;
    }
    // The texts of the boxes come back as they were, blanks and quotes too.
    same = same && a.WordsInOneSession == b.WordsInOneSession &&
           a.Cards_To_Promote_In_Session == b.Cards_To_Promote_In_Session;
    if (!same) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = Folder() + "profiles.ini";
    const std::string output = Folder() + "saved.ini";
    WriteFile(input, data, size);
    std::remove(output.c_str());

    ProfileList list;
    list.Read(input);
    if (list.Names().size() > size) abort();  // never more names than the file has bytes

    ProfileList saved;
    // A few profiles each time.
    for (size_t k = 0; k < list.Names().size() && k < 4; ++k) {
        const QString& name = list.Names()[k];
        ProfileValues values = ReadProfile(input, name);
        if (TrimProfileName(name) != name || CheckProfileName(name) != ProfileNameFault::None ||
            saved.Find(name) >= 0)
            continue;
        saved.Save(output, name, values);
        ExpectSame(values, ReadProfile(output, name));
    }
    ProfileList again;
    again.Read(output);
    if (again.Names() != saved.Names()) abort();

    // Saving one more profile into the file read writes every name of its
    // list back as the file held it, also those the list cannot show (they
    // read as empty).
    const auto& names = list.Names();
    if (names.size() <= 64 &&
        std::any_of(names.begin(), names.end(), [](const QString& n) { return n.isEmpty(); })) {
        const platform::IniSection before = ProfilesFile(input).ReadSectionValues("General");
        ProfileList more = list;
        more.Save(input, "\x01", ProfileValues{});
        const platform::IniSection after = ProfilesFile(input).ReadSectionValues("General");
        for (size_t k = 0; k < list.Names().size(); ++k) {
            const std::string key = "Profile_" + std::to_string(k);
            if (after.ReadStored(key) != before.ReadStored(key).value_or("")) abort();
        }
    }
    return 0;
}
