#include <gtest/gtest.h>

#include "tests/transcription/transcription_test_util.h"

namespace {

struct TextCase {
    const char16_t* text;
    const char16_t* result;
};

class SentenceTranscription : public FixtureDictionaryTest {};

TEST_F(SentenceTranscription, ExampleSentences) {
    const TextCase cases[] = {
        {u"The cat-flap, for an hour.",
         u"[\u00F0i\u02D0 (---) f\u0259r \u00E6n \u02C8a\u028A\u0259]"},
        {u"To the end.", u"[t\u0259 \u00F0i\u02D0 \u02C8end]"},
        {u"There is an apple!", u"[\u00F0e\u0259r \u026Az \u00E6n \u02C8\u00E6pl]"},
        {u"Walk-ing", u"[\u02C8w\u0254\u02D0k\u026A\u014B]"},  // hyphenated halves join
        {u"fizzing", u"[(---)]"},                              // not the bare ending
        {u"okay", u"[o\u02C8ke\u026A]"},  // a code character outside the table is dropped
    };
    for (const TextCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(t.Transcribe(text), QString::fromUtf16(c.result)) << text.toStdString();
    }
}

TEST_F(SentenceTranscription, WordsOfTheCodeText) {
    const TextCase cases[] = {
        {u"The cat-flap, for an hour.", u"[DJ (---) fqr xn 'auq]"},
        {u"To the end.", u"[tq DJ 'end]"},
        {u"", u"[(---)]"},
        {u"?!... \u2014 ,", u"[(---) (---) (---)]"},  // blanks survive, punctuation does not
        {u"?!...", u"[(---)]"},
        {u"\u041F\u0440\u0438\u0432\u0435\u0442", u"[(---)]"},
        {u"the  end", u"[DJ (---) 'end]"},
        {u" the", u"[(---) DJ]"},
        {u"the ", u"[DJ (---)]"},
        {u"\tthe\r\ncat", u"[DJ (---)]"},  // tabs and line breaks part words, as blanks
        {u"It\u2019s", u"[Its]"},          // a typographic apostrophe is dropped
        {u"The The", u"[Dq DJ]"},
    };
    for (const TextCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(t.TranscribeSentence(text), QString::fromUtf16(c.result)) << text.toStdString();
    }
}

TEST_F(SentenceTranscription, EmptyAndPunctuationOnlyTextsUseTheEmptyWordWhenListed) {
    LoadTranscriptionDictionary(TranscriptionFixture("malformed.txt"));  // lists ""
    EXPECT_EQ(t.TranscribeSentence(""), "[nothing]");
    EXPECT_EQ(t.TranscribeSentence("..."), "[nothing]");
    EXPECT_EQ(t.Transcribe(""), "[nothing]");
}

TEST(CleanText, KeepsLettersDigitsApostrophesAndBlanks) {
    Transcriber t;
    const TextCase cases[] = {
        {u"7 a.m.", u"7 eyem"},
        {u"7 A.M.", u"7 AM"},
        {u"a.m.a.m.", u"eyemeyem"},
        {u"5 p.m.", u"5 pm"},
        {u"don't stop-it", u"don't stopit"},
        // The tab parts the words as a blank would.
        {u"caf\u00E9 \u00AB\u043D\u0435\u0442\u00BB\t\"x\"", u"caf  x"},
        {u"", u""},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(t.CleanText(QString::fromUtf16(c.text)), QString::fromUtf16(c.result));
    }
}

// A card page holds an example as markup: the learner sees its text, not
// its tags, and that text is transcribed.
TEST(CleanText, TakesTheTextThePageShowsOfMarkup) {
    Transcriber t;
    const TextCase cases[] = {
        {u"The <b>dog</b> barks.", u"The dog barks"},
        {u"<i>un</i><U>der</U>stand", u"understand"},  // inline tags join a word
        {u"dog<br>cat", u"dog cat"},                   // a new line parts words
        {u"<p>dog</p><p>cat</p>", u"dog cat"},
        {u"<p> dog <br/> cat </p>", u"dog cat"},  // one blank between, none at the ends
        {u"dog  cat <i>s</i> ", u"dog  cat s"},   // blanks without a tag as written
        {u"dog<!-- a <b>note</b> -->s", u"dogs"},
        {u"<font color=\"a>b\">dog</font>", u"dog"},  // ">" inside a quoted value
        {u"<a title=it's>dog</a>", u"dog"},
        {u"&lt;b&gt;dog&lt;/b&gt;", u"bdogb"},  // shown as written: no tags
        {u"it&#39;s it&#x27;s it&apos;s", u"it's it's it's"},
        {u"caf&eacute; &amp; cr&#232;me", u"caf  crme"},
        {u"dog & cat &amp bird &#39 x", u"dog  cat amp bird 39 x"},  // no ";": no reference
        {u"AT&amp;T &AMP; a&#x41;&#65;", u"ATT  aAA"},
        {u"dog <b", u"dog"},          // a tag cut off at the end
        {u"dog < cat> s", u"dog s"},  // the page reads any "<" as a tag
        {u"7 a.<b>m</b>.", u"7 eyem"},
        {u"a<img src=x>b", u"ab"},
    };
    for (const TextCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(t.CleanText(text), QString::fromUtf16(c.result)) << text.toStdString();
    }
}

// Every character the page shows as white space between two words parts
// them, written or as a reference: one blank between the words, none at
// either end.
TEST(CleanText, GapsPartWords) {
    Transcriber t;
    const TextCase cases[] = {
        {u"New&nbsp;York", u"New York"},
        {u"New&ensp;York&emsp;City&thinsp;Hall", u"New York City Hall"},
        {u"a&#9;b&#10;c&#13;d&#xA0;e&#8195;f", u"a b c d e f"},
        {u"The <b>dog</b>\nbarks", u"The dog barks"},
        {u"dog\tcat", u"dog cat"},  // no markup at all
        {u"dog\u00A0cat\u2002s\u3000x\u2028y", u"dog cat s x y"},
        {u"dog \t cat", u"dog cat"},  // a run with a gap: one blank
        {u"\tdog\n", u"dog"},
        {u"&nbsp;dog &nbsp;", u"dog"},
    };
    for (const TextCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(t.CleanText(text), QString::fromUtf16(c.result)) << text.toStdString();
    }
}

TEST_F(SentenceTranscription, MarkupIsNoWord) {
    EXPECT_EQ(t.TranscribeSentence("The <b>big</b> box."), "[Dq bIg bPks]");
    EXPECT_EQ(t.TranscribeSentence("<p>the</p><p>end</p>"), "[DJ 'end]");
    EXPECT_EQ(t.TranscribeSentence("the&nbsp;end"), "[DJ 'end]");
}

TEST(PhraseRules, WeakFormsAndLinkingR) {
    Transcriber t;
    const struct {
        const char* code;
        const char* result;
    } cases[] = {
        {"DJ p", "DJ p"},  // shorter than 5: untouched
        {"DJ pq", "Dq pq"},
        {"tu kxt", "tq kxt"},
        {"tu DJ 'end", "tq DJ 'end"},  // D is a consonant; ' is skipped before e
        {"DJ 'kxt", "Dq 'kxt"},
        {"DJ \"kxt", "Dq \"kxt"},
        {"DJ xn", "DJ xn"},
        {"DJ (---)", "DJ (---)"},  // "(" counts as a vowel
        {"DJ  kxt", "DJ  kxt"},    // an empty next word counts as a vowel
        {"DJ ' kxt", "DJ ' kxt"},  // so does a lone stress mark
        {"kxt DJ", "kxt DJ"},      // the last word keeps its form
        {"'DJ kxt", "'DJ kxt"},    // whole words only
        {"DJx kxt", "DJx kxt"},
        {"fq xn", "fqr xn"},
        {"fq kxt", "fq kxt"},
        {"fq  kxt", "fqr  kxt"},
        {"Deq 'xpl", "Deqr 'xpl"},
        {"nIq (---)", "nIqr (---)"},
        {"Suq It", "Suqr It"},
        {"xn fq", "xn fq"},
        {"'fq xn", "'fq xn"},
        {"q xn q", "q xn q"},  // one character has no two-character ending
        {"tu fq xn", "tq fqr xn"},
        {"DJ DJ DJ", "Dq Dq DJ"},  // each looks at the next word as it was
    };
    for (const auto& c : cases) EXPECT_EQ(t.ApplyPhraseRules(c.code), QString(c.result)) << c.code;
}

}  // namespace
