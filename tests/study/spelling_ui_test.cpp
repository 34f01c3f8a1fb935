// The spelling page of the main window: typed answers, the hint line with
// the current-letter hint and its sound, the hint boxes, the special
// characters and the keyboard layout of the expected text.
#include <QTest>

#include "platform/file_util.h"
#include "tests/study/exercise_ui_test_util.h"

namespace {

using exercise_test::ExerciseTest;

class Spelling : public ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        settings.Stages[0].UseMode = 2;
        settings.End_Session_Mode = 2;
    }
    void Type(const QString& text) { QTest::keyClicks(Form1->Edit1, text); }
    void Enter() { QTest::keyClick(Form1->Edit1, Qt::Key_Return); }
    QColor HintColor() const {
        return Form1->ShowHintsLabel->palette().color(QPalette::WindowText);
    }
    int WrongSounds() const { return static_cast<int>(sound->log->playedToEnd.size()); }
};

TEST_F(Spelling, CaseAndPunctuationAreIgnoredByDefault) {
    StartOn({{"Франция", "Oh, France!"}});
    ASSERT_EQ(Form1->PageControl1->currentWidget(), Form1->TabSheet3);
    Type("oh france");
    Form1->btnCheckAnswer->click();
    EXPECT_EQ(Form1->Edit1->text(), "");
    EXPECT_EQ(Form1->Label16->text(), "");
    EXPECT_EQ(Form1->PromotedInSession, 1);
    EXPECT_EQ(Current().stage, 1);
}

TEST_F(Spelling, AWrongAnswerCostsRatingOnceAndTheCardStays) {
    StartOn({{"Франция", "France"}});
    card* c = Form1->CurrentCard();
    Type("Frankreich");
    Enter();
    EXPECT_EQ(Form1->Label16->text(), "France");
    EXPECT_EQ(c->rating, -6);
    EXPECT_EQ(Form1->AttemptNumber, 2);
    Type("Franse");
    Enter();
    EXPECT_EQ(c->rating, -6) << "only the first attempt costs rating";
    EXPECT_EQ(Form1->AttemptNumber, 3);

    Form1->HintPenalties = {-1, 0, 0, 0};
    Type("france");
    Enter();
    EXPECT_EQ(c->rating, -7) << "the penalty, and no step after failed attempts";
    EXPECT_EQ(Form1->AttemptNumber, 1);
    EXPECT_EQ(Form1->Label16->text(), "");
    EXPECT_EQ(Form1->HintPenalties, (HintPenaltyArray{0, 0, 0, 0}));
}

TEST_F(Spelling, CaseAndPunctuationBoxesDecideTheComparison) {
    StartOn({{"Франция", "Oh, France!"}});
    Form1->CompareCheckBox1->setChecked(true);
    Form1->cbSpecialSymbolsYes->setChecked(true);
    EXPECT_TRUE(settings.Case_Sensitive_Comparison);
    EXPECT_TRUE(settings.Compare_With_Special_Symbols);
    for (const char* wrong : {"oh, france!", "Oh France"}) {
        Type(wrong);
        Enter();
        EXPECT_EQ(Form1->Label16->text(), "Oh, France!") << wrong;
    }
    Type("Oh, France!");
    Enter();
    EXPECT_EQ(Form1->AttemptNumber, 1);
    EXPECT_EQ(Form1->Label16->text(), "");
}

TEST_F(Spelling, TypingAWrongLetterWithTheCurrentLetterHint) {
    StartOn({{"Франция", "Paris"}});
    card& c = Current();
    Form1->ShowAnswerLengthCheckBox->setChecked(true);
    Form1->ShowCurrentLetterCheckBox->setChecked(true);
    EXPECT_EQ(Form1->ShowHintsLabel->text(), "*****");
    EXPECT_EQ(Form1->HintPenalties[kAnswerLengthPenalty], -1);

    Type("Pa");
    EXPECT_EQ(Form1->ShowHintsLabel->text(), "Pa***");
    EXPECT_EQ(HintColor(), QColor(Qt::black));
    EXPECT_EQ(WrongSounds(), 0);

    Type("x");
    EXPECT_EQ(Form1->ShowHintsLabel->text(), "Par**");
    EXPECT_EQ(HintColor(), QColor(Qt::red));
    ASSERT_EQ(WrongSounds(), 1);
    EXPECT_EQ(sound->log->playedToEnd[0], Form1->ProgramFolder + "Wrong.wav");
    EXPECT_EQ(Form1->HintPenalties[kCurrentLetterPenalty], -1);

    // Each wrong comparison costs the penalty again, down to the limit.
    c.rating = -3;
    Type("yz");
    EXPECT_EQ(Form1->HintPenalties[kCurrentLetterPenalty], -3);
    Type("w");
    EXPECT_EQ(Form1->HintPenalties[kCurrentLetterPenalty], -3);
    EXPECT_EQ(WrongSounds(), 4);
    EXPECT_EQ(Form1->ShowHintsLabel->text(), "Paris");  // more typed than expected

    QTest::keyClick(Form1->Edit1, Qt::Key_Backspace);
    QTest::keyClick(Form1->Edit1, Qt::Key_Backspace);
    QTest::keyClick(Form1->Edit1, Qt::Key_Backspace);
    QTest::keyClick(Form1->Edit1, Qt::Key_Backspace);
    EXPECT_EQ(Form1->Edit1->text(), "Pa");
    EXPECT_EQ(HintColor(), QColor(Qt::black));
    EXPECT_EQ(WrongSounds(), 7);  // every release on a wrong text sounds again
}

TEST_F(Spelling, WithoutTheSoundFileTheWrongLetterBeeps) {
    StartOn({{"Франция", "Paris"}});
    Form1->ProgramFolder = dir + "/";
    Form1->ShowCurrentLetterCheckBox->setChecked(true);
    Type("Q");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(WrongSounds(), 0);
}

TEST_F(Spelling, HintBoxesAndButtons) {
    StartOn({{"Франция", "Paris"}});
    Form1->ShowFirstLetterCheckBox->setChecked(true);
    EXPECT_EQ(Form1->ShowHintsLabel->text(), "P");  // no mask yet: the first letter alone
    EXPECT_TRUE(settings.Show_First_Letter);
    Form1->ShowAnswerLengthCheckBox->setChecked(true);
    EXPECT_EQ(Form1->ShowHintsLabel->text(), "P****");

    // The scramble-words hint unchecks the letter hints, and they it.
    Form1->chkScrambleWords->setChecked(true);
    EXPECT_FALSE(Form1->ShowFirstLetterCheckBox->isChecked());
    EXPECT_FALSE(Form1->ShowAnswerLengthCheckBox->isChecked());
    EXPECT_FALSE(settings.Show_Answer_Length);
    EXPECT_TRUE(settings.Scramble_Words);
    EXPECT_EQ(Form1->ShowHintsLabel->text().size(), 5);
    Form1->ShowAnswerLengthCheckBox->setChecked(true);
    EXPECT_TRUE(Form1->ShowAnswerLengthCheckBox->isChecked());
    EXPECT_FALSE(Form1->chkScrambleWords->isChecked());
    EXPECT_EQ(Form1->ShowHintsLabel->text(), "*****");
    Form1->ShowAnswerLengthCheckBox->setChecked(false);
    EXPECT_EQ(Form1->ShowHintsLabel->text(), "");
    EXPECT_EQ(Form1->AnswerMask, "");

    // The buttons show a hint once.
    Form1->HintPenalties = {};
    Type("Pa");
    Form1->btnShowNextLetterNow->click();
    EXPECT_EQ(Form1->ShowHintsLabel->text(), "Par");
    EXPECT_EQ(Form1->HintPenalties, (HintPenaltyArray{0, 0, 0, 0})) << "costs nothing";
    Form1->SpeedButton4->click();
    EXPECT_EQ(Form1->ShowHintsLabel->text(), "*****");
    EXPECT_EQ(Form1->AnswerMask, "");
    EXPECT_EQ(Form1->HintPenalties[kAnswerLengthPenalty], -1);
    Form1->btnShowFirstLetterNow->click();
    EXPECT_EQ(Form1->ShowHintsLabel->text(), "P");
    EXPECT_EQ(Form1->HintPenalties[kFirstLetterPenalty], -1);
    Form1->btnScrambleWordsNow->click();
    EXPECT_EQ(Form1->HintPenalties[kScrambleWordsPenalty], -1);

    // The hint panel comes and goes with its bar.
    ASSERT_FALSE(Form1->pnlSpellingHints->isHidden());
    Form1->lblSpellingHideHintsClick();
    EXPECT_TRUE(Form1->pnlSpellingHints->isHidden());
    EXPECT_FALSE(settings.Show_Spelling_Hints);
    Form1->lblSpellingHideHintsClick();
    EXPECT_FALSE(Form1->pnlSpellingHints->isHidden());
    EXPECT_TRUE(settings.Show_Spelling_Hints);
}

TEST_F(Spelling, AClickAnywhereOnTheHintBarTogglesTheHintsOnce) {
    StartOn({{"Франция", "Paris"}});
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    QWidget* bar = Form1->pnlSpellingHideHints;
    QWidget* caption = Form1->lblSpellingHideHints;
    ASSERT_TRUE(bar->isVisible());
    // A click as the window system delivers it: to the widget under the
    // pointer.
    auto clickAt = [](QWidget* widget, QPoint point) {
        QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                          widget->mapTo(widget->window(), point));
    };
    const bool shown = !Form1->pnlSpellingHints->isHidden();
    clickAt(bar, QPoint(bar->width() - 4, bar->height() / 2));  // beside the caption
    EXPECT_EQ(Form1->pnlSpellingHints->isHidden(), shown);
    EXPECT_EQ(settings.Show_Spelling_Hints, !shown);
    clickAt(caption, caption->rect().center());
    EXPECT_EQ(Form1->pnlSpellingHints->isHidden(), !shown);
    EXPECT_EQ(settings.Show_Spelling_Hints, shown);
}

TEST_F(Spelling, TheSpecialCharactersPanelInsertsItsLetter) {
    settings.SymbolsPanel_Visible = false;
    settings.StatsPanel_Visible = false;
    settings.SideBar_Visible = false;
    StartOn({{"Франция", "café"}});
    ASSERT_EQ(Form1->SymbolButtons.size(), 35u);
    ASSERT_TRUE(Form1->SideBar->isHidden());
    const int narrow = Form1->width();
    Form1->BitBtn1->click();
    EXPECT_FALSE(Form1->SymbolsPanel->isHidden());
    EXPECT_FALSE(Form1->SideBar->isHidden());
    EXPECT_TRUE(settings.SymbolsPanel_Visible);
    EXPECT_TRUE(settings.SideBar_Visible);
    EXPECT_TRUE(Form1->miSymbols->isChecked());
    EXPECT_EQ(Form1->width(), narrow + Form1->SideBar->width());

    auto* acute = Form1->findChild<QToolButton*>("btn_e_with_acute");
    ASSERT_NE(acute, nullptr);
    Type("caf");
    Form1->Edit1->setCursorPosition(0);
    acute->click();
    EXPECT_EQ(Form1->Edit1->text(), QString::fromUtf8("café"));
    EXPECT_EQ(Form1->Edit1->cursorPosition(), 4);
    Enter();
    EXPECT_EQ(Form1->PromotedInSession, 1) << "answered right";

    Form1->ShowCapitalSymbols();
    EXPECT_EQ(acute->text(), QString::fromUtf8("É"));
    for (const char* name : {"BitBtn46", "BitBtn48", "BitBtn47"}) {
        auto* same = Form1->findChild<QToolButton*>(name);
        const QString capital = same->text();
        Form1->ShowSmallSymbols();
        EXPECT_EQ(same->text(), capital) << name;
        Form1->ShowCapitalSymbols();
    }
    Form1->ShowSmallSymbols();
    EXPECT_EQ(Form1->findChild<QToolButton*>("btn_ligature_oe")->text(), QString::fromUtf8("œ"));
}

TEST_F(Spelling, EachCardSwitchesTheKeyboardToTheLanguageOfTheExpectedText) {
    StartOn({{"Франция", "France"}});
    EXPECT_EQ(layouts->activated, std::vector<std::string>{"us"}) << "the answer is English";
    Form1->Direction = 1;
    Form1->ShowCardInDirection();
    EXPECT_EQ(layouts->activated, (std::vector<std::string>{"us", "ru"}));
    // Only while the spelling page is shown.
    Form1->PageControl1->setCurrentWidget(Form1->TabSheet2);
    Form1->ShowCardInDirection();
    EXPECT_EQ(layouts->activated.size(), 2u);
}

TEST_F(Spelling, PermanentHintsAreShownWithEachCard) {
    settings.Show_Answer_Length = true;
    settings.Show_First_Letter = true;
    StartOn({{"Франция", "France"}});
    EXPECT_EQ(Form1->ShowHintsLabel->text(), "F*****");
    EXPECT_EQ(Form1->HintPenalties[kAnswerLengthPenalty], -1);
    EXPECT_EQ(Form1->HintPenalties[kFirstLetterPenalty], -1);
    Form1->Direction = 1;
    Form1->ShowCardInDirection();
    EXPECT_EQ(Form1->ShowHintsLabel->text(), QString::fromUtf8("Ф******"));
}

}  // namespace
