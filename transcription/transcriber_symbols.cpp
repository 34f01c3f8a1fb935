// The phonetic code's alphabet and its IPA output, and the stress mark.
#include <array>
#include <string_view>

#include "transcription/transcriber.h"

namespace {

// Output text of each code character; null for a character outside the
// alphabet. Every code character is ASCII.
using SymbolTable = std::array<const char16_t*, 128>;

constexpr SymbolTable MakeSymbolTable() {
    SymbolTable t{};
    // Letters and separators written as themselves.
    constexpr std::u16string_view same =
        u"pbtdkgfvszhmnwlrj"
        u"ieao"
        u" [],;()-";
    const char16_t* const sameTexts[] = {u"p", u"b", u"t", u"d", u"k", u"g", u"f", u"v", u"s", u"z",
                                         u"h", u"m", u"n", u"w", u"l", u"r", u"j", u"i", u"e", u"a",
                                         u"o", u" ", u"[", u"]", u",", u";", u"(", u")", u"-"};
    for (std::size_t i = 0; i < same.size(); ++i) t[same[i]] = sameTexts[i];
    // Consonants.
    t[u'T'] = u"\u03B8";  // θ
    t[u'D'] = u"\u00F0";  // ð
    t[u'S'] = u"\u0283";  // ʃ
    t[u'Z'] = u"\u0292";  // ʒ
    t[u'C'] = u"\u02A7";  // ʧ
    t[u'G'] = u"\u02A4";  // ʤ
    t[u'N'] = u"\u014B";  // ŋ
    // Vowels.
    t[u'I'] = u"\u026A";        // ɪ
    t[u'J'] = u"i\u02D0";       // iː
    t[u'x'] = u"\u00E6";        // æ
    t[u'A'] = u"\u028C";        // ʌ
    t[u'R'] = u"\u0251\u02D0";  // ɑː
    t[u'O'] = u"\u0254";        // ɔ
    t[u'L'] = u"\u0254\u02D0";  // ɔː
    t[u'P'] = u"\u0252";        // ɒ
    t[u'u'] = u"\u028A";        // ʊ
    t[u'H'] = u"u\u02D0";       // uː
    t[u'E'] = u"\u025C";        // ɜ
    t[u'q'] = u"\u0259";        // ə
    // Marks.
    t[u':'] = u"\u02D0";   // length
    t[u'\''] = u"\u02C8";  // primary stress
    t[u'"'] = u"\u02CC";   // secondary stress
    return t;
}

constexpr SymbolTable PhoneticSymbolTable = MakeSymbolTable();

constexpr int CountEntries() {
    int n = 0;
    for (const char16_t* s : PhoneticSymbolTable) n += s != nullptr;
    return n;
}
static_assert(CountEntries() == 51, "the phonetic code has 51 characters");

}  // namespace

QString Transcriber::ToPhoneticSymbols(const QString& code) {
    QString out;
    out.reserve(code.size() + code.size() / 2);
    for (QChar ch : code) {
        const char16_t c = ch.unicode();
        if (c >= PhoneticSymbolTable.size()) continue;
        if (const char16_t* symbol = PhoneticSymbolTable[c]) out.append(QStringView(symbol));
    }
    return out;
}

QString Transcriber::AddStressMark(const QString& code) {
    if (code.contains(u'\'')) return code;
    return u'\'' + code;
}
