#include "lesson/language_names.h"

#include "common/language_codes.h"

namespace {

struct VoiceLanguage {
    const char16_t* code;
    const char16_t* englishName;
    const char16_t* russianForms[4];  // name and combining forms, lower case; unused ones null
    int langId;
};

// The languages that have a Windows primary language identifier, in the order
// they are tested. Serbian and Croatian share identifier 26; their codes keep
// them apart. The names are the plain ones, not those of the language table.
// clang-format off
const VoiceLanguage kVoiceLanguages[] = {
    {u"eng", u"English", {u"английский", u"англо"}, 9},
    {u"rus", u"Russian", {u"русский", u"русско"}, 25},
    {u"fra", u"French", {u"французский", u"французско"}, 12},
    {u"spa", u"Spanish", {u"испанский", u"испанско"}, 10},
    {u"por", u"Portuguese", {u"португальский", u"португальско"}, 22},
    {u"ita", u"Italian", {u"итальянский", u"итальянско"}, 16},
    {u"deu", u"German", {u"немецкий", u"немецко"}, 7},
    {u"nld", u"Dutch", {u"нидерландский", u"нидерландско", u"голландский", u"голландско"}, 19},
    {u"pol", u"Polish", {u"польский", u"польско"}, 21},
    {u"alb", u"Albanian", {u"албанский", u"албанско"}, 28},
    {u"ara", u"Arabic", {u"арабский", u"арабско"}, 1},
    {u"bul", u"Bulgarian", {u"болгарский", u"болгарско"}, 2},
    {u"hun", u"Hungarian", {u"венгерский", u"венгерско"}, 14},
    {u"gre", u"Greek", {u"греческий", u"греко", u"греческо"}, 8},
    {u"dan", u"Danish", {u"датский", u"датско"}, 6},
    {u"chi", u"Chinese", {u"китайский", u"китайско"}, 4},
    {u"kor", u"Korean", {u"корейский", u"корейско"}, 18},
    {u"nor", u"Norwegian", {u"норвежский", u"норвежско"}, 20},
    {u"ron", u"Romanian", {u"румынский", u"румынско"}, 24},
    {u"srp", u"Serbian", {u"сербский", u"сербско"}, 26},
    {u"slv", u"Slovenian", {u"словенский", u"словенско"}, 36},
    {u"ukr", u"Ukrainian", {u"украинский", u"украинско"}, 34},
    {u"fin", u"Finnish", {u"финский", u"финско"}, 11},
    {u"hrv", u"Croatian", {u"хорватский", u"хорватско"}, 26},
    {u"ces", u"Czech", {u"чешский", u"чешско"}, 5},
    {u"swe", u"Swedish", {u"шведский", u"шведско"}, 29},
    {u"jpn", u"Japanese", {u"японский", u"японско"}, 17},
};
// clang-format on

// Whole texts, letter case ignored for Latin and Cyrillic alike, no trimming.
bool Matches(const QString& text, const char16_t* candidate) {
    return QString::compare(text, QStringView(candidate), Qt::CaseInsensitive) == 0;
}

bool MatchesName(const QString& text, const VoiceLanguage& language) {
    if (Matches(text, language.englishName)) return true;
    for (const char16_t* form : language.russianForms) {
        if (form && Matches(text, form)) return true;
    }
    return false;
}

}  // namespace

QString NormalizeLanguage(const QString& language) {
    const QString unknown = QStringLiteral("que");
    if (language.isEmpty()) return unknown;
    // A code is recognised by an exact row of the language table. (Comparing
    // the code's display name with the text would take "ewe", "ido" and "lao"
    // for names under English names, as those differ from the code in case.)
    if (LanguageCodes::IsCode(language)) return language;
    QString result = unknown;
    for (const VoiceLanguage& row : kVoiceLanguages) {
        if (MatchesName(language, row)) result = QString::fromUtf16(row.code);
    }
    return result;
}

int LanguageToLangId(const QString& language) {
    int result = -1;
    for (const VoiceLanguage& row : kVoiceLanguages) {
        if (Matches(language, row.code) || MatchesName(language, row)) result = row.langId;
    }
    return result;
}
