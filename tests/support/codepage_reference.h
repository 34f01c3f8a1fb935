// What a code page's texts should decode to, built one character at a time
// from what the code page's converter makes of each byte and each pair of
// bytes on its own: each byte alone is a character, refused, or the first of
// two; each such pair is a character or refused. A text is cut into
// characters and refused sequences by that table (a refused pair whose
// second byte is ASCII is a refused first byte before that ASCII character);
// a run of characters converts as a whole (letters and the marks after them
// join in 1255 and 1258) and each refused sequence becomes one U+FFFD. Used
// by the code-page tests and the code-page fuzz target.
#pragma once

#include <iconv.h>

#include <QString>
#include <array>
#include <cerrno>
#include <string>
#include <string_view>
#include <utility>

namespace codepage_reference {

// Every code page a lesson may name.
inline constexpr int kCodePages[] = {874,  932,  936,  949,  950,  1250, 1251,
                                     1252, 1253, 1254, 1255, 1256, 1257, 1258};

class Reference {
public:
    explicit Reference(int codePage)
        : cd_(iconv_open("UTF-16LE", ConverterName(codePage).c_str())) {
        if (!ok()) return;
        for (int b = 0; b < 256; ++b) {
            const char one[1] = {static_cast<char>(b)};
            if (Feed(one, 1)) {
                kind_[b] = Kind::Character;
            } else {
                kind_[b] = errno == EINVAL ? Kind::First : Kind::Refused;
            }
            if (kind_[b] != Kind::First) continue;
            for (int second = 0; second < 256; ++second) {
                const char two[2] = {static_cast<char>(b), static_cast<char>(second)};
                pairs_[b][second] = Feed(two, 2);
            }
        }
    }
    ~Reference() {
        if (ok()) iconv_close(cd_);
    }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    // False once a run of characters did not convert: the table is wrong.
    bool consistent() const { return consistent_; }

    // The length of the piece at the front of a text that is not empty, and
    // whether it is a character.
    std::pair<size_t, bool> Piece(std::string_view text) const {
        const auto first = static_cast<unsigned char>(text[0]);
        switch (kind_[first]) {
            case Kind::Character:
                return {1, true};
            case Kind::Refused:
                return {1, false};
            case Kind::First:
                break;
        }
        if (text.size() == 1) return {1, false};
        const auto second = static_cast<unsigned char>(text[1]);
        if (pairs_[first][second]) return {2, true};
        return {second < 0x80 ? 1 : 2, false};
    }

    // refused, when given, counts the refused sequences.
    QString Decode(std::string_view text, int* refused = nullptr) {
        QString out;
        size_t runStart = 0, at = 0;
        while (at < text.size()) {
            auto [length, character] = Piece(text.substr(at));
            if (!character) {
                out += Convert(text.substr(runStart, at - runStart));
                out += QChar(0xFFFD);
                if (refused) ++*refused;
                runStart = at + length;
            }
            at += length;
        }
        out += Convert(text.substr(runStart));
        return out;
    }

    // Whether a text ends with the first byte of a pair cut off.
    bool EndsCut(std::string_view text) const {
        size_t at = 0;
        while (at < text.size()) {
            const size_t length = Piece(text.substr(at)).first;
            if (at + length == text.size())
                return kind_[static_cast<unsigned char>(text[at])] == Kind::First && length == 1;
            at += length;
        }
        return false;
    }

private:
    enum class Kind { Character, Refused, First };
    static constexpr size_t kFailed = static_cast<size_t>(-1);

    static std::string ConverterName(int codePage) {
        if (codePage == 936) return "GBK";
        if (codePage == 950) return "BIG5";
        return "CP" + std::to_string(codePage);
    }

    // Whether the bytes, from the initial state, convert.
    bool Feed(const char* bytes, size_t size) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(bytes);
        char16_t buf[16];
        char* out = reinterpret_cast<char*>(buf);
        size_t outLeft = sizeof buf;
        return iconv(cd_, &in, &size, &out, &outLeft) != kFailed;
    }

    QString Convert(std::string_view text) {
        if (text.empty()) return {};
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::u16string buf(text.size() * 2 + 8, u'\0');
        char* in = const_cast<char*>(text.data());
        size_t inLeft = text.size();
        char* out = reinterpret_cast<char*>(buf.data());
        size_t outLeft = buf.size() * 2;
        if (iconv(cd_, &in, &inLeft, &out, &outLeft) == kFailed ||
            iconv(cd_, nullptr, nullptr, &out, &outLeft) == kFailed)
            consistent_ = false;
        return QString::fromUtf16(buf.data(), (out - reinterpret_cast<char*>(buf.data())) / 2);
    }

    iconv_t cd_;
    bool consistent_ = true;
    std::array<Kind, 256> kind_{};
    std::array<std::array<bool, 256>, 256> pairs_{};
};

}  // namespace codepage_reference
