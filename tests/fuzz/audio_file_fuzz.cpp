// The recording lookup on a language code and a question from a lesson:
// input is the code, a line feed, then the question (both UTF-8).
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/utf8.h"
#include "study/audio_files.h"
#include "tests/fuzz/fuzz_files.h"

namespace {

// A program folder with two recordings, and a file beside "Audio/" that no
// lookup may reach.
const std::string& ProgramFolder() {
    static const std::string folder = [] {
        std::string root = fuzz_files::MakeFolder("audio_fuzz");
        mkdir((root + "/Audio").c_str(), 0755);
        mkdir((root + "/Audio/eng").c_str(), 0755);
        for (const char* file : {"/Audio/eng/hello.mp3", "/secret.mp3", "/Audio/secret.mp3"})
            if (FILE* f = std::fopen((root + file).c_str(), "w")) std::fclose(f);
        return root + "/";
    }();
    return folder;
}

const std::string& Audio() {
    static const std::string audio = [] {
        char* real = realpath((ProgramFolder() + "Audio").c_str(), nullptr);
        std::string resolved = std::string(real) + "/";
        free(real);
        return resolved;
    }();
    return audio;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    size_t split = input.find('\n');
    std::string code = split == std::string::npos ? input : input.substr(0, split);
    std::string text = split == std::string::npos ? "" : input.substr(split + 1);

    QString name = AudioFileName(platform::Utf8Decode(text));
    for (char16_t gone : {u' ', u'.', u'!', u'?', u'\'', u'$', u',', u'"', u'/', u':', u'\u2019',
                          u'\u201C', u'\u201D'})
        if (name.contains(QChar(gone))) abort();

    std::string path =
        FindAudioFile(ProgramFolder(), platform::Utf8Decode(code), platform::Utf8Decode(text));
    // Only a recording inside "Audio/" is ever found.
    if (!path.empty()) {
        char* real = realpath(path.c_str(), nullptr);
        if (!real) abort();
        std::string resolved = real;
        free(real);
        if (resolved.rfind(Audio(), 0) != 0) abort();
    }
    return 0;
}
