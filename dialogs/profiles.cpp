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

std::string ListKey(int64_t k) {
    return "Profile_" + std::to_string(k);
}

}  // namespace

ProfileValues::ProfileValues()
    : Stages{StageRecord(0, true, 0, 4, 2, -1, 14, -4, 4),
             StageRecord(0, true, 1, 6, 3, -1, 30, -8, 4),
             StageRecord(1, true, 1, 12, 6, -3, 60, -12, 4)} {}

std::string ProfileSection(const QString& name) {
    return platform::ToCodePage(name, kNameCodePage);
}

ProfileValues ReadProfile(const platform::IniFile& ini, const QString& name) {
    ProfileValues v;
    const std::string section = ProfileSection(name);
    ForEachProfileKey(v, [&](const std::string& key, auto& field) {
        using Field = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, bool>)
            field = ini.ReadBool(section, key, field);
        else if constexpr (std::is_same_v<Field, QString>)
            field = platform::FromSystemCodePage(
                ini.ReadString(section, key, platform::ToSystemCodePage(field)));
        else
            field = ini.ReadInteger(section, key, field);
    });
    return v;
}

void WriteProfile(platform::IniChanges& changes, const QString& name, const ProfileValues& values) {
    const std::string section = ProfileSection(name);
    ForEachProfileKey(values, [&](const std::string& key, const auto& field) {
        using Field = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, bool>)
            changes.WriteBool(section, key, field);
        else if constexpr (std::is_same_v<Field, QString>)
            changes.WriteString(section, key, platform::ToSystemCodePage(field));
        else
            changes.WriteInteger(section, key, field);
    });
}

QString TrimProfileName(const QString& typed) {
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype begin = 0, end = typed.size();
    while (begin < end && blank(typed[begin])) ++begin;
    while (end > begin && blank(typed[end - 1])) --end;
    return typed.mid(begin, end - begin);
}

ProfileNameFault CheckProfileName(const QString& name) {
    if (name.isEmpty()) return ProfileNameFault::Empty;
    for (QChar c : name)
        if (c == u'[' || c == u']' || c == u'\r' || c == u'\n')
            return ProfileNameFault::NotStorable;
    // The reader drops one pair of enclosing quotes from a value.
    QChar first = name.front();
    if (name.size() >= 2 && (first == u'"' || first == u'\'') && name.back() == first)
        return ProfileNameFault::NotStorable;
    if (platform::FromCodePage(ProfileSection(name), kNameCodePage) != name)
        return ProfileNameFault::NotStorable;
    return ProfileNameFault::None;
}

void ProfileList::Read(const platform::IniFile& ini) {
    names_.clear();
    // A number larger than the section's count of keys can only come from
    // damage; it would fill the menu with empty names without end.
    int64_t count = ini.ReadInteger(kGeneral, "Profiles_Number", 0);
    count = std::min<int64_t>(count, static_cast<int64_t>(ini.ReadSection(kGeneral).size()));
    for (int64_t k = 0; k < count; ++k)
        names_.push_back(
            platform::FromCodePage(ini.ReadString(kGeneral, ListKey(k), ""), kNameCodePage));
}

void ProfileList::Write(platform::IniChanges& changes, const std::vector<QString>& names) {
    changes.WriteInteger(kGeneral, "Profiles_Number", static_cast<int32_t>(names.size()));
    for (size_t k = 0; k < names.size(); ++k)
        changes.WriteString(kGeneral, ListKey(static_cast<int64_t>(k)), ProfileSection(names[k]));
}

int ProfileList::Find(const QString& name) const {
    for (size_t k = 0; k < names_.size(); ++k)
        if (names_[k].compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(k);
    return -1;
}

int ProfileList::Save(platform::IniFile& ini, const QString& name, const ProfileValues& values) {
    std::vector<QString> names = names_;
    int index = Find(name);
    if (index < 0) {
        names.push_back(name);
        index = static_cast<int>(names.size()) - 1;
    }
    // The list and the profile's section in one replacement of the file:
    // a save cut short leaves the old list and profile or the new ones. The
    // list comes first, so that it leads a new file.
    platform::IniChanges changes;
    Write(changes, names);
    WriteProfile(changes, names[static_cast<size_t>(index)], values);
    ini.Apply(changes);
    names_ = std::move(names);
    return index;
}

void ProfileList::Delete(platform::IniFile& ini, int index) {
    if (index < 0 || index >= static_cast<int>(names_.size())) return;
    std::vector<QString> names = names_;
    names.erase(names.begin() + index);
    platform::IniChanges changes;
    changes.EraseSection(ProfileSection(names_[static_cast<size_t>(index)]));
    Write(changes, names);
    ini.Apply(changes);
    names_ = std::move(names);
}
