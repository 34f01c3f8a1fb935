// The header reader of the lesson lists: what it reads of a lesson's
// header, how it tells a lesson it cannot list, and that it reads only as
// far as the header.
#include <gtest/gtest.h>

#include <QObject>
#include <string>

#include "common/my_messages.h"
#include "lesson/lesson_files.h"
#include "tests/lesson/lesx_test_documents.h"
#include "tests/support/test_support.h"

using testing_support::MakeTempDir;
using testing_support::ScriptedMessageBoxes;
using testing_support::WriteFileBytes;
using namespace lesx_test;

TEST(LesxFile, HeaderReader) {
    std::string dir = MakeTempDir();
    std::string path = dir + "/h.lesx";
    WriteFileBytes(path,
                   Doc("<stage>2</stage><font_size>30</font_size><title>Title</title>" +
                           Languages("<comment_language><name>English</name><font><name>C</name>"
                                     "<charset>1</charset><bold>true</bold><italic>false</italic>"
                                     "<underline>false</underline><strikeout>false</strikeout>"
                                     "</font></comment_language>"),
                       kCard));
    vocabinfo header;
    header.author = "kept";
    header.path = path;
    vocabinfo shared = header;  // a copy shares the three fonts
    EXPECT_TRUE(LessonFiles::ReadLesxHeader(path, &header));
    EXPECT_EQ(header.title, "Title");
    EXPECT_EQ(header.author, "kept");  // no author element: the field keeps its value
    EXPECT_EQ(header.stage, 2);
    EXPECT_EQ(header.font_size, 30);
    EXPECT_EQ(header.comment_language, "English");  // languages stay as written
    EXPECT_EQ(shared.comment_font->name, "C");
    EXPECT_EQ(shared.comment_font->charset, 204);
    EXPECT_TRUE(shared.comment_font->bold);

    // A failure part-way leaves the record as it was.
    std::string bad = dir + "/bad.lesx";
    WriteFileBytes(bad, Doc("<title>Other</title><font_size>x</font_size>", kCard));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LessonFiles::ReadLesxHeader(bad, &header));
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("Error: ", 0), 0u);
    EXPECT_EQ(header.title, "Title");

    // Load failure: an OK box owned by the given window, naming the file;
    // a file that is not XML at all says so.
    myMessages.SetLanguage("eng");
    std::string empty = dir + "/empty.lesx";
    WriteFileBytes(empty, "");
    std::string notXml = dir + "/not.lesx";
    WriteFileBytes(notXml, "not xml");
    ScriptedMessageBoxes boxes;
    QObject owner;
    EXPECT_FALSE(LessonFiles::ReadLesxHeader(empty, &header, &owner));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LessonFiles::ReadLesxHeader(notXml, &header, &owner));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: " + notXml + ": the file is not an XML document\n");
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].owner, &owner);
    EXPECT_EQ(boxes.Shown()[0].text,
              myMessages.Lookup("File_Not_Found") + QString::fromStdString(empty));
    EXPECT_EQ(boxes.Shown()[1].owner, &owner);
    EXPECT_EQ(boxes.Shown()[1].text, myMessages.Lookup("Lesson_Unreadable") +
                                         QString::fromStdString(notXml) +
                                         "\n\nthe file is not an XML document");
    EXPECT_EQ(boxes.Shown()[1].buttons, platform::MbButtons::Ok);
    myMessages.SetLanguage("");

    // A newer version asks each time.
    std::string newer = dir + "/newer.lesx";
    WriteFileBytes(newer, Doc("<title>T</title>", kCard, "2.01"));
    boxes.Answer(platform::MbResult::No);
    boxes.Answer(platform::MbResult::No);
    EXPECT_FALSE(LessonFiles::ReadLesxHeader(newer, &header));
    EXPECT_FALSE(LessonFiles::ReadLesxHeader(newer, &header));
    EXPECT_EQ(boxes.Shown().size(), 4u);
}

namespace {

// A lesson whose header follows a comment of length blanks.
std::string Commented(size_t length, const std::string& info, const std::string& cards) {
    return kHead + "<stack version=\"2.0\"><!--" + std::string(length, ' ') + " --><info>" + info +
           "</info><cards>" + cards + "</cards></stack>";
}

}  // namespace

// The header reader reads only as far as the header: cards that are broken
// do not keep a lesson from its list (the lesson reader refuses it when it
// is opened), and a header that does not end near the beginning of a big file
// is read all the same.
TEST(LesxFile, HeaderReaderStopsAfterTheHeader) {
    std::string dir = MakeTempDir();
    ScriptedMessageBoxes boxes;
    const std::string info = "<title>Birds</title><stage>1</stage><font_size>14</font_size>";

    std::string broken = dir + "/broken.lesx";
    WriteFileBytes(broken, kHead + "<stack version=\"2.0\"><info>" + info +
                               "</info><cards><card><question>q</question><answer>a");
    vocabinfo header;
    EXPECT_TRUE(LessonFiles::ReadLesxHeader(broken, &header));
    EXPECT_EQ(header.title, "Birds");
    EXPECT_TRUE(boxes.Shown().empty());
    OpenLesson lesson;
    lesson.Path = broken;
    myMessages.SetLanguage("eng");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LessonFiles(lesson).ReadLesxLesson());
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, myMessages.Lookup("Lesson_Unreadable") +
                                         QString::fromStdString(broken) +
                                         "\n\nline 2: element \"answer\" is not closed");
    myMessages.SetLanguage("");

    // Headers that end far into the file, or follow thousands of cards.
    std::string cards;
    for (int i = 0; i < 2000; ++i) cards += kCard;
    const std::string longTitle(20000, 'x');
    struct Case {
        const char* name;
        std::string bytes;
        QString title;
    };
    const Case cases[] = {
        {"long title", Doc("<title>" + longTitle + "</title>", cards),
         QString::fromStdString(longTitle)},
        {"info after the cards",
         kHead + "<stack version=\"2.0\"><cards>" + cards + "</cards><info>" + info +
             "</info></stack>",
         "Birds"},
        // The first 4 KiB are read first: a header that ends well inside
        // them, one that ends just before their end, and one past it.
        {"header ending inside 4 KiB", Commented(3890, info, cards), "Birds"},
        {"header ending just before 4 KiB", Commented(3933, info, cards), "Birds"},
        {"header going past 4 KiB", Commented(4024, info, cards), "Birds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir + "/long.lesx";
        WriteFileBytes(path, c.bytes);
        vocabinfo read;
        ASSERT_TRUE(LessonFiles::ReadLesxHeader(path, &read));
        EXPECT_EQ(read.title, c.title);
    }
    // A document without its "info" is read to its end and refused.
    std::string noInfo = dir + "/no_info.lesx";
    WriteFileBytes(noInfo, kHead + "<stack version=\"2.0\"><cards>" + cards + "</cards></stack>");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LessonFiles::ReadLesxHeader(noInfo, &header));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("info"), std::string::npos);
}
