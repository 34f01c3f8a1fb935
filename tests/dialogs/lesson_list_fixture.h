// Helpers of the lesson-list window tests: a folder of fixture lessons, the
// program's windows, and the settings they change put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <QLocale>
#include <QStackedLayout>
#include <QTableWidget>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/entry.h"
#include "common/language_codes.h"
#include "common/my_messages.h"
#include "common/settings.h"
#include "dialogs/lesson_list_dialog.h"
#include "platform/exec_modal.h"
#include "platform/first_use.h"
#include "study/main_window.h"
#include "tests/dialogs/fixture_lessons.h"
#include "tests/support/test_support.h"

namespace lesson_list_test {

class LessonListTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousModal_ = platform::SetExecModalHandler([this](QDialog* dialog) {
            modals.push_back(dialog->objectName().toStdString());
            return 0;
        });
        myMessages.SetLanguage("eng");
        column_ = languageCodes.DisplayColumn;
        languageCodes.SetDisplayColumn(1);
        saved_ = {settings.DictionaryDirectory,
                  settings.Vocabularies,
                  settings.InterfaceLanguage,
                  settings.Queue_Mode,
                  settings.End_Session_Mode,
                  settings.WordsInOneSession,
                  {settings.Vocabman_Form_Left_Coordinate, settings.Vocabman_Form_Top_Coordinate,
                   settings.Vocabman_Form_Height, settings.Vocabman_Form_Width}};
        settings.DictionaryDirectory.clear();
        settings.Vocabularies.clear();
        settings.Queue_Mode = 0;
        // Dates are written and read day first, with full stops.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        CopyFixtureLessons(folder);
        testing_support::WriteFileBytes(folder + "/notes.txt", "not a lesson");
    }
    void TearDown() override {
        DestroyWindows();
        QLocale::setDefault(QLocale::system());
        platform::SetExecModalHandler(previousModal_);
        languageCodes.SetDisplayColumn(column_);
        settings.DictionaryDirectory = saved_.dictionary;
        settings.Vocabularies = saved_.lessons;
        settings.InterfaceLanguage = saved_.language;
        settings.Queue_Mode = saved_.queueMode;
        settings.End_Session_Mode = saved_.endSessionMode;
        settings.WordsInOneSession = saved_.words;
        settings.Vocabman_Form_Left_Coordinate = saved_.geometry[0];
        settings.Vocabman_Form_Top_Coordinate = saved_.geometry[1];
        settings.Vocabman_Form_Height = saved_.geometry[2];
        settings.Vocabman_Form_Width = saved_.geometry[3];
    }

    // The windows of a start whose last lesson was lesson (none when empty),
    // and the lesson-list dialog, made as its first use makes it.
    void Start(const std::string& lesson = "") {
        settings.DictionaryDirectory = lesson;
        CreateWindows();
        platform::Created(OpenVocs);
    }
    std::string Path(const char* name) const { return folder + "/" + name; }
    static vocabinfo Entry(const std::string& path, const char* active = "true") {
        vocabinfo entry;
        entry.path = path;
        entry.active = active;
        return entry;
    }
    std::vector<std::string> ListPaths() const {
        std::vector<std::string> paths;
        for (const vocabinfo& entry : settings.Vocabularies) paths.push_back(entry.path);
        return paths;
    }
    static QString Cell(QTableWidget* grid, int row, int column) {
        QTableWidgetItem* item = grid->item(row, column);
        return item ? item->text() : QString();
    }
    static QStringList Column(QTableWidget* grid, int column) {
        QStringList texts;
        for (int row = 0; row < grid->rowCount(); ++row) texts << Cell(grid, row, column);
        return texts;
    }
    static bool WelcomePanelShown() {
        auto* stack = static_cast<QStackedLayout*>(Form1->tsStudy->layout());
        return stack->currentWidget() == Form1->pnlWelcome;
    }

    testing_support::ScriptedMessageBoxes boxes;
    std::vector<std::string> modals;  // the dialogs shown modally, by name
    const std::string folder = testing_support::MakeTempDir("lessons");

private:
    platform::ExecModalHandler previousModal_;
    int8_t column_ = 2;
    struct {
        std::string dictionary;
        std::vector<vocabinfo> lessons;
        std::string language;
        int8_t queueMode, endSessionMode;
        int32_t words;
        std::array<int32_t, 4> geometry;
    } saved_;
};

}  // namespace lesson_list_test
