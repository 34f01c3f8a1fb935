// ini files with the behaviour of the Windows profile functions: every read
// and every write goes to the file at once, section and key names match
// without regard to case, a value is trimmed and one pair of enclosing quotes
// dropped, a write keeps every other line of the file.
//
// Letter case: a file's names are text of one encoding, and match by the
// letters of that encoding (IniNames): "[БЫСТРО]" is found as "Быстро".
//
// A line ends at LF; the CRs before it belong to the line end, however many
// (a file converted to CR LF twice reads as it did before).
//
// A value is written so that it reads back unchanged: one that would lose
// blanks or quotes at its ends is written in quotes, and one that holds a
// line break (CR or LF) is never written (IniWriteError).
//
// A file that exists but cannot be read reads as an empty file, and is never
// written: every write to it fails (IniWriteError), so that what it holds is
// not replaced by the changes alone.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class IniWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The encoding of a file's section and key names, which decides what letter
// case is. Utf8: the system code page; valid UTF-8 matches by Unicode case
// folding, other bytes as they stand (ASCII letters aside). CodePage1251:
// every byte is a letter of code page 1251, whatever else the bytes might
// also spell.
enum class IniNames { Utf8, CodePage1251 };

// Whether two section or key names are the same name, letter case aside.
bool SameIniName(std::string_view a, std::string_view b, IniNames names = IniNames::Utf8);

// The keys and values of one section as the file held them at one moment.
// Its reads follow the rules of IniFile's reads; for a reader of many keys,
// so that the file is read once, not once per key.
class IniSection {
public:
    std::string ReadString(const std::string& key, const std::string& def) const;
    int32_t ReadInteger(const std::string& key, int32_t def) const;
    bool ReadBool(const std::string& key, bool def) const;
    // The value as the file holds it (trimmed, one pair of enclosing quotes
    // dropped), also one with a line break, which ReadString drops; none
    // when the key is missing. IniChanges::WriteStored writes it back.
    std::optional<std::string> ReadStored(const std::string& key) const;
    // Key names in file order.
    const std::vector<std::string>& Keys() const { return keys_; }

private:
    friend class IniFile;
    // The index of the first key of that name; none: (size_t)-1.
    size_t Find(const std::string& key) const;

    IniNames names_ = IniNames::Utf8;
    std::vector<std::string> keys_;
    std::vector<std::string> values_;
    // (hash of the folded key, index), sorted: the keys by name.
    std::vector<std::pair<uint64_t, size_t>> byName_;
};

// Changes to one file, applied in order with one read and one atomic
// replacement of the file (IniFile::Apply): keys that belong together are
// written whole or not at all.
class IniChanges {
public:
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int32_t value);
    void WriteBool(const std::string& section, const std::string& key, bool value);
    // Writes back a value that IniSection::ReadStored gave, as it stood: it
    // may hold a CR, which no other write takes (never an LF).
    void WriteStored(const std::string& section, const std::string& key, const std::string& value);
    void EraseSection(const std::string& section);
    bool Empty() const { return changes_.empty(); }
    // Room for n changes in all.
    void Reserve(size_t n) { changes_.reserve(n); }

private:
    friend class IniFile;
    struct Change {
        bool erase;   // the whole section; otherwise one key is written
        bool stored;  // a value written back as read (see WriteStored)
        std::string section, key, value;
    };
    std::vector<Change> changes_;
};

class IniFile {
public:
    explicit IniFile(std::string path, IniNames names = IniNames::Utf8)
        : path_(std::move(path)), names_(names) {}

    const std::string& FileName() const { return path_; }

    // A missing file, section or key yields def; a key present with an
    // empty value yields the empty text; a value that holds a line break (a
    // lone CR: no write of ours makes one) is dropped and yields def.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& def) const;
    // "0x"/"0X" is hexadecimal; any text that is not an integer yields def.
    int32_t ReadInteger(const std::string& section, const std::string& key, int32_t def) const;
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;

    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& key) const;
    // Key names of a section in file order.
    std::vector<std::string> ReadSection(const std::string& section) const;
    // The whole section, read once.
    IniSection ReadSectionValues(const std::string& section) const;

    // Whether a value can be written at all: it holds no line break.
    static bool CanStore(std::string_view value) {
        return value.find_first_of("\r\n") == std::string_view::npos;
    }

    // Writes throw IniWriteError("Unable to write to " + path) on failure,
    // also when the file exists but cannot be read.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int32_t value);
    void WriteBool(const std::string& section, const std::string& key, bool value);
    // Writes many keys of one section with one read and one replace of the
    // file: the file ends as after WriteString for each pair in order, or,
    // when the write fails, stays as it was (IniWriteError).
    void WriteStrings(const std::string& section,
                      const std::vector<std::pair<std::string, std::string>>& values);
    // Applies the changes in order, as the single writes would, with one
    // read and one replacement of the file; when any write fails (or a value
    // holds a line break) the file stays as it was (IniWriteError).
    void Apply(const IniChanges& changes);
    void EraseSection(const std::string& section);
    void DeleteKey(const std::string& section, const std::string& key);

private:
    std::string path_;
    IniNames names_;
};

}  // namespace platform
