/*
 * Follows the review window through its whole flow: captions in both interface languages, an
 * empty, unreadable or differently versioned store, the first card shown, reveal and grading with
 * the stored stage and due date, choosing a language, the full-card link, editing, closing and
 * reopening, and pronunciation. Tests drive the form with clicks, key presses and emitted hot-spot
 * signals. They then check the page text, the stored (stage, due) pair, the queue counters and the
 * sound and speech logs of the shared fixture. ReviewFlowTest adds one helper that opens the
 * English card's answer page for the link and edit tests.
 */
#include <unistd.h>

#include <QFontDatabase>
#include <QUrl>

#include "study/edit_entry_form.h"
#include "tests/scheduler/review_window_test_util.h"

namespace {

using namespace review_window_test;

class ReviewFlowTest : public ReviewWindowTest {
protected:
    // The two languages, and the answer page of the English card.
    TSchedulerForm& ShowEnglishAnswer() {
        InsertTwoLanguages();
        Review();
        ShowReview();
        QTest::keyClick(SchedulerForm->lstLanguages, Qt::Key_Down);
        SchedulerForm->btnCheckAnswer->click();
        return *SchedulerForm;
    }
};

TEST_F(ReviewFlowTest, LayoutAndCaptionsInBothLanguages) {
    settings.InterfaceLanguage = "rus";
    Review();
    TSchedulerForm& russian = *SchedulerForm;
    // A fixed size, with minimum equal to maximum and no minimize or maximize buttons, means the
    // window cannot be resized.
    EXPECT_EQ(russian.size(), QSize(598, 496));
    EXPECT_EQ(russian.minimumSize(), russian.maximumSize());
    EXPECT_FALSE(russian.windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(russian.windowTitle(), QString::fromUtf8("Планировщик повторений"));
    EXPECT_EQ(russian.btnPlaySound->toolTip(), QString::fromUtf8("Произнести - F2 "));
    EXPECT_EQ(russian.btnCheckAnswer->text(), QString::fromUtf8("Посмотреть ответ"));
    EXPECT_EQ(russian.btnRightAnswer->text(), QString::fromUtf8("Ответил(а) &правильно"));
    EXPECT_EQ(russian.lblQueue->text(), QString::fromUtf8("Ждут очереди:"));
    EXPECT_TRUE(russian.btnRightAnswer->isDefault());
    // Deleted so that the English Review builds a new form whose captions come from the newly set
    // interface language.
    delete SchedulerForm;

    settings.InterfaceLanguage = "eng";
    TSchedulerForm& english = Review();
    const std::pair<QString, const char*> captions[] = {
        {english.windowTitle(), "Spaced Repetition"},
        {english.btnPlaySound->toolTip(), "Speak - F2"},
        {english.btnEditCard->toolTip(), "Edit Card"},
        {english.btnLearned->toolTip(), "Mark Card as Learned"},
        {english.lblQueue->text(), "Overdue cards:"},
        {english.lblTotalCards->text(), "Total cards:"},
        {english.btnCheckAnswer->text(), "See the answer"},
        {english.btnRightAnswer->text(), "Got it right"},
        {english.btnWrongAnswer->text(), "Got it wrong"},
    };
    for (const auto& [shown, expected] : captions) EXPECT_EQ(shown, expected);
}

// A card handed over an hour before kNow is stored at stage 1 and due one day after handing over,
// which is 1 - 1/24 days from now, so nothing is due yet.
TEST_F(ReviewFlowTest, NothingDueGivesTheNoCardsPageWhereNothingActs) {
    // Handed over yesterday evening: due only this evening.
    Insert("deu", "der Hund", "dog", kNow.addSecs(-3600));
    MainWindow();
    TSchedulerForm& form = Review();
    EXPECT_FALSE(form.pnlExercise->isEnabled());
    EXPECT_EQ(form.lstLanguages->count(), 0);
    EXPECT_EQ(Page(), "No more cards left for review");
    EXPECT_EQ(form.lblQueueNumber->text(), "0");
    EXPECT_EQ(form.lblTotalCardsNumber->text(), "0");
    EXPECT_TRUE(form.languageCode.isEmpty());

    // On the no-cards page the edit button, the learned button and the reveal key do nothing: no
    // dialog opens and the stored pair stays as it was.
    ShowReview();
    form.btnEditCard->click();
    form.btnLearned->click();
    Press(Qt::Key_0, "0");
    EXPECT_EQ(modals, 0);
    EXPECT_EQ(Stored("der Hund"), std::make_pair(int64_t{1}, DaysLater(1 - 1.0 / 24)));
    EXPECT_TRUE(QuestionState());
    // F2 pronounces the empty question of the empty card copy: nothing to hear.
    Press(Qt::Key_F2, "");
    EXPECT_TRUE(sound->log->played.empty());
}

// A file that is not a database leaves the scheduler not opened, yet the form is still built, and
// each of the two showings keeps the disabled panel and the no-cards page.
TEST_F(ReviewFlowTest, UnusableStoreGivesTheNoCardsPageAtCreationAndAtEveryShowing) {
    testing_support::WriteFileBytes(data + "/scheduler.db", "this is not a database, at all");
    TSchedulerForm& form = Review();
    ASSERT_EQ(form.scheduler->Status(), Scheduler::kNotOpened);
    EXPECT_FALSE(form.pnlExercise->isEnabled());
    EXPECT_EQ(Page(), "No more cards left for review");
    EXPECT_EQ(form.windowTitle(), "Spaced Repetition");  // creation went through
    for (int showing = 0; showing < 2; ++showing) {
        ShowReview();
        EXPECT_FALSE(form.pnlExercise->isEnabled());
        EXPECT_EQ(Page(), "No more cards left for review");
        form.close();
    }
}

// Before, a store that could not be read opened as an empty review window
// saying that no card was left for review; only "errorlog.txt" told why.
// Now the learner is told once a run, when the window first opens, and the
// file stays as it is.
TEST_F(ReviewFlowTest, AStoreThatCannotBeReadIsToldOnceARunWhenTheWindowOpens) {
    // Each interface language with the start of the message expected for it.
    const struct {
        const char* language;
        const char* start;
    } kLanguages[] = {
        {"eng", "The review store could not be read"},
        {"rus", "Не удалось прочитать базу повторений"},
    };
    const std::string store = data + "/scheduler.db";
    // Sixteen header bytes of an SQLite file followed by 2000 filler bytes: the file looks like a
    // store but cannot be read.
    const std::string damaged = std::string("SQLite format 3\0", 16) + std::string(2000, '\x5A');
    for (const auto& [language, start] : kLanguages) {
        SCOPED_TRACE(language);
        settings.InterfaceLanguage = language;
        myMessages.SetLanguage(language);
        testing_support::WriteFileBytes(store, damaged);
        // Collects message boxes in Shown so the test can inspect them, created anew for every
        // language.
        testing_support::ScriptedMessageBoxes boxes;
        TSchedulerForm& form = Review();
        ASSERT_EQ(form.scheduler->Status(), Scheduler::kNotOpened);
        // Processing events would show any queued box; none may appear before the window is first
        // shown.
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes.Shown().empty());  // made, not opened yet
        // Two showings of the same form, yet exactly one box is expected afterwards.
        for (int showing = 0; showing < 2; ++showing) {
            ShowReview();
            QCoreApplication::processEvents();
            form.close();
        }
        ASSERT_EQ(boxes.Shown().size(), 1u);
        const platform::MessageBoxRequest& told = boxes.Shown()[0];
        EXPECT_TRUE(told.text.startsWith(QString::fromUtf8(start))) << told.text.toStdString();
        // The message is the looked-up text, a blank line, then the store's path; the caption is
        // the looked-up "Error" text and the owner is the form.
        EXPECT_EQ(told.text, myMessages.Lookup("Review_Store_Unreadable") + "\n\n" +
                                 QString::fromStdString(store));
        EXPECT_EQ(told.caption, myMessages.Lookup("Error"));
        EXPECT_EQ(told.owner, &form);
        // The damaged bytes are still on disk, unchanged.
        EXPECT_EQ(testing_support::ReadFileBytes(store), damaged);
        // Deleting and clearing the pointer lets the next language's Review build a new form.
        delete SchedulerForm;
        SchedulerForm = nullptr;
    }
}

// A store that reads tells nothing: with cards, new, or of another version.
TEST_F(ReviewFlowTest, AStoreThatReadsTellsNothing) {
    // Kind 0 is a store with cards, kind 1 a store created anew after the file was removed, and
    // kind 2 a store whose recorded version was changed to '2.0'; none of them may show a box.
    for (const int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        ::unlink((data + "/scheduler.db").c_str());
        if (kind == 0) InsertTwoLanguages();
        if (kind == 2) {
            Insert("deu", "der Hund", "dog", kNow.addDays(-5));
            scheduler_test::Sql(data + "/scheduler.db")
                .Exec("UPDATE db_info SET db_version = '2.0'");
        }
        testing_support::ScriptedMessageBoxes boxes;
        Review();
        ShowReview();
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes.Shown().empty());
        delete SchedulerForm;
        SchedulerForm = nullptr;
    }
}

// German comes first in the list, and its latest due card "die Katze" opens. The question page
// shows the answer, then a hint that keeps the first letter of each word and stars the rest: "die
// Katze" gives "d** K****".
TEST_F(ReviewFlowTest, StartsOnTheLatestDueCardOfTheFirstLanguageWithTheMainVoice) {
    InsertTwoLanguages();
    MainWindow();
    TSchedulerForm& form = Review();
    ASSERT_EQ(form.lstLanguages->count(), 2);
    EXPECT_EQ(form.lstLanguages->item(0)->text(), "German");
    EXPECT_EQ(form.lstLanguages->item(1)->text(), "English");
    EXPECT_EQ(form.SelectedIndex(), 0);
    EXPECT_EQ(form.languageCode, "deu");
    EXPECT_TRUE(form.pnlExercise->isEnabled());
    EXPECT_TRUE(QuestionState());
    EXPECT_EQ(form.currentCard.question, "die Katze");
    EXPECT_EQ(Page(), "cat\nd** K****");  // the answer, and the hint of the question
    EXPECT_EQ(form.lblQueueNumber->text(), "2");
    EXPECT_EQ(form.lblTotalCardsNumber->text(), "2");
    EXPECT_EQ(SelectedVoice(), "id Russian");  // the main window's again
    EXPECT_TRUE(sound->log->played.empty() && speech->spoken.empty());
}

// A third German card makes the queue and total counters change as cards are graded.
TEST_F(ReviewFlowTest, RevealThenGradeRightWrongAndLearnedStoreTheirDates) {
    InsertTwoLanguages();
    Insert("deu", "das Pferd", "horse", kNow.addDays(-4));
    MainWindow();
    Review();
    ShowReview();
    TSchedulerForm& form = *SchedulerForm;
    EXPECT_EQ(SelectedVoice(), "id German");

    // Revealing shows the answer page and pronounces the question once.
    form.btnCheckAnswer->click();
    EXPECT_TRUE(AnswerState());
    EXPECT_TRUE(Page().startsWith("die Katze\ncat\n"));
    EXPECT_TRUE(Page().endsWith("Show full card"));
    ASSERT_EQ(speech->spoken.size(), 1u);
    EXPECT_EQ(speech->spoken[0].text, "die Katze");
    EXPECT_EQ(speech->spoken[0].voice, "id German");

    // Trace of the grades: right at stage 1 stores stage 2, due in 3 days; wrong stores stage 0,
    // due in 1/1440 day, one minute; learned stores stage 10, due 18250 days later.
    form.btnRightAnswer->click();  // stage 1: due in 3 days
    EXPECT_EQ(Stored("die Katze"), std::make_pair(int64_t{2}, DaysLater(3)));
    EXPECT_TRUE(QuestionState());
    EXPECT_EQ(form.currentCard.question, "das Pferd");
    // The counters are for the selected language: three German cards, three due, one graded leaves
    // 2 in the queue.
    EXPECT_EQ(form.lblQueueNumber->text(), "2");
    EXPECT_EQ(form.lblTotalCardsNumber->text(), "3");

    form.btnCheckAnswer->click();
    form.btnWrongAnswer->click();  // due again in a minute
    EXPECT_EQ(Stored("das Pferd"), std::make_pair(int64_t{0}, DaysLater(1.0 / 1440)));
    EXPECT_EQ(form.currentCard.question, "der Hund");
    EXPECT_EQ(form.lblQueueNumber->text(), "1");

    // Learned works in the question state too.
    form.btnLearned->click();
    EXPECT_EQ(Stored("der Hund"), std::make_pair(int64_t{10}, DaysLater(18250)));
    EXPECT_EQ(Stored("der Hund").second, "2074-02-26 12:00:00");
    // With no German card due anymore, the form moves on to English and its card "apple".
    EXPECT_EQ(form.languageCode, "eng");
    EXPECT_EQ(form.currentCard.question, "apple");
    EXPECT_EQ(speech->spoken.size(), 2u);  // the two reveals; question pages are never pronounced

    // A minute later the wrongly answered card is back.
    clock.AddSecs(60);
    form.close();
    ShowReview();
    EXPECT_EQ(form.lstLanguages->item(0)->text(), "German");
    EXPECT_EQ(form.lstLanguages->currentRow(), 1);  // English stays selected
    QTest::keyClick(form.lstLanguages, Qt::Key_Up);
    EXPECT_EQ(form.currentCard.question, "das Pferd");
}

// Grading English's only card right removes English from the list; German, now the only entry,
// becomes selected with its voice.
TEST_F(ReviewFlowTest, LastCardOfOneLanguageThenOfAll) {
    InsertTwoLanguages();
    MainWindow();
    Review();
    ShowReview();
    TSchedulerForm& form = *SchedulerForm;
    // The last language's only card: the entry now last (German) is selected
    // with its voice and its latest due card.
    QTest::keyClick(form.lstLanguages, Qt::Key_Down);
    EXPECT_EQ(form.currentCard.question, "apple");
    EXPECT_EQ(SelectedVoice(), "id English (Great Britain)");
    form.btnCheckAnswer->click();
    form.btnRightAnswer->click();
    ASSERT_EQ(form.lstLanguages->count(), 1);
    EXPECT_EQ(form.lstLanguages->currentRow(), 0);
    EXPECT_EQ(form.languageCode, "deu");
    EXPECT_EQ(SelectedVoice(), "id German");
    EXPECT_EQ(form.currentCard.question, "die Katze");

    form.btnLearned->click();
    EXPECT_EQ(form.lblTotalCardsNumber->text(), "2");
    form.btnCheckAnswer->click();
    form.btnRightAnswer->click();
    // The last due German card graded right empties the list; the queue shows 0 while the total
    // keeps its last value.
    EXPECT_EQ(form.lstLanguages->count(), 0);
    EXPECT_FALSE(form.pnlExercise->isEnabled());
    EXPECT_EQ(Page(), "No more cards left for review");
    EXPECT_EQ(form.lblQueueNumber->text(), "0");
    EXPECT_EQ(form.lblTotalCardsNumber->text(), "2");  // keeps its last number
    // F2 still has the card shown last.
    AddRecording("deu", "der_hund.ogg");
    // F2 still pronounces "der Hund", the card shown last, from its new recording.
    Press(Qt::Key_F2, "");
    ASSERT_EQ(sound->log->played.size(), 1u);
    EXPECT_EQ(sound->log->played[0], program + "Audio/deu/der_hund.ogg");
}

TEST_F(ReviewFlowTest, ChoosingALanguageWithTheMouseOrTheKeyboard) {
    InsertTwoLanguages();
    MainWindow();
    Review();
    ShowReview();
    TSchedulerForm& form = *SchedulerForm;
    // Clicks the center of a row's rectangle in the list's viewport, as a user would.
    auto click = [&form](int row) {
        const QRect rect = form.lstLanguages->visualItemRect(form.lstLanguages->item(row));
        QTest::mouseClick(form.lstLanguages->viewport(), Qt::LeftButton, {}, rect.center());
    };
    click(1);
    EXPECT_EQ(form.languageCode, "eng");
    EXPECT_EQ(form.currentCard.question, "apple");
    EXPECT_EQ(form.lblQueueNumber->text(), "1");
    EXPECT_EQ(SelectedVoice(), "id English (Great Britain)");
    EXPECT_EQ(Page(), QString::fromUtf8("яблоко\na****"));

    // The entry already selected shows its card again, on the question page.
    form.btnCheckAnswer->click();
    click(1);
    EXPECT_TRUE(QuestionState());
    EXPECT_EQ(Page(), QString::fromUtf8("яблоко\na****"));

    QTest::keyClick(form.lstLanguages, Qt::Key_Up);
    EXPECT_EQ(form.languageCode, "deu");
    EXPECT_EQ(form.currentCard.question, "die Katze");
    EXPECT_EQ(SelectedVoice(), "id German");

    // A press dragged to another entry chooses that one.
    QListWidget& list = *form.lstLanguages;
    QTest::mousePress(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(0)).center());
    QTest::mouseMove(list.viewport(), list.visualItemRect(list.item(1)).center());
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {},
                        list.visualItemRect(list.item(1)).center());
    ASSERT_EQ(form.SelectedIndex(), 1);
    EXPECT_EQ(form.currentCard.question, "apple");
    click(0);

    // An entry stays selected: Ctrl+click does not clear it.
    const QRect rect = form.lstLanguages->visualItemRect(form.lstLanguages->item(0));
    QTest::mouseClick(form.lstLanguages->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      rect.center());
    EXPECT_EQ(form.lstLanguages->selectedItems().size(), 1);
    EXPECT_EQ(form.SelectedIndex(), 0);
}

TEST_F(ReviewFlowTest, FullCardThroughTheLinkOfTheAnswerPage) {
    TSchedulerForm& form = ShowEnglishAnswer();
    EXPECT_FALSE(Page().contains("a fruit"));
    // Only the exact hot-spot name opens the full card; the name with a trailing underscore is
    // ignored.
    emit form.htmlCard->HotSpotClick("show_full_card_");
    EXPECT_FALSE(Page().contains("a fruit"));
    emit form.htmlCard->HotSpotClick("show_full_card");
    // The full card adds the comment and the examples in both languages, focus moves to the card
    // view and the state stays the answer state.
    EXPECT_TRUE(Page().contains("a fruit"));
    EXPECT_TRUE(Page().contains(QString::fromUtf8("an apple a day")));
    EXPECT_TRUE(Page().contains(QString::fromUtf8("яблоко в день")));
    EXPECT_TRUE(form.htmlCard->hasFocus());
    EXPECT_TRUE(AnswerState());
    // The show-answer key goes back to the answer page.
    Press(Qt::Key_0, "0");
    EXPECT_FALSE(Page().contains("a fruit"));
    EXPECT_TRUE(AnswerState());
}

TEST_F(ReviewFlowTest, EditWithCancelChangesNothingAndWithOkStoresTheTextsAsTyped) {
    TSchedulerForm& form = ShowEnglishAnswer();
    // A copy taken before editing, to prove that Cancel changes neither the form's card nor the
    // store.
    const card before = form.currentCard;
    whileModal = [&](QDialog* dialog) {
        auto* editor = qobject_cast<TEditEntryForm*>(dialog);
        EXPECT_NE(editor, nullptr);
        if (!editor) return int(QDialog::Rejected);
        // The editor gets the form as parent and a card equal to the one on show.
        EXPECT_EQ(editor->parent(), &form);
        EXPECT_EQ(editor->Card, before);
        editor->TntFormShow();
        editor->EditAnswer->setText(QString::fromUtf8("  яблочко "));
        return int(QDialog::Rejected);
    };
    form.btnEditCard->click();
    EXPECT_EQ(modals, 1);
    EXPECT_EQ(form.currentCard, before);
    EXPECT_TRUE(AnswerState());
    scheduler_test::Sql sql(data + "/scheduler.db");
    EXPECT_EQ(sql.Text("SELECT answer FROM cards WHERE question = 'apple'"), "яблоко");

    whileModal = [&](QDialog* dialog) {
        auto* editor = static_cast<TEditEntryForm*>(dialog);
        // No "Arial Unicode MS" here: the transcription of an English card
        // gets its own font, the other boxes keep theirs.
        if (!QFontDatabase::families().contains("Arial Unicode MS")) {
            EXPECT_EQ(editor->EditComment->font().family(), "Lucida Sans Unicode");
            EXPECT_NE(editor->EditQuestion->font().family(), "Arial Unicode MS");
        }
        editor->TntFormShow();
        editor->EditAnswer->setText(QString::fromUtf8("  яблочко "));
        editor->Card.examples = {{"apples", QString::fromUtf8("яблоки"), ""}};
        return int(QDialog::Accepted);
    };
    form.btnEditCard->click();
    // Accepted, the texts are stored as typed, surrounding spaces included; the examples are
    // replaced, and stage 1 with its due date a day ago stays, so the card is still due.
    EXPECT_EQ(form.currentCard.answer, QString::fromUtf8("  яблочко "));
    EXPECT_EQ(sql.Text("SELECT answer FROM cards WHERE question = 'apple'"), "  яблочко ");
    EXPECT_EQ(sql.Column("SELECT example FROM examples"), std::vector<std::string>{"apples"});
    EXPECT_EQ(Stored("apple"), std::make_pair(int64_t{1}, DaysLater(-1)));  // not rescheduled
    EXPECT_TRUE(QuestionState());
    // Afterwards the question page shows the new answer and the hint of "apple".
    EXPECT_EQ(Page(), QString::fromUtf8("яблочко \na****"));
    EXPECT_EQ(form.lblQueueNumber->text(), "1");
}

TEST_F(ReviewFlowTest, ClosingOnTheAnswerPageAndShowingAgainFromTheWelcomePage) {
    InsertTwoLanguages();
    TForm1& main = MainWindow();
    Review();
    main.show();
    // The welcome page's "show_scheduler" hot spot hides the main window and shows the review
    // window.
    main.htmlWelcomeHotSpotClick(QUrl("show_scheduler"));
    TSchedulerForm& form = *SchedulerForm;
    EXPECT_TRUE(main.isHidden());
    EXPECT_FALSE(form.isHidden());
    QApplication::setActiveWindow(&form);
    form.btnCheckAnswer->click();
    ASSERT_TRUE(AnswerState());

    // Esc closes as the close box does.
    Press(Qt::Key_Escape, "");
    EXPECT_TRUE(form.isHidden());
    EXPECT_FALSE(main.isHidden());
    // Closing gives the voice back to the main window and resets the form to the question state.
    EXPECT_EQ(SelectedVoice(), "id Russian");
    EXPECT_TRUE(QuestionState());

    // A card handed over meanwhile is due, and it is the latest.
    Insert("deu", "der Vogel", "bird", kNow.addDays(-1));
    main.btnSchedulerClick();
    EXPECT_TRUE(QuestionState());
    EXPECT_EQ(form.currentCard.question, "der Vogel");
    EXPECT_EQ(SelectedVoice(), "id German");
    form.btnCheckAnswer->click();
    // Closing from the answer page also returns the form to the question state.
    form.close();
    EXPECT_TRUE(form.isHidden());
    EXPECT_FALSE(main.isHidden());
    EXPECT_TRUE(QuestionState());
}

TEST_F(ReviewFlowTest, PronounceButtonPlaysTheRecordingElseSpeaks) {
    InsertTwoLanguages();
    MainWindow();
    Review();
    ShowReview();
    TSchedulerForm& form = *SchedulerForm;
    // Without a recording the button speaks the question; once a recording exists it plays the
    // file and speaks no more.
    form.btnPlaySound->click();
    ASSERT_EQ(speech->spoken.size(), 1u);
    EXPECT_EQ(speech->spoken[0].text, "die Katze");
    AddRecording("deu", "die_katze.mp3");
    form.btnPlaySound->click();
    EXPECT_EQ(sound->log->played, std::vector<std::string>{program + "Audio/deu/die_katze.mp3"});
    EXPECT_EQ(speech->spoken.size(), 1u);

    // Without automatic pronunciation, revealing stays silent.
    settings.Auto_Speak = false;
    form.btnCheckAnswer->click();
    EXPECT_EQ(sound->log->played.size(), 1u);
    EXPECT_EQ(speech->spoken.size(), 1u);
}

}  // namespace
