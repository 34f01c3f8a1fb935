#include "platform/ini_file.h"

#include <algorithm>
#include <cctype>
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

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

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
        if (s && SameName(*s, section)) {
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
    return it == first_.end() ? def : values_[it->second];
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
        if (k && SameName(k->key, key)) return k->value;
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
    return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return SameName(k, key); });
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
    // Settings are written key by key; the rename keeps each step whole.
    if (!AtomicWriteFile(path, text, nullptr, false)) throw IniWriteError("Unable to write to " + path);
}

}  // namespace

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    auto lines = ReadLines(path_);
    auto [b, e] = FindSection(lines, section);
    std::string newLine = key + "=" + value;
    if (b > lines.size()) {
        if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
        lines.push_back("[" + section + "]");
        lines.push_back(newLine);
    } else {
        bool done = false;
        for (size_t i = b; i < e; ++i) {
            auto k = KeyOf(lines[i]);
            if (k && SameName(k->key, key)) {
                lines[i] = newLine;
                done = true;
                break;
            }
        }
        if (!done) {
            // After the last non-blank line of the section.
            size_t at = e;
            while (at > b && Trim(lines[at - 1]).empty()) --at;
            lines.insert(lines.begin() + static_cast<long>(at), newLine);
        }
    }
    Store(path_, lines);
}

void IniFile::WriteStrings(const std::string& section,
                           const std::vector<std::pair<std::string, std::string>>& values) {
    if (values.empty()) return;
    auto lines = ReadLines(path_);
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
        std::string line = key + "=" + value;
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
        // After the last non-blank line of the section.
        size_t at = e;
        while (at > b && Trim(lines[at - 1]).empty()) --at;
        lines.insert(lines.begin() + static_cast<long>(at), added.begin(), added.end());
    }
    Store(path_, lines);
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void IniFile::EraseSection(const std::string& section) {
    auto lines = ReadLines(path_);
    auto [b, e] = FindSection(lines, section);
    if (b > lines.size()) return;
    lines.erase(lines.begin() + static_cast<long>(b - 1), lines.begin() + static_cast<long>(e));
    Store(path_, lines);
}

void IniFile::DeleteKey(const std::string& section, const std::string& key) {
    auto lines = ReadLines(path_);
    auto [b, e] = FindSection(lines, section);
    for (size_t i = b; i < e && i < lines.size(); ++i) {
        auto k = KeyOf(lines[i]);
        if (k && SameName(k->key, key)) {
            lines.erase(lines.begin() + static_cast<long>(i));
            Store(path_, lines);
            return;
        }
    }
}

}  // namespace platform
