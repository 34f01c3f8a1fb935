// Times loading a pronunciation dictionary of 100,000 words and transcribing
// 100,000 sentences made of its words (listed words, inflected forms, unknown
// words, capitals and punctuation).
#include <QString>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "transcription/transcriber.h"

namespace {

constexpr int kWords = 100000;
constexpr int kSentences = 100000;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main() {
    // The fixed seed makes the words, codes, sentences and even the temporary folder name the same
    // on every run.
    std::mt19937 rng(20240611);
    // pick(n) returns a uniform value from 0 to n - 1, e.g. pick(8) gives 0..7.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };

    // Distinct words of 3 to 10 letters and codes drawn from the phonetic code.
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    const std::string codeChars = "pbtdkgfvszhmnwlrjTDSZCGNiIJexaARoOLPuHEq";
    std::vector<std::string> words;
    words.reserve(kWords);
    {
        std::unordered_set<std::string> seen;
        std::string w;
        // Duplicates are rejected through seen, so the loop draws until 100,000 distinct words
        // exist, each 3 to 10 letters long.
        while (static_cast<int>(words.size()) < kWords) {
            w.clear();
            const int len = 3 + pick(8);
            for (int i = 0; i < len; ++i) w += letters[pick(26)];
            if (seen.insert(w).second) words.push_back(w);
        }
    }
    std::string text;
    text.reserve(kWords * 24);
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string code;
        // About one code in three begins with an apostrophe, and each code has 2 to 8 characters.
        if (pick(3) == 0) code += '\'';
        const int len = 2 + pick(7);
        for (int k = 0; k < len; ++k) code += codeChars[pick(static_cast<int>(codeChars.size()))];
        // Each line holds an index, the word and its code, separated by tabs and ended by CRLF.
        text += std::to_string(i) + '\t' + words[i] + '\t' + code + "\r\n";
    }

    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("mn_transcription_bench_" + std::to_string(rng()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "dictionary.txt").string();
    {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }

    // Only the load is timed, not the writing of the file.
    auto start = Clock::now();
    LoadTranscriptionDictionary(path);
    const double loadSeconds = SecondsSince(start);
    // The file is removed right after loading, and the transcription below works from what was
    // loaded.
    std::filesystem::remove_all(dir);

    // Sentences of 4 to 14 words: mostly listed words, some inflected, some
    // unknown, with capitals and punctuation as in real examples.
    const char* endings[] = {"ing", "ed", "s", "es", "er", "est", "ly"};
    const char* marks[] = {",", ".", "!", "?", ";", ":"};
    std::vector<QString> sentences;
    sentences.reserve(kSentences);
    long long wordCount = 0;
    for (int s = 0; s < kSentences; ++s) {
        std::string sentence;
        const int n = 4 + pick(11);
        wordCount += n;
        for (int i = 0; i < n; ++i) {
            std::string w = words[pick(static_cast<int>(words.size()))];
            // Three kinds in ten get an ending, one in ten gets "xq", and the other six stay as
            // listed.
            const int kind = pick(10);
            if (kind < 3)
                w += endings[pick(7)];
            else if (kind == 3)
                w += "xq";  // most likely unknown
            // Words hold only a to z, so subtracting 32 turns the first letter into its capital,
            // e.g. 'a' (97) into 'A' (65).
            if (i == 0) w[0] = static_cast<char>(w[0] - 32);
            if (i > 0) sentence += ' ';
            sentence += w;
            // About one word in six is followed by a punctuation mark.
            if (pick(6) == 0) sentence += marks[pick(6)];
        }
        sentence += '.';
        sentences.push_back(QString::fromLatin1(sentence));
    }

    Transcriber t;
    std::size_t totalChars = 0;
    start = Clock::now();
    // The output sizes are summed so that the transcription results are used.
    for (const QString& sentence : sentences) totalChars += t.Transcribe(sentence).size();
    const double transcribeSeconds = SecondsSince(start);

    std::printf("dictionary: %zu entries loaded in %.3f s\n", TranscriptionDictionary.size(),
                loadSeconds);
    std::printf("transcription: %d sentences, %lld words in %.3f s\n", kSentences, wordCount,
                transcribeSeconds);
    std::printf("  %.0f sentences/s, %.0f words/s (output %zu characters)\n",
                kSentences / transcribeSeconds, wordCount / transcribeSeconds, totalChars);
    return 0;
}
