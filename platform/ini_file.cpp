#include "platform/ini_file.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/file_util.h"
#include "platform/str_to_int.h"

namespace platform {

namespace {

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return std::string(s.substr(b, e - b));
}

// Lower case of the letters of code page 1251: the Cyrillic letters and
// those of its Serbian, Macedonian, Ukrainian and Belarusian letters that
// lie below 0xC0 in pairs of their own.
constexpr std::array<unsigned char, 256> kCp1251Lower = [] {
    std::array<unsigned char, 256> lower{};
    for (int b = 0; b < 256; ++b) lower[b] = static_cast<unsigned char>(b);
    for (int b = 'A'; b <= 'Z'; ++b) lower[b] = static_cast<unsigned char>(b + 32);
    for (int b = 0xC0; b <= 0xDF; ++b) lower[b] = static_cast<unsigned char>(b + 32);
    constexpr std::pair<int, int> kPairs[] = {
        {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
        {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
        {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE}};
    for (auto [upper, small] : kPairs) lower[upper] = static_cast<unsigned char>(small);
    return lower;
}();

bool IsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// A name with its letter case folded: ASCII as it is, valid UTF-8 by Unicode
// case folding, any other bytes by code page 1251 (marked, so that they never
// equal a UTF-8 name).
std::string Lower(std::string_view s) {
    if (IsAscii(s)) {
        std::string out(s);
        for (char& c : out) c = AsciiLower(c);
        return out;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
    if (!utf8.hasError()) return text.toCaseFolded().toStdString();
    std::string out = "\xFF";
    out.reserve(s.size() + 1);
    for (char c : s) out += static_cast<char>(kCp1251Lower[static_cast<unsigned char>(c)]);
    return out;
}

}  // namespace

bool SameIniName(std::string_view a, std::string_view b) {
    if (IsAscii(a) && IsAscii(b)) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(),
                          [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
    }
    return Lower(a) == Lower(b);
}

namespace {

std::vector<std::string> ReadLines(const std::string& path, bool* exists = nullptr) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    if (exists) *exists = static_cast<bool>(in);
    if (!in) return lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The section name of a "[name]" line.
std::optional<std::string> SectionOf(const std::string& line) {
    std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[') return std::nullopt;
    auto close = t.find(']');
    if (close == std::string::npos) return std::nullopt;
    return Trim(std::string_view(t).substr(1, close - 1));
}

struct KeyLine {
    std::string key;
    std::string value;
};

std::optional<KeyLine> KeyOf(const std::string& line) {
    auto eq = line.find('=');
    if (eq == std::string::npos) return std::nullopt;
    std::string key = Trim(std::string_view(line).substr(0, eq));
    if (key.empty() || key[0] == ';') return std::nullopt;
    std::string value = Trim(std::string_view(line).substr(eq + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return KeyLine{key, value};
}

// [begin, end) of the lines inside a section (after its header); begin is
// lines.size() + 1 when the section is missing.
std::pair<size_t, size_t> FindSection(const std::vector<std::string>& lines, const std::string& section) {
    for (size_t i = 0; i < lines.size(); ++i) {
        auto s = SectionOf(lines[i]);
        if (s && SameIniName(*s, section)) {
            size_t j = i + 1;
            while (j < lines.size() && !SectionOf(lines[j])) ++j;
            return {i + 1, j};
        }
    }
    return {lines.size() + 1, lines.size() + 1};
}

}  // namespace

std::string IniSection::ReadString(const std::string& key, const std::string& def) const {
    auto it = first_.find(Lower(key));
    if (it == first_.end() || !IniFile::CanStore(values_[it->second])) return def;
    return values_[it->second];
}

int32_t IniSection::ReadInteger(const std::string& key, int32_t def) const {
    std::string s = ReadString(key, "");
    if (s.empty()) return def;
    return StrToIntDef(s, def);
}

bool IniSection::ReadBool(const std::string& key, bool def) const {
    return ReadInteger(key, def ? 1 : 0) != 0;
}

IniSection IniFile::ReadSectionValues(const std::string& section) const {
    IniSection result;
    auto lines = ReadLines(path_);
    auto [b, e] = FindSection(lines, section);
    for (size_t i = b; i < e && i < lines.size(); ++i) {
        if (auto k = KeyOf(lines[i])) {
            result.first_.try_emplace(Lower(k->key), result.keys_.size());
            result.keys_.push_back(std::move(k->key));
            result.values_.push_back(std::move(k->value));
        }
    }
    return result;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& def) const {
    auto lines = ReadLines(path_);
    auto [b, e] = FindSection(lines, section);
    for (size_t i = b; i < e && i < lines.size(); ++i) {
        auto k = KeyOf(lines[i]);
        // A value with a line break (a lone CR) was never written by us.
        if (k && SameIniName(k->key, key)) return CanStore(k->value) ? k->value : def;
    }
    return def;
}

int32_t IniFile::ReadInteger(const std::string& section, const std::string& key, int32_t def) const {
    std::string s = ReadString(section, key, "");
    if (s.empty()) return def;
    return StrToIntDef(s, def);
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool IniFile::SectionExists(const std::string& section) const {
    auto lines = ReadLines(path_);
    return FindSection(lines, section).first <= lines.size();
}

bool IniFile::ValueExists(const std::string& section, const std::string& key) const {
    auto keys = ReadSection(section);
    return std::any_of(keys.begin(), keys.end(),
                       [&](const std::string& k) { return SameIniName(k, key); });
}

std::vector<std::string> IniFile::ReadSection(const std::string& section) const {
    std::vector<std::string> keys;
    auto lines = ReadLines(path_);
    auto [b, e] = FindSection(lines, section);
    for (size_t i = b; i < e && i < lines.size(); ++i)
        if (auto k = KeyOf(lines[i])) keys.push_back(k->key);
    return keys;
}

namespace {

void Store(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) {
        text += l;
        text += "\r\n";
    }
    // The rename keeps each write whole.
    if (!AtomicWriteFile(path, text, nullptr, false)) throw IniWriteError("Unable to write to " + path);
}

// The line of a key: the value in quotes when, bare, it would read back
// otherwise (blanks or tabs at an end, or enclosing quotes of its own).
std::string KeyLine(const std::string& key, const std::string& value) {
    const bool enclosed = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                          value.back() == value.front();
    if (Trim(value).size() == value.size() && !enclosed) return key + "=" + value;
    return key + "=\"" + value + "\"";
}

// Writes values into section of lines, as WriteString would one after the
// other: a key present is replaced where it stands, the others are added
// after the section's last non-blank line; a missing section is added at
// the end.
void PutKeys(std::vector<std::string>& lines, const std::string& section,
             const std::vector<std::pair<std::string, std::string>>& values) {
    auto [b, e] = FindSection(lines, section);
    const bool exists = b <= lines.size();
    // Where each key stands: a line of the file or a line to be added.
    struct Place {
        bool added;
        size_t index;
    };
    std::unordered_map<std::string, Place> where;
    if (exists) {
        for (size_t i = b; i < e; ++i)
            if (auto k = KeyOf(lines[i])) where.try_emplace(Lower(k->key), Place{false, i});
    }
    std::vector<std::string> added;
    for (const auto& [key, value] : values) {
        std::string line = KeyLine(key, value);
        auto [it, fresh] = where.try_emplace(Lower(key), Place{true, added.size()});
        if (fresh)
            added.push_back(std::move(line));
        else if (it->second.added)
            added[it->second.index] = std::move(line);
        else
            lines[it->second.index] = std::move(line);
    }
    if (!exists) {
        if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
        lines.push_back("[" + section + "]");
        lines.insert(lines.end(), added.begin(), added.end());
    } else {
        size_t at = e;
        while (at > b && Trim(lines[at - 1]).empty()) --at;
        lines.insert(lines.begin() + static_cast<long>(at), added.begin(), added.end());
    }
}

// Removes the section's header and lines; false when there is none.
bool RemoveSection(std::vector<std::string>& lines, const std::string& section) {
    auto [b, e] = FindSection(lines, section);
    if (b > lines.size()) return false;
    lines.erase(lines.begin() + static_cast<long>(b - 1), lines.begin() + static_cast<long>(e));
    return true;
}

}  // namespace

void IniChanges::WriteString(const std::string& section, const std::string& key,
                             const std::string& value) {
    changes_.push_back({false, section, key, value});
}

void IniChanges::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void IniChanges::WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void IniChanges::EraseSection(const std::string& section) {
    changes_.push_back({true, section, {}, {}});
}

void IniFile::Apply(const IniChanges& changes) {
    const auto& list = changes.changes_;
    for (const auto& c : list) {
        if (!c.erase && !CanStore(c.value))
            throw IniWriteError("Unable to write to " + path_ + ": the value of " + c.key +
                                " holds a line break");
    }
    auto lines = ReadLines(path_);
    bool changed = false;
    for (size_t i = 0; i < list.size();) {
        if (list[i].erase) {
            changed |= RemoveSection(lines, list[i].section);
            ++i;
            continue;
        }
        // A run of writes to one section goes in with one pass over it.
        std::vector<std::pair<std::string, std::string>> values;
        size_t j = i;
        for (; j < list.size() && !list[j].erase && list[j].section == list[i].section; ++j)
            values.emplace_back(list[j].key, list[j].value);
        PutKeys(lines, list[i].section, values);
        changed = true;
        i = j;
    }
    if (changed) Store(path_, lines);
}

void IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
    IniChanges one;
    one.WriteString(section, key, value);
    Apply(one);
}

void IniFile::WriteStrings(const std::string& section,
                           const std::vector<std::pair<std::string, std::string>>& values) {
    IniChanges all;
    for (const auto& [key, value] : values) all.WriteString(section, key, value);
    Apply(all);
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void IniFile::EraseSection(const std::string& section) {
    IniChanges one;
    one.EraseSection(section);
    Apply(one);
}

void IniFile::DeleteKey(const std::string& section, const std::string& key) {
    auto lines = ReadLines(path_);
    auto [b, e] = FindSection(lines, section);
    for (size_t i = b; i < e && i < lines.size(); ++i) {
        auto k = KeyOf(lines[i]);
        if (k && SameIniName(k->key, key)) {
            lines.erase(lines.begin() + static_cast<long>(i));
            Store(path_, lines);
            return;
        }
    }
}

}  // namespace platform
