// The flash-card page of the main window: the countdown, show-answer,
// "I know" (once per card however fast it is pressed), "I don't know", the
// countdown length and the permanent hints of the hidden page.
#include <QCoreApplication>

#include "dialogs/examples_dialog.h"
#include "platform/exec_modal.h"
#include "platform/html_viewer_ui.h"

#include "tests/study/exercise_ui_test_util.h"

namespace {

using exercise_test::ExerciseTest;

class FlashCards : public ExerciseTest {
protected:
    // Takes the hidden state of btnShowAnswer2 as the answered flag. It then expects the four
    // answer buttons to be visible exactly when answered, and btnShowAnswerForFlashCards to be
    // hidden exactly then. Any mismatch fails the test by itself, and the flag is returned for the
    // caller's own expectation.
    bool Answered() const {
        bool answered = Form1->btnShowAnswer2->isHidden();
        for (QWidget* w : {static_cast<QWidget*>(Form1->btnCorrectAnswer),
                           static_cast<QWidget*>(Form1->btnWrongAnswer),
                           static_cast<QWidget*>(Form1->SpeedButton1),
                           static_cast<QWidget*>(Form1->SpeedButton2)})
            EXPECT_EQ(w->isHidden(), !answered) << w->objectName().toStdString();
        EXPECT_EQ(Form1->btnShowAnswerForFlashCards->isHidden(), answered);
        return answered;
    }
};

// With TrackBar1 at 10 the countdown is 10 × 20 = 200 ticks, so the answer comes at tick 201. Ten
// seconds over 200 ticks is 50 ms per tick.
TEST_F(FlashCards, TheCountdownShowsTheAnswerByItself) {
    StartOn({{"Франция", "France"}, {"Германия", "Germany"}});
    ASSERT_EQ(Form1->Exercise, 1);
    ASSERT_EQ(Form1->TrackBar1->value(), 10);
    EXPECT_FALSE(Answered());
    // The window is shown before the card because, as the expectation below states, only a card
    // shown on the window starts the countdown.
    Form1->show();
    Form1->ShowCardInDirection();
    EXPECT_TRUE(Form1->Timer2->isActive()) << "a card shown on the window starts the countdown";
    EXPECT_FALSE(Form1->htmlCard->toPlainText().contains(Current().answer));
    // Timer2Timer is called directly instead of letting Timer2 fire, so the count is exact and no
    // real time passes.
    for (int tick = 1; tick <= 200; ++tick) Form1->Timer2Timer();
    EXPECT_FALSE(Answered());
    // After 200 ticks the count and the progress bar both stand at the limit, yet the answer stays
    // hidden; only the tick past the limit shows it.
    EXPECT_EQ(Form1->CountdownTicks, 200);
    EXPECT_EQ(Form1->ProgressBar1->value(), 200);
    Form1->Timer2Timer();  // the 201st tick, ten seconds after the card
    EXPECT_TRUE(Answered());
    // Showing the answer stops Timer2 and sets the count and bar back to 0, so the next card's
    // countdown starts from zero.
    EXPECT_FALSE(Form1->Timer2->isActive());
    EXPECT_EQ(Form1->CountdownTicks, 0);
    EXPECT_EQ(Form1->ProgressBar1->value(), 0);
    EXPECT_EQ(Form1->btnShowAnswerForFlashCards->text(), myMessages.Lookup("Show_Answer"));
    EXPECT_TRUE(Form1->htmlCard->toPlainText().contains(Current().answer));
}

// The default keys in the settings, 0, 6 and 4, are what the button hints name after " - ".
TEST_F(FlashCards, TheButtonHintsNameTheDefaultKeys) {
    StartOn({{"Франция", "France"}});
    EXPECT_TRUE(Form1->btnShowAnswer2->toolTip().endsWith(" - 0"));
    EXPECT_TRUE(Form1->btnCorrectAnswer->toolTip().endsWith(" - 6"));
    EXPECT_TRUE(Form1->btnWrongAnswer->toolTip().endsWith(" - 4"));
    EXPECT_EQ(settings.ShowAnswer_Shortcut, "0");
    EXPECT_EQ(settings.IKnow_Shortcut, "6");
    EXPECT_EQ(settings.IDontKnow_Shortcut, "4");
}

TEST_F(FlashCards, IKnowPressedTwiceQuicklyCreditsOneCard) {
    settings.End_Session_Mode = 2;
    StartOn({{"Франция", "France"}, {"Германия", "Germany"}, {"Испания", "Spain"}});
    Form1->btnShowAnswer2->click();
    ASSERT_TRUE(Answered());
    const QString first = Current().question;
    // A nonzero count is planted so that the 0 expected after the step proves the next card resets
    // it.
    Form1->CountdownTicks = 50;

    // The second press comes before the step of the first has run.
    Form1->btnCorrectAnswer->click();
    Form1->SpeedButton1->click();  // the "I know" key
    Form1->btnWrongAnswer->click();
    Form1->btnShowAnswer2->click();
    // The promotion is queued, so nothing is credited until processEvents runs the step.
    EXPECT_EQ(Form1->PromotedInSession, 0) << "the step runs after the click handler";
    QCoreApplication::processEvents();

    // Exactly one promotion, and StageCount[1] holds one card, however many presses came before
    // the step.
    EXPECT_EQ(Form1->PromotedInSession, 1);
    EXPECT_EQ(Form1->StageCount[1], 1);
    EXPECT_NE(Current().question, first);
    EXPECT_FALSE(Answered());
    EXPECT_TRUE(Form1->Timer2->isActive());  // the next card's countdown
    EXPECT_EQ(Form1->CountdownTicks, 0);
    EXPECT_EQ(Current().rating, 0);

    // The next card can be answered again.
    Form1->btnShowAnswer2->click();
    Form1->btnCorrectAnswer->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Form1->PromotedInSession, 2);
}

TEST_F(FlashCards, IKnowAddsThePendingPenaltiesBeforeTheRatingStep) {
    settings.End_Session_Mode = 2;
    StartOn({{"Франция", "France"}});
    card* c = Form1->CurrentCard();
    Form1->HintPenalties = {0, -1, -1, 0};
    Form1->btnShowAnswer2->click();
    Form1->btnCorrectAnswer->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(c->rating, 4);  // +6 - 2, below the promotion at 6
    EXPECT_EQ(c->stage, 0);
    EXPECT_EQ(Form1->HintPenalties, (HintPenaltyArray{0, 0, 0, 0}));
}

TEST_F(FlashCards, IDontKnowLowersTheRatingOnceDownToTheLimit) {
    settings.End_Session_Mode = 2;
    StartOn({{"Франция", "France"}});  // one card: it comes back each time
    card& c = Current();
    Form1->HintPenalties = {0, 0, -1, 0};
    Form1->Timer2->start();
    Form1->CountdownTicks = 30;
    Form1->btnShowAnswer2->click();
    Form1->btnWrongAnswer->click();
    EXPECT_EQ(c.rating, -6);
    EXPECT_EQ(Form1->AttemptNumber, 1);
    EXPECT_FALSE(Answered());
    EXPECT_FALSE(Form1->Timer2->isActive());
    EXPECT_EQ(Form1->CountdownTicks, 0);
    EXPECT_EQ(Form1->HintPenalties[kAnswerLengthPenalty], -1) << "kept for a right answer";

    Form1->btnShowAnswer2->click();
    Form1->SpeedButton2->click();  // the "I don't know" key
    // A second wrong answer leaves -6 unchanged, because the rating is lowered only while it is
    // above the limit.
    EXPECT_EQ(c.rating, -6);       // -6 is not above the limit
}

// The modal handler replaces the dialog's run. It shows the dialog, records the page and the text
// on show, and clicks Next; with a single example that click closes the dialog.
TEST_F(FlashCards, IDontKnowShowsTheCardsExamplesWithoutTheAnswerPage) {
    settings.Show_Dream_Example_Dialog = true;
    settings.OfferToAddExamples = false;
    StartOn({{"Франция", "France"}});
    Current().examples = {{"Париж во Франции.", "Paris is in France.", ""}};
    QWidget* page = nullptr;
    QString shown;
    platform::SetExecModalHandler([&](QDialog* dialog) {
        EXPECT_EQ(dialog, dlgDreamExample);
        dialog->show();
        page = dlgDreamExample->TntPageControl1->currentWidget();
        shown = dlgDreamExample->htmlExampleViewer->toPlainText().trimmed();
        dlgDreamExample->btnNextExample->click();  // the last one: the dialog closes
        EXPECT_TRUE(dialog->isHidden());
        // 0 is handed back as the dialog's result.
        return 0;
    });
    Form1->btnShowAnswer2->click();
    Form1->SpeedButton2->click();
    EXPECT_EQ(page, dlgDreamExample->TntTabSheet2);
    EXPECT_EQ(shown, QString::fromUtf8("Париж во Франции.\nParis is in France."));
    EXPECT_EQ(Current().rating, -6);
}

// The stored 30 is held to the track bar's maximum of 20, which is written back to the settings.
// The progress bar's maximum becomes 20 × 20 = 400 ticks.
TEST_F(FlashCards, TheCountdownLengthFollowsTheTrackBarIntoTheSettings) {
    settings.Answer_Delay_For_Do_You_Know = 30;
    StartOn({{"Франция", "France"}});
    EXPECT_EQ(Form1->TrackBar1->value(), 20);
    EXPECT_EQ(settings.Answer_Delay_For_Do_You_Know, 20);
    EXPECT_EQ(Form1->ProgressBar1->maximum(), 400);

    Form1->Timer2->start();
    Form1->CountdownTicks = 7;
    // Moving the bar to 0 stops Timer2 but leaves the count at 7. Against a limit of 0 the next
    // tick is already past it and shows the answer.
    Form1->TrackBar1->setValue(0);
    EXPECT_EQ(settings.Answer_Delay_For_Do_You_Know, 0);
    EXPECT_FALSE(Form1->Timer2->isActive());
    EXPECT_EQ(Form1->CountdownTicks, 7);  // left as it is
    Form1->Timer2Timer();                 // with no delay the next tick shows the answer
    EXPECT_TRUE(Answered());
}

// Checking a permanent hint sets both its settings flag and its penalty from stage 0's values.
// "******" is one star per letter of "France", and the first-letter hint uncovers the F.
TEST_F(FlashCards, PermanentHintsOfTheHiddenPageSetTheirPenalties) {
    settings.Stages[0].PenaltyForAnswerLength = -2;
    settings.Stages[0].PenaltyForFirstLetter = -3;
    settings.Stages[0].PenaltyForScrambleWords = -4;
    StartOn({{"Франция", "France"}});
    Form1->chkAnswerLength2->setChecked(true);
    EXPECT_EQ(Form1->lbHintsDoYouKnow->text(), "******");
    EXPECT_EQ(Form1->HintPenalties[kAnswerLengthPenalty], -2);
    EXPECT_TRUE(settings.Show_Answer_Length_2);
    Form1->chkFirstLetter2->setChecked(true);
    EXPECT_EQ(Form1->lbHintsDoYouKnow->text(), "F*****");
    EXPECT_EQ(Form1->HintPenalties[kFirstLetterPenalty], -3);

    // The scramble-words hint excludes the other two, and they it.
    Form1->chkScrambleWords2->setChecked(true);
    EXPECT_FALSE(Form1->chkAnswerLength2->isChecked());
    EXPECT_FALSE(Form1->chkFirstLetter2->isChecked());
    EXPECT_FALSE(settings.Show_Answer_Length_2);
    EXPECT_FALSE(settings.Show_First_Letter_2);
    EXPECT_TRUE(settings.Scramble_Words_2);
    EXPECT_EQ(Form1->HintPenalties[kScrambleWordsPenalty], -4);
    QString letters = Form1->lbHintsDoYouKnow->text();
    // The scramble order is random, so the letters are sorted before comparing. Upper-case F sorts
    // before the lower-case letters, which gives "Facenr".
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, "Facenr");
    // Checking answer-length again clears scramble-words, and the label goes back to stars.
    Form1->chkAnswerLength2->setChecked(true);
    EXPECT_TRUE(Form1->chkAnswerLength2->isChecked());
    EXPECT_FALSE(Form1->chkScrambleWords2->isChecked());
    EXPECT_EQ(Form1->lbHintsDoYouKnow->text(), "******");
}

}  // namespace
