// "profiles.ini" as the options dialog reads it: the list of names and the
// values of each profile. Every name the file can hold, saved with the
// values read for it into a fresh file, reads back the same.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "dialogs/profiles.h"
#include "platform/ini_file.h"
#include "tests/fuzz/fuzz_files.h"

namespace {

const std::string& Folder() {
    static const std::string folder = fuzz_files::MakeFolder("profiles_fuzz") + "/";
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

    platform::IniFile in(input);
    ProfileList list;
    list.Read(in);
    if (list.Names().size() > size) abort();  // never more names than the file has bytes

    platform::IniFile out(output);
    ProfileList saved;
    // A few profiles each time: every key read goes to the file anew.
    for (size_t k = 0; k < list.Names().size() && k < 4; ++k) {
        const QString& name = list.Names()[k];
        ProfileValues values = ReadProfile(in, name);
        if (TrimProfileName(name) != name || CheckProfileName(name) != ProfileNameFault::None ||
            saved.Find(name) >= 0)
            continue;
        saved.Save(out, name, values);
        ExpectSame(values, ReadProfile(out, name));
    }
    ProfileList again;
    again.Read(out);
    if (again.Names() != saved.Names()) abort();
    return 0;
}
