// The review window on a real store in a temporary data folder, with a
// fixed clock, fake speech and sound, the main window beside it and modal
// dialogs answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <array>
#include <functional>
#include <string>

#include "common/language_codes.h"
#include "common/my_messages.h"
#include "common/settings.h"
#include "common/speech.h"
#include "platform/exec_modal.h"
#include "scheduler/scheduler_form.h"
#include "study/main_window.h"
#include "tests/scheduler/scheduler_test_util.h"
#include "tests/support/fake_pronunciation.h"
#include "tests/support/test_support.h"

namespace review_window_test {

using scheduler_test::At;

// "Now" of every test; cards are handed over days before it.
inline const QDateTime kNow = At(2024, 3, 10, 12, 0, 0);

// The date text of kNow plus some days.
inline std::string DaysLater(double days) {
    return kNow.addSecs(static_cast<qint64>(days * 86400))
        .toString("yyyy-MM-dd hh:mm:ss")
        .toStdString();
}

class ReviewWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings.DataFolder = data;
        settings.InterfaceLanguage = "eng";
        settings.DictionaryDirectory.clear();
        settings.IKnow_Shortcut = "6";
        settings.IDontKnow_Shortcut = "4";
        settings.ShowAnswer_Shortcut = "0";
        settings.Auto_Speak = true;
        settings.EngineIndex = {};
        myMessages.SetLanguage("eng");
        languageCodes.SetDisplayColumn(1);
        // Every language with a voice has its default one.
        for (const VoiceLanguage& v : kVoiceLanguages)
            speech->voices.push_back(
                {QString::fromUtf8(v.defaultVoice), std::string("id ") + v.defaultVoice});
        previousModal_ = platform::SetExecModalHandler([this](QDialog* dialog) {
            ++modals;
            return whileModal ? whileModal(dialog) : int(QDialog::Rejected);
        });
    }
    void TearDown() override {
        delete SchedulerForm;
        SchedulerForm = nullptr;
        delete Form1;
        platform::SetExecModalHandler(previousModal_);
        settings.DataFolder = saved_.dataFolder;
        settings.InterfaceLanguage = saved_.interfaceLanguage;
        settings.DictionaryDirectory = saved_.lesson;
        settings.IKnow_Shortcut = saved_.iKnow;
        settings.IDontKnow_Shortcut = saved_.iDontKnow;
        settings.ShowAnswer_Shortcut = saved_.showAnswer;
        settings.Auto_Speak = saved_.autoSpeak;
        settings.EngineIndex = saved_.engines;
        myMessages.SetLanguage(saved_.messages);
        languageCodes.SetDisplayColumn(saved_.column);
    }

    // Hands a card over to the store at `at` (it is due a day later).
    void Insert(const char* language, const char* question, const char* answer, QDateTime at,
                card c = {}) {
        clock.Set(at);
        {
            Scheduler store(data);
            c.question = QString::fromUtf8(question);
            c.answer = QString::fromUtf8(answer);
            EXPECT_TRUE(store.InsertCard(c, language, "lesson.lesx", "Lesson")) << question;
        }
        clock.Set(kNow);
    }
    // Two German cards (the cat due later than the dog) and an English one.
    void InsertTwoLanguages() {
        Insert("deu", "der Hund", "dog", kNow.addDays(-5));
        Insert("deu", "die Katze", "cat", kNow.addDays(-3));
        card apple;
        apple.transcription = QString::fromUtf8("[ˈæpl]");
        apple.answer_comment = "a fruit";
        apple.examples = {{"an apple a day", QString::fromUtf8("яблоко в день"), ""}};
        Insert("eng", "apple", "яблоко", kNow.addDays(-2), apple);
    }
    // A recording of text in language under the program folder.
    void AddRecording(const char* language, const char* fileName) {
        const std::string folder = program + "Audio/" + language;
        QDir().mkpath(QString::fromStdString(folder));
        testing_support::WriteFileBytes(folder + "/" + fileName, "sound");
    }

    // The main window, studying a Russian lesson (its voice is "Russian").
    TForm1& MainWindow() {
        Form1 = new TForm1;
        Form1->ProgramFolder = program;
        Form1->Lesson.QuestionLangId = 25;
        Form1->SelectVoiceForLanguage(25);
        return *Form1;
    }
    TSchedulerForm& Review() {
        SchedulerForm = new TSchedulerForm;
        return *SchedulerForm;
    }
    // Shows the review window as the active window.
    void ShowReview() {
        SchedulerForm->show();
        QApplication::setActiveWindow(SchedulerForm);
    }
    // One key press from the keyboard into the review window.
    void Press(Qt::Key key, const QString& typed, Qt::KeyboardModifiers modifiers = {}) {
        QTest::sendKeyEvent(QTest::Click, SchedulerForm->windowHandle(), key, typed, modifiers);
    }

    // The page's text, without the blank lines around the card.
    QString Page() const { return SchedulerForm->htmlCard->toPlainText().trimmed(); }
    bool QuestionState() const {
        const TSchedulerForm& f = *SchedulerForm;
        return !f.btnCheckAnswer->isHidden() && f.btnRightAnswer->isHidden() &&
               f.btnWrongAnswer->isHidden();
    }
    bool AnswerState() const {
        const TSchedulerForm& f = *SchedulerForm;
        return f.btnCheckAnswer->isHidden() && !f.btnRightAnswer->isHidden() &&
               !f.btnWrongAnswer->isHidden();
    }
    // The stage and review date stored for the card with this question.
    std::pair<int64_t, std::string> Stored(const std::string& question) {
        scheduler_test::Sql sql(data + "/scheduler.db");
        return {sql.Int("SELECT stage FROM cards WHERE question = '" + question + "'"),
                sql.Text("SELECT review_date FROM cards WHERE question = '" + question + "'")};
    }
    std::string SelectedVoice() const { return speech->selected; }

    std::string data = testing_support::MakeTempDir("review");
    std::string program = testing_support::MakeTempDir("program") + "/";
    scheduler_test::FixedClock clock{kNow};
    std::shared_ptr<testing_support::FakeSpeechBackend> speech =
        std::make_shared<testing_support::FakeSpeechBackend>();
    std::shared_ptr<testing_support::FakeSoundBackend> sound =
        std::make_shared<testing_support::FakeSoundBackend>();
    testing_support::ScopedSpeechBackend speechInstalled{speech};
    testing_support::ScopedSoundBackend soundInstalled{sound};
    int modals = 0;
    std::function<int(QDialog*)> whileModal;

private:
    struct Saved {
        std::string dataFolder = settings.DataFolder;
        std::string interfaceLanguage = settings.InterfaceLanguage;
        std::string lesson = settings.DictionaryDirectory;
        std::string iKnow = settings.IKnow_Shortcut;
        std::string iDontKnow = settings.IDontKnow_Shortcut;
        std::string showAnswer = settings.ShowAnswer_Shortcut;
        bool autoSpeak = settings.Auto_Speak;
        std::array<int32_t, 8> engines = settings.EngineIndex;
        std::string messages = myMessages.Language;
        int8_t column = languageCodes.DisplayColumn;
    } saved_;
    platform::ExecModalHandler previousModal_;
};

}  // namespace review_window_test
