// Windows code pages through iconv. The system code page is UTF-8.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform {

// Code pages we can convert: 874, 932, 936, 949, 950, 1250-1258. 65001 is UTF-8.
bool IsSupportedCodePage(int codePage);

// UTF-16 to the code page; a character the code page lacks becomes '?'.
// An unsupported code page yields the UTF-8 bytes.
std::string ToCodePage(const QString& text, int codePage);

// Code page bytes to UTF-16; a byte sequence with no meaning becomes U+FFFD.
QString FromCodePage(std::string_view bytes, int codePage);

// The system code page (UTF-8 here).
std::string ToSystemCodePage(const QString& text);
QString FromSystemCodePage(std::string_view bytes);

// The Windows code page of a font character set (ANSI_CHARSET 0 -> 1252,
// RUSSIAN_CHARSET 204 -> 1251, ...); 0 when the set has none.
int CodePageOfCharset(int charset);

}  // namespace platform
