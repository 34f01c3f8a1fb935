// The main window studying a lesson of a few cards, for the tests of the
// flash-card and spelling pages: sound and keyboard layouts are fakes, and
// the settings that the pages write are put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/entry.h"
#include "common/my_messages.h"
#include "common/settings.h"
#include "platform/exec_modal.h"
#include "platform/keyboard_layouts.h"
#include "platform/sound.h"
#include "study/main_window.h"
#include "tests/study/session_test_util.h"
#include "tests/support/fake_pronunciation.h"
#include "tests/support/test_support.h"

namespace exercise_test {

// Records which keyboard layouts are switched on.
class FakeLayouts : public platform::KeyboardLayouts {
public:
    std::vector<platform::KeyboardLayout> layouts;
    // Names in the order Activate was called. at() throws on an index past the list, so a bad
    // index ends the test with an exception.
    std::vector<std::string> activated;
    std::vector<platform::KeyboardLayout> Installed() override { return layouts; }
    void Activate(size_t index) override { activated.push_back(layouts.at(index).name); }
};

// Members are built in declaration order, so sound exists before soundBackend takes it, and path
// is formed from dir. TearDown runs before any member is destroyed.
class ExerciseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each modal dialog returns 0 at once instead of waiting for input. The handler that was
        // there before is kept so TearDown can put it back.
        previousModal_ = platform::SetExecModalHandler([](QDialog*) { return 0; });
        // The handler captures this, so it must be replaced before the fixture goes away; TearDown
        // does that.
        previousBeep_ = platform::SetBeepHandler([this] { ++beeps; });
        layouts->layouts = {{"us", 9}, {"ru", 25}};
        previousLayouts_ = platform::SetKeyboardLayouts(layouts);
        myMessages.SetLanguage("eng");
        // The settings are kept before any window exists, so the values saved are the ones from
        // before the test.
        Keep();
    }
    void TearDown() override {
        // The windows are destroyed before Restore runs, so any kept setting they write while
        // closing is overwritten afterwards.
        DestroyWindows();
        platform::SetExecModalHandler(previousModal_);
        platform::SetBeepHandler(previousBeep_);
        platform::SetKeyboardLayouts(previousLayouts_);
        Restore();
    }

    // Writes a lesson of (question, answer) cards in stage 0, questions in
    // Russian and answers in English, and starts the windows on it.
    void StartOn(const std::vector<std::pair<std::string, std::string>>& cards) {
        // Builds a language element with the given code and a fixed plain "Sans" font.
        auto language = [](const char* tag, const char* code) {
            return std::string("<") + tag + "><name>" + code +
                   "</name><font><name>Sans</name><charset>0</charset><bold>false</bold>"
                   "<italic>false</italic><underline>false</underline>"
                   "<strikeout>false</strikeout></font></" +
                   tag + ">";
        };
        std::string xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<stack version=\"2.0\">\r\n<info>\r\n"
            "<title>Cities</title><stage>0</stage><languages>" +
            language("question_language", "rus") + language("answer_language", "eng") +
            language("comment_language", "rus") + "</languages></info>\r\n<cards>\r\n";
        // Question and answer text go into the XML unescaped, so callers must pass text that is
        // valid inside an element.
        for (const auto& [question, answer] : cards)
            xml += "  <card stage=\"0\" rating=\"0\"><question>" + question +
                   "</question><answer>" + answer + "</answer></card>\r\n";
        testing_support::WriteFileBytes(path, xml + "</cards>\r\n</stack>");
        // The lesson path goes into settings.DictionaryDirectory before CreateWindows is called;
        // Restore puts the earlier value back.
        settings.DictionaryDirectory = path;
        CreateWindows();
        // A fatal assertion here returns only from StartOn, so the calling test goes on unless it
        // checks for failure itself.
        ASSERT_NE(Form1->CurrentCard(), nullptr);
    }
    // Dereferences without a check, so it holds only after StartOn has passed its assertion.
    card& Current() { return *Form1->CurrentCard(); }

    session_test::SettingsGuard guard;
    testing_support::ScriptedMessageBoxes boxes;
    std::shared_ptr<testing_support::FakeSoundBackend> sound =
        std::make_shared<testing_support::FakeSoundBackend>();
    testing_support::ScopedSoundBackend soundBackend{sound};
    std::shared_ptr<FakeLayouts> layouts = std::make_shared<FakeLayouts>();
    int beeps = 0;
    std::string dir = testing_support::MakeTempDir("exercise");
    std::string path = dir + "/cities.lesx";

private:
    // The view and hint settings that the windows write.
    static constexpr bool Settings::*kFlags[] = {&Settings::Show_Current_Letter,
                                                 &Settings::Show_Answer_Length,
                                                 &Settings::Show_First_Letter,
                                                 &Settings::Case_Sensitive_Comparison,
                                                 &Settings::Compare_With_Special_Symbols,
                                                 &Settings::Scramble_Words,
                                                 &Settings::Show_Answer_Length_2,
                                                 &Settings::Show_First_Letter_2,
                                                 &Settings::Scramble_Words_2,
                                                 &Settings::Show_Spelling_Hints,
                                                 &Settings::SideBar_Visible,
                                                 &Settings::StatsPanel_Visible,
                                                 &Settings::SymbolsPanel_Visible};
    // Keep and Restore walk both tables by index, so each kept vector lines up with its table. A
    // setting added to either table is saved and put back without any other change.
    static constexpr int32_t Settings::*kNumbers[] = {&Settings::Answer_Delay_For_Do_You_Know,
                                                      &Settings::Main_Window_Width,
                                                      &Settings::Main_Window_Height};
    // gtest builds a new fixture for every test, so the kept vectors start empty and Keep runs
    // once per instance.
    void Keep() {
        keptLesson_ = settings.DictionaryDirectory;
        for (auto flag : kFlags) keptFlags_.push_back(settings.*flag);
        for (auto number : kNumbers) keptNumbers_.push_back(settings.*number);
    }
    void Restore() {
        settings.DictionaryDirectory = keptLesson_;
        for (size_t i = 0; i < std::size(kFlags); ++i) settings.*kFlags[i] = keptFlags_[i];
        for (size_t i = 0; i < std::size(kNumbers); ++i) settings.*kNumbers[i] = keptNumbers_[i];
        // Vocabularies is emptied rather than set back to an earlier value.
        settings.Vocabularies.clear();
    }
    std::string keptLesson_;
    std::vector<bool> keptFlags_;
    std::vector<int32_t> keptNumbers_;
    platform::ExecModalHandler previousModal_;
    platform::BeepHandler previousBeep_;
    std::shared_ptr<platform::KeyboardLayouts> previousLayouts_;
};

}  // namespace exercise_test
