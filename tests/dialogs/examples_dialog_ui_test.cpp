// The examples dialog and the advice window, beside a main window with one
// card, on fake speech and sound, scripted message boxes and modal dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <QTextDocument>

#include "common/my_messages.h"
#include "common/settings.h"
#include "common/speech.h"
#include "dialogs/example_advice_dialog.h"
#include "dialogs/examples_dialog.h"
#include "platform/file_util.h"
#include "platform/ini_file.h"
#include "study/main_window.h"
#include "tests/dialogs/scripted_modals.h"
#include "tests/support/fake_pronunciation.h"
#include "tests/support/test_support.h"

using namespace testing_support;

namespace {

const char* const kCloseKey = "Automatically Close Example Dialog";

// A card "apple" with the examples "e1", "e2", ... ("t1", "c1" their
// translations and comments).
card CardWithExamples(int count) {
    card c;
    c.question = "apple";
    c.answer = QString::fromUtf8("яблоко");
    for (int i = 1; i <= count; ++i) {
        const QString n = QString::number(i);
        c.examples.push_back({"e" + n, "t" + n, "c" + n});
    }
    return c;
}

class ExamplesDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = {settings.DictionaryDirectory, settings.ConfigIni, settings.InterfaceLanguage,
                  settings.OfferToAddExamples, settings.Auto_Speak};
        settings.DictionaryDirectory.clear();
        settings.ConfigIni = MakeTempDir("config") + "/config.ini";
        settings.Auto_Speak = false;
        myMessages.SetLanguage("eng");
        Form1 = new TForm1;
        Form1->ProgramFolder = program;
        Form1->Lesson.QuestionLanguage = "eng";
        Form1->Lesson.QuestionFont->name = "Times New Roman";
        Form1->Lesson.AnswerFont->name = "Arial";
        SetCard(CardWithExamples(2));
    }
    void TearDown() override {
        delete dlgExampleAdvice;
        dlgExampleAdvice = nullptr;
        delete dlgDreamExample;
        dlgDreamExample = nullptr;
        delete Form1;
        settings.DictionaryDirectory = saved_.lesson;
        settings.ConfigIni = saved_.config;
        settings.InterfaceLanguage = saved_.language;
        settings.OfferToAddExamples = saved_.offer;
        settings.Auto_Speak = saved_.speak;
    }

    // The windows as the program creates them, after the main window.
    TdlgDreamExample& Create() {
        dlgDreamExample = new TdlgDreamExample;
        if (!dlgExampleAdvice) dlgExampleAdvice = new TdlgExampleAdvice;
        return *dlgDreamExample;
    }
    void SetCard(const card& c) {
        Form1->Lesson.Cards = {c};
        Form1->Lesson.CardCount = 1;
        Form1->Lesson.SetCurrentCardIndex(0);
    }
    const std::vector<example>& Examples() const { return Form1->Lesson.Cards[0].examples; }
    static std::vector<QString> Values(const std::vector<example>& examples) {
        std::vector<QString> values;
        for (const example& e : examples) values.push_back(e.value);
        return values;
    }
    // Shows the dialog as the main window does, on exercise.
    TdlgDreamExample& Show(int exercise) {
        if (!dlgDreamExample) Create();
        Form1->Exercise = static_cast<int16_t>(exercise);
        dlgDreamExample->show();
        return *dlgDreamExample;
    }

    // Where the dialog stands: "closed", "answer", "add", or on the reading
    // page "read <position>/<count> <caption of btnNextExample> <+ or -:
    // btnPreviousExample enabled>". "!" marks more than one visible tab.
    std::string State() const {
        const TdlgDreamExample& d = *dlgDreamExample;
        if (d.isHidden()) return "closed";
        std::string s;
        int visible = 0;
        for (int i = 0; i < d.TntPageControl1->count(); ++i)
            visible += d.TntPageControl1->isTabVisible(i) ? 1 : 0;
        if (visible != 1) s = "!";
        QWidget* page = d.TntPageControl1->currentWidget();
        if (page == d.TntTabSheet1) return s + "answer";
        if (page == d.shtAddExamples) return s + "add";
        return s + "read " + std::to_string(d.ExampleProgress->value()) + "/" +
               std::to_string(d.ExampleProgress->maximum()) + " " +
               d.btnNextExample->text().toStdString() +
               (d.btnPreviousExample->isEnabled() ? " +" : " -");
    }
    // Goes forward page by page until the dialog closes or reaches the add
    // page; the states on the way.
    std::vector<std::string> Walk() {
        std::vector<std::string> states;
        for (int step = 0; step < 12; ++step) {
            states.push_back(State());
            if (states.back() == "closed" || states.back() == "add") break;
            if (dlgDreamExample->TntPageControl1->currentWidget() == dlgDreamExample->TntTabSheet1)
                dlgDreamExample->btnNextTab1->click();
            else
                dlgDreamExample->btnNextExample->click();
        }
        return states;
    }
    static void Click(QWidget* label) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &release);
    }
    // Types an example into the three boxes.
    void Type(const char* value, const char* translation = "", const char* comment = "") {
        dlgDreamExample->edtExample->setText(QString::fromUtf8(value));
        dlgDreamExample->translation->setText(QString::fromUtf8(translation));
        dlgDreamExample->literal_translation->setText(QString::fromUtf8(comment));
    }
    void Select(int row) {
        QListWidget* list = dlgDreamExample->lstExamples;
        list->setCurrentRow(row);
        emit list->itemClicked(list->item(row));
    }
    std::string Stored() const {
        return platform::IniFile(settings.ConfigIni).ReadString("User", kCloseKey, "<missing>");
    }

    std::string program = MakeTempDir("program") + "/";
    ScriptedMessageBoxes boxes;
    ScriptedModals modals;

private:
    struct Saved {
        std::string lesson, config, language;
        bool offer, speak;
    } saved_;
};

TEST_F(ExamplesDialogTest, PagesAndFlowByExerciseExamplesAndOffer) {
    const std::vector<std::string> readSeven = {
        "read 1/5 Next example -", "read 2/5 Next example +", "read 3/5 Next example +",
        "read 4/5 Next example +", "read 5/5 Continue > +"};
    auto then = [](std::vector<std::string> states, const char* last) {
        states.push_back(last);
        return states;
    };
    auto after = [](const char* first, std::vector<std::string> states) {
        states.insert(states.begin(), first);
        return states;
    };
    const struct {
        int exercise, examples;
        bool offer;
        std::vector<std::string> states;
    } cases[] = {
        {0, 0, true, {"answer", "add"}},
        {0, 0, false, {"answer", "closed"}},
        {0, 1, true, {"answer", "read 1/1 Continue > -", "add"}},
        {0, 1, false, {"answer", "read 1/1 Continue > -", "closed"}},
        {0, 7, true, after("answer", then(readSeven, "add"))},
        {0, 7, false, after("answer", then(readSeven, "closed"))},
        {1, 0, true, {"add"}},
        {1, 0, false, {"add"}},
        {1, 1, true, {"read 1/1 Continue > -", "add"}},
        {1, 1, false, {"read 1/1 Continue > -", "closed"}},
        {1, 7, true, then(readSeven, "add")},
        {1, 7, false, then(readSeven, "closed")},
    };
    Create();
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << "exercise " << t.exercise << ", " << t.examples
                                        << " examples, offer " << t.offer);
        SetCard(CardWithExamples(t.examples));
        settings.OfferToAddExamples = t.offer;
        Show(t.exercise);
        EXPECT_EQ(dlgDreamExample->chkOfferToAddExamples->isChecked(), t.offer);
        EXPECT_EQ(Walk(), t.states);
        // Each showing after the last starts afresh: the add page is left
        // only through Done.
        if (!dlgDreamExample->isHidden()) {
            EXPECT_EQ(dlgDreamExample->btnNextExample->text(), "Next example");
            EXPECT_EQ(dlgDreamExample->lstExamples->count(), t.examples);  // all 7 listed
            dlgDreamExample->btnDone->click();
            EXPECT_TRUE(dlgDreamExample->isHidden());
        }
        EXPECT_EQ(dlgDreamExample->ExampleIndex, 0);
    }
}

TEST_F(ExamplesDialogTest, StepsBackAndForthThroughTheExamples) {
    SetCard(CardWithExamples(3));
    TdlgDreamExample& d = Show(1);
    d.btnNextExample->click();
    d.btnNextExample->click();
    EXPECT_EQ(State(), "read 3/3 Continue > +");
    d.btnPreviousExample->click();
    EXPECT_EQ(State(), "read 2/3 Next example +");
    d.btnPreviousExample->click();
    EXPECT_EQ(State(), "read 1/3 Next example -");
    EXPECT_TRUE(d.htmlExampleViewer->toPlainText().contains("e1"));
    // Back from the first example stays there.
    d.btnPreviousExample->click();
    EXPECT_EQ(d.ExampleIndex, 0);
    EXPECT_EQ(State(), "read 1/3 Next example -");
    d.btnNextExample->click();
    EXPECT_TRUE(d.htmlExampleViewer->toPlainText().contains("e2"));
    EXPECT_TRUE(d.htmlExampleViewer->toPlainText().contains("t2"));
}

// Enter presses the page's button on every page, in every showing: with the
// focus where the dialog puts it, and in a control the learner clicked after
// using the mouse in the last showing. On the add page Enter in the boxes
// adds the example, and elsewhere on the page it presses Done.
TEST_F(ExamplesDialogTest, EnterPressesThePagesButtonOnEveryPage) {
    settings.OfferToAddExamples = true;
    TdlgDreamExample& d = Create();
    // As the learner does it, in the active dialog: Enter to the focus,
    // after a click in `at`.
    auto enter = [this, &d](QWidget* at = nullptr) {
        QApplication::setActiveWindow(&d);
        if (at) QTest::mouseClick(at, Qt::LeftButton);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &d, Qt::Key_Return);
        return State();
    };
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        SetCard(CardWithExamples(1));
        Show(0);
        EXPECT_EQ(enter(), "read 1/1 Continue > -");
        EXPECT_EQ(enter(), "add");
        Type("more");
        EXPECT_EQ(enter(), "add");
        EXPECT_EQ(Values(Examples()), (std::vector<QString>{"e1", "more"}));
        EXPECT_EQ(enter(d.lstExamples->viewport()), "closed");

        Show(0);
        EXPECT_EQ(enter(d.htmlCorrectAnswer->viewport()), "read 1/2 Next example -");
        EXPECT_EQ(enter(d.htmlExampleViewer->viewport()), "read 2/2 Continue > +");
        QTest::mouseClick(d.btnNextExample, Qt::LeftButton);
        EXPECT_EQ(enter(d.htmlCorrectAnswer2->viewport()), "closed");
    }
}

TEST_F(ExamplesDialogTest, PagesShowTheCardInTheLessonFonts) {
    card c = CardWithExamples(1);
    c.transcription = "[ˈæpl]";
    c.examples[0].value = "There is an apple!";
    SetCard(c);
    TdlgDreamExample& d = Show(0);
    EXPECT_EQ(d.htmlCorrectAnswer->toPlainText().trimmed(),
              QString::fromUtf8("apple\nяблоко\n[ˈæpl]"));
    EXPECT_TRUE(d.htmlCorrectAnswer2->toPlainText().trimmed().startsWith("apple"));
    EXPECT_EQ(d.edtExample->font().family(), "Times New Roman");
    EXPECT_EQ(d.lstExamples->font().family(), "Times New Roman");
    EXPECT_EQ(d.translation->font().family(), "Arial");
    EXPECT_EQ(d.literal_translation->font().family(), "Arial");
    d.btnNextTab1->click();
    // An English lesson: the example's transcription under it.
    const QStringList lines = d.htmlExampleViewer->toPlainText().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "There is an apple!");
    EXPECT_TRUE(lines[1].startsWith('[') && lines[1].endsWith(']')) << lines[1].toStdString();
    // The sentence largest, its translation larger than the comment, as the
    // page asks; the viewer takes the page's height down to the progress bar.
    auto size = [&d](const QString& text) {
        return QFontInfo(d.htmlExampleViewer->document()->find(text).charFormat().font())
            .pointSizeF();
    };
    EXPECT_GT(size("There is an apple!"), size(lines[2]));
    EXPECT_GT(size(lines[2]), size(lines[3]));
    QCoreApplication::processEvents();
    EXPECT_LT(d.ExampleProgress->y() - d.htmlExampleViewer->geometry().bottom(), 20);
    d.btnNextExample->click();
    Form1->Lesson.QuestionLanguage = "deu";
    Show(1);
    EXPECT_EQ(d.htmlExampleViewer->toPlainText().trimmed(), "There is an apple!\nt1\nc1");
}

TEST_F(ExamplesDialogTest, EachExampleIsPronouncedWhenAutomaticSpeechIsOn) {
    auto speech = std::make_shared<FakeSpeechBackend>();
    speech->voices.push_back({QString::fromUtf8(kVoiceLanguages[0].defaultVoice), "en"});
    auto sound = std::make_shared<FakeSoundBackend>();
    ScopedSpeechBackend speechInstalled(speech);
    ScopedSoundBackend soundInstalled(sound);
    delete Form1;
    Form1 = new TForm1;  // with the fake speech and sound
    Form1->ProgramFolder = program;
    Form1->Lesson.QuestionLanguage = "eng";
    Form1->SelectVoiceForLanguage(9);
    ASSERT_TRUE(Form1->VoiceSelected);
    QDir().mkpath(QString::fromStdString(program + "Audio/eng"));
    WriteFileBytes(program + "Audio/eng/e1.wav", "sound");
    SetCard(CardWithExamples(3));

    settings.Auto_Speak = false;
    Show(1);
    QApplication::setActiveWindow(dlgDreamExample);
    dlgDreamExample->btnNextExample->click();
    EXPECT_TRUE(sound->log->played.empty());
    EXPECT_TRUE(speech->spoken.empty());
    dlgDreamExample->btnDone->click();

    settings.Auto_Speak = true;
    Show(1);
    // The first has a recording; the second is spoken by the voice.
    ASSERT_EQ(sound->log->played.size(), 1u);
    EXPECT_EQ(sound->log->played[0], program + "Audio/eng/e1.wav");
    QApplication::setActiveWindow(dlgDreamExample);
    dlgDreamExample->btnNextExample->click();
    ASSERT_EQ(speech->spoken.size(), 1u);
    EXPECT_EQ(speech->spoken[0].text, "e2");
    dlgDreamExample->btnPreviousExample->click();
    EXPECT_EQ(sound->log->played.size(), 2u);
}

TEST_F(ExamplesDialogTest, AddsReplacesAndDeletesTheCardsExamples) {
    SetCard(CardWithExamples(0));
    TdlgDreamExample& d = Show(1);
    ASSERT_EQ(State(), "add");

    // Add, and Enter (with or without modifiers, either Enter key) in each box.
    Type("one", "uno", "1");
    d.btnAddExample->click();
    EXPECT_TRUE(d.edtExample->text().isEmpty());
    EXPECT_TRUE(d.translation->text().isEmpty());
    EXPECT_TRUE(d.literal_translation->text().isEmpty());
    Type("two");
    QTest::keyClick(d.edtExample, Qt::Key_Return);
    Type("three", "tres");
    QTest::keyClick(d.translation, Qt::Key_Enter);
    Type("  ", "", "blanks are kept");
    QTest::keyClick(d.literal_translation, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(Examples(), (std::vector<example>{{"one", "uno", "1"},
                                                {"two", "", ""},
                                                {"three", "tres", ""},
                                                {"  ", "", "blanks are kept"}}));
    ASSERT_EQ(d.lstExamples->count(), 4);
    EXPECT_EQ(d.lstExamples->item(1)->text(), "two");
    EXPECT_TRUE(boxes.Shown().empty());

    // An empty sentence is refused, also with a translation typed.
    Type("", "sin", "x");
    d.btnAddExample->click();
    QTest::keyClick(d.translation, Qt::Key_Return);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, "You haven't entered an example!");
    EXPECT_EQ(boxes.Shown()[0].caption, "Example not Added");
    EXPECT_EQ(boxes.Shown()[0].owner, &d);
    EXPECT_EQ(d.translation->text(), "sin");
    EXPECT_EQ(Examples().size(), 4u);

    // Selecting copies the example into the boxes; Replace overwrites it.
    EXPECT_FALSE(d.btnReplace->isEnabled());
    EXPECT_FALSE(d.btnDelete->isEnabled());
    Select(2);
    EXPECT_EQ(d.edtExample->text(), "three");
    EXPECT_EQ(d.translation->text(), "tres");
    EXPECT_TRUE(d.btnReplace->isEnabled());
    EXPECT_TRUE(d.btnDelete->isEnabled());
    d.literal_translation->setText("3");
    d.btnReplace->click();
    EXPECT_EQ(Examples()[2], (example{"three", "tres", "3"}));
    // The list is refilled without a selection: Replace now appends.
    Type("five");
    d.btnReplace->click();
    EXPECT_EQ(Values(Examples()), (std::vector<QString>{"one", "two", "three", "  ", "five"}));

    // Delete takes the selected one out and keeps the boxes; with nothing
    // selected it does nothing.
    Select(0);
    d.btnDelete->click();
    EXPECT_EQ(Values(Examples()), (std::vector<QString>{"two", "three", "  ", "five"}));
    EXPECT_FALSE(d.btnDelete->isEnabled());
    EXPECT_TRUE(d.btnReplace->isEnabled());
    EXPECT_EQ(d.edtExample->text(), "one");
    d.btnDelete->click();
    EXPECT_EQ(Examples().size(), 4u);

    d.btnDone->click();
    EXPECT_FALSE(d.btnReplace->isEnabled());
    EXPECT_FALSE(d.btnDelete->isEnabled());
}

TEST_F(ExamplesDialogTest, NewExamplesReachTheLessonFileAtTheNextSave) {
    const std::string path = MakeTempDir("lesson") + "/fruit.lesx";
    WriteFileBytes(path,
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<stack version=\"2.0\">\r\n"
                   "<info>\r\n  <title>Fruit</title>\r\n</info>\r\n<cards>\r\n"
                   "  <card stage=\"0\" rating=\"0\"><question>apple</question>"
                   "<answer>яблоко</answer></card>\r\n</cards>\r\n</stack>");
    Form1->SetLessonPath(path);
    ASSERT_TRUE(Form1->SelectLessonReader(path));
    ASSERT_TRUE(Form1->LessonReader());
    Form1->Lesson.SetCurrentCardIndex(0);
    TdlgDreamExample& d = Show(1);
    Type("An apple a day", "Яблоко в день", "proverb");
    d.btnAddExample->click();
    d.btnDone->click();

    ASSERT_TRUE(Form1->SaveLesxLesson());
    Form1->Lesson.Cards.clear();
    ASSERT_TRUE(Form1->LessonReader());
    ASSERT_EQ(Form1->Lesson.Cards.size(), 1u);
    EXPECT_EQ(
        Form1->Lesson.Cards[0].examples,
        (std::vector<example>{{"An apple a day", QString::fromUtf8("Яблоко в день"), "proverb"}}));
}

TEST_F(ExamplesDialogTest, OfferBoxChangesTheSettingAtOnce) {
    SetCard(CardWithExamples(2));
    settings.OfferToAddExamples = true;
    TdlgDreamExample& d = Show(1);
    d.chkOfferToAddExamples->click();
    EXPECT_FALSE(settings.OfferToAddExamples);
    // Reading now ends by closing.
    d.btnNextExample->click();
    d.btnNextExample->click();
    EXPECT_TRUE(d.isHidden());
    EXPECT_EQ(Stored(), "<missing>");  // closed without Done
}

TEST_F(ExamplesDialogTest, DoneWritesTheStoredFlagBackUnchanged) {
    // Absent: written as "0".
    TdlgDreamExample& d = Show(1);
    d.btnDone->click();
    EXPECT_EQ(Stored(), "0");
    delete dlgDreamExample;
    dlgDreamExample = nullptr;

    platform::IniFile(settings.ConfigIni).WriteString("User", kCloseKey, "1");
    Create();
    platform::IniFile(settings.ConfigIni).WriteString("User", kCloseKey, "5");
    // Esc is Done too.
    Show(1);
    QTest::keyClick(dlgDreamExample, Qt::Key_Escape);
    EXPECT_TRUE(dlgDreamExample->isHidden());
    EXPECT_EQ(Stored(), "1");
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ExamplesDialogTest, DoneClosesAlsoWhenConfigIniCannotBeWritten) {
    // A folder stands where "config.ini" belongs.
    QDir().mkpath(QString::fromStdString(settings.ConfigIni));
    TdlgDreamExample& d = Show(1);
    d.btnDone->click();
    EXPECT_TRUE(d.isHidden());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text,
              QString::fromStdString("Unable to write to " + settings.ConfigIni));
    EXPECT_EQ(boxes.Shown()[0].caption, "Error");
    EXPECT_EQ(boxes.Shown()[0].owner, &d);
}

TEST_F(ExamplesDialogTest, CaptionsFollowTheInterfaceLanguage) {
    settings.InterfaceLanguage = "rus";
    TdlgDreamExample& russian = Create();
    EXPECT_EQ(russian.btnDone->text(), QString::fromUtf8("Готово"));
    EXPECT_EQ(russian.TntPageControl1->tabText(0), QString::fromUtf8("Правильный ответ"));
    delete dlgDreamExample;
    settings.InterfaceLanguage = "eng";
    TdlgDreamExample& d = Create();
    EXPECT_TRUE(d.windowTitle().isEmpty());
    const std::vector<std::pair<QString, const char*>> captions = {
        {d.TntPageControl1->tabText(0), "Correct Answer"},
        {d.TntPageControl1->tabText(1), "Read Examples"},
        {d.TntPageControl1->tabText(2), "Add Examples"},
        {d.btnNextTab1->text(), "Continue"},
        {d.btnPreviousExample->text(), "Previous example"},
        {d.btnNextExample->text(), "Next example"},
        {d.lblEnterExample->text(), "Example"},
        {d.lblEnterTranslation->text(), "Translation (optional)"},
        {d.lblEnterLiteralTranslation->text(), "Comment, literal translation (optional)"},
        {d.lblShowExampleAdvice->text(), "Can't think of an example? Click here!"},
        {d.btnDelete->text(), "Delete"},
        {d.btnReplace->text(), "Replace"},
        {d.btnAddExample->text(), "Add an example"},
        {d.btnDone->text(), "Done"},
        {d.chkOfferToAddExamples->text(), "Offer to add your own examples"},
    };
    for (const auto& [shown, expected] : captions) EXPECT_EQ(shown, expected);
    // Run-time texts follow the catalogue's language.
    myMessages.SetLanguage("rus");
    SetCard(CardWithExamples(1));
    Show(1);
    EXPECT_EQ(d.btnNextExample->text(), QString::fromUtf8("Далее >"));
    myMessages.SetLanguage("eng");
}

TEST_F(ExamplesDialogTest, AdviceLinkShowsTheDocumentAndReturnsToTheAddPage) {
    settings.InterfaceLanguage = "eng";
    SetCard(CardWithExamples(0));
    TdlgDreamExample& d = Show(1);
    Type("half typed");
    QString shown;
    modals.whileShown = [&](QDialog*) { shown = dlgExampleAdvice->RichView1->toPlainText(); };
    Click(d.lblShowExampleAdvice);
    ASSERT_EQ(modals.shown.size(), 1u);
    EXPECT_EQ(modals.shown[0], dlgExampleAdvice);
    EXPECT_EQ(dlgExampleAdvice->windowTitle(), "Think of a Phrase");
    EXPECT_EQ(dlgExampleAdvice->FileName,
              platform::ProgramFolder() + "HTML/dreaming_up_examples.rvf");
    // The document that lies beside the program, in the interface language only.
    EXPECT_TRUE(shown.contains("How to think up an example")) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QString::fromUtf8("Как придумать пример"))) << shown.toStdString();
    EXPECT_EQ(State(), "add");
    EXPECT_EQ(d.edtExample->text(), "half typed");
}

TEST_F(ExamplesDialogTest, AdviceWindowShowsItsDocumentAfreshEachTime) {
    Create();
    const std::string folder = MakeTempDir("advice") + "/";
    settings.InterfaceLanguage = "eng";
    WriteFileBytes(folder + "tips.eng.html", "<p>First <a href=\"x\">tip</a></p>");
    WriteFileBytes(folder + "tips.rus.html", "<p>Russian</p>");
    TdlgExampleAdvice& advice = *dlgExampleAdvice;
    advice.FileName = folder + "tips.rvf";
    advice.show();
    EXPECT_EQ(advice.RichView1->toPlainText(), "First tip");
    advice.hide();
    WriteFileBytes(folder + "tips.eng.html", "<p>Second</p>");
    advice.show();
    EXPECT_EQ(advice.RichView1->toPlainText(), "Second");
    advice.hide();
    // The document of the interface language at each showing.
    settings.InterfaceLanguage = "rus";
    advice.show();
    EXPECT_EQ(advice.RichView1->toPlainText(), "Russian");
    advice.hide();
    // A missing document: an empty page and no message.
    advice.FileName = folder + "missing.rvf";
    advice.show();
    EXPECT_TRUE(advice.RichView1->toPlainText().isEmpty());
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_FALSE(advice.RichView1->openLinks());
    advice.btnOK->click();
    EXPECT_TRUE(advice.isHidden());
}

}  // namespace
