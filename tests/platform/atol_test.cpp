/*
 * Checks platform::Atol against a table: it skips leading whitespace, takes one optional sign and
 * then digits, stops at the first other character, gives 0 when no digit follows the sign, and
 * clamps to the int32_t range.
 */
#include "platform/atol.h"

#include <gtest/gtest.h>

TEST(Atol, ReadsTheLeadingNumberAndNeverOverflows) {
    struct Case {
        const char* text;
        int32_t value;
    };
    // The minimum is spelled -2147483647 - 1 because the literal 2147483648 does not fit an int.
    const Case cases[] = {
        {"", 0},
        {"x12", 0},
        {"-", 0},
        {" \t\n\v\f\r+42 apples", 42},
        {"-17", -17},
        {"2x", 2},
        {"- 5", 0},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-9223372036854775808", -2147483647 - 1},
        {"99999999999999999999999999999", 2147483647},
        {"00000000000000000000000000007", 7},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::Atol(c.text), c.value) << c.text;
    EXPECT_EQ(platform::Atol(std::string_view("12345", 2)), 12);  // stops at the view's end
}
