// The configuration wizard beside the main window, the options dialog and
// the lesson-list dialog, on fresh settings, scripted message boxes and
// modal dialogs.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTabBar>
#include <cstdio>

#include "common/my_messages.h"
#include "common/settings.h"
#include "dialogs/config_wizard_dialog.h"
#include "dialogs/lesson_list_dialog.h"
#include "dialogs/options_dialog.h"
#include "platform/folder_list_ui.h"
#include "platform/ini_file.h"
#include "study/main_window.h"
#include "tests/dialogs/scripted_modals.h"
#include "tests/support/test_support.h"

using testing_support::ScriptedMessageBoxes;

namespace {

// Each test runs on the global settings, reset to shipped defaults, and on fresh global Form1,
// OptionsForm and OpenVocs windows, which the wizard reads and updates. Message boxes and modal
// dialogs are scripted, so nothing blocks.
class ConfigWizardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The shipped defaults: no "config.ini" yet.
        std::remove(settings.ConfigIni.c_str());
        settings.Vocabularies.clear();
        settings.Load();
        settings.DictionaryDirectory.clear();
        savedLanguage_ = settings.InterfaceLanguage;
        savedTitle_ = settings.ProductTitle;
        settings.InterfaceLanguage = "eng";
        myMessages.SetLanguage("eng");
        Form1 = new TForm1;
        OptionsForm = new TOptionsForm;
        OpenVocs = new TOpenVocs;
    }
    void TearDown() override {
        // The pointer is reset to nullptr because Show creates a wizard only when it is null.
        delete dlgConfigWizard;
        dlgConfigWizard = nullptr;
        delete OpenVocs;
        OpenVocs = nullptr;
        delete OptionsForm;
        OptionsForm = nullptr;
        delete Form1;
        settings.InterfaceLanguage = savedLanguage_;
        settings.ProductTitle = savedTitle_;
        myMessages.SetLanguage("eng");
    }

    TdlgConfigWizard& Create() {
        dlgConfigWizard = new TdlgConfigWizard;
        return *dlgConfigWizard;
    }
    TdlgConfigWizard& Show() {
        if (!dlgConfigWizard) Create();
        dlgConfigWizard->show();
        return *dlgConfigWizard;
    }
    // The active page, the caption of Continue and whether Back shows.
    std::string State() const {
        // Gives, for example, "tsSession Continue > back": the page's object name, the Continue
        // caption, and " back" only while Back is visible.
        const TdlgConfigWizard& w = *dlgConfigWizard;
        return w.TntPageControl1->currentWidget()->objectName().toStdString() + " " +
               w.btnContinue->text().toStdString() + (w.btnBack->isHidden() ? "" : " back");
    }
    std::string Stored(const std::string& key) const {
        // Opens config.ini afresh on each call, so it sees what the wizard saved; "<missing>"
        // stands for an absent key.
        return platform::IniFile(settings.ConfigIni).ReadString("User", key, "<missing>");
    }
    // The learner's own edits of the cards-per-session box.
    static void Type(QComboBox* box, const QString& text) {
        // setText does not emit textEdited, which Qt sends only for user edits, so the signal is
        // emitted by hand to run the wizard's check.
        box->lineEdit()->setText(text);
        emit box->lineEdit()->textEdited(text);
    }
    static void Choose(QComboBox* box, int item) {
        // setCurrentIndex does not emit activated, which Qt sends only for user interaction, so it
        // is emitted here.
        box->setCurrentIndex(item);
        emit box->activated(item);
    }

    ScriptedMessageBoxes boxes;
    ScriptedModals modals;

private:
    std::string savedLanguage_;
    QString savedTitle_;
};

TEST_F(ConfigWizardTest, ContinueAndBackWalkThePages) {
    TdlgConfigWizard& w = Show();
    // The page tabs are hidden; only Continue and Back move between pages.
    EXPECT_FALSE(w.TntPageControl1->tabBar()->isVisible());
    std::vector<std::string> states = {State()};
    for (int i = 0; i < 3; ++i) {
        w.btnContinue->click();
        states.push_back(State());
    }
    for (int i = 0; i < 4; ++i) {
        w.btnBack->click();
        states.push_back(State());
    }
    // On the last page Continue reads "Finish". Back is hidden on the welcome page, and the fourth
    // Back click there changes nothing.
    EXPECT_EQ(states, (std::vector<std::string>{
                          "tsWelcome Continue >",
                          "tsSession Continue > back",
                          "tsVocabListMode Continue > back",
                          "tsSelectVocabs Finish back",
                          "tsVocabListMode Continue > back",
                          "tsSession Continue > back",
                          "tsWelcome Continue >",
                          "tsWelcome Continue >",
                      }));
    EXPECT_TRUE(modals.shown.empty());
}

TEST_F(ConfigWizardTest, ShowingReloadsTheControlsAndCancelKeepsThePage) {
    settings.PopupInMinutes = 500;
    settings.IncrementInterval = 50;
    settings.WordsInOneSession = 33;
    settings.Queue_Mode = 2;
    TdlgConfigWizard& w = Show();
    // The stored 500 and 50 are shown as 360 and 30, the upper limits of the two number boxes.
    EXPECT_EQ(w.seSessionInterval->value(), 360);
    EXPECT_EQ(w.seIncrementInterval->value(), 30);
    EXPECT_EQ(w.seCardsInOneSession->currentText(), "33");
    EXPECT_TRUE(w.rgModesItems[2]->isChecked());

    w.btnContinue->click();
    w.btnContinue->click();
    w.seSessionInterval->setValue(40);
    Type(w.seCardsInOneSession, "12");
    w.rgModesItems[0]->click();
    // Cancel only hides the wizard: the edits reach neither settings nor config.ini.
    w.btnCancel->click();
    EXPECT_TRUE(w.isHidden());
    EXPECT_EQ(settings.PopupInMinutes, 500);
    EXPECT_EQ(settings.Queue_Mode, 2);
    EXPECT_EQ(Stored("popup in minutes"), "<missing>");

    // A stored mode outside the list leaves the selection as it was.
    settings.Queue_Mode = 7;
    Show();
    // The wizard reopens on the page it was left on, with its controls reloaded from settings, so
    // 40 and "12" are gone.
    EXPECT_EQ(State(), "tsVocabListMode Continue > back");
    EXPECT_EQ(w.seSessionInterval->value(), 360);
    EXPECT_EQ(w.seCardsInOneSession->currentText(), "33");
    // Queue_Mode 7 names no item, so item 0, clicked before Cancel, stays checked.
    EXPECT_TRUE(w.rgModesItems[0]->isChecked());
}

TEST_F(ConfigWizardTest, FinishStoresSavesAndStartsOverAtTheWelcomePage) {
    settings.PopupInMinutes = 500;
    settings.IncrementInterval = 50;
    settings.WordsInOneSession = 33;
    Form1->BreakMinutes = 15;
    TdlgConfigWizard& w = Show();
    for (int i = 0; i < 3; ++i) w.btnContinue->click();
    w.cbShowVocabman->click();
    ASSERT_FALSE(w.cbShowVocabman->isChecked());
    // With the box unchecked, Finish stores and saves without opening the lesson-list dialog.
    w.btnContinue->click();

    EXPECT_TRUE(w.isHidden());
    EXPECT_TRUE(modals.shown.empty());  // no lesson-list dialog
    // Finish stores the clamped values the boxes showed: 500 becomes 360 and 50 becomes 30.
    EXPECT_EQ(settings.PopupInMinutes, 360);
    EXPECT_EQ(settings.IncrementInterval, 30);
    EXPECT_EQ(settings.WordsInOneSession, 33);
    // Queue_Mode 0 is the default, loaded into the radio items when the wizard showed and stored
    // back unchanged.
    EXPECT_EQ(settings.Queue_Mode, 0);
    // The main window's break length follows the stored session interval.
    EXPECT_EQ(Form1->BreakMinutes, 360);
    EXPECT_EQ(Stored("popup in minutes"), "360");
    EXPECT_EQ(Stored("Increment Interval"), "30");
    EXPECT_EQ(Stored("WordsInOneSession"), "33");
    EXPECT_EQ(Stored("Queue_Mode"), "0");
    EXPECT_EQ(Stored("First_Run"), "0");
    // The options dialog's controls are updated to the same values.
    EXPECT_EQ(OptionsForm->seInterval->value(), 360);
    EXPECT_EQ(OptionsForm->seIncrementInterval->value(), 30);
    EXPECT_EQ(OptionsForm->cbCardsInSession->currentText(), "33");

    // The next showing starts at the welcome page; the box stays as left.
    Show();
    EXPECT_EQ(State(), "tsWelcome Continue >");
    EXPECT_FALSE(w.cbShowVocabman->isChecked());
    EXPECT_TRUE(boxes.Shown().empty());
}

// Before, an emptied number box kept its old value at Finish.
TEST_F(ConfigWizardTest, AnEmptiedNumberBoxReadsAsItsLowerLimit) {
    settings.PopupInMinutes = 40;
    settings.IncrementInterval = 9;
    TdlgConfigWizard& w = Show();
    for (int i = 0; i < 3; ++i) w.btnContinue->click();
    // Clearing each spin box's line edit leaves no text, and Finish reads each box at its minimum:
    // 1 for the session interval and 0 for the increment.
    w.seSessionInterval->findChild<QLineEdit*>()->clear();
    w.seIncrementInterval->findChild<QLineEdit*>()->clear();
    w.cbShowVocabman->click();  // no lesson-list dialog
    w.btnContinue->click();
    EXPECT_EQ(settings.PopupInMinutes, 1);
    EXPECT_EQ(settings.IncrementInterval, 0);
    EXPECT_EQ(OptionsForm->seInterval->value(), 1);
    EXPECT_EQ(Stored("popup in minutes"), "1");
}

TEST_F(ConfigWizardTest, FinishWithChooseLessonsShowsTheLessonListDialog) {
    // The learner's lesson list: one lesson in a folder of its own, one
    // whose file is gone.
    const std::string folder = testing_support::MakeTempDir("lessons");
    const std::string lesson = folder + "/fruit.lesx";
    // A minimal lesson file whose header gives the title "Fruit"; gone.lesx is never written.
    testing_support::WriteFileBytes(
        lesson,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<stack version=\"2.0\">\r\n<info>\r\n"
        "  <title>Fruit</title>\r\n</info>\r\n<cards>\r\n</cards>\r\n</stack>");
    vocabinfo kept, gone;
    kept.path = lesson;
    kept.active = "true";
    gone.path = folder + "/gone.lesx";
    gone.active = "false";
    settings.Vocabularies = {gone, kept};
    // LessonIndex 1 points at kept in {gone, kept}.
    Form1->LessonIndex = 1;
    std::vector<LessonRow> rows;
    std::string shownFolder;
    // The lesson-list dialog is modal, so its state is captured from this hook while it is shown.
    modals.whileShown = [&](QDialog* dialog) {
        if (dialog != OpenVocs) return;
        rows = OpenVocs->LessonColumns;
        shownFolder = OpenVocs->DirectoryListBox1->Directory();
    };

    TdlgConfigWizard& w = Show();
    w.btnContinue->click();
    w.seSessionInterval->setValue(20);
    w.seIncrementInterval->setValue(0);
    Choose(w.seCardsInOneSession, 3);  // "10"
    w.btnContinue->click();
    w.rgModesItems[1]->click();
    w.btnContinue->click();
    ASSERT_TRUE(w.cbShowVocabman->isChecked());
    // With the box checked, Finish opens the lesson-list dialog as the only modal.
    w.btnContinue->click();

    ASSERT_EQ(modals.shown.size(), 1u);
    EXPECT_EQ(modals.shown[0], OpenVocs);
    EXPECT_TRUE(w.isHidden());
    // The grid holds the lesson list, as the menu shows it (an entry whose
    // header cannot be read is dropped), and the folder is the cards folder.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].path, lesson);
    EXPECT_EQ(rows[0].title, "Fruit");
    // Once gone is dropped, kept is row 0, and LessonIndex moves from 1 to 0 to follow it.
    EXPECT_EQ(Form1->LessonIndex, 0);
    EXPECT_EQ(shownFolder, settings.CardsFolder);
    // The dialog shows the queue mode just stored.
    EXPECT_TRUE(OpenVocs->rgModesItems->button(1)->isChecked());
    EXPECT_EQ(Stored("popup in minutes"), "20");
    EXPECT_EQ(Stored("Increment Interval"), "0");
    EXPECT_EQ(Stored("WordsInOneSession"), "10");
    EXPECT_EQ(Stored("Queue_Mode"), "1");
    EXPECT_EQ(Form1->BreakMinutes, 20);
}

TEST_F(ConfigWizardTest, CardsPerSessionMustBeAWholeNumber) {
    TdlgConfigWizard& w = Show();
    // typed is the learner's entry, left is the text the box keeps, and warnings is how many boxes
    // that entry shows.
    const struct {
        QString typed;
        const char* left;
        size_t warnings;
    } cases[] = {{"2x", "20", 1}, {"", "20", 1}, {"0", "0", 0}, {" 45", " 45", 0}, {"-3", "-3", 0}};
    for (const auto& t : cases) {
        const size_t before = boxes.Shown().size();
        Type(w.seCardsInOneSession, t.typed);
        EXPECT_EQ(w.seCardsInOneSession->currentText(), t.left) << t.typed.toStdString();
        ASSERT_EQ(boxes.Shown().size() - before, t.warnings) << t.typed.toStdString();
        if (t.warnings) {
            EXPECT_EQ(boxes.Shown().back().text,
                      QString::fromUtf8("Будьте внимательнее! Вы ввели не число!"));
            EXPECT_EQ(boxes.Shown().back().caption, QString::fromUtf8("Ошибка ввода"));
            EXPECT_EQ(boxes.Shown().back().owner, nullptr);
        }
    }
    Choose(w.seCardsInOneSession, 21);
    // Item 21 of the list reads "1000".
    EXPECT_EQ(w.seCardsInOneSession->currentText(), "1000");
    // Setting the text from code checks nothing.
    w.seCardsInOneSession->setEditText("abc");
    // setEditText emits no textEdited, so "abc" stays without a warning.
    EXPECT_EQ(w.seCardsInOneSession->currentText(), "abc");
}

TEST_F(ConfigWizardTest, CaptionsByInterfaceLanguageAndCreationEndsTheFirstStart) {
    settings.ProductTitle = "Lexo";
    settings.First_Run = true;
    settings.InterfaceLanguage = "eng";
    TdlgConfigWizard& english = Create();
    // Creating the wizard, without showing it, clears First_Run.
    EXPECT_FALSE(settings.First_Run);
    // The English captions insert ProductTitle wherever the product is named.
    EXPECT_EQ(english.windowTitle(), "Lexo Configuration Wizard");
    EXPECT_EQ(english.lblWelcome1->text(), "Welcome to Lexo Configuration Wizard!");
    EXPECT_EQ(english.lblWelcome4->text(),
              "Click the Continue button to start configuring Lexo, click the Cancel button to "
              "exit this wizard.");
    EXPECT_EQ(english.TntLabel12->text(),
              "Congratulations! You have completed the initial configuration of Lexo!");
    EXPECT_EQ(english.rgModesItems[2]->text(), "Queue up");
    EXPECT_EQ(english.cbShowVocabman->text(), "Choose lessons to learn now!");
    EXPECT_EQ(english.btnBack->text(), "< Back");
    EXPECT_EQ(english.btnCancel->text(), "Cancel");
    EXPECT_EQ(english.TntPageControl1->tabText(3), "Select Lessons");
    delete dlgConfigWizard;

    settings.InterfaceLanguage = "rus";
    TdlgConfigWizard& russian = Create();
    EXPECT_EQ(russian.windowTitle(), QString::fromUtf8("Мастер настройки Lexo"));
    EXPECT_EQ(russian.lblWelcome1->text(),
              QString::fromUtf8("Добро пожаловать в мастер конфигурации Lexo!"));
    EXPECT_EQ(russian.btnCancel->text(), QString::fromUtf8("Отмена"));
    delete dlgConfigWizard;

    settings.InterfaceLanguage = "deu";
    TdlgConfigWizard& other = Create();
    // A language other than eng and rus gets the Russian captions. There the title takes
    // ProductTitle, but the welcome line keeps the built-in name.
    EXPECT_EQ(other.windowTitle(), QString::fromUtf8("Мастер настройки Lexo"));
    EXPECT_EQ(other.lblWelcome1->text(),
              QString::fromUtf8("Добро пожаловать в мастер конфигурации Mnemorion!"));
    EXPECT_EQ(other.rgModesItems[2]->text(), QString::fromUtf8("По очереди"));
}

// The wizard's texts send the learner to menus and buttons by the names they
// carry, in both interface languages.
TEST_F(ConfigWizardTest, TextsNameMenusAndButtonsAsTheyAreLabelled) {
    // A label as a text names it: without the "&" of its key, the "..." of
    // a dialog item or the arrow of a button.
    auto named = [](QString caption) {
        // The "&" marks a keyboard shortcut letter and is not shown on screen.
        caption.remove('&');
        for (const char* part : {"...", " >", "< "}) caption.remove(QString(part));
        return caption.trimmed();
    };
    auto says = [](const QLabel* label, const QString& name) {
        // An empty name never counts, so a caption that strips to nothing fails instead of
        // matching every text.
        return !name.isEmpty() && label->text().contains(name);
    };
    for (const char* language : {"rus", "eng"}) {
        SCOPED_TRACE(language);
        settings.InterfaceLanguage = language;
        myMessages.SetLanguage(language);
        // Form1 is rebuilt after SetLanguage so its menu captions are in the language under test.
        delete Form1;
        Form1 = new TForm1;
        delete dlgConfigWizard;
        TdlgConfigWizard& w = Create();
        const TForm1& f = *Form1;
        // Help -> the wizard; Tools -> Options; File -> the lesson list.
        for (const QString& name : {named(f.N4->title()), named(f.miConfigWizard->text())})
            EXPECT_TRUE(says(w.lblWelcome5, name)) << name.toStdString();
        for (const QString& name : {named(f.N3->title()), named(f.Options->text())})
            EXPECT_TRUE(says(w.lblWelcome6, name)) << name.toStdString();
        for (const QString& name : {named(f.File1->title()), named(f.Open1->text())})
            EXPECT_TRUE(says(w.TntLabel14, name)) << name.toStdString();
        // Continue and Cancel on the first page, Finish on the last.
        for (const QString& name : {named(w.btnContinue->text()), named(w.btnCancel->text())})
            EXPECT_TRUE(says(w.lblWelcome4, name)) << name.toStdString();
        // btnContinue reads "Finish" only on the last page, so the caption is looked up in
        // myMessages.
        EXPECT_TRUE(says(w.TntLabel13, named(myMessages.Lookup("Finish"))));
    }
    // The Russian texts quote them whole.
    settings.InterfaceLanguage = "rus";
    myMessages.SetLanguage("rus");
    delete dlgConfigWizard;
    TdlgConfigWizard& w = Create();
    EXPECT_TRUE(
        w.lblWelcome6->text().contains(QString::fromUtf8("\"Инструменты\" -> \"Настройки\"")));
    EXPECT_TRUE(w.TntLabel13->text().contains(QString::fromUtf8("\"Закончить\"")));
    // The Russian last-page text must use the same word as the Finish caption, not another
    // wording.
    EXPECT_FALSE(w.TntLabel13->text().contains(QString::fromUtf8("Готово")));
}

}  // namespace
