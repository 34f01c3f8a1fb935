// The card pages of the flash-card viewer htmlCard: question side, answer
// side and full card, built in the lesson's fonts (study/card_pages.h), and
// the viewer's one link.
#include "common/my_messages.h"
#include "platform/html_viewer_ui.h"
#include "study/card_pages.h"
#include "study/main_window.h"

void TForm1::BuildQuestionHtml(const QString& direction, const card& c) {
    htmlCard->LoadFromString(::BuildQuestionHtml(direction, c, LessonFontFamilies(Lesson), Mode));
}

QString TForm1::MakeAnswerHint(const QString& text) {
    return ::MakeAnswerHint(text, Mode);
}

QString TForm1::MaskHintWord(const QString& word) {
    return ::MaskHintWord(word, Mode);
}

void TForm1::BuildAnswerHtml(const card& c) {
    htmlCard->LoadFromString(::BuildAnswerHtml(c, LessonFontFamilies(Lesson), myMessages.Language));
}

void TForm1::BuildFullCardHtml(const card& c) {
    htmlCard->LoadFromString(
        ::BuildFullCardHtml(c, LessonFontFamilies(Lesson), Lesson.QuestionLanguage));
}

std::string TForm1::BuildExamplesHtml(const card& c) {
    return ::BuildExamplesHtml(c, Lesson.QuestionLanguage);
}

void TForm1::htmlCardHotSpotClick(const QString& link) {
    // Only the page's own link: a link that a card's text brings does nothing.
    if (!IsFullCardLink(link)) return;
    const card* current = CurrentCard();
    if (!current) return;
    BuildFullCardHtml(*current);
    htmlCard->setFocus();
}
