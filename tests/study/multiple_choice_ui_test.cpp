// The multiple-choice exercise on the main window: a right and a wrong
// choice with their delays, giving up, the examples dialog's decision, the
// revealed page, links that are not options, the transcription under the
// pointer and the pronunciation on a click.
#include <QDir>
#include <QTest>
#include <QTextCursor>

#include "dialogs/examples_dialog.h"
#include "platform/html_viewer_ui.h"
#include "tests/study/study_window_test_util.h"
#include "tests/support/fake_pronunciation.h"

using study_window_test::Card;

namespace {

class MultipleChoice : public study_window_test::StudyWindowTest {
protected:
    void SetUp() override {
        StudyWindowTest::SetUp();
        // "home" and "house" share their answer.
        Start({Card("house", "дом", "[haʊs]"), Card("home", "дом", "[həʊm]"),
               Card("tree", "дерево", "[triː]"), Card("water", "вода", "[ˈwɔːtə]"),
               Card("bread", "хлеб", "[bred]")});
        PresentHouse(0);
    }
    // "house" with the options tree, house, water, home (link names 0 to 3).
    void PresentHouse(int direction) {
        Form1->Direction = direction;
        Form1->NumAnswersMultiChoice = 4;
        Present("house", {"tree", "house", "water", "home", "bread"});
    }
    int& Rating(const char* question) { return Form1->Cards[IndexOf(question)].rating; }
    void Click(const char* link) { emit Form1->htmlMultipleChoice->HotSpotClick(link); }
    bool Revealed() const { return !Form1->htmlMultipleChoice->toHtml().contains("href"); }
    int Delay() const {
        return Form1->tmrMultipleChoice->isActive() ? Form1->tmrMultipleChoice->interval() : 0;
    }
    // The delay runs out.
    void DelayEnds() {
        ASSERT_TRUE(Form1->tmrMultipleChoice->isActive());
        Form1->tmrMultipleChoiceTimer();
    }
    // The card on show, from the question label.
    std::string Shown() const { return Form1->lblChoiceQuestion->text().toStdString(); }
};

TEST_F(MultipleChoice, DelayFollowsTheQuestionsLength) {
    struct Case {
        int length, right, wrong;
    };
    const int house = IndexOf("house");
    for (const Case& c :
         {Case{5, 1000, 3000}, Case{25, 2500, 6000}, Case{40, 3000, 6000}, Case{1, 1000, 3000}}) {
        SCOPED_TRACE(c.length);
        Form1->Cards[house].question = QString(c.length, 'h');
        Form1->ShowCardInDirection();
        Click("1");
        EXPECT_EQ(Delay(), c.right);
        Form1->ShowCardInDirection();
        Click("0");
        EXPECT_EQ(Delay(), c.wrong);
    }
}

TEST_F(MultipleChoice, RightChoiceRevealsTheAnswerAndCountsWhenTheDelayEnds) {
    Click("3");  // "home": the same answer as "house"
    EXPECT_TRUE(Revealed());
    const QString page = Form1->htmlMultipleChoice->toHtml();
    EXPECT_EQ(page.count("#eeeeee", Qt::CaseInsensitive), 3) << page.toStdString();
    EXPECT_EQ(Delay(), 1000);
    EXPECT_EQ(Rating("house"), 0);
    EXPECT_EQ(Form1->AttemptNumber, 1);

    DelayEnds();
    EXPECT_FALSE(Form1->tmrMultipleChoice->isActive());
    EXPECT_EQ(Rating("house"), 2);
    EXPECT_NE(Shown(), "house");  // the next card, with its options
    EXPECT_FALSE(Revealed());
}

TEST_F(MultipleChoice, RandomDirectionRevealsTheSideItShowed) {
    session_test::ScriptedRandom random;
    random.draws = {1};  // odd: reversed
    PresentHouse(2);
    EXPECT_EQ(Text(Form1->htmlMultipleChoice), "tree\nhouse\nwater\nhome");
    Click("1");
    EXPECT_TRUE(Revealed());
    EXPECT_EQ(Text(Form1->htmlMultipleChoice), "tree\nhouse\nwater\nhome");
    EXPECT_EQ(Delay(), 1000);
}

TEST_F(MultipleChoice, WrongChoiceCostsRatingOnceAndTheCardCountsAsFailed) {
    Click("2");
    EXPECT_TRUE(Revealed());
    EXPECT_EQ(Rating("house"), -6);
    EXPECT_EQ(Form1->AttemptNumber, 2);
    EXPECT_EQ(Delay(), 3000);
    Click("1");  // the revealed page offers nothing more
    EXPECT_EQ(Rating("house"), -6);
    EXPECT_EQ(Form1->AttemptNumber, 2);

    DelayEnds();
    EXPECT_EQ(Rating("house"), -6);
    EXPECT_EQ(Form1->AttemptNumber, 1);
    EXPECT_NE(Shown(), "house");
}

TEST_F(MultipleChoice, GivingUpCountsAsOneFailureAndRestartsTheDelay) {
    QTest::mouseClick(Form1->lblChoiceQuestion, Qt::LeftButton);
    EXPECT_TRUE(Revealed());
    EXPECT_EQ(Rating("house"), -6);
    EXPECT_EQ(Delay(), 3000);
    Form1->tmrMultipleChoice->setInterval(1);  // as if part of the delay had passed
    Form1->btnShowAnswer->click();
    EXPECT_EQ(Rating("house"), -6);
    EXPECT_EQ(Form1->AttemptNumber, 3);
    EXPECT_EQ(Delay(), 3000);
    DelayEnds();
    EXPECT_EQ(Rating("house"), -6);

    // Giving up while a right answer waits turns it into a failure.
    PresentHouse(0);
    Rating("house") = 0;
    Click("1");
    EXPECT_EQ(Delay(), 1000);
    Form1->btnShowAnswer->click();
    EXPECT_EQ(Rating("house"), -6);
    EXPECT_EQ(Delay(), 3000);
    DelayEnds();
    EXPECT_EQ(Rating("house"), -6);
}

TEST_F(MultipleChoice, ExamplesDialogDecidesWhetherTheAnswerGoesOnAtOnce) {
    struct Case {
        bool dream, offer, examples, atOnce;
    };
    for (const Case& c : {Case{false, false, true, false}, Case{true, false, false, false},
                          Case{true, false, true, true}, Case{false, true, false, true},
                          Case{true, true, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.dream << c.offer << c.examples);
        settings.Show_Dream_Example_Dialog = c.dream;
        settings.OfferToAddExamples = c.offer;
        Form1->Cards[IndexOf("house")].examples.clear();
        if (c.examples) Form1->Cards[IndexOf("house")].examples.push_back({"a house", "", ""});
        PresentHouse(0);
        Rating("house") = 0;
        Click("0");
        EXPECT_EQ(Rating("house"), -6);
        if (c.atOnce) {
            EXPECT_FALSE(Form1->tmrMultipleChoice->isActive());
            EXPECT_EQ(Form1->AttemptNumber, 1);  // answered as failed
            EXPECT_NE(Shown(), "house");
        } else {
            EXPECT_EQ(Delay(), 3000);
            EXPECT_EQ(Form1->AttemptNumber, 2);
        }
    }
}

TEST_F(MultipleChoice, AWrongChoiceShowsTheExamplesDialogOnTheCardJustAnswered) {
    settings.OfferToAddExamples = true;
    dlgDreamExample = new TdlgDreamExample;
    std::vector<QDialog*> modals;
    std::string answerPage;
    platform::SetExecModalHandler([&](QDialog* dialog) {
        modals.push_back(dialog);
        dialog->show();
        // The answer first, then the add page: an example of one's own.
        answerPage = Text(dlgDreamExample->htmlCorrectAnswer);
        dlgDreamExample->btnNextTab1->click();
        dlgDreamExample->edtExample->setText("a big house");
        dlgDreamExample->btnAddExample->click();
        dlgDreamExample->btnDone->click();
        return 0;
    });
    Click("0");
    ASSERT_EQ(modals, std::vector<QDialog*>{dlgDreamExample});
    EXPECT_EQ(answerPage, "house\nдом\n[haʊs]");
    EXPECT_TRUE(dlgDreamExample->isHidden());
    EXPECT_EQ(Form1->Cards[IndexOf("house")].examples,
              (std::vector<example>{{"a big house", "", ""}}));
    EXPECT_NE(Shown(), "house");  // answered at once

    // A current index that names no card shows nothing.
    Form1->SetCurrentCardIndex(99);
    EXPECT_FALSE(Form1->ShowExamplesDialog());
    EXPECT_EQ(modals.size(), 1u);
    delete dlgDreamExample;
    dlgDreamExample = nullptr;
}

TEST_F(MultipleChoice, GivingUpAfterARightChoiceWithTheExamplesDialogAnswersOnce) {
    settings.Show_Dream_Example_Dialog = true;
    Form1->Cards[IndexOf("house")].examples.push_back({"a house", "", ""});
    Click("1");
    EXPECT_EQ(Delay(), 1000);
    Form1->btnShowAnswer->click();
    EXPECT_EQ(Rating("house"), -6);
    const std::string next = Shown();
    EXPECT_NE(next, "house");
    // The delay of the right choice does not answer the next card too.
    EXPECT_FALSE(Form1->tmrMultipleChoice->isActive());
    EXPECT_EQ(Shown(), next);
}

TEST_F(MultipleChoice, OnlyThePagesOwnOptionLinksAreActedOn) {
    for (const char* link : {"show_full_card", "4", "7", "-1", "01", " 1", "1 ", "", "x"}) {
        Click(link);
        EXPECT_FALSE(Form1->tmrMultipleChoice->isActive()) << link;
        EXPECT_FALSE(Revealed()) << link;
    }
    EXPECT_EQ(Rating("house"), 0);
    EXPECT_EQ(Form1->AttemptNumber, 1);

    // A card text that brings a link named like an option: once the options
    // are revealed, it offers no second answer.
    Form1->Cards[IndexOf("tree")].answer = "<a href=\"0\">дерево</a>";
    PresentHouse(0);
    Click("1");
    EXPECT_EQ(Delay(), 1000);
    Click("0");
    EXPECT_EQ(Delay(), 1000);
    EXPECT_EQ(Form1->AttemptNumber, 1);
    EXPECT_EQ(Rating("house"), 0);
}

TEST_F(MultipleChoice, PointerOverAnOptionOfAReversedCardShowsItsTranscription) {
    auto cover = [](const char* link) {
        emit Form1->htmlMultipleChoice->HotSpotCovered(link);
        return Form1->Label19->text().toStdString();
    };
    EXPECT_EQ(cover("3"), "");  // a direct card shows the transcription of the question
    PresentHouse(1);
    EXPECT_EQ(cover("2"), "[ˈwɔːtə]");
    EXPECT_EQ(cover("9"), "[ˈwɔːtə]");  // no option of the page
    EXPECT_EQ(cover(""), "");
    EXPECT_EQ(cover("0"), "[triː]");
    // The pointer stays where it was: the next card's page covers no option yet.
    Click("0");
    DelayEnds();
    EXPECT_EQ(Form1->Label19->text(), "");
}

// The viewer's own mouse handling reaches the handlers.
TEST_F(MultipleChoice, MouseOverAndOnAnOption) {
    PresentHouse(1);
    QTextBrowser* viewer = Form1->htmlMultipleChoice;
    QTextCursor found = viewer->document()->find("water");
    ASSERT_FALSE(found.isNull());
    QTextCursor inside(viewer->document());
    inside.setPosition(found.selectionStart() + 2);
    const QPoint point = viewer->cursorRect(inside).center();
    // Qt drops a move to where the pointer already is, and an earlier test may
    // have left it there: come from elsewhere.
    QTest::mouseMove(viewer->viewport(), QPoint(1, 1));
    QTest::mouseMove(viewer->viewport(), point);
    EXPECT_EQ(Form1->Label19->text().toStdString(), "[ˈwɔːtə]");
    QTest::mouseClick(viewer->viewport(), Qt::LeftButton, {}, point);
    EXPECT_TRUE(Revealed());
    EXPECT_EQ(Form1->AttemptNumber, 2);
    EXPECT_EQ(Delay(), 3000);
}

class MultipleChoiceSpoken : public MultipleChoice {
protected:
    void SetUp() override {
        for (const char* folder : {"Audio", "Audio/eng"})
            QDir().mkpath(QString::fromStdString(program + folder));
        testing_support::WriteFileBytes(program + "Audio/eng/house.mp3", "sound");
        MultipleChoice::SetUp();
        Form1->ProgramFolder = program;
        settings.Auto_Speak = true;
        Form1->Timer3->stop();
    }
    size_t Played() const { return sound->log->played.size(); }

    std::string program = testing_support::MakeTempDir("program") + "/";
    std::shared_ptr<testing_support::FakeSoundBackend> sound =
        std::make_shared<testing_support::FakeSoundBackend>();
    testing_support::ScopedSoundBackend installed{sound};
};

TEST_F(MultipleChoiceSpoken, TheQuestionIsPronouncedAsTheDirectionAsks) {
    Click("1");  // right, direct: not pronounced
    EXPECT_EQ(Played(), 0u);
    PresentHouse(0);
    Click("0");  // wrong, direct
    EXPECT_EQ(Played(), 1u);
    PresentHouse(1);
    Click("1");  // any click on a reversed card
    EXPECT_EQ(Played(), 2u);
    PresentHouse(1);
    Form1->btnShowAnswer->click();  // giving up, in either direction
    EXPECT_EQ(Played(), 3u);
    EXPECT_EQ(sound->log->played.back(), program + "Audio/eng/house.mp3");
}

}  // namespace
