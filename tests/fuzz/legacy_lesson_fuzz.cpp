// The readers of the older line formats: the header readers of the lesson
// lists and the converters of ".univoc" and ".lut" lessons. A converted
// lesson must keep the source whole (renamed ".bak"), be written exactly as
// the ".lesx" writer writes it, and read back with the same cards; a failed
// one leaves the source as it was.
#include <unistd.h>

#include <cstdint>
#include <string>

#include "lesson/legacy_headers.h"
#include "lesson/lesson_files.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "tests/fuzz/fuzz_files.h"

namespace {

using fuzz_files::ReadAll;

// The readers open a converter for each code page of several bytes a file
// names and close it with the file; closing the last one unloads the code
// page's module, which the next input would load again. A decoder that has
// read every code page a font may name, kept for the whole run, keeps those
// modules loaded.
void KeepCodePagesLoaded() {
    static platform::CodePageDecoder kept;
    for (int charset = 0; charset < 256; ++charset) {
        if (const int codePage = platform::CodePageOfCharset(charset))
            kept.Decode("\x80", codePage);
    }
}

const std::string& Folder() {
    static const std::string folder = [] {
        platform::SetMessageBoxHandler(
            [](const platform::MessageBoxRequest&) { return platform::MbResult::Ok; });
        KeepCodePagesLoaded();
        return fuzz_files::MakeFolder("mn-legacy-fuzz");
    }();
    return folder;
}

void Convert(const std::string& input, const char* extension) {
    const std::string source = Folder() + "/words." + extension;
    const std::string lesx = Folder() + "/words.lesx";
    fuzz_files::WriteAll(source, input);

    vocabinfo header;
    if (extension[0] == 'l') {
        if (!ReadLutHeader(source, &header)) abort();
    } else if (!ReadUnivocHeader(source, &header)) {
        abort();
    } else {
        // The lesson lists show ".univoc" texts trimmed of white space and
        // control characters.
        for (const QString& text : {header.title, header.author})
            if (TrimWhiteSpaceAndControls(text) != text) abort();
    }

    OpenLesson lesson;
    LessonFiles files(lesson);
    lesson.Path = source;
    files.SelectLessonReader(source);
    bool converted = files.LessonReader();
    if (converted) {
        if (lesson.Path != lesx || files.Reader != LessonFormat::Lesx) abort();
        if (ReadAll(source + ".bak") != input) abort();
        if (ReadAll(lesx) != LessonFiles::LesxDocument(lesson)) abort();
        // The ".lesx" reader takes no lesson without cards.
        size_t cards = lesson.Cards.size();
        if (cards > 0 && (!files.LessonReader() || lesson.Cards.size() != cards)) abort();
    } else if (!lesson.Path.empty() || ReadAll(source) != input) {
        abort();
    }
    unlink(source.c_str());
    unlink((source + ".bak").c_str());
    unlink(lesx.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    Convert(input, "univoc");
    Convert(input, "lut");
    return 0;
}
