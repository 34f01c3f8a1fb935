// Named profiles: copies of the options dialog's values that the learner
// keeps in "profiles.ini" under names of their own. Section "General" lists
// the names ("Profiles_Number", "Profile_0", "Profile_1", ...); each profile
// has a section of its own, named by the name. Names are stored in code
// page 1251, and the file's section and key names match as code page 1251
// text.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/settings.h"
#include "platform/ini_file.h"

// The values a profile holds, with the defaults of a key the file lacks.
struct ProfileValues {
    ProfileValues();

    int32_t End_Session_Mode = 0;
    int32_t PopupInMinutes = 15;
    QString Cards_To_Promote_In_Session = "10";  // the text of its box, as typed
    int32_t IncrementInterval = 5;
    // English, German, French, Spanish, Italian, Portuguese, Russian, Dutch.
    std::array<int32_t, 8> EngineIndex{};
    bool Use_New_Algorithm = false;
    bool Demote_To_Stage_One = true;
    bool Minimize_To_Tray = true;
    bool Display_Scheduler = true;
    QString WordsInOneSession = "21";  // the text of its box, as typed
    bool Show_Dream_Example_Dialog = true;
    bool OfferToAddExamples = true;
    int32_t CloseRightAnswerDelay = 5;
    std::array<StageSettings, 3> Stages;
};

// The section of a profile: its name in code page 1251.
std::string ProfileSection(const QString& name);

// The profile file at path, its names matched as code page 1251 text.
platform::IniFile ProfilesFile(const std::string& path);

// Reads a profile's values from the profile file at path; a missing key, or
// one whose text is no whole number, keeps its default.
ProfileValues ReadProfile(const std::string& path, const QString& name);
// Adds the writes of the profile's 62 keys, in their fixed order, to
// changes; other keys of the section stay.
void WriteProfile(platform::IniChanges& changes, const QString& name, const ProfileValues& values);

// A typed name without the blanks and tabs at either end (the file drops
// them, so the name would come back without them).
QString TrimProfileName(const QString& typed);

enum class ProfileNameFault {
    None,
    Empty,
    // The file cannot give it back unchanged: it holds "[", "]" or a line
    // break, is enclosed in quotes, or has a character code page 1251 lacks.
    NotStorable,
};
ProfileNameFault CheckProfileName(const QString& trimmedName);

// The one list of profile names, in the order the learner made them.
class ProfileList {
public:
    const std::vector<QString>& Names() const { return names_; }

    // The list of section "General" of the profile file at path:
    // "Profiles_Number" names (none when it is not a positive number, never
    // more than the section has keys); a missing "Profile_" key is an empty
    // name, and so is one that cannot be read (it holds a line break). Each
    // name is kept as the file holds it, and written back so.
    void Read(const std::string& path);

    // The index of the profile that name stands for, letter case aside
    // (Latin and Cyrillic alike, as section names match), or -1.
    int Find(const QString& name) const;

    // Stores values under name in the profile file at path and returns the
    // profile's index. An existing profile (see Find) has its values
    // replaced under its own name; a new one is added at the end. The list
    // and the profile's section are written in one replacement of the file.
    // Throws platform::IniWriteError; the list and the file then stay as
    // they were.
    int Save(const std::string& path, const QString& name, const ProfileValues& values);

    // Erases the profile's section and takes it off the list, in one
    // replacement of the file. Throws platform::IniWriteError; the list and
    // the file then stay as they were.
    void Delete(const std::string& path, int index);

private:
    // Adds the writes of "Profiles_Number" and the "Profile_" keys of the
    // names to changes: those before index known as the file held them,
    // the others (new names) as texts of their own. Keys numbered past the
    // end stay and are not read.
    static void WriteList(platform::IniChanges& changes, const std::vector<std::string>& stored,
                          size_t known);

    std::vector<QString> names_;
    // Each name as the file holds it (its section's name): a name that the
    // list cannot show is still written back whole.
    std::vector<std::string> stored_;
};
