// UTF-8 <-> UTF-16 conversion used for every file, the database and generated pages.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform {

// UTF-16 to standard UTF-8: a surrogate pair becomes one 4-byte sequence,
// a lone surrogate its own 3-byte sequence.
std::string Utf8Encode(const QString& text);

// UTF-8 to UTF-16. Accepts standard UTF-8 and the older form that writes each
// surrogate of a pair as its own 3-byte sequence. A malformed or truncated
// sequence becomes U+FFFD; the rest of the text is kept.
QString Utf8Decode(std::string_view bytes);

}  // namespace platform
