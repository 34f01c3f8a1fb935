#include "lesson/legacy_headers.h"

#include <QLocale>
#include <string>

#include "common/my_messages.h"
#include "lesson/language_names.h"
#include "lesson/lesson_files.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/file_util.h"
#include "platform/message_box.h"
#include "platform/utf8.h"

namespace {

constexpr int kCyrillicCodePage = 1251;
// Two-digit years fall within this many years back of the current year.
constexpr int kTwoDigitYearWindow = 50;

// Reading position in a date text.
class DateScanner {
public:
    explicit DateScanner(QStringView text) : text_(text) {}

    // Skips blanks; true when any were skipped.
    bool SkipBlanks() {
        qsizetype start = pos_;
        while (pos_ < text_.size() && text_[pos_] == u' ') ++pos_;
        return pos_ > start;
    }
    // A number of up to four digits after blanks; digits stop once the value
    // reaches 1000, so a longer run leaves digits that fail the date.
    bool Number(int& value, int& digits) {
        SkipBlanks();
        value = 0;
        digits = 0;
        while (pos_ < text_.size() && text_[pos_] >= u'0' && text_[pos_] <= u'9' && value < 1000) {
            value = value * 10 + (text_[pos_].unicode() - u'0');
            ++pos_;
            ++digits;
        }
        return digits > 0;
    }
    // The separator after blanks; a blank separator is the blanks themselves.
    bool Separator(QChar separator) {
        bool blanks = SkipBlanks();
        if (separator == u' ') return blanks;
        if (pos_ < text_.size() && text_[pos_] == separator) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool AtEnd() const { return pos_ >= text_.size(); }

private:
    QStringView text_;
    qsizetype pos_ = 0;
};

// Lines 1 to 6 of the file at path into header.
bool ReadHeaderOf(LegacyFormat format, const std::string& path, vocabinfo* header, QObject* owner) {
    platform::TextLineReader in;
    if (!platform::FileExists(path) || !in.Open(path)) {
        platform::MessageBox(owner, myMessages.Lookup("File_Not_Found"), myMessages.Lookup("Error"),
                             platform::MbButtons::Ok);
        return false;
    }
    std::string line;
    ReadLegacyLine(in, line, kLegacyHeaderListRoom);
    LegacyHeaderLines lines;
    ReadLegacyHeaderLines(in, format, kLegacyHeaderListRoom, lines,
                          UnivocTrim::WhiteSpaceAndControls);
    header->question_language = lines.question_language;
    header->answer_language = lines.answer_language;
    header->title = lines.title;
    header->author = lines.author;
    header->date = lines.date;
    return true;
}

}  // namespace

bool ReadLegacyLine(platform::TextLineReader& in, std::string& line, std::size_t room) {
    if (!in.ReadLineInRoom(line, room)) {
        line.clear();
        return false;
    }
    // The line was a C string: its text ends at a zero byte.
    line.resize(std::char_traits<char>::length(line.c_str()));
    return true;
}

void ReadLegacyHeaderLines(platform::TextLineReader& in, LegacyFormat format, std::size_t room,
                           LegacyHeaderLines& header, UnivocTrim trim) {
    std::string line;
    ReadLegacyLine(in, line, room);
    header.question_language = NormalizeLanguage(DecodeLegacyLanguage(format, line, trim));
    ReadLegacyLine(in, line, room);
    header.answer_language = NormalizeLanguage(DecodeLegacyLanguage(format, line, trim));
    ReadLegacyLine(in, line, room);
    header.title = DecodeLegacyText(format, line, trim);
    ReadLegacyLine(in, line, room);
    header.author = DecodeLegacyText(format, line, trim);
    ReadLegacyLine(in, line, room);
    header.date = LegacyDate(line);
}

std::string_view TrimLegacyBytes(std::string_view line) {
    size_t begin = 0;
    size_t end = line.size();
    while (begin < end && static_cast<unsigned char>(line[begin]) <= 32) ++begin;
    while (end > begin && static_cast<unsigned char>(line[end - 1]) <= 32) --end;
    return line.substr(begin, end - begin);
}

QString TrimWhiteSpaceAndControls(const QString& text) {
    auto trimmed = [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (end > begin && trimmed(text[end - 1])) --end;
    while (begin < end && trimmed(text[begin])) ++begin;
    return text.mid(begin, end - begin);
}

namespace {

QString TrimUnivocText(const QString& text, UnivocTrim trim) {
    return trim == UnivocTrim::Blanks ? LessonFiles::TrimText(text)
                                      : TrimWhiteSpaceAndControls(text);
}

}  // namespace

QString DecodeLegacyLanguage(LegacyFormat format, std::string_view line, UnivocTrim trim) {
    if (format == LegacyFormat::Lut)
        return platform::FromCodePage(TrimLegacyBytes(line), kCyrillicCodePage);
    return TrimUnivocText(platform::Utf8Decode(line), trim);
}

QString DecodeLegacyText(LegacyFormat format, std::string_view line, UnivocTrim trim) {
    if (format == LegacyFormat::Lut) return platform::FromSystemCodePage(TrimLegacyBytes(line));
    return TrimUnivocText(platform::Utf8Decode(line), trim);
}

platform::TDateTime LegacyDate(std::string_view line) {
    QDateTime now = platform::Now();
    QString text = platform::FromSystemCodePage(TrimLegacyBytes(line));
    std::optional<QDate> date = ParseShortDate(text, LocaleShortDateFormat(), now.date().year());
    if (!date) return platform::ToDateTimeValue(now);
    return platform::ToDateTimeValue(QDateTime(*date, QTime(0, 0)));
}

ShortDateFormat ShortDateFormatOf(const QString& pattern) {
    ShortDateFormat format;
    auto isField = [](QChar c) { return c == u'd' || c == u'M' || c == u'y'; };
    qsizetype first = 0;
    while (first < pattern.size() && !isField(pattern[first])) ++first;
    if (first == pattern.size()) return format;
    QChar letter = pattern[first];
    format.order = letter == u'd'   ? ShortDateFormat::Order::DMY
                   : letter == u'y' ? ShortDateFormat::Order::YMD
                                    : ShortDateFormat::Order::MDY;
    qsizetype after = first;
    while (after < pattern.size() && pattern[after] == letter) ++after;
    if (after < pattern.size() && !pattern[after].isLetter()) format.separator = pattern[after];
    return format;
}

ShortDateFormat LocaleShortDateFormat() {
    return ShortDateFormatOf(QLocale().dateFormat(QLocale::ShortFormat));
}

std::optional<QDate> ParseShortDate(QStringView text, const ShortDateFormat& format,
                                    int currentYear) {
    using Order = ShortDateFormat::Order;
    DateScanner in(text);
    int n1, n2, n3, l1, l2, l3;
    if (!in.Number(n1, l1) || !in.Separator(format.separator) || !in.Number(n2, l2)) return {};
    int year = 0, month = 0, day = 0;
    if (in.Separator(format.separator)) {
        // A separator after the second number asks for the third.
        if (!in.Number(n3, l3)) return {};
        int yearDigits = l3;
        switch (format.order) {
            case Order::MDY:
                year = n3, month = n1, day = n2;
                break;
            case Order::DMY:
                year = n3, month = n2, day = n1;
                break;
            case Order::YMD:
                year = n1, month = n2, day = n3, yearDigits = l1;
                break;
        }
        if (yearDigits <= 2) {
            int base = currentYear - kTwoDigitYearWindow;
            year += base / 100 * 100;
            if (year < base) year += 100;
        }
        in.Separator(format.separator);  // a separator may close the date
    } else {
        year = currentYear;
        if (format.order == Order::DMY)
            day = n1, month = n2;
        else
            month = n1, day = n2;
    }
    in.SkipBlanks();
    if (!in.AtEnd()) return {};
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day)) return {};
    return QDate(year, month, day);
}

bool ReadUnivocHeader(const std::string& path, vocabinfo* header, QObject* owner) {
    return ReadHeaderOf(LegacyFormat::Univoc, path, header, owner);
}

bool ReadLutHeader(const std::string& path, vocabinfo* header, QObject* owner) {
    return ReadHeaderOf(LegacyFormat::Lut, path, header, owner);
}
