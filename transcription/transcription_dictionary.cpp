#include "transcription/transcription_dictionary.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text_file.h"
#include "transcription/wide_string.h"

TranscriptionMap TranscriptionDictionary;

void LoadTranscriptionDictionary(const std::string& path) {
    // Entries are gathered in file order and sorted once: much faster than
    // inserting each into the tree as it comes.
    std::vector<std::pair<QString, QString>> lines;
    platform::TextLineReader reader;
    if (reader.Open(path)) {
        std::string line;
        while (reader.ReadLine(line)) {
            // An entry has exactly two TABs: ignored field, word, code.
            const std::size_t first = line.find('\t');
            if (first == std::string::npos) continue;
            const std::size_t second = line.find('\t', first + 1);
            if (second == std::string::npos) continue;
            if (line.find('\t', second + 1) != std::string::npos) continue;
            const std::string_view view(line);
            const std::string_view word = view.substr(first + 1, second - first - 1);
            const std::string_view code = view.substr(second + 1);
            QString key = LowerWideString(
                QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size())));
            lines.emplace_back(
                std::move(key),
                QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
        }
    }
    // A stable sort keeps repeated words in file order, so the first wins.
    const TranscriptionKeyLess less;
    std::stable_sort(lines.begin(), lines.end(),
                     [&less](const auto& a, const auto& b) { return less(a.first, b.first); });
    TranscriptionMap entries;
    for (auto& [key, code] : lines) {
        if (!entries.empty() && !less(std::prev(entries.end())->first, key)) continue;
        entries.emplace_hint(entries.end(), std::move(key), std::move(code));
    }
    TranscriptionDictionary.swap(entries);
}
