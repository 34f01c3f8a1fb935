#include "scheduler/review_pages.h"

#include "common/my_messages.h"
#include "platform/utf8.h"
#include "transcription/wide_string.h"

namespace {

constexpr const char* kArialTahoma = "\"Arial Unicode MS\", Tahoma";
constexpr const char* kArialUnicode = "Arial Unicode MS";

CardPageFamilies CardFamilies(const QString& languageCode) {
    ReviewFamilies f = ReviewFontFamilies(languageCode);
    return {f.question, "Tahoma", f.comment};
}

}  // namespace

ReviewFamilies ReviewFontFamilies(const QString& languageCode) {
    if (languageCode == QLatin1String("jpn"))
        return {"\"Arial Unicode MS\", \"MS Mincho\", \"MS Gothic\"", kArialTahoma};
    if (languageCode == QLatin1String("chi"))
        return {"\"Arial Unicode MS\", \"MS Song\", \"MS Hei\"", kArialTahoma};
    if (languageCode == QLatin1String("kor"))
        return {"\"Arial Unicode MS\", GulimChe", kArialTahoma};
    if (languageCode == QLatin1String("eng"))
        return {kArialTahoma, "\"Lucida Sans Unicode\", \"Arial Unicode MS\""};
    return {kArialTahoma, kArialTahoma};
}

std::string ReviewNoCardsHtml(const std::string& interfaceLanguage) {
    std::string page = PageHeadWithLinkStyle(clWhite);
    page +=
        "</head><body bgcolor=\"#FFFFFF\"><table height=\"100%\" align=\"center\" border=\"0\" "
        "cellpadding=\"0\"cellspacing=\"0\" ><tr><td align=\"center\" valign=\"middle\"><h3>";
    page += platform::Utf8Encode(myMessages.Text(interfaceLanguage, "No_Cards_Left"));
    page += "</h3></td></tr></table></body></html>";
    return page;
}

std::string ReviewQuestionHtml(const card& c) {
    std::string page = PageHeadWithLinkStyle(clWhite);
    page +=
        ".question {   font-family: \"Arial Unicode MS\", Tahoma;   font-size: 32px;  }.hint {   "
        "font-family: \"Arial Unicode MS\", Tahoma;   font-size: 28px;   color: SlateGray;  }";
    page += kQuestionBodyStart;
    page += platform::Utf8Encode(c.answer);
    page += "</p><p class=\"hint\">";
    page += platform::Utf8Encode(MakeHint(c.question));
    page += "</p></td></tr></table></body></html>";
    return page;
}

std::string ReviewAnswerHtml(const card& c, const QString& languageCode,
                             const std::string& interfaceLanguage) {
    return CardAnswerPageHtml(c, CardFamilies(languageCode),
                              myMessages.Text(interfaceLanguage, "Show_Full_Card"));
}

std::string ReviewFullCardHtml(const card& c, const QString& languageCode) {
    return CardFullPageHtml(c, CardFamilies(languageCode), ".example {   font-size: 18px;  }",
                            languageCode);
}

QString MakeHint(const QString& text) {
    return MaskWordsKeeping(text, 0);
}

QString MaskWord(const QString& word) {
    return MaskWordKeeping(word, 0);
}

ReviewEditorFonts ReviewEditorFontsFor(const QString& languageCode, bool arialUnicodeInstalled) {
    ReviewEditorFonts fonts;
    if (arialUnicodeInstalled) {
        fonts = {kArialUnicode, kArialUnicode, kArialUnicode, kArialUnicode};
    } else if (languageCode == QLatin1String("jpn")) {
        fonts.question = "MS Mincho";
    } else if (languageCode == QLatin1String("chi")) {
        fonts.question = "MS Song";
    } else if (languageCode == QLatin1String("kor")) {
        fonts.question = "GulimChe";
    }
    if (languageCode == QLatin1String("eng")) fonts.comment = "Lucida Sans Unicode";
    return fonts;
}
