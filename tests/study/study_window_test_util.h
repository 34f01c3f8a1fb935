// The main window on its own, studying a lesson built in code: the fixture of
// the tests of the card presentation and of the multiple-choice exercise.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "common/my_messages.h"
#include "common/settings.h"
#include "platform/exec_modal.h"
#include "study/main_window.h"
#include "tests/study/session_test_util.h"
#include "tests/study/study_ui_test_util.h"
#include "tests/support/card_page_samples.h"
#include "tests/support/test_support.h"

namespace study_window_test {

using card_samples::Card;

class StudyWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        myMessages.SetLanguage("eng");
        saved_ = {settings.Auto_Speak, settings.Show_Dream_Example_Dialog,
                  settings.OfferToAddExamples};
        settings.Auto_Speak = false;
        settings.Show_Dream_Example_Dialog = false;
        settings.OfferToAddExamples = false;
        settings.End_Session_Mode = 2;
        // Multiple choice everywhere; a right answer raises the rating by 2
        // and promotes nothing.
        for (StageSettings& stage : settings.Stages) {
            stage.UseMode = 0;
            stage.CriticalRating = 100;
            stage.IncreaseRating = 2;
            stage.DecreaseRating = -6;
            stage.LimitNegativeRating = -6;
        }
        previousModal_ = platform::SetExecModalHandler([](QDialog*) { return 0; });
        Form1 = new TForm1;
        Form1->show();
        QApplication::setActiveWindow(Form1);
    }
    void TearDown() override {
        delete Form1;
        Form1 = nullptr;
        platform::SetExecModalHandler(previousModal_);
        settings.Auto_Speak = saved_.autoSpeak;
        settings.Show_Dream_Example_Dialog = saved_.dream;
        settings.OfferToAddExamples = saved_.offer;
    }

    // Starts a session on the cards, all in stage 0 of an English-Russian
    // lesson.
    void Start(const std::vector<card>& cards) {
        OpenLesson& lesson = Form1->Lesson;
        lesson.Clear();
        lesson.Cards = cards;
        lesson.Path = dir + "/lesson.lesx";
        lesson.QuestionLanguage = "eng";
        lesson.AnswerLanguage = "rus";
        lesson.CommentLanguage = "rus";
        lesson.CountStages();
        lesson.UpdateStageBounds();
        Form1->StartSession(false);
    }
    // The index of the card whose question is `question`; -1 for none.
    static int IndexOf(const char* question) {
        const std::vector<card>& cards = Form1->Cards;
        for (int i = 0; i < static_cast<int>(cards.size()); ++i)
            if (cards[i].question == QString::fromUtf8(question)) return i;
        return -1;
    }
    // Puts the card of `question` on show with the options of the cards of
    // `options` (slot order), and presents it, as the choice of the next
    // card would.
    void Present(const char* question, std::initializer_list<const char*> options) {
        ChoiceSlotArray places{};
        places.fill(IndexOf(question));
        int k = 0;
        for (const char* option : options) places[k++] = IndexOf(option);
        Form1->SetCurrentCardIndex(IndexOf(question));
        Form1->ChoiceSlots = places;
        Form1->AttemptNumber = 1;
        Form1->ShowCardInDirection();
    }
    // The text of a viewer's page as UTF-8, without the line breaks that
    // the page's table puts around it.
    static std::string Text(const QTextBrowser* viewer) {
        QString text = viewer->toPlainText();
        while (text.startsWith('\n')) text.remove(0, 1);
        while (text.endsWith('\n')) text.chop(1);
        return text.toStdString();
    }

    session_test::SettingsGuard guard;
    KeptMainWindowSettings kept;
    testing_support::ScriptedMessageBoxes boxes;
    scheduler_test::FixedClock clock{scheduler_test::At(2024, 3, 1, 9, 0, 0)};
    std::string dir = testing_support::MakeTempDir("studywindow");

private:
    struct Saved {
        bool autoSpeak, dream, offer;
    } saved_{};
    platform::ExecModalHandler previousModal_;
};

}  // namespace study_window_test
