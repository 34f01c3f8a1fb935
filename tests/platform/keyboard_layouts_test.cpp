// The keyboard-layout seam: the layouts of a language activated in list
// order, the layout names of the XKB rules property and their languages.
#include "platform/keyboard_layouts.h"

#include <gtest/gtest.h>

namespace {

using platform::KeyboardLayout;

// Hands out whatever layouts the test puts in, and records each index passed to Activate in call
// order, so a test can check both which layouts were chosen and their order.
class FakeLayouts : public platform::KeyboardLayouts {
public:
    std::vector<KeyboardLayout> layouts;
    std::vector<size_t> activated;
    std::vector<KeyboardLayout> Installed() override { return layouts; }
    void Activate(size_t index) override { activated.push_back(index); }
};

class KeyboardLayouts : public ::testing::Test {
protected:
    // Installs the fake as the process-wide layout source and keeps the previous one, which
    // TearDown puts back.
    void SetUp() override { previous_ = platform::SetKeyboardLayouts(fake); }
    void TearDown() override { platform::SetKeyboardLayouts(previous_); }
    std::shared_ptr<FakeLayouts> fake = std::make_shared<FakeLayouts>();

private:
    std::shared_ptr<platform::KeyboardLayouts> previous_;
};

TEST_F(KeyboardLayouts, ActivatesEveryLayoutOfTheLanguageInListOrder) {
    // Only the low 8 bits of a layout's identifier are compared, so 0x0809 & 0xFF = 9 makes
    // "en-full" a layout of language 9 next to "us". The -1 of "xx" also has 0xFF in its low bits,
    // yet asking for 255 activates nothing, so a layout without an identifier never matches.
    fake->layouts = {{"us", 9}, {"ru", 25}, {"en-full", 0x0809}, {"xx", -1}, {"de", 7}};
    const struct {
        int langId;
        std::vector<size_t> activated;
    } cases[] = {
        {9, {0, 2}},                      // the language in the low 8 bits of the identifier
        {25, {1}},   {7, {4}}, {12, {}},  // no layout of the language: nothing changes
        {-1, {}},                         // a language without identifier
        {255, {}},
    };
    for (const auto& c : cases) {
        fake->activated.clear();
        platform::ActivateLanguageLayouts(c.langId);
        EXPECT_EQ(fake->activated, c.activated) << c.langId;
    }
}

// All 101 layouts are of language 9, but only indices 0 to 99 are activated and the last one is
// left alone.
TEST_F(KeyboardLayouts, LooksAtTheFirstHundredLayoutsOnly) {
    fake->layouts.assign(101, {"us", 9});
    platform::ActivateLanguageLayouts(9);
    ASSERT_EQ(fake->activated.size(), 100u);
    EXPECT_EQ(fake->activated.back(), 99u);
}

// With no layout source installed, the call must simply return without doing anything. The test
// passes as long as it does not crash.
TEST(KeyboardLayoutsNone, WithoutASourceNothingHappens) {
    auto previous = platform::SetKeyboardLayouts(nullptr);
    platform::ActivateLanguageLayouts(9);
    platform::SetKeyboardLayouts(previous);
}

// The property is a run of NUL-separated fields, and the third one holds the comma-separated
// layout names. An empty or missing third field gives no layouts, not a single empty name.
TEST(XkbLayouts, NamesFromTheRulesProperty) {
    using namespace std::string_literals;
    const struct {
        std::string property;
        std::vector<std::string> layouts;
    } cases[] = {
        {"evdev\0pc105\0us,ru\0,\0grp:alt_shift_toggle\0"s, {"us", "ru"}},
        {"evdev\0pc105\0de\0\0\0"s, {"de"}},
        {"evdev\0pc105\0de,,fr"s, {"de", "", "fr"}},  // a group without a name keeps its place
        {"evdev\0pc105\0\0\0\0"s, {}},
        {"evdev\0pc105"s, {}},
        {""s, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::XkbRulesLayouts(c.property), c.layouts);
}

// Names are matched exactly and in lower case, so "US" and unknown names such as "be" give -1, the
// same as an empty name.
TEST(XkbLayouts, LanguagesOfTheLayouts) {
    const struct {
        const char* layout;
        int langId;
    } cases[] = {{"us", 9},  {"gb", 9},     {"ru", 25}, {"de", 7},  {"ch", 7},  {"fr", 12},
                 {"ca", 12}, {"latam", 10}, {"br", 22}, {"rs", 26}, {"hr", 26}, {"ua", 34},
                 {"be", -1}, {"in", -1},    {"", -1},   {"US", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::XkbLayoutLanguageId(c.layout), c.langId) << c.layout;
}

}  // namespace
