// The English pronunciation dictionary: lower-case words to their codes in
// the ASCII phonetic code of the transcriber.
#pragma once

#include <QString>
#include <QStringView>
#include <map>
#include <string>
#include <string_view>

// Orders keys code unit by code unit. Transparent, so that a word can be
// looked up as a view without building a QString for it.
struct TranscriptionKeyLess {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const noexcept {
        return std::u16string_view(a.utf16(), static_cast<std::size_t>(a.size())) <
               std::u16string_view(b.utf16(), static_cast<std::size_t>(b.size()));
    }
};

using TranscriptionMap = std::map<QString, QString, TranscriptionKeyLess>;

// Filled once by LoadTranscriptionDictionary and only read afterwards. An
// entry with an empty code counts as absent. Readers go through
// TranscriptionEntries, which waits for a load still under way.
extern TranscriptionMap TranscriptionDictionary;

// The dictionary once any load asked for by LoadTranscriptionDictionaryLater
// has finished: a load not started yet runs now, on the calling thread, and
// one under way on the worker is waited for. Cheap once settled.
const TranscriptionMap& TranscriptionEntries();

// Replaces the whole dictionary by the entries of the file at `path`.
// The file is read one byte per character (ISO 8859-1) in text mode: CR bytes
// are dropped and a byte 0x1A ends the text. Each line of exactly three
// TAB-separated fields (ignored, word, code) is an entry keyed by the word in
// lower case; other lines are skipped, and the first line of a word wins.
// A file that cannot be opened leaves the dictionary empty. Reports nothing.
// Settles a load asked for before, then loads.
void LoadTranscriptionDictionary(const std::string& path);

// Start-up does not wait for the dictionary. This marks the file at path as
// the dictionary to load; it is loaded exactly once, either by
// StartLoadingTranscriptionDictionary on a worker thread or by the first
// reader (TranscriptionEntries), whichever comes first. Both give the same
// entries as LoadTranscriptionDictionary.
void LoadTranscriptionDictionaryLater(const std::string& path);
// Starts the load asked for on a worker thread; nothing when none is pending.
void StartLoadingTranscriptionDictionary();
// Waits for a load under way (the end of the run joins the worker here).
void FinishLoadingTranscriptionDictionary();
