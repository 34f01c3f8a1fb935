#include "transcription/transcription_dictionary.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <iterator>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/text_file.h"
#include "transcription/wide_string.h"

TranscriptionMap TranscriptionDictionary;

namespace {

void ReadDictionary(const std::string& path);

// The load asked for by LoadTranscriptionDictionaryLater. Its state changes
// under the mutex; readers look only at `settled` until something is
// pending. The worker writes the dictionary, and no reader looks at it
// before the worker has been joined.
class DeferredLoad {
public:
    // Joins a worker still loading before the dictionary itself goes (it is
    // defined before this object, so it is destroyed after it).
    ~DeferredLoad() { Finish(); }

    void Ask(const std::string& path) {
        std::lock_guard lock(mutex_);
        JoinLocked();
        path_ = path;
        state_ = State::Pending;
        settled_.store(false, std::memory_order_release);
    }

    void Start() {
        std::lock_guard lock(mutex_);
        if (state_ != State::Pending) return;
        state_ = State::Loading;
        worker_ = std::thread([path = path_] {
            try {
                ReadDictionary(path);
            } catch (const std::exception&) {
                // Out of memory: the dictionary stays as it was (empty).
            }
        });
    }

    // The dictionary is complete once this returns.
    void Settle() {
        if (settled_.load(std::memory_order_acquire)) return;
        std::lock_guard lock(mutex_);
        if (state_ == State::Pending) ReadDictionary(path_);  // first use before the worker
        JoinLocked();
        state_ = State::Settled;
        settled_.store(true, std::memory_order_release);
    }

    // A load that has not started is dropped (an explicit load replaces it).
    void Cancel() {
        std::lock_guard lock(mutex_);
        JoinLocked();
        state_ = State::Settled;
        settled_.store(true, std::memory_order_release);
    }

    void Finish() {
        std::lock_guard lock(mutex_);
        if (state_ != State::Loading) return;
        JoinLocked();
        state_ = State::Settled;
        settled_.store(true, std::memory_order_release);
    }

private:
    enum class State { Settled, Pending, Loading };
    void JoinLocked() {
        if (worker_.joinable()) worker_.join();
    }

    std::mutex mutex_;
    State state_ = State::Settled;
    std::string path_;
    std::thread worker_;
    std::atomic<bool> settled_{true};
};

DeferredLoad deferred;

}  // namespace

const TranscriptionMap& TranscriptionEntries() {
    deferred.Settle();
    return TranscriptionDictionary;
}

void LoadTranscriptionDictionaryLater(const std::string& path) {
    deferred.Ask(path);
}

void StartLoadingTranscriptionDictionary() {
    deferred.Start();
}

void FinishLoadingTranscriptionDictionary() {
    deferred.Finish();
}

void LoadTranscriptionDictionary(const std::string& path) {
    deferred.Cancel();
    ReadDictionary(path);
}

namespace {

void ReadDictionary(const std::string& path) {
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

}  // namespace
