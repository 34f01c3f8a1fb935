#include <gtest/gtest.h>

#include "lesson/course_lesson_list.h"
#include "platform/file_util.h"
#include "tests/support/test_support.h"

using testing_support::MakeTempDir;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

TEST(CourseLessonList, ReadsLessonsAndKeepsEveryOtherLineInPlace) {
    std::string dir = MakeTempDir();
    std::string path = dir + "/lesson_list.txt";
    WriteFileBytes(path,
                   "\xEF\xBB\xBF"
                   "1\tbasics/one.lesx\tOne\r\n"
                   "2x\ttwo.lesx\t\xD0\x94\xD0\xB2\xD0\xB0\n"  // "Два", LF only
                   "300\tthree.lesx\tThree\r\r\n"  // a CR LF file converted once more
                   "200\tfour.lesx\tFour\n"
                   "0\tskipped.lesx\tTitle\tExtra\n"
                   "0\tonly-two\n"
                   "\n"
                   "0\tbad\xFFpath.lesx\tTitle \xC0\x80\n"
                   "-9223372036854775808\tlow.lesx\tLow\n"
                   "0\tlast.lesx\tNo line end");
    {
        CourseLessonList list(path);
        struct Expected {
            int state;
            const char* path;
        };
        const Expected expected[] = {
            {1, "basics/one.lesx"}, {2, "two.lesx"}, {44, "three.lesx"}, {-56, "four.lesx"},
            {0, nullptr},           {0, "low.lesx"}, {0, "last.lesx"},
        };
        ASSERT_EQ(list.Items.size(), std::size(expected));
        for (size_t i = 0; i < std::size(expected); ++i) {
            EXPECT_EQ(list.Items[i].state, expected[i].state) << i;
            if (expected[i].path) {
                EXPECT_EQ(list.Items[i].path, expected[i].path) << i;
            }
        }
        EXPECT_EQ(list.Items[1].title, QString::fromUtf16(u"\u0414\u0432\u0430"));
        EXPECT_EQ(list.Items[6].title, "No line end");
        EXPECT_EQ(list.IndexOfPath("two.lesx"), 1);
        EXPECT_EQ(list.IndexOfPath("Two.lesx"), -1);
        list.MarkFinished("last.lesx");
        list.Items[0].title = "First";  // a changed title is written as UTF-8
    }
    // Only the states are rewritten; the other lines stay where they were,
    // the byte-order mark goes and every line ends with CR LF.
    EXPECT_EQ(ReadFileBytes(path),
              "1\tbasics/one.lesx\tFirst\r\n"
              "2\ttwo.lesx\t\xD0\x94\xD0\xB2\xD0\xB0\r\n"
              "44\tthree.lesx\tThree\r\n"
              "-56\tfour.lesx\tFour\r\n"
              "0\tskipped.lesx\tTitle\tExtra\r\n"
              "0\tonly-two\r\n"
              "\r\n"
              "0\tbad\xFFpath.lesx\tTitle \xC0\x80\r\n"
              "0\tlow.lesx\tLow\r\n"
              "2\tlast.lesx\tNo line end\r\n");
}

TEST(CourseLessonList, LinesThatAreNoLessonsStayPutAsLessonsAreAdded) {
    std::string dir = MakeTempDir();
    std::string path = dir + "/lesson_list.txt";
    WriteFileBytes(path, "# course\n\n0\ta.lesx\tA\nnote\n");
    {
        CourseLessonList list(path);
        ASSERT_EQ(list.Items.size(), 1u);
        CourseLesson added;
        added.path = "b.lesx";
        added.title = "B";
        list.Items.push_back(added);
    }
    EXPECT_EQ(ReadFileBytes(path), "# course\r\n\r\n0\ta.lesx\tA\r\nnote\r\n0\tb.lesx\tB\r\n");
}

TEST(CourseLessonList, UnreadableFileGivesAnEmptyCourseAndIsNotRewritten) {
    std::string dir = MakeTempDir();
    std::string path = dir + "/lesson_list.txt";
    ASSERT_TRUE(platform::CreateDir(path));  // exists, but cannot be read as a file
    testing::internal::CaptureStderr();
    {
        CourseLessonList list(path);
        EXPECT_TRUE(list.Items.empty());
        EXPECT_FALSE(list.Save());
    }
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(platform::DirectoryExists(path));
}

TEST(CourseLessonList, MissingFileGivesAnEmptyCourse) {
    std::string dir = MakeTempDir();
    {
        CourseLessonList list(dir + "/lesson_list.txt");
        EXPECT_TRUE(list.Items.empty());
        EXPECT_EQ(list.IndexOfPath("x"), -1);
    }
    EXPECT_EQ(ReadFileBytes(dir + "/lesson_list.txt"), "");
}

TEST(CourseLessonList, SplitStringKeepsEmptyFields) {
    std::vector<std::string> f;
    EXPECT_EQ(SplitString(f, "", '\t'), 1);
    EXPECT_EQ(SplitString(f, "a\t\tb\t", '\t'), 4);
    EXPECT_EQ(f, (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(StripByteOrderMark("\xEF\xBB\xBFx"), "x");
    EXPECT_EQ(StripByteOrderMark("x\xEF\xBB\xBF"), "x\xEF\xBB\xBF");
}
