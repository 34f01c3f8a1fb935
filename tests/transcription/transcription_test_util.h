// Shared helpers of the transcription tests.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <string>

#include "tests/support/test_support.h"
#include "transcription/transcriber.h"

inline std::string TranscriptionFixture(const std::string& name) {
    return testing_support::FixturesDir() + "transcription/" + name;
}

// A test that runs against the small fixture dictionary of example codes.
class FixtureDictionaryTest : public ::testing::Test {
protected:
    void SetUp() override { LoadTranscriptionDictionary(TranscriptionFixture("dictionary.txt")); }
    void TearDown() override { TranscriptionDictionary.clear(); }
    Transcriber t;
};
