// Header readers of the older formats for the lesson lists, and the date
// conversion of their date line.
#include "lesson/legacy_headers.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "common/my_messages.h"
#include "platform/clock.h"
#include "tests/support/test_support.h"

using testing_support::MakeTempDir;
using testing_support::ScriptedMessageBoxes;
using testing_support::WriteFileBytes;

namespace {

const QDateTime kNow(QDate(2026, 5, 4), QTime(10, 30));

class LegacyHeader : public ::testing::Test {
protected:
    void SetUp() override {
        dir = MakeTempDir("header");
        previousClock_ = platform::SetClockSource({[] { return kNow; }, nullptr});
        previousLocale_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // dd.MM.yy
        header.stage = 3;
        header.font_size = 11;
        header.comment_language = "fra";
        header.path = "/lessons/x";
    }
    void TearDown() override {
        platform::SetClockSource(previousClock_);
        QLocale::setDefault(previousLocale_);
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        std::string path = dir + "/" + name;
        WriteFileBytes(path, bytes);
        return path;
    }
    // The fields the readers must leave alone.
    void ExpectRestUntouched() {
        EXPECT_EQ(header.stage, 3);
        EXPECT_EQ(header.font_size, 11);
        EXPECT_EQ(header.comment_language, "fra");
        EXPECT_EQ(header.path, "/lessons/x");
    }

    std::string dir;
    vocabinfo header;
    ScriptedMessageBoxes boxes;

private:
    platform::ClockSource previousClock_;
    QLocale previousLocale_;
};

platform::TDateTime Date(int y, int m, int d) {
    return *platform::EncodeDate(y, m, d);
}

}  // namespace

TEST_F(LegacyHeader, UnivocHeaderWithByteOrderMark) {
    std::string path =
        Write("a.univoc",
              "\xEF\xBB\xBFignored\r\n  eng \r\n\tRussian\r\n\t\xD0\x9F\xD1\x80\xD0\xB8 \r\n"
              "Author\r\n 07.03.09 \r\nrest\r\n");
    ASSERT_TRUE(ReadUnivocHeader(path, &header));
    EXPECT_EQ(header.question_language, "eng");
    EXPECT_EQ(header.answer_language, "rus");
    EXPECT_EQ(header.title, QString::fromUtf8("При"));
    EXPECT_EQ(header.author, "Author");
    EXPECT_EQ(header.date, Date(2009, 3, 7));
    ExpectRestUntouched();
    EXPECT_TRUE(boxes.Shown().empty());
}

// Before, only TAB, LF, CR and blanks were trimmed, so "\x01deu\x0B" read
// as "que". The lesson readers that convert such a file keep their own trim.
TEST_F(LegacyHeader, UnivocLinesLoseWhiteSpaceAndControlCharactersAtBothEnds) {
    std::string path = Write("c.univoc",
                             "1\n\x01"
                             "deu\x0B\n\x7F\xC2\xA0rus\x1F\n\x02Title \xE2\x80\x83\n"
                             "\x1B"
                             "Au\x01thor\x7F\n01.02.2009\n");
    ASSERT_TRUE(ReadUnivocHeader(path, &header));
    EXPECT_EQ(header.question_language, "deu");
    EXPECT_EQ(header.answer_language, "rus");
    EXPECT_EQ(header.title, "Title");
    EXPECT_EQ(header.author, "Au\x01thor");
    EXPECT_EQ(DecodeLegacyText(LegacyFormat::Univoc, "\x01Title\t"), "\x01Title");
}

TEST_F(LegacyHeader, LutLanguagesAreInCodePage1251AndTextsInTheSystemCodePage) {
    std::string path = Write("a.lut",
                             "x\n\xED\xE5\xEC\xE5\xF6\xEA\xE8\xE9\n"  // "немецкий" in 1251
                             "\xF0\xF3\xF1\xF1\xEA\xE8\xE9\n"         // "русский"
                             "\xD0\x9A\xD1\x83\xD1\x80\xD1\x81\n"     // "Курс" in UTF-8
                             "Me\nnot a date\n");
    ASSERT_TRUE(ReadLutHeader(path, &header));
    EXPECT_EQ(header.question_language, "deu");
    EXPECT_EQ(header.answer_language, "rus");
    EXPECT_EQ(header.title, QString::fromUtf8("Курс"));
    EXPECT_EQ(header.author, "Me");
    EXPECT_EQ(header.date, platform::ToDateTimeValue(kNow));
    ExpectRestUntouched();
}

TEST_F(LegacyHeader, LongLineRunsIntoTheNextField) {
    // 250 bytes of title: 199 fill the room, the rest is the author, and
    // every later field is one line behind.
    std::string title = std::string(198, 'a') + " " + std::string(51, 'b');
    std::string path = Write("a.univoc", "1\neng\nrus\n" + title + "\nAuthor\n01.02.2009\n");
    ASSERT_TRUE(ReadUnivocHeader(path, &header));
    EXPECT_EQ(header.title, QString(198, 'a'));
    EXPECT_EQ(header.author, QString(51, 'b'));
    EXPECT_EQ(header.date, platform::ToDateTimeValue(kNow));  // "Author" is no date

    // A character cut at the room decodes to replacement characters, not to nothing.
    std::string cyrillic = std::string(198, 'a') + "\xD0\x96" + "z";
    path = Write("b.univoc", "1\neng\nrus\n" + cyrillic + "\n");
    ASSERT_TRUE(ReadUnivocHeader(path, &header));
    EXPECT_EQ(header.title, QString(198, 'a') + QChar(0xFFFD));
    EXPECT_EQ(header.author, QString(QChar(0xFFFD)) + "z");
}

TEST_F(LegacyHeader, MissingLinesReadAsEmpty) {
    std::string path = Write("empty.lut", "");
    ASSERT_TRUE(ReadLutHeader(path, &header));
    EXPECT_EQ(header.question_language, "que");
    EXPECT_EQ(header.answer_language, "que");
    EXPECT_EQ(header.title, "");
    EXPECT_EQ(header.author, "");
    EXPECT_EQ(header.date, platform::ToDateTimeValue(kNow));

    path = Write("short.univoc", "1\neng\nTitle?\n");
    ASSERT_TRUE(ReadUnivocHeader(path, &header));
    EXPECT_EQ(header.question_language, "eng");
    EXPECT_EQ(header.answer_language, "que");
    EXPECT_EQ(header.title, "");
    ExpectRestUntouched();
}

TEST_F(LegacyHeader, FileThatCannotBeOpenedLeavesTheRecord) {
    header.title = "kept";
    EXPECT_FALSE(ReadUnivocHeader(dir + "/gone.univoc", &header));
    EXPECT_FALSE(ReadLutHeader(dir, &header));  // a folder is no file
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, myMessages.Lookup("File_Not_Found"));  // no path
    EXPECT_EQ(boxes.Shown()[0].caption, myMessages.Lookup("Error"));
    EXPECT_EQ(boxes.Shown()[0].buttons, platform::MbButtons::Ok);
    EXPECT_EQ(boxes.Shown()[0].icon, platform::MbIcon::None);
    EXPECT_EQ(header.title, "kept");
    EXPECT_EQ(header.question_language, "");
}

TEST(LegacyDate, ShortDateFormatsOfPatterns) {
    using Order = ShortDateFormat::Order;
    struct Case {
        const char* pattern;
        Order order;
        char16_t separator;
    };
    const Case cases[] = {
        {"dd.MM.yyyy", Order::DMY, u'.'}, {"M/d/yy", Order::MDY, u'/'},
        {"yyyy-MM-dd", Order::YMD, u'-'}, {"d MMM yyyy", Order::DMY, u' '},
        {"yy. M. d.", Order::YMD, u'.'},
    };
    for (const Case& c : cases) {
        ShortDateFormat f = ShortDateFormatOf(c.pattern);
        EXPECT_EQ(f.order, c.order) << c.pattern;
        EXPECT_EQ(f.separator, QChar(c.separator)) << c.pattern;
    }
}

TEST(LegacyDate, ParsesInTheFormatsOrder) {
    const ShortDateFormat dmy{ShortDateFormat::Order::DMY, u'.'};
    const ShortDateFormat mdy{ShortDateFormat::Order::MDY, u'/'};
    const ShortDateFormat ymd{ShortDateFormat::Order::YMD, u'-'};
    const ShortDateFormat blank{ShortDateFormat::Order::DMY, u' '};
    struct Case {
        const char* text;
        const ShortDateFormat* format;
        QDate expected;  // invalid: rejected
    };
    const Case cases[] = {
        {"01.02.2009", &dmy, QDate(2009, 2, 1)},
        {"1.2.2009.", &dmy, QDate(2009, 2, 1)},  // a closing separator
        {" 1 . 2 . 09 ", &dmy, QDate(2009, 2, 1)},
        {"1.2", &dmy, QDate(2026, 2, 1)},  // the current year
        {"1.2.", &dmy, QDate()},           // a separator asks for the year
        {"1.2.76", &dmy, QDate(1976, 2, 1)},
        {"1.2.75", &dmy, QDate(2075, 2, 1)},
        {"02/01/2009", &mdy, QDate(2009, 2, 1)},
        {"2/1", &mdy, QDate(2026, 2, 1)},
        {"2009-02-01", &ymd, QDate(2009, 2, 1)},
        {"2-1", &ymd, QDate(2026, 2, 1)},  // month first without a year
        {"1 2 2009", &blank, QDate(2009, 2, 1)},
        {"01.02.2009", &mdy, QDate()},
        {"30.02.2009", &dmy, QDate()},
        {"1.13.2009", &dmy, QDate()},
        {"1.2.0", &dmy, QDate(2000, 2, 1)},
        {"1.2.0000", &dmy, QDate()},
        {"1.2.20091", &dmy, QDate()},
        {"1.2.2009 10:00", &dmy, QDate()},
        {"", &dmy, QDate()},
        {"today", &dmy, QDate()},
    };
    for (const Case& c : cases) {
        std::optional<QDate> d = ParseShortDate(QString::fromUtf8(c.text), *c.format, 2026);
        if (c.expected.isValid()) {
            ASSERT_TRUE(d.has_value()) << c.text;
            EXPECT_EQ(*d, c.expected) << c.text;
        } else {
            EXPECT_FALSE(d.has_value()) << c.text << " gave " << d->toString().toStdString();
        }
    }
}
