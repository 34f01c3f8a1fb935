/*
 * Checks that MessageLines joins pieces into lines and trims them, appending each finished line to
 * the caller's vector. Once a pending line grows past kLongest, Add returns false.
 */
#include "platform/message_lines.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(MessageLines, LinesArriveInPiecesTrimmedAndALineTooLongCutsTheSenderOff) {
    platform::MessageLines received;
    Lines lines;
    EXPECT_TRUE(received.Add("  rest", lines));
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(received.Add("ore \r\nrestore\nhal", lines));
    EXPECT_EQ(lines, (Lines{"restore", "restore"}));
    EXPECT_TRUE(received.Add("f\n", lines));
    EXPECT_EQ(lines.back(), "half");

    platform::MessageLines flood;
    lines.clear();
    EXPECT_TRUE(flood.Add("restore\n" + std::string(platform::MessageLines::kLongest, 'x'), lines));
    // The line before the overlong one is still delivered. Nothing after it is, not even a
    // complete "restore".
    EXPECT_FALSE(flood.Add("x\nrestore\n", lines));
    EXPECT_EQ(lines, Lines{"restore"});
}

}  // namespace
