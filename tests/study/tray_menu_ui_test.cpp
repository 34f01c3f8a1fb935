#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <vector>

#include "common/my_messages.h"
#include "common/settings.h"
#include "dialogs/options_dialog.h"
#include "platform/exec_modal.h"
#include "scheduler/scheduler_form.h"
#include "study/main_window.h"
#include "tests/study/study_ui_test_util.h"
#include "tests/support/test_support.h"

namespace {

class TrayMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        myMessages.SetLanguage("eng");
        previousModal_ = platform::SetExecModalHandler([this](QDialog* dialog) {
            modals.push_back(dialog);
            return 0;
        });
    }
    void TearDown() override {
        platform::SetExecModalHandler(previousModal_);
        delete Form1;
        delete OptionsForm;
        OptionsForm = nullptr;
        delete SchedulerForm;
    }
    void Create(const char* language) {
        settings.InterfaceLanguage = language;
        Form1 = new TForm1;
    }

    std::vector<QDialog*> modals;
    testing_support::ScriptedMessageBoxes boxes;
    testing_support::RecordedShell shell;

private:
    KeptMainWindowSettings kept_;
    platform::ExecModalHandler previousModal_;
};

TEST_F(TrayMenuTest, ItemsInOrderWithTheirCaptions) {
    for (const char* language : {"rus", "eng"}) {
        SCOPED_TRACE(language);
        Create(language);
        QMenu* menu = Form1->PopupMenu1;
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Form1->TrayIcon->contextMenu(), menu);
        bool english = std::string(language) == "eng";
        struct Item {
            const char* name;
            const char* russian;
            const char* english;
        };
        const Item items[] = {
            {"miQuartolyVocs", "Дополнительные словари >>", "Additional lessons >>"},
            {"MenuItem1", "Написать автору >>", "Contact author >>"},
            {"miBugReport", "Сообщить об ошибке >>", "Report a problem >>"},
            {"N11", "", ""},
            {"miOptions", "Настройки...", "Options..."},
            {"miShowQuartoly", "Открыть", "Restore"},
            {"miShutDownQuartoly", "Выход", "E&xit"},
        };
        QList<QAction*> actions = menu->actions();
        ASSERT_EQ(actions.size(), 7);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(actions[i]->objectName(), items[i].name);
            EXPECT_EQ(actions[i]->text(),
                      QString::fromUtf8(english ? items[i].english : items[i].russian));
        }
        EXPECT_FALSE(Form1->miQuartolyVocs->isVisible());
        EXPECT_TRUE(Form1->N11->isSeparator());
        EXPECT_EQ(menu->defaultAction(), Form1->miShowQuartoly);  // shown bold
        delete Form1;
    }
}

TEST_F(TrayMenuTest, LinksGoThroughTheShell) {
    Create("eng");
    Form1->MenuItem1->trigger();
    Form1->miBugReport->trigger();
    const std::vector<QString>& opened = shell.Opened();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], myMessages.Lookup("Write_Feedback"));
    EXPECT_FALSE(opened[0].isEmpty());
    EXPECT_EQ(opened[1], "mailto:" + settings.SupportEmail);
}

// With no lesson open the options' OK would refresh a card that does not exist.
TEST_F(TrayMenuTest, OptionsOnlyWhileTheMainMenusOptionsIsEnabled) {
    Create("eng");
    OptionsForm = new TOptionsForm;
    EXPECT_FALSE(Form1->Options->isEnabled());
    EXPECT_FALSE(Form1->miOptions->isEnabled());
    Form1->miOptions->trigger();
    EXPECT_TRUE(modals.empty());

    Form1->Options->setEnabled(true);
    EXPECT_TRUE(Form1->miOptions->isEnabled());
    Form1->miOptions->trigger();
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0], OptionsForm);

    Form1->Options->setEnabled(false);
    EXPECT_FALSE(Form1->miOptions->isEnabled());
}

// While the review window is on screen the main window stays hidden: every
// restore brings the review window back, also from minimised, and is no
// return from a break.
TEST_F(TrayMenuTest, RestoreDoubleClickAndSecondStartBringBackTheReviewWindow) {
    Create("eng");
    SchedulerForm = new TSchedulerForm;
    const std::function<void()> restores[] = {
        [] { Form1->miShowQuartoly->trigger(); },
        [] { Form1->TrayIconMessage(QSystemTrayIcon::DoubleClick); },
        [] { Form1->RestoreFromSecondInstance(); },
    };
    for (const auto& restore : restores) {
        Form1->ShowScheduler();
        SchedulerForm->showMinimized();
        ASSERT_TRUE(SchedulerForm->isMinimized());
        const int breakMinutes = Form1->BreakMinutes;
        restore();
        EXPECT_FALSE(SchedulerForm->isHidden());
        EXPECT_FALSE(SchedulerForm->isMinimized());
        EXPECT_TRUE(Form1->isHidden());
        EXPECT_EQ(Form1->BreakMinutes, breakMinutes);  // no return from a break
        // Shown and not minimised, it stays as it is.
        restore();
        EXPECT_FALSE(SchedulerForm->isHidden());
        EXPECT_TRUE(Form1->isHidden());
        SchedulerForm->hide();  // brings the main window back
        EXPECT_FALSE(Form1->isHidden());
    }

    Form1->hide();
    Form1->TrayIconMessage(QSystemTrayIcon::Trigger);  // a single click is ignored
    Form1->TrayIconMessage(QSystemTrayIcon::Context);
    EXPECT_TRUE(Form1->isHidden());
    Form1->TrayIconMessage(QSystemTrayIcon::DoubleClick);
    EXPECT_FALSE(Form1->isHidden());
    Form1->hide();
    Form1->miShowQuartoly->trigger();
    EXPECT_FALSE(Form1->isHidden());
    EXPECT_TRUE(SchedulerForm->isHidden());
}

TEST_F(TrayMenuTest, ExitEndsTheProgramWithTheLessonSaved) {
    Create("eng");
    std::string path = testing_support::MakeTempDir("tray") + "/lesson.lesx";
    card c;
    c.question = "cat";
    c.answer = "kot";
    Form1->Lesson.Cards.push_back(c);
    Form1->SetLessonPath(path);
    Form1->StartSession(false);
    ASSERT_TRUE(Form1->isHidden());  // as in a break
    Form1->miShutDownQuartoly->trigger();
    EXPECT_NE(testing_support::ReadFileBytes(path).find("<question>cat</question>"),
              std::string::npos);
}

}  // namespace
