// The header lines of the older line formats ".univoc" (UTF-8 texts) and
// ".lut" (texts in Windows code pages), shared by the lesson readers that
// convert such files and by the lesson lists, which show only their headers;
// and the date conversion of their date line, in the order of the learner's
// short date format.
#pragma once

#include <QChar>
#include <QDate>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/vocabinfo.h"
#include "platform/date_time.h"
#include "platform/text_file.h"

class QObject;

enum class LegacyFormat { Univoc, Lut };

// Line rooms (bytes a line may take, its LF included): the lesson readers
// read the text lines with 1999, the lesson lists read the header with 199.
constexpr std::size_t kLegacyLineRoom = 1999;
constexpr std::size_t kLegacyHeaderListRoom = 199;

// How the text lines of a ".univoc" header are trimmed: the lesson readers
// take off TAB, LF, CR and blanks (LessonFiles::TrimText); the lesson lists
// all white space and control characters.
enum class UnivocTrim { Blanks, WhiteSpaceAndControls };

// Lines 2 to 6 of a header, decoded.
struct LegacyHeaderLines {
    QString question_language;  // normalised to a code of the language table
    QString answer_language;
    QString title;
    QString author;
    platform::TDateTime date = 0;
};

// Reads the next line into line with the given room; its text ends at a
// zero byte, and a line past the end of the file reads as empty. False when
// there was no line left.
bool ReadLegacyLine(platform::TextLineReader& in, std::string& line, std::size_t room);

// Reads lines 2 to 6 (line 1 is already read) with the given room. Lines past
// the end of the file read as empty: the languages become "que", the texts
// empty and the date the current date and time.
void ReadLegacyHeaderLines(platform::TextLineReader& in, LegacyFormat format, std::size_t room,
                           LegacyHeaderLines& header, UnivocTrim trim = UnivocTrim::Blanks);

// Removes every byte of value 32 or less from both ends.
std::string_view TrimLegacyBytes(std::string_view line);
// A language line: ".lut" in code page 1251, ".univoc" in UTF-8; trimmed,
// not yet normalised.
QString DecodeLegacyLanguage(LegacyFormat format, std::string_view line,
                             UnivocTrim trim = UnivocTrim::Blanks);
// A title or author line: ".lut" in the system code page, ".univoc" in UTF-8;
// trimmed.
QString DecodeLegacyText(LegacyFormat format, std::string_view line,
                         UnivocTrim trim = UnivocTrim::Blanks);
// The text without white space and control characters at either end.
QString TrimWhiteSpaceAndControls(const QString& text);
// The date line: trimmed and converted in the learner's short date format;
// a text that is not such a date gives the current date and time.
platform::TDateTime LegacyDate(std::string_view line);

// The order of day, month and year and the separator of a short date format.
struct ShortDateFormat {
    enum class Order { DMY, MDY, YMD };
    Order order = Order::DMY;
    QChar separator = u'.';
};
// The format of a date pattern such as "dd.MM.yyyy", "M/d/yy" or "yyyy-MM-dd":
// the order of its first day, month and year letters (the first letter
// decides, as "d" for day first, "y" for year first, anything else month
// first) and the first character after the first field.
ShortDateFormat ShortDateFormatOf(const QString& pattern);
// The short date format of the current locale (QLocale()).
ShortDateFormat LocaleShortDateFormat();
// A date written in format: two or three numbers of up to four digits, with
// the separator between them (and optionally after the third), blanks
// allowed around each part.
// Two numbers are day and month (in the format's order) of currentYear; a
// year of one or two digits lies within 50 years back of currentYear and 49
// ahead. Empty when the text is not such a date or the date does not exist.
std::optional<QDate> ParseShortDate(QStringView text, const ShortDateFormat& format,
                                    int currentYear);

// Header readers of the lesson lists: lines 1 to 6 of the file at path into
// the title, author, languages (normalised) and date of header, leaving the
// rest of the record. When the file cannot be opened, a box owned by owner
// shows "File_Not_Found" under "Error", header is not touched and the result
// is false.
bool ReadUnivocHeader(const std::string& path, vocabinfo* header, QObject* owner = nullptr);
bool ReadLutHeader(const std::string& path, vocabinfo* header, QObject* owner = nullptr);
