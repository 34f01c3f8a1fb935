// Presenting the current card: its direction, the labels of the three
// exercise pages in the lesson's (or plain) fonts, the question side of the
// flash-card page, the permanent hints, the options, the countdown and the
// automatic pronunciation; the tab of the mode's exercise.
#include <algorithm>

#include "common/colors.h"
#include "common/my_messages.h"
#include "common/settings.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "study/lesson_font_ui.h"
#include "study/main_window.h"

namespace {

// The smallest size of the question labels when lesson fonts are used, and the size of the hint
// labels and edit box in that case.
constexpr int kMinimumExerciseFontSize = 18;
constexpr int kHintFontSize = 12;
// SetExerciseFonts compares the lesson's question language id with this to choose the comment size
// factor.
constexpr int kArabicLangId = 1;

// A null font yields one shared default-constructed font, so callers never dereference a null
// pointer.
const platform::Font& FontOf(const std::shared_ptr<platform::Font>& font) {
    static const platform::Font plain;
    return font ? *font : plain;
}

void SetTextColor(QWidget* widget, TColor color) {
    const TColor rgb = ColorToRGB(color);
    QPalette palette = widget->palette();
    // ColorToRGB's value holds red in the low byte, then green, then blue: 0x0000FF gives
    // QColor(255, 0, 0).
    palette.setColor(QPalette::WindowText,
                     QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF));
    widget->setPalette(palette);
}

void SetFont(QWidget* widget, const platform::Font& font, int pointSize, bool bold = false) {
    QFont f = LessonQFont(font, pointSize);
    if (bold) f.setBold(true);
    widget->setFont(f);
}

}  // namespace

// Direction 0 shows the question side, 1 the answer side and 2 either at random; any other value
// leaves the card as it was shown.
void TForm1::ShowCardInDirection() {
    switch (Direction) {
        case 0:
            ShowCardDirect();
            break;
        case 1:
            ShowCardReverse();
            break;
        case 2:
            // Drawn anew at every presentation, also of the same card.
            if (platform::Random() % 2 == 1)
                ShowCardReverse();
            else
                ShowCardDirect();
            break;
        default:
            break;
    }
}

void TForm1::ShowCardDirect() {
    ShowCard(false);
}

void TForm1::ShowCardReverse() {
    ShowCard(true);
}

void TForm1::ShowCard(bool reversed) {
    const card* current = CurrentCard();
    if (!current) return;
    const card c = *current;
    const QString& shown = reversed ? c.answer : c.question;
    const QString& hidden = reversed ? c.question : c.answer;
    // Recorded for SpeakQuestionForDirection, which compares it with the direction it is asked
    // for.
    ShownReversed = reversed ? 1 : 0;

    // FontsChecked chooses the lesson's fonts over the plain ones. When reversed, the answer font
    // goes to the shown labels and the question font to the hint labels, so each text keeps its
    // own font.
    const auto& question = FontsChecked ? Lesson.QuestionFont : PlainQuestionFont;
    const auto& answer = FontsChecked ? Lesson.AnswerFont : PlainAnswerFont;
    const auto& comment = FontsChecked ? Lesson.CommentFont : PlainCommentFont;
    if (reversed)
        SetExerciseFonts(FontOf(answer), FontOf(question), FontOf(comment));
    else
        SetExerciseFonts(FontOf(question), FontOf(answer), FontOf(comment));

    BuildQuestionHtml(reversed ? "reverse" : "direct", c);

    // The flash-card countdown; a running one goes on.
    Timer2Tag = reversed ? 2 : 1;
    if (isVisible() && !Timer2->isActive()) Timer2->start();

    lblChoiceQuestion->setText(shown);
    TypingLabel1->setText(shown);
    if (!reversed) {
        lblChoiceComment->setText(c.transcription);
    } else {
        // A half-typed answer belongs to the other direction.
        Edit1->clear();
        Label16->clear();
    }

    // The transcription goes to the typing comment label of the current direction; the
    // multiple-choice comment shows only for direct cards.
    if (ShowComments) {
        lblChoiceComment->setVisible(!reversed);
        Label19->show();
        TypingCommentsLabel1->setVisible(!reversed);
        TypingCommentsLabel2->setVisible(reversed);
        (reversed ? TypingCommentsLabel2 : TypingCommentsLabel1)->setText(c.transcription);
    } else {
        for (QLabel* label :
             {lblChoiceComment, Label19, TypingCommentsLabel1, TypingCommentsLabel2})
            label->hide();
    }

    // The permanent hints of the hidden side; each sets its pending penalty.
    ShowHintsLabel->clear();
    lbHintsDoYouKnow->clear();
    QLabel* hintLine = nullptr;
    QCheckBox *length = nullptr, *first = nullptr, *scramble = nullptr;
    if (Exercise == 1) {
        hintLine = lbHintsDoYouKnow;
        length = chkAnswerLength2;
        first = chkFirstLetter2;
        scramble = chkScrambleWords2;
    } else if (Exercise == 2) {
        hintLine = ShowHintsLabel;
        length = ShowAnswerLengthCheckBox;
        first = ShowFirstLetterCheckBox;
        scramble = chkScrambleWords;
    }
    // The three checks write the same line in turn, so when several are checked the last one wins:
    // with length and first letter both checked, the line shows the first-letter hint. Exercise 0
    // gets no hint, only the cleared lines.
    if (hintLine) {
        if (length->isChecked()) hintLine->setText(BuildAnswerMask(hidden));
        if (first->isChecked()) hintLine->setText(FirstLetterHint());
        if (scramble->isChecked()) hintLine->setText(ScrambleWordsHint(hidden));
    }

    // A direct question is pronounced a moment later.
    if (!reversed && isVisible() && Timer3 && !Timer3->isActive()) Timer3->start();

    ActivateSpellingKeyboard();
    UpdateStatistics();
    BuildChoicesHtml(reversed ? 1 : 0, false);
}

void TForm1::SetExerciseFonts(const platform::Font& shown, const platform::Font& hidden,
                              const platform::Font& comment) {
    // With lesson fonts, a lesson size of 20 gives 20 for the question labels and 14 for comments
    // (20 × 0.7). A size of 12 is raised to 18 and gives 12 (12.6 truncated). With the factor 1.0,
    // comments match the question size. Without lesson fonts, each label takes its font's own size
    // and none is bold.
    const double factor = Lesson.QuestionLangId == kArabicLangId ? 1.0 : 0.7;
    ExerciseFontSize = std::max(Lesson.LessonFontSize, kMinimumExerciseFontSize);
    const int commentSize = static_cast<int>(ExerciseFontSize * factor);

    for (QLabel* label : {TypingLabel1, lblChoiceQuestion}) {
        if (FontsChecked)
            SetFont(label, shown, ExerciseFontSize, true);
        else
            SetFont(label, shown, shown.size);
    }
    SetTextColor(lblChoiceQuestion, clWindowText);
    SetTextColor(TypingLabel1, FontsChecked ? clNavy : clWindowText);

    for (QLabel* label : {Label16, ShowHintsLabel, lbHintsDoYouKnow})
        SetFont(label, hidden, kHintFontSize);
    SetTextColor(ShowHintsLabel, clBlack);
    SetTextColor(lbHintsDoYouKnow, clBlack);
    SetTextColor(Label16, clRed);
    SetFont(Edit1, hidden, FontsChecked ? kHintFontSize : hidden.size);

    for (QLabel* label : {lblChoiceComment, Label19, TypingCommentsLabel1, TypingCommentsLabel2})
        SetFont(label, comment, FontsChecked ? commentSize : comment.size,
                FontsChecked && label == lblChoiceComment);
}

// An Exercise outside 0 to 2 leaves the tabs untouched. Otherwise only its own tab stays visible,
// so the learner cannot switch exercises from the tab bar.
void TForm1::ShowExerciseTab() {
    QWidget* pages[3] = {TabSheet1, TabSheet2, TabSheet3};
    if (Exercise < 0 || Exercise > 2) return;
    PageControl1->setCurrentWidget(pages[Exercise]);
    for (int i = 0; i < 3; ++i)
        PageControl1->setTabVisible(PageControl1->indexOf(pages[i]), i == Exercise);
}

// Switching word wrap off and on again makes each label lay out its new text afresh.
void TForm1::RewrapChoiceLabels() {
    for (QLabel* label : {lblChoiceQuestion, lblChoiceComment}) {
        label->setWordWrap(false);
        label->setWordWrap(true);
    }
}

void TForm1::SpeakQuestionForDirection(int direction) {
    // Speaks only when automatic speaking is on and the direction asked equals Direction or the
    // side last shown. With Direction 2 and a reversed card (ShownReversed 1), a call for 1 speaks
    // and a call for 0 does not. The question field is spoken either way, recorded audio before
    // synthesis.
    if (!settings.Auto_Speak || (direction != Direction && direction != ShownReversed)) return;
    const card* current = CurrentCard();
    if (!current) return;
    if (!PlayCardAudio(current->question, Lesson.QuestionLanguage))
        SpeakText(current->question, Lesson.QuestionLanguage);
}

void TForm1::PageControl1Change() {
    QString mode;
    // Mode 0 is learning, 1 and 3 the first repetition, and 2 and 4 the second; any other value
    // leaves the stage name empty. Any page but the first two is named Spelling.
    if (Mode == 0)
        mode = myMessages.Lookup("Learning");
    else if (Mode == 1 || Mode == 3)
        mode = myMessages.Lookup("First_Repetition");
    else if (Mode == 2 || Mode == 4)
        mode = myMessages.Lookup("Second_Repetition");
    QWidget* page = PageControl1->currentWidget();
    const QString exercise = myMessages.Lookup(page == TabSheet1   ? "Multiple_Choice"
                                               : page == TabSheet2 ? "Flash_Cards"
                                                                   : "Spelling");
    // Written here in Russian only, whatever the interface language.
    const QString q = "\"";
    const QString text = QString::fromUtf8("Если вы хотите использовать упражнение ") + q +
                         exercise + q + QString::fromUtf8(" на этапе ") + q + mode + q + ",\r\n" +
                         QString::fromUtf8(
                             "зайдите в \"Инструменты\", выберите  \"Настройки\", "
                             "перейдите на вкладку ") +
                         q + mode + q + "\r\n" + QString::fromUtf8("и выберите ") + q + exercise +
                         q + QString::fromUtf8(" из списка \"Использовать упражнение\".");
    platform::MessageBox(this, text, QString::fromUtf8("Хотите поменять упражнение?"));
}
