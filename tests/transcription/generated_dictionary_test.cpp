// The pronunciation dictionary shipped in data/, made by
// tools/make_transcription_dictionary.py.
#include <gtest/gtest.h>

#include <map>

#include "tests/transcription/transcription_test_util.h"

namespace {

class GeneratedDictionaryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        LoadTranscriptionDictionary(testing_support::SourceDir() +
                                    "data/Fendrel_eng_transcription.txt");
    }
    static void TearDownTestSuite() { TranscriptionDictionary.clear(); }
    Transcriber t;
};

// The transcriber prints the affricates as one ligature and "g" as the
// Latin letter; dictionaries print two letters and the IPA "ɡ".
QString AsDictionaryPrintsIt(QString ipa) {
    return ipa.replace(u'\u02A7', QStringLiteral(u"t\u0283"))
        .replace(u'\u02A4', QStringLiteral(u"d\u0292"))
        .replace(u'g', u'\u0261');
}

QString Bracketed(QStringView ipa) {
    return u'[' + ipa.toString() + u']';
}

TEST_F(GeneratedDictionaryTest, LoadsWithTheWordsOfAWholeDictionary) {
    EXPECT_GE(TranscriptionDictionary.size(), 60000u);
    for (const auto& [word, code] : TranscriptionDictionary) {
        ASSERT_FALSE(code.isEmpty()) << word.toStdString();
        ASSERT_EQ(word, LowerWideString(word));
    }
}

// Common words as a British learner's dictionary prints them: the linking
// "(r)" left out, "the" in its strong form (the sentence rules weaken it
// before a consonant). Each reference was turned back into the phonetic code
// symbol by symbol and checked against the dictionary's conventions: every
// symbol has a code, stress marks stand at the start of their syllable and
// one-syllable words have none, a secondary stress only before the primary,
// "fire" and "hour" of two syllables, syllabic l and n, the "i" of "happy",
// the long vowel of "answer", and the generator's rules below. The last rows
// are one word for each of those rules.
TEST_F(GeneratedDictionaryTest, CommonWordsAsALearnersDictionaryPrintsThem) {
    const std::map<QString, QStringView> reference{
        {"walking", u"ˈwɔːkɪŋ"},
        {"hour", u"ˈaʊə"},
        {"thought", u"θɔːt"},
        {"nurse", u"nɜːs"},
        {"father", u"ˈfɑːðə"},
        {"cat", u"kæt"},
        {"pure", u"pjʊə"},
        {"care", u"keə"},
        {"near", u"nɪə"},
        {"boy", u"bɔɪ"},
        {"go", u"ɡəʊ"},
        {"the", u"ðiː"},
        {"house", u"haʊs"},
        {"water", u"ˈwɔːtə"},
        {"book", u"bʊk"},
        {"food", u"fuːd"},
        {"bird", u"bɜːd"},
        {"car", u"kɑː"},
        {"dog", u"dɒɡ"},
        {"cup", u"kʌp"},
        {"bed", u"bed"},
        {"sit", u"sɪt"},
        {"see", u"siː"},
        {"day", u"deɪ"},
        {"time", u"taɪm"},
        {"now", u"naʊ"},
        {"church", u"tʃɜːtʃ"},
        {"judge", u"dʒʌdʒ"},
        {"think", u"θɪŋk"},
        {"this", u"ðɪs"},
        {"she", u"ʃiː"},
        {"measure", u"ˈmeʒə"},
        {"sing", u"sɪŋ"},
        {"yes", u"jes"},
        {"happy", u"ˈhæpi"},
        {"about", u"əˈbaʊt"},
        {"mother", u"ˈmʌðə"},
        {"morning", u"ˈmɔːnɪŋ"},
        {"evening", u"ˈiːvnɪŋ"},
        {"window", u"ˈwɪndəʊ"},
        {"table", u"ˈteɪbl"},
        {"yellow", u"ˈjeləʊ"},
        {"orange", u"ˈɒrɪndʒ"},
        {"banana", u"bəˈnɑːnə"},
        {"tomato", u"təˈmɑːtəʊ"},
        {"computer", u"kəmˈpjuːtə"},
        {"language", u"ˈlæŋɡwɪdʒ"},
        {"understand", u"ˌʌndəˈstænd"},
        {"family", u"ˈfæməli"},
        {"question", u"ˈkwestʃən"},
        {"answer", u"ˈɑːnsə"},
        {"teacher", u"ˈtiːtʃə"},
        {"school", u"skuːl"},
        {"friend", u"frend"},
        {"money", u"ˈmʌni"},
        {"there", u"ðeə"},
        {"year", u"jɪə"},
        {"tour", u"tʊə"},
        {"strong", u"strɒŋ"},
        {"three", u"θriː"},
        {"nothing", u"ˈnʌθɪŋ"},
        {"photograph", u"ˈfəʊtəɡrɑːf"},
        {"wanted", u"ˈwɒntɪd"},
        {"fire", u"ˈfaɪə"},
        {"people", u"ˈpiːpl"},
        {"important", u"ɪmˈpɔːtnt"},
        {"usually", u"ˈjuːʒuəli"},
        {"city", u"ˈsɪti"},
        {"garden", u"ˈɡɑːdn"},
        {"eleven", u"ɪˈlevn"},
        // -s voiceless after a voiceless consonant
        {"graphs", u"ɡrɑːfs"},
        // one primary stress, the others secondary
        {"anticipation", u"ænˌtɪsɪˈpeɪʃn"},
        // a singular in -us, -is, -as, -os ends in s
        {"versus", u"ˈvɜːsəs"},
        // the schwa before the "i" of -ly
        {"literally", u"ˈlɪtərəli"},
        // the n of in-, con-, un-, en- before k and g
        {"include", u"ɪnˈkluːd"},
        // ŋ without g after a stem in "ng"
        {"hangover", u"ˈhæŋəʊvə"},
        // from the override list
        {"algorithm", u"ˈælɡərɪðəm"},
        // the n of a compound's first part, trans- with z
        {"sunglasses", u"ˈsʌnɡlɑːsɪz"},
        {"translate", u"trænzˈleɪt"},
        // no j after dʒ
        {"juror", u"ˈdʒʊərə"},
        // z before a voiced consonant, in -sium, in re- and in compounds
        {"husband", u"ˈhʌzbənd"},
        {"gymnasium", u"dʒɪmˈneɪziəm"},
        {"reside", u"rɪˈzaɪd"},
        {"salespeople", u"ˈseɪlzpiːpl"},
        {"lighthouses", u"ˈlaɪthaʊzɪz"},
        // stress of -teen, of persons in -ee, of learned endings and of bi-
        {"fifteen", u"ˌfɪfˈtiːn"},
        {"trainee", u"ˌtreɪˈniː"},
        {"hexagonal", u"hekˈsæɡənl"},
        {"biweekly", u"ˌbaɪˈwiːkli"},
        // common words from the override list
        {"anxious", u"ˈæŋkʃəs"},
        {"medieval", u"ˌmediˈiːvl"},
        // the secondary stress of un- and of other full first syllables, the
        // "i" of anti-, the long "a" of "epitaph"
        {"unacceptable", u"ˌʌnəkˈseptəbl"},
        {"conversation", u"ˌkɒnvəˈseɪʃn"},
        {"antibody", u"ˈæntibɒdi"},
        {"epitaph", u"ˈepɪtɑːf"},
        // full first syllables with their secondary stress, the weak "i"
        // before a vowel, a weak "-ure", the schwa of "-l" after w, "mid-",
        // and a word from the override list
        {"invitation", u"ˌɪnvɪˈteɪʃn"},
        {"relaxation", u"ˌriːlækˈseɪʃn"},
        {"media", u"ˈmiːdiə"},
        {"posture", u"ˈpɒstʃə"},
        {"equal", u"ˈiːkwəl"},
        {"midsummer", u"ˌmɪdˈsʌmə"},
        {"gallstone", u"ˈɡɔːlstəʊn"},
        // the weak "e" and "sub-" right before the main stress, the long "i"
        // before a vowel, the second part of a compound as a word of its own,
        // a weak "-some"
        {"secede", u"sɪˈsiːd"},
        {"subscription", u"səbˈskrɪpʃən"},
        {"realistic", u"ˌriːəˈlɪstɪk"},
        {"byproduct", u"ˈbaɪprɒdʌkt"},
        {"awesome", u"ˈɔːsəm"},
    };
    // Every word where the transcriber differs, with what it gives and why.
    const std::map<QString, QStringView> differences{
        // The speech engine's word list has a full "ɪ" in the unstressed
        // middle syllable where the dictionary has a schwa.
        {"family", u"ˈfæmɪli"},
        // The code has no weak "u": the short "ʊ" stands for it before a vowel.
        {"usually", u"ˈjuːʒʊəli"},
    };

    int identical = 0;
    for (const auto& [word, expected] : reference) {
        const QString got = AsDictionaryPrintsIt(t.Transcribe(word));
        if (got == Bracketed(expected)) {
            ++identical;
            EXPECT_FALSE(differences.count(word))
                << word.toStdString() << " is no longer a difference";
        } else {
            ASSERT_TRUE(differences.count(word)) << word.toStdString() << ": " << got.toStdString();
            EXPECT_EQ(got, Bracketed(differences.at(word))) << word.toStdString();
        }
    }
    EXPECT_GE(identical * 100, 95 * static_cast<int>(reference.size()));
}

// Names as a British learner's dictionary prints them: one for the rule of
// the possessive s in place names and one for each group of names in the
// override list (stress, German g and ch, French ch, no j after a consonant
// in Japanese and African names).
TEST_F(GeneratedDictionaryTest, NamesAsALearnersDictionaryPrintsThem) {
    const std::map<QString, QStringView> reference{
        {"queensland", u"ˈkwiːnzlənd"}, {"copernicus", u"kəˈpɜːnɪkəs"}, {"bergen", u"ˈbɜːɡən"},
        {"dietrich", u"ˈdiːtrɪk"},      {"champlain", u"ʃæmˈpleɪn"},    {"mugabe", u"mʊˈɡɑːbi"},
    };
    for (const auto& [word, expected] : reference) {
        EXPECT_EQ(AsDictionaryPrintsIt(t.Transcribe(word)), Bracketed(expected))
            << word.toStdString();
    }
}

// The weak forms of "the", "to" and "for" and the linking "r".
TEST_F(GeneratedDictionaryTest, SentenceRulesFindTheFormsTheyExpect) {
    EXPECT_EQ(t.Transcribe("the cat"), u"[ðə kæt]");
    EXPECT_EQ(t.Transcribe("the end"), u"[ðiː end]");
    EXPECT_EQ(t.Transcribe("to go"), u"[tə gəʊ]");
    EXPECT_EQ(t.Transcribe("for a day"), u"[fər ə deɪ]");
    EXPECT_EQ(t.Transcribe("near a tree"), u"[nɪər ə triː]");
    EXPECT_EQ(t.Transcribe("My brother is walking"), u"[maɪ ˈbrʌðə ɪz ˈwɔːkɪŋ]");
}

}  // namespace
