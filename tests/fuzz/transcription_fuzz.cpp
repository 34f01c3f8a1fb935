// The pronunciation dictionary reader and the transcriber on any bytes: the
// file is read without a crash, read later (at the first use or on the
// worker thread) it gives the same dictionary, and every text, of the
// dictionary's words or of the input itself, is transcribed into a bracketed
// text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_support.h"
#include "transcription/transcriber.h"
#include "transcription/transcription_dictionary.h"

using fuzz_support::Check;

namespace {

void ExpectBracketed(Transcriber& transcriber, const QString& text) {
    const QString ipa = transcriber.Transcribe(text);
    Check(ipa.startsWith('[') && ipa.endsWith(']'), "Transcribe gives no bracketed text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz_support::ScratchFolder() + "/dictionary.txt";
    fuzz_support::WriteFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
    LoadTranscriptionDictionary(path);
    const TranscriptionMap now = TranscriptionDictionary;
    TranscriptionDictionary.clear();
    LoadTranscriptionDictionaryLater(path);
    if (size > 0 && (data[0] & 1)) StartLoadingTranscriptionDictionary();
    Check(TranscriptionEntries() == now, "the dictionary read later differs");

    Transcriber transcriber;
    // The input as a sentence, one byte per character.
    ExpectBracketed(transcriber, QString::fromLatin1(reinterpret_cast<const char*>(data),
                                                     static_cast<qsizetype>(size)));
    // The dictionary's words with the endings the rules know.
    int n = 0;
    for (const auto& [word, code] : TranscriptionDictionary) {
        if (++n > 16) break;
        for (const char* ending : {"", "s", "ed", "ing", "er", "est", "ly"}) {
            ExpectBracketed(transcriber, word + QLatin1String(ending) + " the " + word);
        }
    }
    return 0;
}
