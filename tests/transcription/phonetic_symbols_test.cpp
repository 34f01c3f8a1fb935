#include <gtest/gtest.h>

#include "tests/transcription/transcription_test_util.h"

namespace {

TEST(PhoneticSymbols, EveryCodeCharacterHasItsSymbol) {
    Transcriber t;
    const struct {
        const char* code;
        const char16_t* symbols;
    } groups[] = {
        {"pbtdkgfvszhmnwlrj", u"pbtdkgfvszhmnwlrj"},
        {"TDSZCGN", u"\u03B8\u00F0\u0283\u0292\u02A7\u02A4\u014B"},
        {"iIJexaARoOLPuHEq",
         u"i\u026Ai\u02D0e\u00E6a\u028C\u0251\u02D0o\u0254\u0254\u02D0\u0252\u028Au\u02D0\u025C"
         u"\u0259"},
        {":'\"", u"\u02D0\u02C8\u02CC"},
        {" [],;()-", u" [],;()-"},
        {"[(---)]", u"[(---)]"},
        {"E:", u"\u025C\u02D0"},  // each character on its own
        {"", u""},
    };
    for (const auto& g : groups) {
        EXPECT_EQ(t.ToPhoneticSymbols(g.code), QString::fromUtf16(g.symbols)) << g.code;
    }
}

TEST(PhoneticSymbols, CharactersOutsideTheTableVanish) {
    Transcriber t;
    EXPECT_EQ(
        t.ToPhoneticSymbols(QString::fromUtf16(u"cyBFKMQUVWXY0123456789.\t\u00E9\u0416\u02C8")),
        "");
    EXPECT_EQ(t.ToPhoneticSymbols("kFxQt.s"), "k\u00E6ts");
}

TEST(PhoneticSymbols, AddStressMark) {
    Transcriber t;
    const struct {
        const char* code;
        const char* result;
    } cases[] = {
        {"", "'"},           {"kxt", "'kxt"},
        {"'sItI", "'sItI"},  {"kxt'", "kxt'"},  // a mark anywhere counts
        {"\"kxt", "'\"kxt"},                    // the secondary mark does not
    };
    for (const auto& c : cases) EXPECT_EQ(t.AddStressMark(c.code), QString(c.result)) << c.code;
}

}  // namespace
