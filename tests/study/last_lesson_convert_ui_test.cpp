// An older-format lesson reopened at start-up is converted once; the next
// start reads the ".lesx" file.
#include <gtest/gtest.h>

#include "common/settings.h"
#include "platform/file_util.h"
#include "study/main_window.h"
#include "tests/support/test_support.h"

using testing_support::FixturesDir;
using testing_support::MakeTempDir;
using testing_support::ReadFileBytes;
using testing_support::ScriptedMessageBoxes;
using testing_support::WriteFileBytes;

// ScriptedMessageBoxes records any box shown; the list is expected empty at the end, so the
// conversion asks nothing. The two settings overwritten here are saved first and restored at the
// end.
TEST(LastLesson, LutLessonIsConvertedAtStartAndReopenedAsLesx) {
    ScriptedMessageBoxes boxes;
    const std::string savedLast = settings.DictionaryDirectory;
    const std::vector<vocabinfo> savedList = settings.Vocabularies;
    std::string dir = MakeTempDir("cards");
    std::string original = ReadFileBytes(FixturesDir() + "legacy/words204.lut");
    std::string lut = dir + "/words.lut";
    std::string lesx = dir + "/words.lesx";
    WriteFileBytes(lut, original);
    vocabinfo entry;
    entry.path = lut;
    settings.Vocabularies = {entry};
    settings.DictionaryDirectory = lut;

    // Constructing TForm1 reopens the lesson named in DictionaryDirectory. It converts it to
    // words.lesx, keeps the original bytes in words.lut.bak, removes the .lut file and points both
    // settings at the new path.
    auto* form = new TForm1;
    Form1 = form;
    EXPECT_EQ(form->LessonPath(), lesx);
    EXPECT_EQ(form->Lesson.CardCount, 2);
    EXPECT_TRUE(form->pnlWelcome->isHidden());  // the study has started
    EXPECT_EQ(settings.DictionaryDirectory, lesx);
    EXPECT_EQ(settings.Vocabularies[0].path, lesx);
    EXPECT_EQ(ReadFileBytes(lut + ".bak"), original);
    EXPECT_FALSE(platform::FileExists(lut));
    // This rating exists only in memory; finding 9 after the second start shows that closing saved
    // the converted lesson.
    form->Lesson.Cards[0].rating = 9;
    form->close();
    delete form;

    form = new TForm1;
    Form1 = form;
    EXPECT_EQ(form->Files.Reader, LessonFormat::Lesx);
    EXPECT_EQ(form->LessonPath(), lesx);
    EXPECT_EQ(form->Lesson.Cards[0].rating, 9);
    EXPECT_EQ(form->Lesson.Cards[0].answer, QString::fromUtf8("идти"));  // stage 0 comes first
    delete form;
    EXPECT_TRUE(boxes.Shown().empty());

    settings.DictionaryDirectory = savedLast;
    settings.Vocabularies = savedList;
}
