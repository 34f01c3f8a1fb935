// The code-page decoders on any bytes, in every code page a lesson may name:
// a text decodes to the characters its code page's converter gives for each
// character on its own, one U+FFFD for each refused sequence, never more
// units than bytes; a converter of its own for the text and one decoder kept
// for every text (and every code page) give the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/codepage.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/codepage_reference.h"

using codepage_reference::kCodePages;
using codepage_reference::Reference;
using fuzz_support::Check;

namespace {

std::vector<std::unique_ptr<Reference>>& References() {
    static std::vector<std::unique_ptr<Reference>> references = [] {
        std::vector<std::unique_ptr<Reference>> made;
        for (int cp : kCodePages) {
            made.push_back(std::make_unique<Reference>(cp));
            Check(made.back()->ok(), "a code page without converter");
        }
        return made;
    }();
    return references;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static platform::CodePageDecoder decoder;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (size_t i = 0; i < std::size(kCodePages); ++i) {
        const int cp = kCodePages[i];
        Reference& reference = *References()[i];
        const QString expected = reference.Decode(bytes);
        Check(reference.consistent(), "a run of characters did not convert");
        Check(static_cast<size_t>(expected.size()) <= size, "more units than bytes");

        Check(platform::FromCodePage(bytes, cp) == expected, "FromCodePage");
        Check(decoder.Decode(bytes, cp) == expected, "CodePageDecoder");
        // Two texts one after the other: the first leaves nothing behind.
        const size_t half = size / 2;
        Check(decoder.Decode(bytes.substr(0, half), cp) == reference.Decode(bytes.substr(0, half)),
              "CodePageDecoder, first half");
        Check(decoder.Decode(bytes.substr(half), cp) == reference.Decode(bytes.substr(half)),
              "CodePageDecoder, second half");
    }
    return 0;
}
