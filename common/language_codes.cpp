#include "common/language_codes.h"

#include <iterator>

namespace {

// Code, English name and Russian name of each language, row after row.
// clang-format off
constexpr const char16_t* kTexts[] = {
    u"abk", u"Abkhazian", u"Абхазский",
    u"alb", u"Albanian", u"Албанский",
    u"chu", u"Church Slavic", u"Церковнославянский",
    u"amh", u"Amharic", u"Амхарский",
    u"ara", u"Arabic", u"Арабский",
    u"arm", u"Armenian", u"Армянский",
    u"aze", u"Azerbaijani", u"Азербайджанский",
    u"ave", u"Avestan", u"Авестийский",
    u"ava", u"Avaric", u"Аварский",
    u"aym", u"Aymara", u"Аймара",
    u"bam", u"Bambara", u"Бамбара",
    u"bak", u"Bashkir", u"Башкирский",
    u"baq", u"Basque", u"Баскский",
    u"ben", u"Bengali", u"Бенгали",
    u"bos", u"Bosnian", u"Боснийский",
    u"bre", u"Breton", u"Бретонский",
    u"bul", u"Bulgarian", u"Болгарский",
    u"bur", u"Burmese", u"Бирманский",
    u"bua", u"Buriat", u"Бурятский",
    u"chi", u"Chinese", u"Китайский",
    u"cre", u"Cree", u"Кри",
    u"dan", u"Danish", u"Датский",
    u"deu", u"German", u"Немецкий",
    u"eng", u"English", u"Английский",
    u"epo", u"Esperanto", u"Эсперанто",
    u"est", u"Estonian", u"Эстонский",
    u"ewe", u"Ewe", u"Эве",
    u"fao", u"Faroese", u"Фарерский",
    u"fij", u"Fijian", u"Фиджи",
    u"fin", u"Finnish", u"Финский",
    u"fra", u"French", u"Французский",
    u"fry", u"Western Frisian", u"Фризский",
    u"gla", u"Gaelic", u"Шотландский",
    u"kat", u"Georgian", u"Грузинский",
    u"gre", u"Greek", u"Греческий",
    u"grn", u"Guarani", u"Гварани",
    u"guj", u"Gujarati", u"Гуджарати",
    u"hat", u"Haitian", u"Гаитянский",
    u"hau", u"Hausa", u"Хауса",
    u"heb", u"Hebrew", u"Иврит",
    u"her", u"Herero", u"Гереро",
    u"hin", u"Hindi", u"Хинди",
    u"ibo", u"Igbo", u"Ибо",
    u"ido", u"Ido", u"Идо",
    u"ind", u"Indonesian", u"Индонезийский",
    u"ina", u"Interlingua", u"Интерлингва",
    u"ile", u"Interlingue", u"Окциденталь",
    u"iku", u"Inuktitut", u"Инуктитут",
    u"ipa", u"IPA Transcription", u"Транскрипция",
    u"gle", u"Irish", u"Ирландский",
    u"zul", u"Zulu", u"Зулу",
    u"isl", u"Icelandic", u"Исландский",
    u"ita", u"Italian", u"Итальянский",
    u"jpn", u"Japanese", u"Японский",
    u"jav", u"Javanese", u"Яванский",
    u"yid", u"Yiddish", u"Идиш",
    u"kal", u"Kalaallisut; Greenlandic", u"Гренландский/Эскимосский",
    u"kan", u"Kannada", u"Каннада",
    u"kau", u"Kanuri", u"Канури",
    u"kaz", u"Kazakh", u"Казахский",
    u"kas", u"Kashmiri", u"Кашмири",
    u"cat", u"Catalan; Valencian", u"Каталанский",
    u"khm", u"Central Khmer", u"Кхмер",
    u"kir", u"Kirghiz", u"Киргизский",
    u"run", u"Rundi", u"Курунди/Рунди",
    u"kom", u"Komi", u"Коми",
    u"kor", u"Korean", u"Корейский",
    u"cos", u"Corsican", u"Корсиканский",
    u"hrv", u"Croatian", u"Хорватский",
    u"kur", u"Kurdish", u"Курдский",
    u"lao", u"Lao", u"Лаосский",
    u"lat", u"Latin", u"Латинский",
    u"lav", u"Latvian", u"Латышский",
    u"lin", u"Lingala", u"Лингала (нгала)",
    u"lit", u"Lithuanian", u"Литовский",
    u"ltz", u"Luxembourgish", u"Люксембургский",
    u"mlg", u"Malagasy", u"Малагасийский (Мадагаскарский)",
    u"msa", u"Malay", u"Малайский",
    u"mal", u"Malayalam", u"Малаялам",
    u"mlt", u"Maltese", u"Мальтийский",
    u"glv", u"Manx", u"Мэнский",
    u"mri", u"Maori", u"Маори",
    u"mar", u"Marathi", u"Маратхи",
    u"mkd", u"Macedonian", u"Македонский",
    u"mol", u"Moldavian", u"Молдавский",
    u"mon", u"Mongolian", u"Монгольский",
    u"nau", u"Nauru", u"Науру",
    u"nav", u"Navajo; Navaho", u"Навахо",
    u"nep", u"Nepali", u"Непальский",
    u"nld", u"Dutch; Flemish", u"Нидерландский",
    u"nor", u"Norwegian", u"Норвежский",
    u"ori", u"Oriya", u"Ория",
    u"oss", u"Ossetian; Ossetic", u"Осетинский",
    u"fas", u"Persian", u"Персидский (Фарси)",
    u"pol", u"Polish", u"Польский",
    u"por", u"Portuguese", u"Португальский",
    u"pan", u"Panjabi; Punjabi", u"Панджаби (Пенджабский)",
    u"que", u"Quechua", u"Кечуа",
    u"roh", u"Romansh", u"Ретороманский",
    u"ron", u"Romanian", u"Румынский",
    u"rus", u"Russian", u"Русский",
    u"sag", u"Sango", u"Санго",
    u"san", u"Sanskrit", u"Санскрит",
    u"srd", u"Sardinian", u"Сардинский",
    u"swe", u"Swedish", u"Шведский",
    u"srp", u"Serbian", u"Сербский",
    u"slk", u"Slovak", u"Словацкий",
    u"slv", u"Slovenian", u"Словенский",
    u"som", u"Somali", u"Сомали",
    u"spa", u"Spanish", u"Испанский",
    u"swa", u"Swahili", u"Суахили",
    u"tgk", u"Tajik", u"Таджикский",
    u"tat", u"Tatar", u"Татарский",
    u"tel", u"Telugu", u"Телугу",
    u"tha", u"Thai", u"Таиландский",
    u"tib", u"Tibetan", u"Тибетский",
    u"tir", u"Tigrinya", u"Тигринья",
    u"ces", u"Czech", u"Чешский",
    u"che", u"Chechen", u"Чеченский",
    u"chv", u"Chuvash", u"Чувашский",
    u"tur", u"Turkish", u"Турецкий",
    u"tuk", u"Turkmen", u"Туркменский",
    u"uig", u"Uighur; Uyghur", u"Уйгурский",
    u"ukr", u"Ukrainian", u"Украинский",
    u"hun", u"Hungarian", u"Венгерский (Мадьярский)",
    u"urd", u"Urdu", u"Урду",
    u"uzb", u"Uzbek", u"Узбекский",
    u"vie", u"Vietnamese", u"Вьетнамский",
    u"wel", u"Welsh", u"Валлийский (Уэльский)",
    u"wln", u"Walloon", u"Валлонский",
    u"bel", u"Belarusian", u"Белорусский",
    u"wol", u"Wolof", u"Волоф",
    u"yor", u"Yoruba", u"Йоруба",
    u"sah", u"Yakut", u"Якутский",
    u"ckt", u"Chuukese", u"Чукотский",
};
// clang-format on

static_assert(std::size(kTexts) == 3 * LanguageCodes::kRowCount);

}  // namespace

LanguageCodes::LanguageCodes(int displayColumn)
    : DisplayColumn(static_cast<int8_t>(displayColumn)) {
    Rows.reserve(kRowCount);
    for (int i = 0; i < kRowCount; ++i) {
        Rows.push_back({QString::fromUtf16(kTexts[3 * i + CodeColumn]),
                        QString::fromUtf16(kTexts[3 * i + 1]),
                        QString::fromUtf16(kTexts[3 * i + 2])});
    }
}

const std::array<QString, 3>* LanguageCodes::FindRow(int column, const QString& text) const {
    // A display column outside the row (only 1 and 2 are ever set) finds
    // nothing, so the text comes back unchanged instead of reading past it.
    if (column < 0 || column > 2) return nullptr;
    for (const auto& row : Rows) {
        if (row[column] == text) return &row;
    }
    return nullptr;
}

QString LanguageCodes::NameOf(const QString& code) const {
    const auto* row = FindRow(CodeColumn, code);
    if (!row || DisplayColumn < 0 || DisplayColumn > 2) return code;
    return (*row)[DisplayColumn];
}

QString LanguageCodes::CodeOf(const QString& name) const {
    const auto* row = FindRow(DisplayColumn, name);
    return row ? (*row)[CodeColumn] : name;
}

void LanguageCodes::SetDisplayColumn(int8_t column) {
    DisplayColumn = column;
}

bool LanguageCodes::IsCode(const QString& text) {
    for (int i = 0; i < kRowCount; ++i) {
        if (text == QStringView(kTexts[3 * i])) return true;
    }
    return false;
}
