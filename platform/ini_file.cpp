#include "platform/ini_file.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cerrno>
#include <deque>
#include <optional>
#include <unordered_map>

#include "platform/file_util.h"
#include "platform/str_to_int.h"

namespace platform {

namespace {

std::string_view TrimView(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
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

// Lower case of the ASCII letters; every other byte as it is. (Tables, not
// comparisons: names are folded a byte at a time, and often.)
constexpr std::array<unsigned char, 256> kAsciiLower = [] {
    std::array<unsigned char, 256> lower{};
    for (int b = 0; b < 256; ++b) lower[b] = static_cast<unsigned char>(b);
    for (int b = 'A'; b <= 'Z'; ++b) lower[b] = static_cast<unsigned char>(b + 32);
    return lower;
}();

bool IsAscii(std::string_view s) {
    unsigned char high = 0;
    for (char c : s) high |= static_cast<unsigned char>(c);
    return high < 0x80;
}

char AsciiLower(char c) {
    return static_cast<char>(kAsciiLower[static_cast<unsigned char>(c)]);
}

char Cp1251Lower(char c) {
    return static_cast<char>(kCp1251Lower[static_cast<unsigned char>(c)]);
}

// A name with its letter case folded, in the encoding of the file's names.
std::string Fold(std::string_view s, IniNames names) {
    std::string out(s);
    if (names == IniNames::CodePage1251) {
        for (char& c : out) c = Cp1251Lower(c);
        return out;
    }
    if (!IsAscii(s)) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        QString text = utf8(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
        if (!utf8.hasError()) return text.toCaseFolded().toStdString();
        // No UTF-8: the bytes as they stand, marked so that they never equal
        // a UTF-8 name (which holds no byte 0xFF).
        out.insert(out.begin(), '\xFF');
    }
    for (char& c : out) c = AsciiLower(c);
    return out;
}

}  // namespace

bool SameIniName(std::string_view a, std::string_view b, IniNames names) {
    if (names == IniNames::CodePage1251) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(),
                          [](char x, char y) { return Cp1251Lower(x) == Cp1251Lower(y); });
    }
    if (IsAscii(a) && IsAscii(b)) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(),
                          [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
    }
    return Fold(a, names) == Fold(b, names);
}

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

// A hash of a name with its letter case folded: names that SameIniName
// finds equal hash alike, and only names whose hashes agree are compared.
// Folding allocates nothing but for names of UTF-8 letters beyond ASCII.
uint64_t NameHash(std::string_view s, IniNames names) {
    constexpr uint64_t kStart = 14695981039346656037ull;
    uint64_t h = kStart;
    auto mix = [&h](char c) { h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull; };
    if (names == IniNames::CodePage1251) {
        for (char c : s) mix(Cp1251Lower(c));
        return h;
    }
    unsigned char high = 0;
    for (char c : s) {
        high |= static_cast<unsigned char>(c);
        mix(AsciiLower(c));
    }
    if (high < 0x80) return h;
    h = kStart;
    for (char f : Fold(s, names)) mix(f);
    return h;
}

// Indexes of names, sorted by (hash, index), to find the first index of a
// name.
using NameTable = std::vector<std::pair<uint64_t, size_t>>;

// The smallest index of the table whose name is name, of that hash
// (nameAt gives the name of an index); kNone when there is none.
template <typename NameAt>
size_t FindName(const NameTable& table, std::string_view name, uint64_t hash, IniNames names,
                NameAt&& nameAt) {
    auto it = std::lower_bound(table.begin(), table.end(), std::pair<uint64_t, size_t>{hash, 0});
    for (; it != table.end() && it->first == hash; ++it)
        if (SameIniName(nameAt(it->second), name, names)) return it->second;
    return kNone;
}

// The lines of a file without their line ends (LF and the CRs before it):
// views into the file's bytes, or into lines made since.
class Lines {
public:
    Lines() = default;
    Lines(const Lines&) = delete;
    Lines& operator=(const Lines&) = delete;

    // Reads the file. A missing file has no lines; so has one that cannot be
    // read, for which false is returned.
    bool Read(const std::string& path) {
        if (!ReadWholeFile(path, bytes_)) return errno == ENOENT || errno == ENOTDIR;
        const std::string_view all = bytes_;
        size_t count = 1;
        for (size_t at = all.find('\n'); at != std::string_view::npos; at = all.find('\n', at + 1))
            ++count;
        list.reserve(count);
        size_t start = 0;
        while (start < all.size()) {
            size_t end = all.find('\n', start);
            const size_t next = end == std::string_view::npos ? all.size() : end + 1;
            if (end == std::string_view::npos) end = all.size();
            while (end > start && all[end - 1] == '\r') --end;
            list.push_back(all.substr(start, end - start));
            start = next;
        }
        return true;
    }
    // Keeps a new line for as long as the lines live.
    std::string_view Make(std::string line) { return made_.emplace_back(std::move(line)); }

    std::vector<std::string_view> list;

private:
    std::string bytes_;
    std::deque<std::string> made_;
};

// The section name of a "[name]" line.
std::optional<std::string_view> SectionOf(std::string_view line) {
    std::string_view t = TrimView(line);
    if (t.size() < 2 || t.front() != '[') return std::nullopt;
    auto close = t.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return TrimView(t.substr(1, close - 1));
}

// The key and value of a "key=value" line: both trimmed, one pair of
// enclosing quotes dropped from the value.
struct KeyView {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyView> KeyOf(std::string_view line) {
    auto eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view key = TrimView(line.substr(0, eq));
    if (key.empty() || key[0] == ';') return std::nullopt;
    std::string_view value = TrimView(line.substr(eq + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return KeyView{key, value};
}

// [begin, end) of the lines inside a section (after its header); begin is
// lines.size() + 1 when the section is missing.
std::pair<size_t, size_t> FindSection(const std::vector<std::string_view>& lines,
                                      std::string_view section, IniNames names) {
    for (size_t i = 0; i < lines.size(); ++i) {
        auto s = SectionOf(lines[i]);
        if (s && SameIniName(*s, section, names)) {
            size_t j = i + 1;
            while (j < lines.size() && !SectionOf(lines[j])) ++j;
            return {i + 1, j};
        }
    }
    return {lines.size() + 1, lines.size() + 1};
}

// The key lines of a section, by name.
NameTable KeyTable(const std::vector<std::string_view>& lines, size_t b, size_t e, IniNames names) {
    NameTable table;
    if (b >= e) return table;
    table.reserve(e - b);
    for (size_t i = b; i < e; ++i)
        if (auto k = KeyOf(lines[i])) table.emplace_back(NameHash(k->key, names), i);
    std::sort(table.begin(), table.end());
    return table;
}

}  // namespace

size_t IniSection::Find(const std::string& key) const {
    return FindName(byName_, key, NameHash(key, names_), names_,
                    [this](size_t i) { return std::string_view(keys_[i]); });
}

std::string IniSection::ReadString(const std::string& key, const std::string& def) const {
    const size_t i = Find(key);
    if (i == kNone || !IniFile::CanStore(values_[i])) return def;
    return values_[i];
}

std::optional<std::string> IniSection::ReadStored(const std::string& key) const {
    const size_t i = Find(key);
    if (i == kNone) return std::nullopt;
    return values_[i];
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
    result.names_ = names_;
    Lines lines;
    lines.Read(path_);
    auto [b, e] = FindSection(lines.list, section, names_);
    if (b < e) {
        result.keys_.reserve(e - b);
        result.values_.reserve(e - b);
        result.byName_.reserve(e - b);
    }
    for (size_t i = b; i < e && i < lines.list.size(); ++i) {
        if (auto k = KeyOf(lines.list[i])) {
            result.byName_.emplace_back(NameHash(k->key, names_), result.keys_.size());
            result.keys_.emplace_back(k->key);
            result.values_.emplace_back(k->value);
        }
    }
    std::sort(result.byName_.begin(), result.byName_.end());
    return result;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& def) const {
    Lines lines;
    lines.Read(path_);
    auto [b, e] = FindSection(lines.list, section, names_);
    for (size_t i = b; i < e && i < lines.list.size(); ++i) {
        auto k = KeyOf(lines.list[i]);
        // A value with a line break (a lone CR) was never written by us.
        if (k && SameIniName(k->key, key, names_))
            return CanStore(k->value) ? std::string(k->value) : def;
    }
    return def;
}

int32_t IniFile::ReadInteger(const std::string& section, const std::string& key,
                             int32_t def) const {
    std::string s = ReadString(section, key, "");
    if (s.empty()) return def;
    return StrToIntDef(s, def);
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool IniFile::SectionExists(const std::string& section) const {
    Lines lines;
    lines.Read(path_);
    return FindSection(lines.list, section, names_).first <= lines.list.size();
}

bool IniFile::ValueExists(const std::string& section, const std::string& key) const {
    auto keys = ReadSection(section);
    return std::any_of(keys.begin(), keys.end(),
                       [&](const std::string& k) { return SameIniName(k, key, names_); });
}

std::vector<std::string> IniFile::ReadSection(const std::string& section) const {
    std::vector<std::string> keys;
    Lines lines;
    lines.Read(path_);
    auto [b, e] = FindSection(lines.list, section, names_);
    for (size_t i = b; i < e && i < lines.list.size(); ++i)
        if (auto k = KeyOf(lines.list[i])) keys.emplace_back(k->key);
    return keys;
}

namespace {

IniWriteError WriteError(const std::string& path) {
    return IniWriteError("Unable to write to " + path);
}

// One change of a file: what IniChanges holds, or a single write, as views.
struct ChangeView {
    bool erase;   // the whole section; otherwise one key is written
    bool stored;  // a value written back as read (see WriteStored)
    std::string_view section, key, value;
};

void Store(const std::string& path, const std::vector<std::string_view>& lines) {
    size_t size = 0;
    for (std::string_view l : lines) size += l.size() + 2;
    std::string text;
    text.reserve(size);
    for (std::string_view l : lines) {
        text += l;
        text += "\r\n";
    }
    // The rename keeps each write whole.
    if (!AtomicWriteFile(path, text, nullptr, false)) throw WriteError(path);
}

// The line of a key: the value in quotes when, bare, it would read back
// otherwise (blanks or tabs at an end, enclosing quotes of its own, or a CR
// at its end, which would join the line end).
std::string KeyLine(std::string_view key, std::string_view value) {
    const bool enclosed = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                          value.back() == value.front();
    const bool crAtEnd = !value.empty() && value.back() == '\r';
    const bool bare = TrimView(value).size() == value.size() && !enclosed && !crAtEnd;
    std::string line;
    line.reserve(key.size() + value.size() + 3);
    line += key;
    line += bare ? "=" : "=\"";
    line += value;
    if (!bare) line += '"';
    return line;
}

// Writes the run [first, last) of writes to one section into lines, as
// WriteString would one after the other: a key present is replaced where it
// stands (its first line), the others are added after the section's last
// non-blank line; a missing section is added at the end.
void PutKeys(Lines& lines, const ChangeView* first, const ChangeView* last, IniNames names) {
    std::vector<std::string_view>& list = lines.list;
    const std::string_view section = first->section;
    auto [b, e] = FindSection(list, section, names);
    const bool exists = b <= list.size();
    const NameTable present = exists ? KeyTable(list, b, e, names) : NameTable{};
    auto presentKey = [&list](size_t i) { return KeyOf(list[i])->key; };
    // Lines to replace, applied once every key has been looked up (the
    // lookups read the old lines); a later write of a key wins.
    std::vector<std::pair<size_t, std::string_view>> replaced;
    // Lines to add, with the keys they hold.
    std::vector<std::string_view> added, addedKeys;
    std::unordered_multimap<uint64_t, size_t> addedByName;
    for (const ChangeView* c = first; c != last; ++c) {
        const std::string_view line = lines.Make(KeyLine(c->key, c->value));
        const uint64_t hash = NameHash(c->key, names);
        const size_t at = FindName(present, c->key, hash, names, presentKey);
        if (at != kNone) {
            replaced.emplace_back(at, line);
            continue;
        }
        auto [from, to] = addedByName.equal_range(hash);
        auto same = std::find_if(from, to, [&](const auto& entry) {
            return SameIniName(addedKeys[entry.second], c->key, names);
        });
        if (same != to) {
            added[same->second] = line;
        } else {
            addedByName.emplace(hash, added.size());
            added.push_back(line);
            addedKeys.push_back(c->key);
        }
    }
    for (const auto& [at, line] : replaced) list[at] = line;
    if (!exists) {
        if (!list.empty() && !TrimView(list.back()).empty()) list.emplace_back();
        std::string header(1, '[');
        header.append(section).push_back(']');
        list.push_back(lines.Make(std::move(header)));
        list.insert(list.end(), added.begin(), added.end());
    } else {
        size_t at = e;
        while (at > b && TrimView(list[at - 1]).empty()) --at;
        list.insert(list.begin() + static_cast<long>(at), added.begin(), added.end());
    }
}

// Removes the section's header and lines; false when there is none.
bool RemoveSection(std::vector<std::string_view>& lines, std::string_view section, IniNames names) {
    auto [b, e] = FindSection(lines, section, names);
    if (b > lines.size()) return false;
    lines.erase(lines.begin() + static_cast<long>(b - 1), lines.begin() + static_cast<long>(e));
    return true;
}

// Applies the changes in order to the file at path with one read and one
// replacement; a file that exists but cannot be read is never replaced by
// what little the changes know of it.
void ApplyChanges(const std::string& path, IniNames names, const std::vector<ChangeView>& list) {
    if (list.empty()) return;
    for (const ChangeView& c : list) {
        const bool breaks =
            c.stored ? c.value.find('\n') != std::string_view::npos : !IniFile::CanStore(c.value);
        if (!c.erase && breaks)
            throw IniWriteError("Unable to write to " + path + ": the value of " +
                                std::string(c.key) + " holds a line break");
    }
    Lines lines;
    if (!lines.Read(path)) throw WriteError(path);
    bool changed = false;
    for (size_t i = 0; i < list.size();) {
        if (list[i].erase) {
            changed |= RemoveSection(lines.list, list[i].section, names);
            ++i;
            continue;
        }
        // A run of writes to one section goes in with one pass over it.
        size_t j = i;
        while (j < list.size() && !list[j].erase && list[j].section == list[i].section) ++j;
        PutKeys(lines, list.data() + i, list.data() + j, names);
        changed = true;
        i = j;
    }
    if (changed) Store(path, lines.list);
}

}  // namespace

void IniChanges::WriteString(const std::string& section, const std::string& key,
                             const std::string& value) {
    changes_.push_back({false, false, section, key, value});
}

void IniChanges::WriteStored(const std::string& section, const std::string& key,
                             const std::string& value) {
    changes_.push_back({false, true, section, key, value});
}

void IniChanges::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void IniChanges::WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void IniChanges::EraseSection(const std::string& section) {
    changes_.push_back({true, false, section, {}, {}});
}

void IniFile::Apply(const IniChanges& changes) {
    std::vector<ChangeView> list;
    list.reserve(changes.changes_.size());
    for (const auto& c : changes.changes_)
        list.push_back({c.erase, c.stored, c.section, c.key, c.value});
    ApplyChanges(path_, names_, list);
}

void IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
    ApplyChanges(path_, names_, {{false, false, section, key, value}});
}

void IniFile::WriteStrings(const std::string& section,
                           const std::vector<std::pair<std::string, std::string>>& values) {
    std::vector<ChangeView> list;
    list.reserve(values.size());
    for (const auto& [key, value] : values) list.push_back({false, false, section, key, value});
    ApplyChanges(path_, names_, list);
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void IniFile::EraseSection(const std::string& section) {
    ApplyChanges(path_, names_, {{true, false, section, {}, {}}});
}

void IniFile::DeleteKey(const std::string& section, const std::string& key) {
    Lines lines;
    if (!lines.Read(path_)) throw WriteError(path_);
    auto [b, e] = FindSection(lines.list, section, names_);
    for (size_t i = b; i < e && i < lines.list.size(); ++i) {
        auto k = KeyOf(lines.list[i]);
        if (k && SameIniName(k->key, key, names_)) {
            lines.list.erase(lines.list.begin() + static_cast<long>(i));
            Store(path_, lines.list);
            return;
        }
    }
}

}  // namespace platform
