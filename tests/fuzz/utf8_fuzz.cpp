// The UTF-8 decoder on any bytes, and the encoder on any UTF-16 text: a
// decoded text never holds more units than the bytes, encoding and decoding
// again gives the same text, and the text-mode line reader splits any file
// without losing a byte but the CRs and what follows a 0x1A.
#include <cstddef>
#include <cstdint>
#include <string>

#include "lesson/lesson_files.h"
#include "platform/text_file.h"
#include "platform/utf8.h"
#include "tests/fuzz/fuzz_support.h"

using fuzz_support::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const QString decoded = platform::Utf8Decode(bytes);
    Check(static_cast<size_t>(decoded.size()) <= size, "decoded text longer than its bytes");
    Check(platform::Utf8Decode(platform::Utf8Encode(decoded)) == decoded, "decode-encode-decode");
    if (QString::fromUtf8(bytes.data(), static_cast<qsizetype>(size)).toUtf8() ==
            QByteArray(bytes.data(), static_cast<qsizetype>(size)) &&
        !bytes.empty()) {
        // Standard UTF-8 (Qt agrees it is): decoded as Qt decodes it.
        Check(decoded == QString::fromUtf8(bytes.data(), static_cast<qsizetype>(size)),
              "standard UTF-8");
    }

    // Any UTF-16 text, lone surrogates included, survives encoding.
    QString units(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    for (size_t i = 0; i + 1 < size; i += 2)
        units[static_cast<qsizetype>(i / 2)] =
            QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    Check(platform::Utf8Decode(platform::Utf8Encode(units)) == units, "encode-decode");

    // The lesson texts: nothing XML refuses is left, and a second pass changes nothing.
    const QString safe = LessonFiles::XmlSafeText(units);
    Check(safe.size() == units.size(), "XmlSafeText changed the length");
    for (qsizetype i = 0; i < safe.size(); ++i)
        Check(LessonFiles::XmlAllows(reinterpret_cast<const char16_t*>(safe.utf16()), safe.size(),
                                     i) ||
                  (i > 0 && safe[i].isLowSurrogate() && safe[i - 1].isHighSurrogate()),
              "XmlSafeText left a character XML refuses");
    Check(LessonFiles::XmlSafeText(safe) == safe, "XmlSafeText not stable");

    // The text-mode line reader.
    const std::string path = fuzz_support::ScratchFolder() + "/lines.txt";
    fuzz_support::WriteFile(path, bytes);
    std::string expected;
    for (char c : bytes) {
        if (c == '\x1A') break;
        if (c != '\r') expected += c;
    }
    const size_t limit = size > 0 ? data[0] % 64 : 0;
    platform::TextLineReader reader(path);
    std::string joined, line;
    size_t lines = 0;
    while (reader.ReadLine(line, limit)) {
        Check(limit == 0 || line.size() <= limit, "line longer than its limit");
        Check(line.find('\n') == std::string::npos, "line holds its line end");
        joined += line;
        ++lines;
        Check(lines <= expected.size() + 1, "more lines than bytes");
    }
    std::string withoutLineEnds;
    for (char c : expected)
        if (c != '\n') withoutLineEnds += c;
    Check(joined == withoutLineEnds, "line reader lost or added bytes");
    return 0;
}
