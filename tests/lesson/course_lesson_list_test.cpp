#include <gtest/gtest.h>

#include "lesson/course_lesson_list.h"
#include "tests/support/test_support.h"

using testing_support::MakeTempDir;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

TEST(CourseLessonList, ReadsWellFormedLinesAndRewritesThem) {
    std::string dir = MakeTempDir();
    std::string path = dir + "/lesson_list.txt";
    WriteFileBytes(path,
                   "\xEF\xBB\xBF" "1\tbasics/one.lesx\tOne\r\n"
                   "2x\ttwo.lesx\t\xD0\x94\xD0\xB2\xD0\xB0\n"  // "Два"
                   "300\tthree.lesx\tThree\n"
                   "200\tfour.lesx\tFour\n"
                   "0\tskipped.lesx\tTitle\tExtra\n"
                   "0\tonly-two\n"
                   "\n"
                   "0\tlast.lesx\tNo line end");
    {
        CourseLessonList list(path);
        ASSERT_EQ(list.Items.size(), 5u);
        EXPECT_EQ(list.Items[0].state, 1);
        EXPECT_EQ(list.Items[0].path, "basics/one.lesx");
        EXPECT_EQ(list.Items[1].state, 2);
        EXPECT_EQ(list.Items[1].title, QString::fromUtf16(u"\u0414\u0432\u0430"));
        EXPECT_EQ(list.Items[2].state, 44);
        EXPECT_EQ(list.Items[3].state, -56);
        EXPECT_EQ(list.Items[4].title, "No line end");
        EXPECT_EQ(list.IndexOfPath("two.lesx"), 1);
        EXPECT_EQ(list.IndexOfPath("Two.lesx"), -1);
        list.MarkFinished("last.lesx");
    }
    EXPECT_EQ(ReadFileBytes(path),
              "1\tbasics/one.lesx\tOne\r\n2\ttwo.lesx\t\xD0\x94\xD0\xB2\xD0\xB0\r\n44\tthree.lesx\tThree\r\n"
              "-56\tfour.lesx\tFour\r\n2\tlast.lesx\tNo line end\r\n");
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
