// The ".lesx" writer: the document is written in one pass straight into a
// byte sink (a file through a 1 MB buffer, or a string), each text trimmed,
// encoded as UTF-8, escaped and with CR LF line ends as it goes.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "lesson/lesson_files.h"
#include "platform/atomic_file.h"
#include "platform/byte_sink.h"
#include "platform/utf8.h"

namespace {

class LesxEmitter {
public:
    explicit LesxEmitter(platform::ByteSink& out) : out_(out) {}

    void Document(const OpenLesson& lesson) {
        Line(0, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        Line(0, "<stack version=\"2.0\">");
        Line(0, "<info>");
        TextElement(2, "title", lesson.LessonTitle);
        TextElement(2, "author", lesson.LessonAuthor);
        int year = 0, month = 0, day = 0;
        platform::DecodeDate(lesson.LessonDate, year, month, day);
        Line(2, "<date>");
        NumberElement(5, "year", year);
        NumberElement(5, "month", month);
        NumberElement(5, "day", day);
        Line(2, "</date>");
        NumberElement(2, "stage", lesson.Mode);
        NumberElement(2, "font_size", lesson.LessonFontSize);
        Line(2, "<languages>");
        LanguageBlock("question_language", lesson.QuestionLanguage, lesson.QuestionFont);
        LanguageBlock("answer_language", lesson.AnswerLanguage, lesson.AnswerFont);
        LanguageBlock("comment_language", lesson.CommentLanguage, lesson.CommentFont);
        Line(2, "</languages>");
        Line(0, "</info>");
        Line(0, "<cards>");
        for (const card& c : lesson.Cards) Card(c);
        Line(0, "</cards>");
        out_.Append("</stack>");
    }

    void FontBlock(const platform::Font& font) {
        Line(8, "<font>");
        TextElement(12, "name", platform::Utf8Decode(font.name));
        NumberElement(12, "charset", font.charset);
        Line(12, font.bold ? "<bold>true</bold>" : "<bold>false</bold>");
        Line(12, font.italic ? "<italic>true</italic>" : "<italic>false</italic>");
        Line(12, font.underline ? "<underline>true</underline>" : "<underline>false</underline>");
        Line(12, font.strikeout ? "<strikeout>true</strikeout>" : "<strikeout>false</strikeout>");
        Line(8, "</font>");
    }

private:
    void Indent(int n) {
        out_.Append(std::string_view("                ", static_cast<size_t>(n)));
    }

    void Line(int indent, std::string_view text) {
        Indent(indent);
        out_.Append(text);
        out_.Append("\r\n");
    }

    void Open(int indent, std::string_view tag) {
        Indent(indent);
        out_.Put('<');
        out_.Append(tag);
        out_.Put('>');
    }

    void Close(std::string_view tag) {
        out_.Append("</");
        out_.Append(tag);
        out_.Append(">\r\n");
    }

    void TextElement(int indent, std::string_view tag, const QString& text) {
        Open(indent, tag);
        Text(text);
        Close(tag);
    }

    void NumberElement(int indent, std::string_view tag, long long value) {
        Open(indent, tag);
        char digits[24];
        auto result = std::to_chars(digits, digits + sizeof digits, value);
        out_.Append(std::string_view(digits, static_cast<size_t>(result.ptr - digits)));
        Close(tag);
    }

    // The text without the characters of code 32 or less at either end
    // (so also the UTF-8 text without such bytes), as UTF-8, with the five
    // markup characters and a leading U+FEFF escaped, each line feed written as CR LF and each
    // character XML 1.0 does not allow replaced by U+FFFD. Written straight
    // into the sink's buffer, a piece at a time.
    void Text(const QString& text) {
        const char16_t* p = reinterpret_cast<const char16_t*>(text.utf16());
        qsizetype begin = 0;
        qsizetype end = text.size();
        while (begin < end && p[begin] <= 32) ++begin;
        while (end > begin && p[end - 1] <= 32) --end;
        // A reader skips a byte-order mark where a text starts: one there
        // is written as a character reference, so that it stays.
        if (begin < end && p[begin] == 0xFEFF) {
            out_.Append("&#xFEFF;");
            ++begin;
        }
        // No unit takes more than 6 bytes ("&quot;").
        const qsizetype piece = static_cast<qsizetype>((out_.Capacity() - 16) / 6);
        for (qsizetype i = begin; i < end;) {
            qsizetype stop = std::min(end, i + piece);
            if (stop < end && p[stop - 1] >= 0xD800 && p[stop - 1] <= 0xDBFF)
                ++stop;  // keep pairs whole
            char* o = out_.Reserve(static_cast<size_t>(stop - i) * 6 + 8);
            i = Encode(p, i, stop, end, o);
        }
    }

    // Encodes p[i, stop) into o and commits it; returns where it stopped.
    qsizetype Encode(const char16_t* p, qsizetype i, qsizetype stop, qsizetype end, char* o) {
        auto put = [&o](const char* s, size_t n) {
            std::memcpy(o, s, n);
            o += n;
        };
        for (; i < stop; ++i) {
            // Runs of plain ASCII characters, eight at a time.
            while (stop - i >= 8 && p[i] < 0x80 && EightPlain(p + i, o)) {
                o += 8;
                i += 8;
            }
            if (i == stop) break;
            const char16_t u = p[i];
            if (u < 0x80) {
                if (kPlain[u]) {
                    *o++ = static_cast<char>(u);
                    continue;
                }
                switch (u) {
                    case u'<':
                        put("&lt;", 4);
                        break;
                    case u'>':
                        put("&gt;", 4);
                        break;
                    case u'&':
                        put("&amp;", 5);
                        break;
                    case u'"':
                        put("&quot;", 6);
                        break;
                    case u'\'':
                        put("&apos;", 6);
                        break;
                    case u'\n':
                        put("\r\n", 2);
                        break;
                    default:  // a control character XML does not allow
                        put("\xEF\xBF\xBD", 3);
                }
            } else if (u < 0x800) {
                *o++ = static_cast<char>(0xC0 | (u >> 6));
                *o++ = static_cast<char>(0x80 | (u & 0x3F));
            } else if (!LessonFiles::XmlAllows(p, end, i)) {
                put("\xEF\xBF\xBD", 3);
            } else if (u >= 0xD800 && u <= 0xDBFF) {
                const char32_t c =
                    0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(p[i + 1]) - 0xDC00);
                *o++ = static_cast<char>(0xF0 | (c >> 18));
                *o++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
                *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                *o++ = static_cast<char>(0x80 | (c & 0x3F));
                ++i;
            } else {
                *o++ = static_cast<char>(0xE0 | (u >> 12));
                *o++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
                *o++ = static_cast<char>(0x80 | (u & 0x3F));
            }
        }
        out_.Commit(o);
        return i;
    }

    // Writes the eight units at p to o as bytes when each is a printable
    // ASCII character other than the five markup characters; false (nothing
    // written) otherwise.
    static bool EightPlain(const char16_t* p, char* o) {
#if defined(__SSE2__)
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i high = _mm_and_si128(units, _mm_set1_epi16(static_cast<short>(0xFF80)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(high, _mm_setzero_si128())) != 0xFFFF) return false;
        const __m128i bytes = _mm_packus_epi16(units, units);
        __m128i special = _mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20));
        for (char c : {'<', '>', '&', '"', '\''})
            special = _mm_or_si128(special, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)));
        if ((_mm_movemask_epi8(special) & 0xFF) != 0) return false;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(o), bytes);
        return true;
#else
        for (int k = 0; k < 8; ++k)
            if (p[k] < 0x20 || p[k] >= 0x80 || !kPlain[p[k]]) return false;
        for (int k = 0; k < 8; ++k) o[k] = static_cast<char>(p[k]);
        return true;
#endif
    }

    // ASCII characters written as they are: all printable ones but the five
    // markup characters, and TAB and CR.
    static constexpr auto kPlain = [] {
        std::array<bool, 128> plain{};
        for (int c = 0x20; c < 0x7F; ++c) plain[c] = true;
        plain[0x7F] = true;
        plain['\t'] = plain['\r'] = true;
        for (char c : {'<', '>', '&', '"', '\''}) plain[static_cast<unsigned char>(c)] = false;
        return plain;
    }();

    void LanguageBlock(std::string_view tag, const QString& language,
                       const std::shared_ptr<platform::Font>& font) {
        Indent(5);
        out_.Put('<');
        out_.Append(tag);
        out_.Append(">\r\n");
        TextElement(8, "name", language);
        FontBlock(font ? *font : platform::Font{});
        Indent(5);
        Close(tag);
    }

    // The card block, its fixed parts written whole.
    void Card(const card& c) {
        out_.Append("  <card stage=\"");
        Number(c.stage);
        out_.Append("\" rating=\"");
        Number(c.rating);
        out_.Append("\">\r\n     <question>");
        Text(c.question);
        out_.Append("</question>\r\n     <answer>");
        Text(c.answer);
        out_.Append("</answer>\r\n     <transcription>");
        Text(c.transcription);
        out_.Append("</transcription>\r\n     <question_comment>");
        Text(c.question_comment);
        out_.Append("</question_comment>\r\n     <answer_comment>");
        Text(c.answer_comment);
        out_.Append("</answer_comment>\r\n");
        if (!c.examples.empty()) {
            out_.Append("     <examples>\r\n");
            for (const example& e : c.examples) {
                out_.Append("        <example>\r\n           <value>");
                Text(e.value);
                out_.Append("</value>\r\n           <translation>");
                Text(e.translation);
                out_.Append("</translation>\r\n           <comment>");
                Text(e.comment);
                out_.Append("</comment>\r\n        </example>\r\n");
            }
            out_.Append("     </examples>\r\n");
        }
        out_.Append("  </card>\r\n");
    }

    void Number(long long value) {
        char digits[24];
        auto result = std::to_chars(digits, digits + sizeof digits, value);
        out_.Append(std::string_view(digits, static_cast<size_t>(result.ptr - digits)));
    }

    platform::ByteSink& out_;
};

}  // namespace

std::string LessonFiles::LesxDocument(const OpenLesson& lesson) {
    platform::StringSink out(2048 + lesson.Cards.size() * 512);
    LesxEmitter(out).Document(lesson);
    return out.Take();
}

void LessonFiles::WriteLesxDocument(platform::ByteSink& out, const OpenLesson& lesson) {
    LesxEmitter(out).Document(lesson);
}

std::string LessonFiles::LesxFontBlock(const platform::Font& font) {
    platform::StringSink out(512);
    LesxEmitter(out).FontBlock(font);
    return out.Take();
}

bool LessonFiles::WriteLesxFile(const std::string& path, std::string& error,
                                platform::FileStamp& written) const {
    platform::AtomicFile file(path);
    if (file.Open()) {
        WriteLesxDocument(file, lesson_);
        if (file.Commit()) {
            written = file.Stamp();
            return true;
        }
    }
    error = file.Error();
    return false;
}

std::string LessonFiles::EscapeXml(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
    std::string out;
    out.reserve(end - begin);
    for (size_t i = begin; i < end; ++i) {
        switch (text[i]) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += text[i];
        }
    }
    return out;
}
