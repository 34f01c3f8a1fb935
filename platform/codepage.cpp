#include "platform/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/utf8.h"

namespace platform {

namespace {

const char* IconvName(int codePage) {
    switch (codePage) {
        case 874: return "CP874";
        case 932: return "CP932";
        case 936: return "GBK";
        case 949: return "CP949";
        case 950: return "BIG5";
        case 1250: return "CP1250";
        case 1251: return "CP1251";
        case 1252: return "CP1252";
        case 1253: return "CP1253";
        case 1254: return "CP1254";
        case 1255: return "CP1255";
        case 1256: return "CP1256";
        case 1257: return "CP1257";
        case 1258: return "CP1258";
        default: return nullptr;
    }
}

class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Iconv() {
        if (ok()) iconv_close(cd_);
    }
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }
    void reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t cd_;
};

}  // namespace

bool IsSupportedCodePage(int codePage) { return codePage == 65001 || IconvName(codePage) != nullptr; }

std::string ToCodePage(const QString& text, int codePage) {
    const char* name = IconvName(codePage);
    if (!name) return Utf8Encode(text);
    Iconv cd(name, "UTF-16LE");
    if (!cd.ok()) return Utf8Encode(text);
    std::string out;
    out.reserve(static_cast<size_t>(text.size()) * 2);
    const char16_t* p = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    char buf[16];
    // Convert one character (one unit or one surrogate pair) at a time so a
    // character the code page lacks becomes exactly one '?'.
    for (qsizetype i = 0; i < n;) {
        qsizetype units = 1;
        if (p[i] >= 0xD800 && p[i] <= 0xDBFF && i + 1 < n && p[i + 1] >= 0xDC00 && p[i + 1] <= 0xDFFF)
            units = 2;
        char16_t in16[2] = {p[i], units == 2 ? p[i + 1] : char16_t(0)};
        char* inp = reinterpret_cast<char*>(in16);
        size_t inLeft = static_cast<size_t>(units) * 2;
        char* outp = buf;
        size_t outLeft = sizeof buf;
        size_t r = iconv(cd.get(), &inp, &inLeft, &outp, &outLeft);
        if (r == static_cast<size_t>(-1) || r > 0) {
            // r > 0: an irreversible (approximate) conversion; keep it strict.
            cd.reset();
            out += '?';
        } else {
            out.append(buf, static_cast<size_t>(outp - buf));
        }
        i += units;
    }
    return out;
}

namespace {

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Code pages of one byte per character that iconv decodes byte by byte;
// 1255 and 1258 are not among them: iconv joins a letter and the marks
// after it into one character there.
bool IsPlainSingleByte(int codePage) {
    return codePage == 874 || (codePage >= 1250 && codePage <= 1257 && codePage != 1255);
}

QString DecodeWithIconv(iconv_t cd, std::string_view bytes) {
    QString out;
    std::u16string buf(bytes.size() * 2 + 8, u'\0');
    char* const start = reinterpret_cast<char*>(buf.data());
    auto append = [&](const char* outp) {
        out += QString::fromUtf16(buf.data(), static_cast<qsizetype>((outp - start) / 2));
    };
    // Where a letter may join the marks after it (1255, 1258), iconv holds
    // it back until the next byte; a call without input gives it out and
    // returns to the initial state.
    auto flush = [&] {
        char* outp = start;
        size_t outLeft = buf.size() * 2;
        iconv(cd, nullptr, nullptr, &outp, &outLeft);
        append(outp);
    };
    char* inp = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* outp = start;
        size_t outLeft = buf.size() * 2;
        size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
        append(outp);
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL: a byte with no meaning; replace and go on.
            flush();
            out += QChar(0xFFFD);
            ++inp;
            --inLeft;
        }
    }
    flush();  // the last letter, and the initial state for the next text
    return out;
}

}  // namespace

QString FromCodePage(std::string_view bytes, int codePage) {
    const char* name = IconvName(codePage);
    if (!name) return Utf8Decode(bytes);
    // ASCII reads the same in every code page we know.
    if (IsAscii(bytes)) return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    Iconv cd("UTF-16LE", name);
    if (!cd.ok()) return Utf8Decode(bytes);
    return DecodeWithIconv(cd.get(), bytes);
}

CodePageDecoder::~CodePageDecoder() {
    for (const Converter& c : converters_) {
        if (c.cd != reinterpret_cast<void*>(-1)) iconv_close(static_cast<iconv_t>(c.cd));
    }
}

QString CodePageDecoder::Decode(std::string_view bytes, int codePage) {
    const char* name = IconvName(codePage);
    if (!name) return Utf8Decode(bytes);
    if (IsAscii(bytes)) return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    auto found = std::find_if(converters_.begin(), converters_.end(),
                              [codePage](const Converter& c) { return c.codePage == codePage; });
    if (found == converters_.end()) {
        Converter opened{codePage, iconv_open("UTF-16LE", name), {}};
        if (opened.cd != reinterpret_cast<void*>(-1) && IsPlainSingleByte(codePage)) {
            // The upper half once through iconv, byte by byte; then every
            // text by table.
            opened.upperHalf.resize(128);
            for (int b = 0x80; b <= 0xFF; ++b) {
                const char byte = static_cast<char>(b);
                const QString one = DecodeWithIconv(static_cast<iconv_t>(opened.cd), {&byte, 1});
                opened.upperHalf[b - 0x80] = one.size() == 1 ? one[0].unicode() : u'\uFFFD';
            }
        }
        converters_.push_back(std::move(opened));
        found = converters_.end() - 1;
    }
    if (found->cd == reinterpret_cast<void*>(-1)) return Utf8Decode(bytes);
    if (found->upperHalf.empty()) return DecodeWithIconv(static_cast<iconv_t>(found->cd), bytes);
    QString out(qsizetype(bytes.size()), Qt::Uninitialized);
    char16_t* to = reinterpret_cast<char16_t*>(out.data());
    for (unsigned char b : bytes) *to++ = b < 0x80 ? char16_t(b) : found->upperHalf[b - 0x80];
    return out;
}

std::string ToSystemCodePage(const QString& text) { return Utf8Encode(text); }
QString FromSystemCodePage(std::string_view bytes) { return Utf8Decode(bytes); }

int CodePageOfCharset(int charset) {
    switch (charset) {
        case 0: return 1252;    // ANSI
        case 1: return 1252;    // DEFAULT: the Western code page
        case 128: return 932;   // SHIFTJIS
        case 129: return 949;   // HANGEUL
        case 134: return 936;   // GB2312
        case 136: return 950;   // CHINESEBIG5
        case 161: return 1253;  // GREEK
        case 162: return 1254;  // TURKISH
        case 163: return 1258;  // VIETNAMESE
        case 177: return 1255;  // HEBREW
        case 178: return 1256;  // ARABIC
        case 186: return 1257;  // BALTIC
        case 204: return 1251;  // RUSSIAN
        case 222: return 874;   // THAI
        case 238: return 1250;  // EASTEUROPE
        default: return 0;
    }
}

}  // namespace platform
