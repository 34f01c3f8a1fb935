#include "platform/utf8.h"

namespace platform {

namespace {

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsCont(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::string Utf8Encode(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()) * 3 / 2 + 1);
    const char16_t* p = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t u = p[i];
        if (u < 0x80) {
            out += static_cast<char>(u);
            continue;
        }
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && p[i + 1] >= 0xDC00 && p[i + 1] <= 0xDFFF) {
            char32_t c = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(p[i + 1]) - 0xDC00);
            AppendUtf8(out, c);
            ++i;
            continue;
        }
        AppendUtf8(out, u);  // includes a lone surrogate as 3 bytes
    }
    return out;
}

QString Utf8Decode(std::string_view bytes) {
    // Every byte gives at most one UTF-16 unit (a 4-byte sequence gives two).
    QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data());
    char16_t* d = begin;
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    size_t i = 0;
    while (i < n) {
        unsigned char b = s[i];
        if (b < 0x80) {
            *d++ = b;
            ++i;
            continue;
        }
        char32_t c = 0;
        size_t len = 0;
        char32_t min = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
            c = b & 0x1F;
            min = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            c = b & 0x0F;
            min = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            c = b & 0x07;
            min = 0x10000;
        } else {
            *d++ = 0xFFFD;
            ++i;
            continue;
        }
        size_t k = 1;
        for (; k < len && i + k < n && IsCont(s[i + k]); ++k) c = (c << 6) | (s[i + k] & 0x3F);
        if (k < len || c < min || c > 0x10FFFF) {
            // Malformed or truncated: one replacement for the bytes taken.
            *d++ = 0xFFFD;
            i += k;
            continue;
        }
        i += len;
        if (c >= 0x10000) {
            c -= 0x10000;
            *d++ = char16_t(0xD800 + (c >> 10));
            *d++ = char16_t(0xDC00 + (c & 0x3FF));
        } else {
            // A surrogate written as its own 3-byte sequence (the older form)
            // is taken as the UTF-16 unit it encodes; pairs join up again.
            *d++ = char16_t(c);
        }
    }
    out.truncate(d - begin);
    return out;
}

}  // namespace platform
