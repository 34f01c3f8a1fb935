#include "lesson/lesson_files.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <functional>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "common/my_messages.h"
#include "platform/date_time.h"
#include "platform/file_util.h"
#include "platform/shell.h"
#include "tests/lesson/lesx_test_documents.h"
#include "tests/support/test_support.h"

using testing_support::FixturesDir;
using testing_support::MakeTempDir;
using testing_support::ReadFileBytes;
using testing_support::ScriptedMessageBoxes;
using testing_support::WriteFileBytes;
using namespace lesx_test;

namespace {

// Records what the shell was asked to open while it lives.
class ShellRecorder {
public:
    ShellRecorder() {
        previous_ = platform::SetShellHandler({[this](const QString& t) {
                                                   opened.push_back(t);
                                                   return platform::kShellOk;
                                               },
                                               nullptr});
    }
    ~ShellRecorder() { platform::SetShellHandler(previous_); }
    std::vector<QString> opened;

private:
    platform::ShellHandler previous_;
};

// A lesson with one card, as left by an earlier successful read.
void FillOldLesson(OpenLesson& lesson, const std::string& path) {
    lesson.Clear();
    card c;
    c.question = "old";
    lesson.Cards.push_back(c);
    lesson.LessonTitle = "old title";
    lesson.Mode = 2;
    lesson.Path = path;
    lesson.CountStages();
    lesson.UpdateStageBounds();
}

void ExpectNoLessonOpen(const OpenLesson& lesson, const std::string& what) {
    EXPECT_TRUE(lesson.Cards.empty()) << what;
    EXPECT_EQ(lesson.CardCount, 0) << what;
    EXPECT_EQ(lesson.StageCount, (StageArray{0, 0, 0, 0})) << what;
    EXPECT_EQ(lesson.StageLast, (StageArray{-1, -1, -1, -1})) << what;
    EXPECT_TRUE(lesson.LessonTitle.isEmpty()) << what;
    EXPECT_EQ(lesson.Mode, 0) << what;
    EXPECT_TRUE(lesson.Path.empty()) << what;
    EXPECT_NE(lesson.QuestionFont, nullptr) << what;
}

}  // namespace

TEST(LesxFile, FixtureReadsAndSavesByteForByte) {
    std::string dir = MakeTempDir();
    std::string original = ReadFileBytes(FixturesDir() + "lesson_small.lesx");
    std::string path = dir + "/small.lesx";
    WriteFileBytes(path, original);

    OpenLesson lesson;
    lesson.Path = path;
    LessonFiles files(lesson);
    int reads = 0;
    files.LessonRead = [&] { ++reads; };
    ASSERT_TRUE(files.ReadLesxLesson());
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(lesson.Path, path);

    EXPECT_EQ(lesson.LessonTitle, QString::fromUtf8("Глаголы & фразы"));
    EXPECT_EQ(lesson.LessonAuthor, "A. N. Author");
    EXPECT_EQ(lesson.LessonDate, *platform::EncodeDate(2009, 3, 7));
    EXPECT_EQ(lesson.Mode, 1);
    EXPECT_EQ(lesson.LessonFontSize, 20);
    EXPECT_EQ(lesson.CommentLanguage, "rus");
    EXPECT_EQ(*lesson.QuestionFont,
              (platform::Font{"DejaVu Sans", 10, 0, true, false, false, false}));
    EXPECT_EQ(lesson.AnswerFont->charset, 204);
    EXPECT_TRUE(lesson.AnswerFont->italic);
    EXPECT_EQ(lesson.CommentFont->charset, 128);
    EXPECT_TRUE(lesson.CommentFont->underline && lesson.CommentFont->strikeout);

    ASSERT_EQ(lesson.Cards.size(), 3u);
    EXPECT_EQ(lesson.CardCount, 3);
    // File order is kept; grouping waits for the session start.
    EXPECT_EQ(lesson.Cards[1].stage, 3);
    EXPECT_EQ(lesson.Cards[1].rating, -3);
    EXPECT_EQ(lesson.Cards[1].question, QString::fromUtf8("猫"));
    const card& first = lesson.Cards[0];
    EXPECT_EQ(first.transcription, QString::fromUtf8("[rʌn]"));
    ASSERT_EQ(first.examples.size(), 2u);
    EXPECT_EQ(first.examples[1].value, "Run \"fast\" & don't stop");
    EXPECT_EQ(first.examples[1].comment, "x < y > z");
    EXPECT_TRUE(first.examples[0].comment.isEmpty());
    EXPECT_EQ(lesson.Cards[2].question, "<b>bold</b>");
    EXPECT_EQ(lesson.Cards[2].answer, QString::fromUtf8("жирный 😀"));

    ASSERT_TRUE(files.SaveLesxLesson());
    EXPECT_EQ(ReadFileBytes(path), original);
}

TEST(LesxFile, WriterLayout) {
    OpenLesson lesson;
    lesson.LessonTitle = " x < y ";
    lesson.LessonDate = *platform::EncodeDate(2009, 3, 7) + 0.75;  // the time of day is dropped
    lesson.Mode = -1;
    card plain;
    plain.question = "q";
    plain.rating = -12;
    lesson.Cards.push_back(plain);
    std::string doc = LessonFiles::LesxDocument(lesson);

    EXPECT_EQ(doc.rfind("</stack>"), doc.size() - 8);  // no line end after the last line
    EXPECT_EQ(doc.find('\n'), doc.find("\r\n") + 1);
    EXPECT_EQ(doc.find("\n\n"), std::string::npos);
    for (size_t i = 0; i < doc.size(); ++i) {
        if (doc[i] == '\n') {
            ASSERT_EQ(doc[i - 1], '\r');
        }
    }
    EXPECT_NE(doc.find("\r\n  <title>x &lt; y</title>\r\n"), std::string::npos);
    EXPECT_NE(
        doc.find("\r\n     <year>2009</year>\r\n     <month>3</month>\r\n     <day>7</day>\r\n"),
        std::string::npos);
    EXPECT_NE(doc.find("\r\n  <stage>-1</stage>\r\n"), std::string::npos);
    // A card without examples has no examples element; empty texts are written.
    EXPECT_NE(doc.find("  <card stage=\"0\" rating=\"-12\">\r\n     <question>q</question>\r\n"
                       "     <answer></answer>\r\n"),
              std::string::npos);
    EXPECT_EQ(doc.find("<examples>"), std::string::npos);
}

TEST(LesxFile, EscapeXml) {
    EXPECT_EQ(LessonFiles::EscapeXml(""), "");
    EXPECT_EQ(LessonFiles::EscapeXml("<a href=\"x\">&'</a>"),
              "&lt;a href=&quot;x&quot;&gt;&amp;&apos;&lt;/a&gt;");
    EXPECT_EQ(LessonFiles::EscapeXml("&amp;"), "&amp;amp;");
    EXPECT_EQ(LessonFiles::EscapeXml("\t\r\n x < y \x01\x1f"), "x &lt; y");
    EXPECT_EQ(LessonFiles::EscapeXml(" \xc2\xa0z\xc2\xa0 "), "\xc2\xa0z\xc2\xa0");
    EXPECT_EQ(LessonFiles::EscapeXml("   "), "");
}

// Language texts and font names are escaped like every other text, so a
// lesson whose comment language or font holds markup characters reads back.
TEST(LesxFile, LanguageTextsAndFontNamesSurviveASaveAndARead) {
    std::string dir = MakeTempDir();
    OpenLesson lesson;
    lesson.Path = dir + "/markup.lesx";
    lesson.QuestionLanguage = "eng";
    lesson.CommentLanguage = "a&b <c>";
    lesson.AnswerFont->name = "Sans & <Serif> \"Pro\"";
    card c;
    c.question = "q";
    lesson.Cards.push_back(c);
    LessonFiles files(lesson);
    ASSERT_TRUE(files.SaveLesxLesson());

    OpenLesson again;
    again.Path = lesson.Path;
    LessonFiles reader(again);
    ASSERT_TRUE(reader.ReadLesxLesson());
    EXPECT_EQ(again.CommentLanguage, "a&b <c>");
    EXPECT_EQ(again.AnswerFont->name, "Sans & <Serif> \"Pro\"");
}

TEST(LesxFile, EdgeCases) {
    // A document that is not well-formed is told as one broken inside.
    enum Outcome { Read, LoadFailure, VersionFailure, StructuralError, NotWellFormed };
    struct Case {
        const char* name;
        std::string bytes;
        Outcome outcome;
        std::function<void(const OpenLesson&)> check;
    };
    auto q = [](const OpenLesson& l, int i) { return l.Cards.at(static_cast<size_t>(i)).question; };
    const std::string exampleCard =
        "<card><question>q</question><examples><example><value>v</value><translation>t</"
        "translation>"
        "<comment>c</comment></example></examples></card>";
    const std::vector<Case> cases = {
        // Missing optional elements.
        {"info with a title only", Doc("<title>T</title>", kCard), Read,
         [&](const OpenLesson& l) {
             EXPECT_EQ(l.LessonTitle, "T");
             EXPECT_TRUE(l.LessonAuthor.isEmpty());
             EXPECT_EQ(l.LessonDate, 0);
             EXPECT_EQ(l.Mode, 0);
             EXPECT_EQ(l.LessonFontSize, 0);
             EXPECT_TRUE(l.CommentLanguage.isEmpty());
             EXPECT_EQ(*l.QuestionFont, platform::Font{});
         }},
        {"card without attributes or comments", Doc("<title>T</title>", kCard), Read,
         [](const OpenLesson& l) {
             EXPECT_EQ(l.Cards[0].stage, 0);
             EXPECT_EQ(l.Cards[0].rating, 0);
             EXPECT_TRUE(l.Cards[0].question_comment.isEmpty());
             EXPECT_TRUE(l.Cards[0].examples.empty());
         }},
        {"any element name is a card",
         Doc("<title>T</title>", "<item><question>x</question></item>" + kCard), Read,
         [&](const OpenLesson& l) { EXPECT_EQ(q(l, 0), "x"); }},
        {"comment is the transcription, the later wins",
         Doc("<title>T</title>",
             "<card><transcription>t</transcription><comment>c</comment><question>q</question>"
             "<question>q2</question></card>"),
         Read,
         [&](const OpenLesson& l) {
             EXPECT_EQ(l.Cards[0].transcription, "c");
             EXPECT_EQ(q(l, 0), "q2");
         }},
        {"full info",
         Doc("<stage>4</stage><font_size> "
             "24</font_size><date><day>29</day><month>2</month><year>2024</year>"
             "</date><author>A</author>" +
                 Languages(),
             kCard),
         Read,
         [](const OpenLesson& l) {
             EXPECT_EQ(l.Mode, 4);
             EXPECT_EQ(l.LessonFontSize, 24);
             EXPECT_EQ(l.LessonDate, *platform::EncodeDate(2024, 2, 29));
         }},
        // Versions.
        {"version 2", Doc("<title>T</title>", kCard, "2"), Read, nullptr},
        {"version 2.0", Doc("<title>T</title>", kCard, "2.0"), Read, nullptr},
        {"version 1.5 with blanks and a tail", Doc("<title>T</title>", kCard, " 1.5x"), Read,
         nullptr},
        {"version 2.01", Doc("<title>T</title>", kCard, "2.01"), VersionFailure, nullptr},
        {"version 3", Doc("<title>T</title>", kCard, "3"), VersionFailure, nullptr},
        {"version in letters", Doc("<title>T</title>", kCard, "two"), StructuralError, nullptr},
        {"no version",
         kHead + "<stack><info><title>T</title></info><cards>" + kCard + "</cards></stack>",
         StructuralError, nullptr},
        // Examples.
        {"empty examples",
         Doc("<title>T</title>", "<card><question>q</question><examples/></card>"), StructuralError,
         nullptr},
        {"examples with other elements only",
         Doc("<title>T</title>", "<card><question>q</question><examples><note/></examples></card>"),
         Read, [](const OpenLesson& l) { EXPECT_TRUE(l.Cards[0].examples.empty()); }},
        {"example without translation",
         Doc("<title>T</title>",
             "<card><question>q</question><examples><example><value>v</value><comment>c</comment>"
             "</example></examples></card>"),
         StructuralError, nullptr},
        {"example read", Doc("<title>T</title>", exampleCard), Read,
         [](const OpenLesson& l) {
             EXPECT_EQ(l.Cards[0].examples, (std::vector<example>{{"v", "t", "c"}}));
         }},
        // Stage and rating out of range.
        {"stages outside 0..3 are clamped",
         Doc("<title>T</title>",
             "<card stage=\"7\" rating=\"-5\"><question>a</question></card>"
             "<card stage=\"-2\" rating=\"3x\"><question>b</question></card>"),
         Read,
         [](const OpenLesson& l) {
             EXPECT_EQ(l.Cards[0].stage, 3);
             EXPECT_EQ(l.Cards[0].rating, -5);
             EXPECT_EQ(l.Cards[1].stage, 0);
             EXPECT_EQ(l.Cards[1].rating, 3);
             EXPECT_EQ(l.StageCount, (StageArray{1, 0, 0, 1}));
         }},
        {"study mode outside 0..4 starts at 0", Doc("<stage>9</stage>", kCard), Read,
         [](const OpenLesson& l) { EXPECT_EQ(l.Mode, 0); }},
        {"stage attribute not a number",
         Doc("<title>T</title>", "<card stage=\"x\"><question>q</question></card>"),
         StructuralError, nullptr},
        {"rating beyond 32 bits",
         Doc("<title>T</title>", "<card rating=\"99999999999\"><question>q</question></card>"),
         StructuralError, nullptr},
        // Numbers in info that do not convert are structural errors too.
        {"info stage not a number", Doc("<stage>x</stage>", kCard), StructuralError, nullptr},
        {"empty font size", Doc("<font_size></font_size>", kCard), StructuralError, nullptr},
        {"month 13", Doc("<date><year>2009</year><month>13</month><day>1</day></date>", kCard),
         StructuralError, nullptr},
        {"30 February", Doc("<date><year>2009</year><month>2</month><day>30</day></date>", kCard),
         StructuralError, nullptr},
        {"date without day", Doc("<date><year>2009</year><month>3</month></date>", kCard),
         StructuralError, nullptr},
        {"charset not a number",
         Doc(Languages("<comment_language><name>x</name><font><name>F</name><charset>abc</charset>"
                       "<bold>false</bold><italic>false</italic><underline>false</underline>"
                       "<strikeout>false</strikeout></font></comment_language>"),
             kCard),
         StructuralError, nullptr},
        {"charset 1 and bold True",
         Doc(Languages("<comment_language><name>x</name><font><name>F</name><charset>1</charset>"
                       "<bold>True</bold><italic>true</italic><underline>1</underline>"
                       "<strikeout>false</strikeout></font></comment_language>"),
             kCard),
         Read,
         [](const OpenLesson& l) {
             EXPECT_EQ(l.CommentFont->charset, 204);
             EXPECT_FALSE(l.CommentFont->bold);
             EXPECT_TRUE(l.CommentFont->italic);
             EXPECT_FALSE(l.CommentFont->underline);
         }},
        {"languages without comment_language", Doc(Languages(""), kCard), StructuralError, nullptr},
        {"font without strikeout",
         Doc(Languages("<comment_language><name>x</name><font><name>F</name><charset>0</charset>"
                       "<bold>false</bold><italic>false</italic><underline>false</underline>"
                       "</font></comment_language>"),
             kCard),
         StructuralError, nullptr},
        // Required elements.
        {"no info", kHead + "<stack version=\"2.0\"><cards>" + kCard + "</cards></stack>",
         StructuralError, nullptr},
        {"empty info", Doc("", kCard), StructuralError, nullptr},
        {"no cards", kHead + "<stack version=\"2.0\"><info><title>T</title></info></stack>",
         StructuralError, nullptr},
        {"empty cards", Doc("<title>T</title>", ""), StructuralError, nullptr},
        {"card without elements", Doc("<title>T</title>", kCard + "<card stage=\"1\">text</card>"),
         StructuralError, nullptr},
        {"no stack", kHead + "<lesson/>", StructuralError, nullptr},
        // Texts.
        {"markup characters and white space",
         Doc("<title>T</title>",
             "<card><question>  x &lt; y\r\n\t  &amp;&#x4E2D;&#1046; </question>"
             "<answer><![CDATA[<i>]]></answer></card>"),
         Read,
         [&](const OpenLesson& l) {
             EXPECT_EQ(q(l, 0), QString::fromUtf8("x < y &中Ж"));
             EXPECT_EQ(l.Cards[0].answer, "<i>");
         }},
        {"non-Latin scripts",
         Doc("<title>العربية</title>",
             "<card><question>日本語のテキスト</question><answer>Ελληνικά עברית</answer>"
             "<transcription>𝄞</transcription></card>"),
         Read,
         [&](const OpenLesson& l) {
             EXPECT_EQ(l.LessonTitle, QString::fromUtf8("العربية"));
             EXPECT_EQ(q(l, 0), QString::fromUtf8("日本語のテキスト"));
             EXPECT_EQ(l.Cards[0].answer, QString::fromUtf8("Ελληνικά עברית"));
             EXPECT_EQ(l.Cards[0].transcription, QString::fromUtf8("𝄞"));
         }},
        // Bytes that are not UTF-8 would be saved back as U+FFFD: the file is
        // left as it is.
        {"malformed UTF-8",
         Doc("<title>T</title>",
             "<card><question>a\xff"
             "b</question></card>"),
         NotWellFormed, nullptr},
        // Not a lesson at all.
        {"empty file", "", LoadFailure, nullptr},
        {"white space only", " \r\n\t", LoadFailure, nullptr},
        {"not XML", "just some words\n", NotWellFormed, nullptr},
        {"unclosed element", kHead + "<stack version=\"2.0\"><info><title>T</title>", NotWellFormed,
         nullptr},
    };

    std::string dir = MakeTempDir();
    // In English the box gives the reason as stderr does.
    myMessages.SetLanguage("eng");
    int n = 0;
    for (const Case& c : cases) {
        std::string path = dir + "/case" + std::to_string(n++) + ".lesx";
        WriteFileBytes(path, c.bytes);
        OpenLesson lesson;
        FillOldLesson(lesson, path);
        LessonFiles files(lesson);
        QObject window;
        files.Owner = &window;
        ScriptedMessageBoxes boxes;
        boxes.Answer(platform::MbResult::No);
        testing::internal::CaptureStderr();
        bool ok = files.ReadLesxLesson();
        std::string err = testing::internal::GetCapturedStderr();

        EXPECT_EQ(ok, c.outcome == Read) << c.name;
        const bool unreadable = c.outcome == StructuralError || c.outcome == NotWellFormed;
        EXPECT_EQ(err.rfind("Error: ", 0) == 0, unreadable) << c.name << ": " << err;
        // Every failure is told: a lesson that is broken inside names the
        // file and what is wrong, as the line on stderr does.
        ASSERT_EQ(boxes.Shown().size(), c.outcome == Read ? 0u : 1u) << c.name;
        if (unreadable) {
            ASSERT_EQ(err.back(), '\n') << c.name;
            const std::string reason = err.substr(err.find(path + ": ") + path.size() + 2);
            EXPECT_EQ(boxes.Shown()[0].text, myMessages.Lookup("Lesson_Unreadable") +
                                                 QString::fromStdString(path) + "\n\n" +
                                                 QString::fromStdString(reason).chopped(1))
                << c.name;
            EXPECT_EQ(boxes.Shown()[0].caption, myMessages.Lookup("Error")) << c.name;
            EXPECT_EQ(boxes.Shown()[0].buttons, platform::MbButtons::Ok) << c.name;
            EXPECT_EQ(boxes.Shown()[0].owner, &window) << c.name;
        }
        if (c.outcome == LoadFailure) {
            EXPECT_EQ(boxes.Shown()[0].buttons, platform::MbButtons::Ok) << c.name;
            EXPECT_EQ(boxes.Shown()[0].text,
                      myMessages.Lookup("File_Not_Found") + QString::fromStdString(path))
                << c.name;
        }
        if (c.outcome == VersionFailure) {
            EXPECT_EQ(boxes.Shown()[0].buttons, platform::MbButtons::YesNo) << c.name;
            EXPECT_EQ(boxes.Shown()[0].icon, platform::MbIcon::Stop) << c.name;
        }
        if (ok) {
            EXPECT_EQ(lesson.Path, path) << c.name;
            EXPECT_EQ(lesson.CardCount, static_cast<int>(lesson.Cards.size())) << c.name;
            if (c.check) c.check(lesson);
        } else {
            ExpectNoLessonOpen(lesson, c.name);
        }
    }
    myMessages.SetLanguage("");
}

TEST(LesxFile, MissingFileAndFolderAreLoadFailures) {
    std::string dir = MakeTempDir();
    for (const std::string& path : {dir + "/missing.lesx", dir, std::string()}) {
        OpenLesson lesson;
        FillOldLesson(lesson, path);
        LessonFiles files(lesson);
        ScriptedMessageBoxes boxes;
        EXPECT_FALSE(files.ReadLesxLesson()) << path;
        EXPECT_EQ(boxes.Shown().size(), 1u) << path;
        ExpectNoLessonOpen(lesson, path);
        EXPECT_FALSE(files.SaveLesxLesson()) << "nothing is saved once no lesson is open";
    }
    EXPECT_FALSE(platform::FileExists(dir + "/missing.lesx"));
}

TEST(LesxFile, VersionQuestionOpensTheDownloadsPageOnYesOnly) {
    std::string dir = MakeTempDir();
    std::string path = dir + "/new.lesx";
    WriteFileBytes(path, Doc("<title>T</title>", kCard, "2.5"));
    for (auto answer : {platform::MbResult::Yes, platform::MbResult::No}) {
        OpenLesson lesson;
        FillOldLesson(lesson, path);
        LessonFiles files(lesson);
        ScriptedMessageBoxes boxes;
        boxes.Answer(answer);
        ShellRecorder shell;
        EXPECT_FALSE(files.ReadLesxLesson());
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].owner, nullptr);
        EXPECT_TRUE(boxes.Shown()[0].text.contains(QString::fromStdString(path)));
        EXPECT_TRUE(boxes.Shown()[0].text.contains(".\n\n"));
        if (answer == platform::MbResult::Yes) {
            EXPECT_EQ(shell.opened, std::vector<QString>{myMessages.Lookup("Downloads_Page")});
        } else {
            EXPECT_TRUE(shell.opened.empty());
        }
        ExpectNoLessonOpen(lesson, "version");
    }
}

// Before, a lesson broken inside was refused with a line on stderr only: the
// lesson closed and the learner was left without a word. Then the reason came
// in English whatever the interface language. Each kind of reason is told in
// the interface language, with the file's names and texts in it; stderr has
// it in English. A reason quoting a long text of the file is cut in the box.
TEST(LesxFile, AnUnreadableLessonIsToldWithItsFileAndWhyInTheInterfaceLanguage) {
    const std::string path = MakeTempDir() + "/broken.lesx";
    const std::string longStage = std::string(5000, 'x');
    struct Case {
        std::string bytes;
        std::string english;  // on stderr, and in the box in English
        std::string russian;  // in the box in Russian
    };
    const Case cases[] = {
        {Doc("<title>T</title>", kCard + "<card><examples/></card>"),
         "card 2: element \"examples\" holds no element",
         "карточка 2: в элементе \"examples\" нет ни одного элемента"},
        {kHead + "<lesson/>", "no element \"stack\"", "нет элемента \"stack\""},
        {kHead + "<stack><info><title>T</title></info><cards>" + kCard + "</cards></stack>",
         "element \"stack\" has no attribute \"version\"",
         "у элемента \"stack\" нет атрибута \"version\""},
        {Doc("<title>T</title>", kCard, "two"), "version \"two\" is not a number",
         "версия \"two\" не является числом"},
        {kHead + "<stack version=\"2.0\"><info><title>T</title></info></stack>",
         "element \"cards\" missing in \"stack\"", "в элементе \"stack\" нет элемента \"cards\""},
        {Doc("<title>T</title>", ""), "element \"cards\" holds no element",
         "в элементе \"cards\" нет ни одного элемента"},
        {Doc("<title>T</title>", kCard + kCard + "<card stage=\"x\"><question>q</question></card>"),
         "card 3: attribute stage=\"x\" is not a number",
         "карточка 3: атрибут stage=\"x\" не является числом"},
        {Doc("<stage>пять</stage>", kCard), "\"пять\" in element \"stage\" is not a whole number",
         "\"пять\" в элементе \"stage\" не является целым числом"},
        {Doc("<date><year>2009</year><month>13</month><day>1</day></date>", kCard),
         "date 2009-13-1 does not exist", "даты 2009-13-1 не существует"},
        {Doc("<date><year>2009</year><month>3</month></date>", kCard),
         "element \"day\" missing in \"date\"", "в элементе \"date\" нет элемента \"day\""},
        {Doc("<title>T</title>", "<card stage=\"" + longStage + "\"><question>q</question></card>"),
         "card 1: attribute stage=\"" + longStage + "\" is not a number",
         "карточка 1: атрибут stage=\"" + longStage + "\" не является числом"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english.substr(0, 60));
        WriteFileBytes(path, c.bytes);
        for (const char* language : {"eng", "rus"}) {
            SCOPED_TRACE(language);
            myMessages.SetLanguage(language);
            OpenLesson lesson;
            FillOldLesson(lesson, path);
            LessonFiles files(lesson);
            ScriptedMessageBoxes boxes;
            testing::internal::CaptureStderr();
            EXPECT_FALSE(files.ReadLesxLesson());
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(err, "Error: " + path + ": " + c.english + "\n");
            QString reason =
                QString::fromStdString(std::string(language) == "eng" ? c.english : c.russian);
            if (reason.size() > 300) reason = reason.left(299) + QChar(0x2026);
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].text, myMessages.Lookup("Lesson_Unreadable") +
                                                 QString::fromStdString(path) + "\n\n" + reason);
            EXPECT_EQ(boxes.Shown()[0].caption, myMessages.Lookup("Error"));
            ExpectNoLessonOpen(lesson, language);
        }
    }
    // A file too large for the memory left says so.
    myMessages.SetLanguage("rus");
    EXPECT_EQ(FaultOf(std::bad_alloc()).Text(),
              QString::fromUtf8("для его чтения не хватает памяти"));
    myMessages.SetLanguage("");
}

// A read that fails half-way through the cards leaves no mix of old and new.
TEST(LesxFile, FailureAfterSomeCardsLeavesNoHalfReadLesson) {
    std::string dir = MakeTempDir();
    std::string path = dir + "/bad.lesx";
    WriteFileBytes(path, Doc("<title>New</title><stage>1</stage>",
                             kCard + kCard + "<card><question>q</question><examples/></card>"));
    OpenLesson lesson;
    FillOldLesson(lesson, path);
    LessonFiles files(lesson);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(files.ReadLesxLesson());
    testing::internal::GetCapturedStderr();
    ExpectNoLessonOpen(lesson, "half-read");
    EXPECT_TRUE(lesson.IsEmpty());
    // The file itself is untouched.
    EXPECT_EQ(ReadFileBytes(path),
              Doc("<title>New</title><stage>1</stage>",
                  kCard + kCard + "<card><question>q</question><examples/></card>"));
}

// The opens and closes of one file, as inotify reports them.
class FileWatch {
public:
    explicit FileWatch(const std::string& path)
        : fd_(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)),
          watch_(::inotify_add_watch(fd_, path.c_str(), IN_OPEN | IN_CLOSE_NOWRITE)) {}
    ~FileWatch() { ::close(fd_); }
    bool Ok() const { return fd_ >= 0 && watch_ >= 0; }
    // Waits until the file has been closed after reading (at most 30 s, so
    // that a read never started fails the test rather than hanging it).
    bool WaitUntilClosed() {
        for (;;) {
            if (Drain() & IN_CLOSE_NOWRITE) return true;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 30000) <= 0) return false;
        }
    }
    // Whether the file was opened since the last look.
    bool Opened() { return Drain() & IN_OPEN; }

private:
    uint32_t Drain() {
        uint32_t seen = 0;
        alignas(inotify_event) char buf[4096];
        ssize_t n;
        while ((n = ::read(fd_, buf, sizeof buf)) > 0) {
            for (char* p = buf; p < buf + n;) {
                auto* e = reinterpret_cast<inotify_event*>(p);
                seen |= e->mask;
                p += sizeof(inotify_event) + e->len;
            }
        }
        return seen;
    }
    int fd_;
    int watch_;
};

// A lesson read ahead on a worker is taken over only by a read of the same
// path, and only while the file is the one the worker read: one changed
// since is read again, as is one whose read went wrong, so it is shown as
// ever.
TEST(LesxFile, ReadStartedAheadIsTakenOverOrDoneAgain) {
    std::string dir = MakeTempDir();
    const std::string good = dir + "/good.lesx", other = dir + "/other.lesx",
                      broken = dir + "/broken.lesx", missing = dir + "/missing.lesx";
    WriteFileBytes(broken, Doc("<title>Broken</title>", kCard + "<card><examples/></card>"));
    struct Case {
        const char* name;
        std::string ahead, read;
        // Done to the file once the worker has read it.
        std::function<void()> afterwards;
        bool ok;
        std::string title;
        size_t boxes;
        bool readAgain;
    };
    const std::string changed = Doc("<title>Changed</title>", kCard);
    const Case cases[] = {
        {"same file", good, good, nullptr, true, "Good", 0, false},
        {"changed since", good, good, [&] { WriteFileBytes(good, changed); }, true, "Changed", 0,
         true},
        {"replaced since", good, good,
         [&] { ASSERT_TRUE(platform::AtomicWriteFile(good, changed)); }, true, "Changed", 0, true},
        {"another file", good, other, nullptr, true, "Other", 0, true},
        {"broken", broken, broken, nullptr, false, "", 1, true},
        {"missing", missing, missing, nullptr, false, "", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(good, Doc("<title>Good</title>", kCard + kCard));
        WriteFileBytes(other, Doc("<title>Other</title>", kCard));
        std::optional<FileWatch> watch;
        if (c.ahead != missing) {
            watch.emplace(c.ahead);
            ASSERT_TRUE(watch->Ok());
        }
        LessonFiles::PrefetchLesxLesson(c.ahead);
        if (watch) {
            ASSERT_TRUE(watch->WaitUntilClosed());
        }
        if (c.afterwards) c.afterwards();
        if (c.read != c.ahead || c.afterwards) {
            watch.emplace(c.read);
            ASSERT_TRUE(watch->Ok());
        }
        OpenLesson lesson;
        FillOldLesson(lesson, c.read);
        LessonFiles files(lesson);
        ScriptedMessageBoxes boxes;
        testing::internal::CaptureStderr();
        EXPECT_EQ(files.ReadLesxLesson(), c.ok);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(lesson.LessonTitle, QString::fromStdString(c.title));
        EXPECT_EQ(boxes.Shown().size(), c.boxes);
        EXPECT_EQ(err.find("Error: ") != std::string::npos, c.read == broken) << err;
        if (watch) {
            EXPECT_EQ(watch->Opened(), c.readAgain);
        }
        if (!c.ok) ExpectNoLessonOpen(lesson, c.read);
        // A second read of the same file reads it again, from the disk.
        if (c.ok) {
            WriteFileBytes(c.read, Doc("<title>Second</title>", kCard));
            EXPECT_TRUE(files.ReadLesxLesson());
            EXPECT_EQ(lesson.LessonTitle, QString("Second"));
            EXPECT_EQ(lesson.Cards.size(), 1u);
        }
    }
    // A read of another extension is not started.
    LessonFiles::PrefetchLesxLesson(dir + "/old.univoc");
}

TEST(LessonFilesChoice, ReaderByExtension) {
    OpenLesson lesson;
    LessonFiles files(lesson);
    EXPECT_EQ(files.Reader, LessonFormat::Lesx);
    struct Case {
        const char* path;
        bool chosen;
        LessonFormat reader;
    };
    const Case cases[] = {
        {"/x/words.univoc", true, LessonFormat::Univoc},
        {"/x/French.LESX", false, LessonFormat::Univoc},  // case counts: the choice before remains
        {"/x/words.lut", true, LessonFormat::Lut},
        {"/x/words.Lesx", false, LessonFormat::Lut},
        {"/x/my.folder/words", false, LessonFormat::Lut},
        {"/x/words.lesx", true, LessonFormat::Lesx},
        {"/x/words.txt", false, LessonFormat::Lesx},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files.SelectLessonReader(c.path), c.chosen) << c.path;
        EXPECT_EQ(files.Reader, c.reader) << c.path;
    }

    // A missing older-format file fails and leaves no lesson open.
    FillOldLesson(lesson, "/x/words.univoc");
    files.SelectLessonReader(lesson.Path);
    EXPECT_FALSE(files.LessonReader());
    ExpectNoLessonOpen(lesson, "univoc");
}

TEST(LessonFilesText, Helpers) {
    EXPECT_EQ(LessonFiles::TrimText(QString("\t a b\r\n")), "a b");
    EXPECT_EQ(LessonFiles::TrimText(QString(" \t\r\n")), "");
    EXPECT_EQ(LessonFiles::TrimText(QString(QChar(0xA0)) + "x"), QString(QChar(0xA0)) + "x");
    EXPECT_EQ(LessonFiles::TrimText(QString("\vx\f")), "\vx\f");

    struct Case {
        const char* path;
        const char* extension;
        const char* withoutExtension;
        const char* withoutFolder;
    };
    const Case cases[] = {
        {"C:\\dir\\x.lesx", "lesx", "C:\\dir\\x", "x.lesx"},
        {"/home/u/x.lesx", "lesx", "/home/u/x", "x.lesx"},
        {"x.lesx", "lesx", "x", "x.lesx"},
        {"C:\\my.notes\\words", "notes\\words", "C:\\my", "words"},
        {"/a/b.c/d", "c/d", "/a/b", "d"},
        {"noext", "", "noext", "noext"},
        {"a/b\\c.tar.gz", "gz", "a/b\\c.tar", "c.tar.gz"},
        {"dir/", "", "dir/", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LessonFiles::FileExtension(c.path), c.extension) << c.path;
        EXPECT_EQ(LessonFiles::StripExtension(c.path), c.withoutExtension) << c.path;
        EXPECT_EQ(LessonFiles::StripFolder(c.path), c.withoutFolder) << c.path;
    }
}
