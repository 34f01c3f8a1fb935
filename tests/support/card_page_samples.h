// Sample cards and the expected pieces that the card page tests of the main
// window and of the review window share.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "common/colors.h"
#include "lesson/card.h"
#include "tests/support/test_support.h"
#include "transcription/transcriber.h"

namespace card_samples {

// The start of every page.
inline const std::string kHead =
    R"(<html><head><meta http-equiv="content-type" content="text/html; charset=UTF-8" />)";

// The row of the full card that holds the examples, up to the block.
inline const std::string kExamplesRow =
    R"(<tr><td align="center" valign="middle"><hr/><table width="80%" border="0" cellpadding="0"cellspacing="0" ><tr><td>)";

inline card Card(const char* question, const char* answer, const char* transcription = "") {
    card c;
    c.question = QString::fromUtf8(question);
    c.answer = QString::fromUtf8(answer);
    c.transcription = QString::fromUtf8(transcription);
    return c;
}

inline card WithComments(card c, const char* questionComment, const char* answerComment) {
    c.question_comment = QString::fromUtf8(questionComment);
    c.answer_comment = QString::fromUtf8(answerComment);
    return c;
}

// Three examples: a whole one, one without a value, an empty one.
inline card WithExamples(card c) {
    c.examples = {{"There is an apple!", QString::fromUtf8("Вот яблоко"), "fruit"},
                  {"", "no value", "note"},
                  {"", "", ""}};
    return c;
}

// The examples block of WithExamples, with or without the transcription
// that the fixture dictionary gives.
inline std::string ExamplesBlock(bool transcribed) {
    std::string block = "<p class=\"example\"><b>There is an apple!</b><br>";
    if (transcribed) block += "<span class=\"example_transcription\">[ðeər ɪz æn ˈæpl]</span><br>";
    block +=
        "<span class=\"example_translation\">Вот яблоко</span><br><span "
        "class=\"example_comment\">fruit</span></p><p></p>"
        "<p class=\"example\"><span class=\"example_translation\">no value</span><br>"
        "<span class=\"example_comment\">note</span></p><p></p>"
        "<p class=\"example\"></p><p></p>";
    return block;
}

// Page tests: the window-text colour 123456 (so that the link rules show
// where it goes) and the fixture pronunciation dictionary.
class CardPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetPaletteRoleColor(PaletteRole::Text, MakeColor(0x12, 0x34, 0x56));  // clWindowText
        LoadTranscriptionDictionary(testing_support::FixturesDir() +
                                    "transcription/dictionary.txt");
    }
    void TearDown() override {
        ResetPaletteRoleColors();
        TranscriptionDictionary.clear();
    }
};

}  // namespace card_samples
