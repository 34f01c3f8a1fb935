/*
 * Reads and writes the profile file through platform::IniFile. ForEachProfileKey pairs the 62 keys
 * of a profile section with their fields once, and both ReadProfile and WriteProfileSection walk
 * it, choosing the bool, string or integer call by the field's type, so reading and writing use
 * the same keys in the same order. ProfileList mirrors the "General" section's name list in
 * memory, keeping each name's stored bytes beside its decoded text. Save and Delete gather every
 * change into one IniChanges, apply it, and only then replace the in-memory lists, so a thrown
 * write error leaves them unchanged.
 */
#include "dialogs/profiles.h"

#include <algorithm>
#include <type_traits>

#include "dialogs/options_presets.h"
#include "platform/codepage.h"

namespace {

constexpr int kNameCodePage = 1251;
const char* const kGeneral = "General";

// Calls visit(key, field) for the 62 keys of a profile section in the order
// they are written. Values is ProfileValues, const or not.
template <typename Values, typename Visit>
void ForEachProfileKey(Values& v, Visit&& visit) {
    // Entry i is the key of EngineIndex[i], so this order must follow the field's language order.
    static const char* const kEngines[8] = {"English Engine Index", "German Engine Index",
                                            "French Engine Index",  "Spanish Engine Index",
                                            "Italian Engine Index", "Portuguese Engine Index",
                                            "Russian Engine Index", "Dutch Engine Index"};
    visit("End_Session_Mode", v.End_Session_Mode);
    visit("popup in minutes", v.PopupInMinutes);
    visit("Promote_In_One_Session", v.Cards_To_Promote_In_Session);
    visit("Increment Interval", v.IncrementInterval);
    for (int i = 0; i < 8; ++i) visit(kEngines[i], v.EngineIndex[i]);
    visit("Use_New_Algorithm", v.Use_New_Algorithm);
    visit("Demote_To_Stage_One", v.Demote_To_Stage_One);
    visit("Minimize_To_Tray", v.Minimize_To_Tray);
    visit("Display_Scheduler", v.Display_Scheduler);
    visit("WordsInOneSession", v.WordsInOneSession);
    visit("Show_Dream_Example_Dialog", v.Show_Dream_Example_Dialog);
    visit("Offer_To_Add_Examples", v.OfferToAddExamples);
    visit("CloseRightAnswerDelay", v.CloseRightAnswerDelay);
    for (int stage = 0; stage < 3; ++stage) {
        auto& s = v.Stages[stage];
        // Stage 0 gives keys ending "_Stage1", such as "UseMode_Stage1"; stage 2 gives "_Stage3".
        std::string n = "_Stage" + std::to_string(stage + 1);
        visit("UseMode" + n, s.UseMode);
        visit("CriticalRating" + n, s.CriticalRating);
        visit("IncreaseRating" + n, s.IncreaseRating);
        visit("DecreaseRating" + n, s.DecreaseRating);
        visit("Direction" + n, s.Direction);
        visit("FontsChecked" + n, s.FontsChecked);
        visit("ShowComments" + n, s.ShowComments);
        visit("PenaltyForAnswerLength" + n, s.PenaltyForAnswerLength);
        visit("PenaltyForCurrentLetter" + n, s.PenaltyForCurrentLetter);
        visit("PenaltyForFirstLetter" + n, s.PenaltyForFirstLetter);
        visit("PenaltyForScrambleWords" + n, s.PenaltyForScrambleWords);
        visit("QuestionsToChoose" + n, s.QuestionsToChoose);
        visit("LimitNegativeRating" + n, s.LimitNegativeRating);
        visit("NumAnswersMultiChoice" + n, s.NumAnswersMultiChoice);
    }
}

// The keys of a profile section.
constexpr size_t kProfileKeyCount = 62;

// ListKey(0) is "Profile_0", the key of the list's first name.
std::string ListKey(int64_t k) {
    return "Profile_" + std::to_string(k);
}

void WriteProfileSection(platform::IniChanges& changes, const std::string& section,
                         const ProfileValues& values) {
    ForEachProfileKey(values, [&](const std::string& key, const auto& field) {
        using Field = std::decay_t<decltype(field)>;
        // The type tests are decided at compile time, so each field gets the one Write call for
        // its type; every type other than bool and QString goes to WriteInteger.
        if constexpr (std::is_same_v<Field, bool>)
            changes.WriteBool(section, key, field);
        else if constexpr (std::is_same_v<Field, QString>)
            changes.WriteString(section, key, platform::ToSystemCodePage(field));
        else
            changes.WriteInteger(section, key, field);
    });
}

}  // namespace

ProfileValues::ProfileValues()
    : Stages{StageRecord(0, true, 0, 4, 2, -1, 14, -4, 4),
             StageRecord(0, true, 1, 6, 3, -1, 30, -8, 4),
             StageRecord(1, true, 1, 12, 6, -3, 60, -12, 4)} {}

std::string ProfileSection(const QString& name) {
    // CheckProfileName converts this back and compares it with the name, refusing any name that
    // would come back changed.
    return platform::ToCodePage(name, kNameCodePage);
}

platform::IniFile ProfilesFile(const std::string& path) {
    return platform::IniFile(path, platform::IniNames::CodePage1251);
}

ProfileValues ReadProfile(const std::string& path, const QString& name) {
    ProfileValues v;
    // One read of the file for the whole profile.
    const platform::IniSection section = ProfilesFile(path).ReadSectionValues(ProfileSection(name));
    // Each field's current value is its default from ProfileValues and is passed as the fallback,
    // so a missing key keeps it; string defaults go to the system code page for the fallback and
    // the result comes back from it.
    ForEachProfileKey(v, [&](const std::string& key, auto& field) {
        using Field = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, bool>)
            field = section.ReadBool(key, field);
        else if constexpr (std::is_same_v<Field, QString>)
            field = platform::FromSystemCodePage(
                section.ReadString(key, platform::ToSystemCodePage(field)));
        else
            field = section.ReadInteger(key, field);
    });
    return v;
}

void WriteProfile(platform::IniChanges& changes, const QString& name, const ProfileValues& values) {
    WriteProfileSection(changes, ProfileSection(name), values);
}

QString TrimProfileName(const QString& typed) {
    // Only spaces and tabs count as blanks; a line break stays in the name, and CheckProfileName
    // then refuses it.
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype begin = 0, end = typed.size();
    while (begin < end && blank(typed[begin])) ++begin;
    while (end > begin && blank(typed[end - 1])) --end;
    // For "  Abc\t": begin stops at 2, end at 5, giving mid(2, 3) = "Abc".
    return typed.mid(begin, end - begin);
}

ProfileNameFault CheckProfileName(const QString& name) {
    // Must come first, since name.front() below needs at least one character.
    if (name.isEmpty()) return ProfileNameFault::Empty;
    for (QChar c : name)
        if (c == u'[' || c == u']' || c == u'\r' || c == u'\n')
            return ProfileNameFault::NotStorable;
    // The reader drops one pair of enclosing quotes from a value.
    QChar first = name.front();
    // "'x'" and "\"a\"" are refused; a lone quote character, of size 1, passes.
    if (name.size() >= 2 && (first == u'"' || first == u'\'') && name.back() == first)
        return ProfileNameFault::NotStorable;
    // A character missing from code page 1251 does not survive the round trip, so the comparison
    // fails.
    if (platform::FromCodePage(ProfileSection(name), kNameCodePage) != name)
        return ProfileNameFault::NotStorable;
    return ProfileNameFault::None;
}

void ProfileList::Read(const std::string& path) {
    // Cleared first so that a second Read replaces the list instead of appending to it.
    names_.clear();
    stored_.clear();
    const platform::IniSection general = ProfilesFile(path).ReadSectionValues(kGeneral);
    // A number larger than the section's count of keys can only come from
    // damage; it would fill the menu with empty names without end.
    int64_t count = general.ReadInteger("Profiles_Number", 0);
    // A Profiles_Number of 1000000 in a section of 5 keys reads at most 5 names; a negative count
    // runs the loop zero times.
    count = std::min<int64_t>(count, static_cast<int64_t>(general.Keys().size()));
    for (int64_t k = 0; k < count; ++k) {
        // A missing key keeps "" as its stored bytes.
        std::string stored = general.ReadStored(ListKey(k)).value_or("");
        // A name the file cannot hold shows as empty, but its bytes are still kept for writing
        // back.
        names_.push_back(platform::IniFile::CanStore(stored)
                             ? platform::FromCodePage(stored, kNameCodePage)
                             : QString());
        stored_.push_back(std::move(stored));
    }
}

void ProfileList::WriteList(platform::IniChanges& changes, const std::vector<std::string>& stored,
                            size_t known) {
    // The count is the new list's size, whether the list grew, shrank or stayed the same.
    changes.WriteInteger(kGeneral, "Profiles_Number", static_cast<int32_t>(stored.size()));
    for (size_t k = 0; k < stored.size(); ++k) {
        const std::string key = ListKey(static_cast<int64_t>(k));
        // Names already in the file are written back byte for byte; new ones go through
        // WriteString.
        if (k < known)
            changes.WriteStored(kGeneral, key, stored[k]);
        else
            changes.WriteString(kGeneral, key, stored[k]);
    }
}

int ProfileList::Find(const QString& name) const {
    for (size_t k = 0; k < names_.size(); ++k)
        if (names_[k].compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(k);
    return -1;
}

int ProfileList::Save(const std::string& path, const QString& name, const ProfileValues& values) {
    // Works on copies so that the members change only after Apply returns.
    std::vector<QString> names = names_;
    std::vector<std::string> stored = stored_;
    int index = Find(name);
    if (index < 0) {
        names.push_back(name);
        // The new name's stored form is also its section name, used below as the section to write.
        stored.push_back(ProfileSection(name));
        index = static_cast<int>(names.size()) - 1;
    }
    // The list and the profile's section in one replacement of the file:
    // a save cut short leaves the old list and profile or the new ones. The
    // list comes first, so that it leads a new file.
    platform::IniChanges changes;
    // One count write, one per list key, and the profile's 62 keys.
    changes.Reserve(1 + stored.size() + kProfileKeyCount);
    // Only the entries already in stored_ count as known; a name added above is written as a new
    // string.
    WriteList(changes, stored, stored_.size());
    // An existing profile is written under its stored section name, so its section in the file is
    // the one updated.
    WriteProfileSection(changes, stored[static_cast<size_t>(index)], values);
    ProfilesFile(path).Apply(changes);
    names_ = std::move(names);
    stored_ = std::move(stored);
    return index;
}

void ProfileList::Delete(const std::string& path, int index) {
    // An index out of range leaves the list and the file untouched.
    if (index < 0 || index >= static_cast<int>(names_.size())) return;
    std::vector<QString> names = names_;
    std::vector<std::string> stored = stored_;
    names.erase(names.begin() + index);
    stored.erase(stored.begin() + index);
    platform::IniChanges changes;
    // The section is named from the member list, where the deleted name is still at index.
    changes.EraseSection(stored_[static_cast<size_t>(index)]);
    // Every remaining name is rewritten as the file held it; names after the deleted one move down
    // one key, and the highest old key stays in the file past the new count.
    WriteList(changes, stored, stored.size());
    ProfilesFile(path).Apply(changes);
    names_ = std::move(names);
    stored_ = std::move(stored);
}
