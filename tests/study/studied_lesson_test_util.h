// The program's windows studying a lesson built by the test, with modal
// dialogs and message boxes answered by the test, fake sound and speech, and
// the settings the tests change put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/entry.h"
#include "common/my_messages.h"
#include "common/settings.h"
#include "platform/exec_modal.h"
#include "study/main_window.h"
#include "tests/study/session_test_util.h"
#include "tests/support/fake_pronunciation.h"
#include "tests/support/test_support.h"

namespace studied_lesson_test {

// Three English cards "q0".."q2" with answers "a0".."a2".
inline std::vector<card> ThreeCards() {
    std::vector<card> cards;
    for (int i = 0; i < 3; ++i) {
        card c;
        c.question = QString("q%1").arg(i);
        c.answer = QString("a%1").arg(i);
        c.transcription = QString("[t%1]").arg(i);
        cards.push_back(c);
    }
    return cards;
}

class StudiedLessonTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = {settings.DictionaryDirectory, settings.InterfaceLanguage,
                  settings.IKnow_Shortcut,      settings.IDontKnow_Shortcut,
                  settings.ShowAnswer_Shortcut, settings.DataFolder,
                  settings.Auto_Speak,          settings.Main_Window_Width,
                  settings.StatsPanel_Visible,  settings.SymbolsPanel_Visible,
                  settings.SideBar_Visible};
        settings.DictionaryDirectory.clear();
        settings.DataFolder = data;
        settings.IKnow_Shortcut = std::string("6");
        settings.IDontKnow_Shortcut = std::string("4");
        settings.ShowAnswer_Shortcut = std::string("0");
        settings.Auto_Speak = false;
        myMessages.SetLanguage("eng");
        previousModal_ = platform::SetExecModalHandler([this](QDialog* dialog) {
            modals.push_back(dialog);
            return whileModal ? whileModal(dialog) : int(QDialog::Rejected);
        });
    }
    void TearDown() override {
        DestroyWindows();
        platform::SetExecModalHandler(previousModal_);
        settings.DictionaryDirectory = saved_.lesson;
        settings.InterfaceLanguage = saved_.interfaceLanguage;
        settings.IKnow_Shortcut = saved_.iKnow;
        settings.IDontKnow_Shortcut = saved_.iDontKnow;
        settings.ShowAnswer_Shortcut = saved_.showAnswer;
        settings.DataFolder = saved_.dataFolder;
        settings.Auto_Speak = saved_.autoSpeak;
        settings.Main_Window_Width = saved_.width;
        settings.StatsPanel_Visible = saved_.stats;
        settings.SymbolsPanel_Visible = saved_.symbols;
        settings.SideBar_Visible = saved_.sideBar;
        myMessages.SetLanguage(settings.InterfaceLanguage);
    }

    // The windows, the main one shown and active, studying cards in the
    // exercise (0 multiple choice, 1 flash cards, 2 spelling); the lesson's
    // file is `path`, written by the first save.
    TForm1& Study(std::vector<card> cards, int exercise) {
        for (StageSettings& stage : settings.Stages) stage.UseMode = static_cast<int16_t>(exercise);
        CreateWindows();
        TForm1& form = *Form1;
        form.ProgramFolder = program;
        form.Lesson.Cards = std::move(cards);
        form.Lesson.CardCount = static_cast<int>(form.Lesson.Cards.size());
        form.Lesson.QuestionLanguage = "eng";
        form.Lesson.AnswerLanguage = "rus";
        form.Lesson.LessonTitle = "Words";
        form.SetLessonPath(path);
        form.show();
        form.StartSession(false);
        Activate(&form);
        return form;
    }
    static void Activate(QWidget* window) {
        window->show();
        QApplication::setActiveWindow(window);
    }
    // One key press (down and up) from the keyboard into a window.
    static void Press(QWidget* window, Qt::Key key, const QString& typed = {},
                      Qt::KeyboardModifiers modifiers = {}) {
        QTest::sendKeyEvent(QTest::Click, window->windowHandle(), key, typed, modifiers);
    }
    // A recording of the question text in English under the program folder.
    void AddRecording(const QString& question) {
        QDir().mkpath(QString::fromStdString(program + "Audio/eng"));
        testing_support::WriteFileBytes(program + "Audio/eng/" + question.toStdString() + ".wav",
                                        "sound");
    }

    session_test::SettingsGuard guard;
    testing_support::ScriptedMessageBoxes boxes;
    std::shared_ptr<testing_support::FakeSoundBackend> sound =
        std::make_shared<testing_support::FakeSoundBackend>();
    testing_support::ScopedSoundBackend scopedSound{sound};
    std::string data = testing_support::MakeTempDir("data");
    std::string program = testing_support::MakeTempDir("program") + "/";
    std::string path = testing_support::MakeTempDir("lessons") + "/words.lesx";
    std::vector<QDialog*> modals;
    std::function<int(QDialog*)> whileModal;

private:
    struct Saved {
        std::string lesson, interfaceLanguage, iKnow, iDontKnow, showAnswer, dataFolder;
        bool autoSpeak;
        int width;
        bool stats, symbols, sideBar;
    } saved_;
    platform::ExecModalHandler previousModal_;
};

}  // namespace studied_lesson_test
