#include "study/card_pages.h"

#include "common/my_messages.h"
#include "platform/utf8.h"
#include "transcription/wide_string.h"

namespace {

std::string FontName(const std::shared_ptr<platform::Font>& font) {
    return font ? font->name : std::string();
}

// Tenths of a word's characters shown after its first one, by study mode:
// learning 3, first repetition 2, second repetition (and any other mode) 0.
int HintTenths(int mode) {
    if (mode == 0) return 3;
    if (mode == 1 || mode == 3) return 2;
    return 0;
}

}  // namespace

CardPageFamilies LessonFontFamilies(const OpenLesson& lesson) {
    return {FontName(lesson.QuestionFont), FontName(lesson.AnswerFont),
            FontName(lesson.CommentFont)};
}

std::string BuildQuestionHtml(const QString& direction, const card& c,
                              const CardPageFamilies& fonts, int mode) {
    const bool direct = direction == QLatin1String("direct");
    const QString& shown = direct ? c.question : c.answer;
    const QString& hidden = direct ? c.answer : c.question;
    const std::string& shownFont = direct ? fonts.question : fonts.answer;
    const std::string& hintFont = direct ? fonts.answer : fonts.question;

    std::string page = PageHeadWithLinkStyle(clWhite);
    page +=
        ".question {   font-family: " + shownFont +
        ";   font-size: 32px;  }.hint {   font-family: " + hintFont +
        ";   font-size: 28px;   color: SlateGray;  }.comment {   font-family: " + fonts.comment +
        ";   font-size: 20px;   color: CornflowerBlue;  }";
    page += kQuestionBodyStart;
    page += platform::Utf8Encode(shown);
    page += "</p>";
    if (direct && !c.transcription.isEmpty()) {
        page += "<p class=\"comment\">";
        page += platform::Utf8Encode(c.transcription);
        page += "</p>";
    }
    page += "<p class=\"hint\">";
    page += platform::Utf8Encode(MakeAnswerHint(hidden, mode));
    page += "</p></td></tr>";
    return page;
}

QString MakeAnswerHint(const QString& text, int mode) {
    return text.isEmpty() ? QString() : MaskWordsKeeping(text, HintTenths(mode));
}

QString MaskHintWord(const QString& word, int mode) {
    return MaskWordKeeping(word, HintTenths(mode));
}

std::string BuildAnswerHtml(const card& c, const CardPageFamilies& fonts,
                            const std::string& interfaceLanguage) {
    return CardAnswerPageHtml(c, fonts, myMessages.Text(interfaceLanguage, "Show_Full_Card"));
}

std::string BuildFullCardHtml(const card& c, const CardPageFamilies& fonts,
                              const QString& questionLanguage) {
    return CardFullPageHtml(c, fonts,
                            ".example {   font-size: 20px;  }.example_translation {   font-size: "
                            "18px;  }",
                            questionLanguage);
}

bool IsFullCardLink(const QString& link) {
    return link == QLatin1String("show_full_card");
}
