// Presenting a card on the main window: the direction, the labels of the
// three exercise pages and their fonts, the flash-card question side, the
// countdown and pronunciation timers, the exercise tab and the explanation
// shown when the learner picks another tab.
#include <QImage>
#include <QTabBar>
#include <QTest>

#include "common/colors.h"
#include "platform/html_viewer_ui.h"
#include "tests/study/study_window_test_util.h"

using study_window_test::Card;

namespace {

// Each test starts on a session of four cards, two of them with transcriptions, and presents
// "apple" with its three companions in a fixed slot order, so the multiple-choice options can be
// checked in that order.
class CardPresentation : public study_window_test::StudyWindowTest {
protected:
    void SetUp() override {
        StudyWindowTest::SetUp();
        Start({Card("apple", "яблоко", "[ˈæpl]"), Card("pear", "груша", "[peə]"),
               Card("plum", "слива"), Card("cherry", "вишня")});
    }
    // Direction 0 shows the question side, 1 the reversed side, and 2 draws a side at each
    // presentation.
    void PresentApple(int direction) {
        Form1->Direction = direction;
        Present("apple", {"plum", "apple", "cherry", "pear"});
    }
};

// Typed text and a correction are planted and both timers stopped first, so the test can tell what
// a presentation keeps and which timers it restarts.
TEST_F(CardPresentation, DirectAndReversedFillEveryPage) {
    TForm1& f = *Form1;
    f.Edit1->setText("half-typed");
    f.Label16->setText("correction");
    f.Timer2->stop();
    f.Timer3->stop();
    // A direct card sets Timer2Tag to 1 and starts both the countdown (Timer2) and the
    // pronunciation (Timer3); its transcription goes to the comment labels beside the question.
    PresentApple(0);
    EXPECT_EQ(f.ShownReversed, 0);
    EXPECT_EQ(f.Timer2Tag, 1);
    EXPECT_TRUE(f.Timer2->isActive());
    EXPECT_TRUE(f.Timer3->isActive());
    EXPECT_EQ(f.lblChoiceQuestion->text(), "apple");
    EXPECT_EQ(f.TypingLabel1->text(), "apple");
    EXPECT_EQ(f.lblChoiceComment->text(), QString::fromUtf8("[ˈæpl]"));
    EXPECT_EQ(f.TypingCommentsLabel1->text(), QString::fromUtf8("[ˈæpl]"));
    EXPECT_FALSE(f.lblChoiceComment->isHidden());
    EXPECT_FALSE(f.TypingCommentsLabel1->isHidden());
    EXPECT_TRUE(f.TypingCommentsLabel2->isHidden());
    EXPECT_FALSE(f.Label19->isHidden());
    // A direct presentation keeps what is typed.
    EXPECT_EQ(f.Edit1->text(), "half-typed");
    EXPECT_EQ(f.Label16->text(), "correction");
    // The question side with the transcription and the hint of the answer;
    // the options are the answers of the slots.
    EXPECT_EQ(Text(f.htmlCard), "apple\n[ˈæpl]\nяб**** ");
    // The options follow the slot order plum, apple, cherry, pear and show those cards' answers;
    // the reversed presentation lists their questions instead.
    EXPECT_EQ(Text(f.htmlMultipleChoice), "слива\nяблоко\nвишня\nгруша");

    // Timer3 is stopped again so that it staying off after the reversed presentation shows it was
    // not started.
    f.Timer3->stop();
    PresentApple(1);
    EXPECT_EQ(f.ShownReversed, 1);
    EXPECT_EQ(f.Timer2Tag, 2);
    EXPECT_FALSE(f.Timer3->isActive());  // a reversed card is not pronounced
    EXPECT_EQ(f.lblChoiceQuestion->text(), QString::fromUtf8("яблоко"));
    EXPECT_EQ(f.TypingLabel1->text(), QString::fromUtf8("яблоко"));
    // Reversed, the transcription moves to TypingCommentsLabel2, and the choice page's comment and
    // the first typing comment hide.
    EXPECT_TRUE(f.lblChoiceComment->isHidden());
    EXPECT_TRUE(f.TypingCommentsLabel1->isHidden());
    EXPECT_FALSE(f.TypingCommentsLabel2->isHidden());
    EXPECT_EQ(f.TypingCommentsLabel2->text(), QString::fromUtf8("[ˈæpl]"));
    EXPECT_FALSE(f.Label19->isHidden());
    // A reversed presentation clears both the answer box and the correction.
    EXPECT_EQ(f.Edit1->text(), "");
    EXPECT_EQ(f.Label16->text(), "");
    // The reversed question side shows the answer with a hint of the question and no
    // transcription; "apple" keeps two of its five letters.
    EXPECT_EQ(Text(f.htmlCard), "яблоко\nap*** ");
    EXPECT_EQ(Text(f.htmlMultipleChoice), "plum\napple\ncherry\npear");
}

// Cards whose texts hold tags, and one whose every text is an image tag naming a real file, check
// that labels show text literally and that the card viewers load no local file.
TEST_F(CardPresentation, CardTextsShowAsTheyStandAndNamedFilesAreNotRead) {
    // A picture of 300 x 300 pixels on disk, and cards that name it or hold
    // tags.
    const QString picture = QString::fromStdString(dir) + "/big.png";
    QImage big(300, 300, QImage::Format_RGB32);
    big.fill(Qt::red);
    ASSERT_TRUE(big.save(picture));
    const std::string img = "<img src=\"file://" + picture.toStdString() + "\">";
    // Restarting replaces the fixture's cards; plum and cherry fill the other slots.
    Start({Card("<s>dog</s>", "<font color=red>pies</font>", "<i>[dɒg]</i>"),
           Card(img.c_str(), img.c_str(), img.c_str()), Card("plum", "sliwka"),
           Card("cherry", "wisnia")});
    TForm1& f = *Form1;
    QLabel* const labels[] = {f.lblChoiceQuestion, f.TypingLabel1, f.lblChoiceComment,
                              f.TypingCommentsLabel1};

    Form1->Direction = 0;
    Present("<s>dog</s>", {"plum", "<s>dog</s>", "cherry"});
    EXPECT_EQ(f.lblChoiceQuestion->text(), "<s>dog</s>");
    EXPECT_EQ(f.lblChoiceComment->text(), QString::fromUtf8("<i>[dɒg]</i>"));
    // PlainText makes a label show its tags as characters. With word wrap off, the size hint must
    // then cover the advance of the whole text, which a label rendering only "dog" would fall
    // short of.
    for (QLabel* label : labels) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        // Shown with its tags: at least as wide as the whole text.
        label->setWordWrap(false);
        EXPECT_GE(label->sizeHint().width(), label->fontMetrics().horizontalAdvance(label->text()))
            << label->objectName().toStdString();
    }

    // A 300-pixel picture rendered in a label would make it at least that tall, so a height below
    // 150 means only the tag's text is shown.
    Present(img.c_str(), {"plum", img.c_str(), "cherry"});
    for (QLabel* label : labels)
        EXPECT_LT(label->sizeHint().height(), 150) << label->objectName().toStdString();
    // The card pages keep their markup, but their viewers read no file.
    for (QTextBrowser* viewer : {static_cast<QTextBrowser*>(f.htmlCard),
                                 static_cast<QTextBrowser*>(f.htmlMultipleChoice)}) {
        // The document is asked for the resource at the file's URL. It may come back as an image
        // or as raw bytes, so both forms are turned into an image, and that image must be narrower
        // than the 300-pixel file.
        const QVariant named =
            viewer->document()->resource(QTextDocument::ImageResource, QUrl("file://" + picture));
        QImage shown = named.value<QImage>();
        if (named.userType() == QMetaType::QByteArray) shown.loadFromData(named.toByteArray());
        EXPECT_LT(shown.width(), 300);
    }
}

// Presenting while the window is hidden still records the direct tag, but starts neither timer.
TEST_F(CardPresentation, CountdownAndPronunciationStartOnlyWhileTheWindowIsVisible) {
    Form1->Timer2->stop();
    Form1->Timer3->stop();
    Form1->hide();
    PresentApple(0);
    EXPECT_FALSE(Form1->Timer2->isActive());
    EXPECT_FALSE(Form1->Timer3->isActive());
    EXPECT_EQ(Form1->Timer2Tag, 1);
}

// The three scripted draws are used in order, one per presentation in random direction: the first
// Present and two calls of ShowCardInDirection give reversed, direct and reversed, and leave no
// draw unused.
TEST_F(CardPresentation, RandomDirectionIsDrawnAtEveryPresentation) {
    session_test::ScriptedRandom random;
    random.draws = {7, 4, 1};
    PresentApple(2);
    EXPECT_EQ(Form1->ShownReversed, 1);
    // ShowCardInDirection presents the current card again with a newly drawn direction, without
    // changing the card.
    Form1->ShowCardInDirection();
    EXPECT_EQ(Form1->ShownReversed, 0);
    EXPECT_EQ(Form1->lblChoiceQuestion->text(), "apple");
    Form1->ShowCardInDirection();
    EXPECT_EQ(Form1->ShownReversed, 1);
    EXPECT_TRUE(random.draws.empty());
}

// Direction 3 selects neither side: presenting pear changes no label and leaves apple's question
// side in the viewer.
TEST_F(CardPresentation, ADirectionAbove2LeavesThePreviousCard) {
    PresentApple(0);
    Form1->Direction = 3;
    Present("pear", {"pear", "apple", "plum", "cherry"});
    EXPECT_EQ(Form1->lblChoiceQuestion->text(), "apple");
    EXPECT_EQ(Form1->TypingLabel1->text(), "apple");
    EXPECT_EQ(Text(Form1->htmlCard).substr(0, 6), "apple\n");
}

// With ShowComments off, all four comment labels stay hidden in both directions, even though apple
// has a transcription.
TEST_F(CardPresentation, WithoutCommentsNoTranscriptionShows) {
    Form1->ShowComments = false;
    for (int direction : {0, 1}) {
        PresentApple(direction);
        for (QLabel* label : {Form1->lblChoiceComment, Form1->Label19, Form1->TypingCommentsLabel1,
                              Form1->TypingCommentsLabel2})
            EXPECT_TRUE(label->isHidden()) << label->objectName().toStdString() << direction;
    }
}

// Sizes in points: the question labels and the comment labels.
struct FontCase {
    // The lesson's font size as set; the input of each case.
    int lessonFontSize;
    // Language id of the question; with 1, comments are not shrunk.
    int questionLangId;
    // Expected point size of the two question labels and of ExerciseFontSize.
    int questionSize;
    // Expected point size of the four comment labels.
    int commentSize;
};

// The question labels take the question font, bold, at ExerciseFontSize. The comment labels take
// the comment font with its italic at seven tenths of that size, rounded down, and only
// lblChoiceComment is bold.
TEST_F(CardPresentation, LessonFontsSizeTheLabels) {
    Form1->Lesson.QuestionFont->name = "DejaVu Serif";
    Form1->Lesson.AnswerFont->name = "DejaVu Sans";
    Form1->Lesson.CommentFont->name = "DejaVu Sans Mono";
    Form1->Lesson.CommentFont->italic = true;
    // Sizes below 18, 0 included, give 18; 30 is kept and gives comments of 21 (30 × 0.7).
    const FontCase cases[] = {
        {12, 9, 18, 12},  // 18 × 0.7 = 12.6
        {12, 1, 18, 18},  // Arabic: comments as large as the question
        {30, 9, 30, 21},
        {0, 9, 18, 12},
    };
    for (const FontCase& c : cases) {
        Form1->Lesson.LessonFontSize = c.lessonFontSize;
        Form1->Lesson.QuestionLangId = c.questionLangId;
        PresentApple(0);
        SCOPED_TRACE(c.lessonFontSize);
        EXPECT_EQ(Form1->ExerciseFontSize, c.questionSize);
        for (QLabel* label : {Form1->lblChoiceQuestion, Form1->TypingLabel1}) {
            EXPECT_EQ(label->font().family(), "DejaVu Serif");
            EXPECT_EQ(label->font().pointSize(), c.questionSize);
            EXPECT_TRUE(label->font().bold());
        }
        for (QLabel* label : {Form1->lblChoiceComment, Form1->Label19, Form1->TypingCommentsLabel1,
                              Form1->TypingCommentsLabel2}) {
            EXPECT_EQ(label->font().family(), "DejaVu Sans Mono");
            EXPECT_EQ(label->font().pointSize(), c.commentSize);
            EXPECT_TRUE(label->font().italic());
            EXPECT_EQ(label->font().bold(), label == Form1->lblChoiceComment);
        }
    }
    // The hidden side's font, small, for the hint lines and the answer box.
    for (QWidget* w : std::initializer_list<QWidget*>{Form1->Label16, Form1->ShowHintsLabel,
                                                      Form1->lbHintsDoYouKnow, Form1->Edit1}) {
        EXPECT_EQ(w->font().family(), "DejaVu Sans");
        EXPECT_EQ(w->font().pointSize(), 12);
    }
    // On the typing page the question is drawn in navy and the correction in red.
    EXPECT_EQ(Form1->TypingLabel1->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
    EXPECT_EQ(Form1->Label16->palette().color(QPalette::WindowText), QColor(Qt::red));

    // Reversed: the answer's font is shown, the question's hidden.
    PresentApple(1);
    // Reversed swaps the roles: the shown labels take the answer font and the answer box takes the
    // question font.
    EXPECT_EQ(Form1->lblChoiceQuestion->font().family(), "DejaVu Sans");
    EXPECT_EQ(Form1->Edit1->font().family(), "DejaVu Serif");
}

// With FontsChecked off, the labels and the answer box fall back to a default platform::Font,
// ignoring the lesson's family and its size of 30, and none is bold. The hint label keeps its 12
// points, and the typing question loses its own colour.
TEST_F(CardPresentation, WithoutLessonFontsThePlainFontsShow) {
    Form1->Lesson.QuestionFont->name = "DejaVu Serif";
    Form1->Lesson.LessonFontSize = 30;
    Form1->FontsChecked = false;
    PresentApple(0);
    const platform::Font plain;
    for (QWidget* w : std::initializer_list<QWidget*>{Form1->lblChoiceQuestion, Form1->TypingLabel1,
                                                      Form1->lblChoiceComment,
                                                      Form1->TypingCommentsLabel1, Form1->Edit1}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(w->font().family().toStdString(), plain.name);
        EXPECT_EQ(w->font().pointSize(), plain.size);
        EXPECT_FALSE(w->font().bold());
    }
    EXPECT_EQ(Form1->ShowHintsLabel->font().pointSize(), 12);
    EXPECT_EQ(Form1->TypingLabel1->palette().color(QPalette::WindowText),
              Form1->lblChoiceQuestion->palette().color(QPalette::WindowText));
    // The card pages keep the lesson's fonts.
    EXPECT_TRUE(Form1->htmlCard->toHtml().contains("DejaVu Serif"));
}

// Exercise indexes the three pages; only its tab stays visible and it becomes current. Exercise 3
// has no page: the first page becomes current and no message box appears.
TEST_F(CardPresentation, OnlyTheTabOfTheModesExerciseShows) {
    QWidget* pages[3] = {Form1->TabSheet1, Form1->TabSheet2, Form1->TabSheet3};
    for (int exercise : {2, 1, 0}) {
        Form1->Exercise = static_cast<int16_t>(exercise);
        Form1->ShowExerciseTab();
        EXPECT_EQ(Form1->PageControl1->currentWidget(), pages[exercise]);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Form1->PageControl1->isTabVisible(i), i == exercise) << exercise << i;
    }
    Form1->Exercise = 3;
    Form1->ShowExerciseTab();
    EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TabSheet1);
    EXPECT_TRUE(boxes.Shown().empty());
}

// Showing every tab and switching pages from code must stay silent; only a click by the learner on
// another tab brings up the explanation.
TEST_F(CardPresentation, PickingAnotherTabByHandExplainsWhereTheExerciseIsChosen) {
    for (int i = 0; i < 3; ++i) Form1->PageControl1->setTabVisible(i, true);
    Form1->PageControl1->setCurrentIndex(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.Shown().empty());  // a change from code explains nothing

    QTabBar* tabs = Form1->PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const platform::MessageBoxRequest& box = boxes.Shown()[0];
    EXPECT_EQ(box.owner, Form1);
    EXPECT_EQ(box.caption, QString::fromUtf8("Хотите поменять упражнение?"));
    EXPECT_EQ(box.buttons, platform::MbButtons::Ok);
    EXPECT_EQ(box.text, QString::fromUtf8(
                            "Если вы хотите использовать упражнение \"Flash Cards\" на этапе "
                            "\"Learning\",\r\nзайдите в \"Инструменты\", выберите  \"Настройки\", "
                            "перейдите на вкладку \"Learning\"\r\nи выберите \"Flash Cards\" из "
                            "списка \"Использовать упражнение\"."));
    // The clicked tab stays current; the box only explains where the exercise is chosen.
    EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TabSheet2);

    // A click on the tab already shown changes nothing.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.Shown().size(), 1u);

    // With Mode 4 the explanation names the Spelling exercise and the 2nd Repetition stage
    // instead.
    Form1->Mode = 4;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_TRUE(boxes.Shown()[1].text.contains("\"Spelling\" на этапе \"2nd Repetition\""))
        << boxes.Shown()[1].text.toStdString();
}

// The captions are set when the window is built from the interface language, so the form is
// rebuilt for each language.
TEST_F(CardPresentation, CaptionsOfTheMultipleChoicePage) {
    struct Case {
        const char *language, *tab, *button;
    };
    for (const Case& c : {Case{"rus", "Множественный выбор", "Я не знаю"},
                          Case{"eng", "Multiple Choice", "I don't know"}}) {
        delete Form1;
        settings.InterfaceLanguage = c.language;
        Form1 = new TForm1;
        EXPECT_EQ(Form1->PageControl1->tabText(0).toStdString(), c.tab);
        EXPECT_EQ(Form1->btnShowAnswer->text().toStdString(), c.button);
    }
}

// A question comment, which only the full card shows, tells the pages apart. Other targets,
// including a differently cased one, leave the question side as it was.
TEST_F(CardPresentation, FullCardLinkIsTheCardViewersOnlyLink) {
    Form1->Cards[IndexOf("apple")].question_comment = "a fruit";
    PresentApple(0);
    const std::string question = Text(Form1->htmlCard);
    emit Form1->htmlCard->HotSpotClick("apple");
    emit Form1->htmlCard->HotSpotClick("Show_Full_Card");
    EXPECT_EQ(Text(Form1->htmlCard), question);
    // Only the exact link switches the viewer to the full card, and it also gives the viewer
    // keyboard focus.
    emit Form1->htmlCard->HotSpotClick("show_full_card");
    EXPECT_NE(Text(Form1->htmlCard).find("a fruit"), std::string::npos);
    EXPECT_TRUE(Form1->htmlCard->hasFocus());
}

}  // namespace
