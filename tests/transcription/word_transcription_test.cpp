#include <gtest/gtest.h>

#include "tests/transcription/transcription_test_util.h"

namespace {

struct WordCase {
    const char* word;
    const char* code;
};

class WordTranscription : public FixtureDictionaryTest {
protected:
    void ExpectCodes(std::initializer_list<WordCase> cases) {
        for (const WordCase& c : cases)
            EXPECT_EQ(t.TranscribeWord(c.word), QString(c.code)) << c.word;
    }
};

TEST_F(WordTranscription, ListedAndUnknownWords) {
    ExpectCodes({
        {"walk", "wLk"},
        {"WALK", "wLk"},
        {"Walk", "wLk"},
        {"sing", "sIN"},  // listed: stored code, not composed and no stress added
        {"city", "'sItI"},
        {"", "(---)"},
        {"xy", "(---)"},   // too short for an ending
        {"cat", "(---)"},  // not listed, no ending
        {"ing", "(---)"},  // an ending with no stem
        {"zzd", "(---)"},
        {"qwest", "(---)"},
        {"ly", "(---)"},
    });
}

TEST_F(WordTranscription, IngEnding) {
    ExpectCodes({
        {"walking", "'wLkIN"},    // walke not listed, walk is
        {"making", "'meIkIN"},    // the stem with "e" first
        {"singing", "'sIndZIN"},  // singe wins over sing
        {"using", "'jHzIN"},
        {"playing", "'pleIIN"},
        {"seeing", "'sJIN"},    // "ee" counts as doubled; see is listed
        {"running", "'rAnIN"},  // runn not listed: the shorter stem run
        {"stopping", "'stPpIN"},
        {"RUNNING", "'rAnIN"},
    });
}

TEST_F(WordTranscription, DoubledLetterNeedsAListedShorterStem) {
    // Neither fizz nor fiz is listed: the word is unknown, not the bare ending.
    ExpectCodes({
        {"fizzing", "(---)"},
        {"fizzest", "(---)"},
        {"fizzer", "(---)"},
        {"zzing", "(---)"},
    });
}

TEST_F(WordTranscription, EstEnding) {
    ExpectCodes({
        {"fastest", "'fRstIst"},
        {"biggest", "'bIgIst"},    // bigg not listed
        {"nearest", "'nIqrIst"},   // "r" kept before the ending
        {"latest", "'leItIst"},    // lat not listed, late is
        {"happiest", "'hxpIIst"},  // happi -> happy
    });
}

TEST_F(WordTranscription, DEnding) {
    ExpectCodes({
        {"wanted", "'wPntId"},  // after t: Id, stressed
        {"ended", "'endId"},    // stress mark already there
        {"used", "jHzd"},       // after a voiced sound: d, no stress
        {"judged", "GAGd"},
        {"walked", "wLkt"},    // after a voiceless sound: t
        {"stopped", "stPpt"},  // stopp not listed: one character more
        {"played", "'pleId"},  // "I" before the ending: stressed
        {"cried", "kraid"},    // cri -> cry
    });
}

TEST_F(WordTranscription, SEnding) {
    ExpectCodes({
        {"boxes", "'bPksIz"},  // after s: Iz, stressed
        {"judges", "'GAGIz"},
        {"cities", "'sItIz"},  // citie, citi not listed; city is
        {"walks", "wLks"},
        {"runs", "rAnz"},
        {"sees", "sJz"},
        {"apples", "'xplz"},
        {"plays", "'pleIz"},
        {"It's", "Its"},  // the apostrophe belongs to the word
    });
}

TEST_F(WordTranscription, ErAndLyEndings) {
    ExpectCodes({
        {"bigger", "'bIgq"},
        {"nearer", "'nIqrq"},
        {"walker", "'wLkq"},
        {"maker", "'meIkq"},
        {"happier", "'hxpIq"},
        {"runner", "'rAnq"},
        {"really", "'rIqli"},  // the final "l" of the code gives way to "li"
        {"happily", "'hxpIli"},
        {"sadly", "'sxdli"},
        {"fully", "(---)"},  // neither ful nor fule listed
    });
}

TEST_F(WordTranscription, EndingCodesBySound) {
    const struct {
        char16_t last;
        const char* past;
        const char* plural;
    } cases[] = {
        {u'd', "Id", "z"}, {u't', "Id", "s"}, {u'G', "d", "Iz"}, {u'C', "t", "Iz"},
        {u'z', "d", "Iz"}, {u's', "t", "Iz"}, {u'S', "t", "Iz"}, {u'Z', "d", "Iz"},
        {u'n', "d", "z"},  {u'J', "d", "z"},  {u'F', "d", "z"},  {u'p', "t", "s"},
        {u'T', "t", "s"},  {u'\'', "d", "z"}, {u'y', "d", "z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(t.PastEndingCode(QChar(c.last)), QString(c.past)) << char(c.last);
        EXPECT_EQ(t.PluralEndingCode(QChar(c.last)), QString(c.plural)) << char(c.last);
    }
    EXPECT_EQ(t.EndingCode(QChar(), "ing"), "IN");
    EXPECT_EQ(t.EndingCode(QChar(), "est"), "Ist");
    EXPECT_EQ(t.EndingCode(QChar(), "er"), "q");
    EXPECT_EQ(t.EndingCode(QChar(), "ly"), "li");
    EXPECT_EQ(t.EndingCode(QChar(u'x'), ""), "");
}

TEST_F(WordTranscription, SoundClasses) {
    const QString vowels = ":qeuioaxQWERIOPAFHJLV";
    const QString voiced = "wrdgjlzvbnmDGZN";
    const QString voiceless = "tspfhkTSC";
    const QString others = QString::fromUtf16(u"'\" ()-cyBKMUXY0.\u00E6");
    for (QChar c : vowels) EXPECT_EQ(t.SoundClass(c), 0) << c.toLatin1();
    for (QChar c : voiced) EXPECT_EQ(t.SoundClass(c), 1) << c.toLatin1();
    for (QChar c : voiceless) EXPECT_EQ(t.SoundClass(c), 2) << c.toLatin1();
    for (QChar c : others) EXPECT_EQ(t.SoundClass(c), 0) << int(c.unicode());
}

}  // namespace
