// Renders the study window offscreen with a card of a small English-Russian
// lesson on each exercise page, shown direct and reversed, to PNG files, so
// that a developer can look at them: the card must sit in the middle of its
// page and read well.
//
//   tests/run_isolated.sh study_window_screenshot <output folder> [eng|rus]
//
// It starts the program's windows with the settings of a fresh home, so run
// it inside a temporary one (tests/run_isolated.sh gives it that).
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/entry.h"
#include "common/palette_colors.h"
#include "common/settings.h"
#include "platform/file_util.h"
#include "study/main_window.h"

namespace {

// Ten cards; the first has a transcription and comments.
std::string LessonXml() {
    const char* cards[][3] = {
        {"apple", "яблоко", "[ˈæpl]"},   {"house", "дом", "[haʊs]"},
        {"to read", "читать", "[riːd]"}, {"water", "вода", "[ˈwɔːtə]"},
        {"tree", "дерево", "[triː]"},    {"bread", "хлеб", "[bred]"},
        {"window", "окно", "[ˈwɪndəʊ]"}, {"to write", "писать", "[raɪt]"},
        {"friend", "друг", "[frend]"},   {"city", "город", "[ˈsɪti]"},
    };
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<stack version=\"2.0\">\r\n<info>\r\n"
        "  <title>First words</title>\r\n  <stage>0</stage>\r\n  <font_size>20</font_size>\r\n"
        "  <languages>\r\n";
    for (const char* side : {"question", "answer", "comment"}) {
        xml += std::string("    <") + side + "_language><name>" +
               (std::string(side) == "question" ? "eng" : "rus") +
               "</name><font><name>DejaVu Sans</name><charset>1</charset><bold>false</bold>"
               "<italic>false</italic><underline>false</underline><strikeout>false</strikeout>"
               "</font></" +
               side + "_language>\r\n";
    }
    xml += "  </languages>\r\n</info>\r\n<cards>\r\n";
    for (const auto& c : cards)
        xml += std::string("  <card stage=\"0\" rating=\"0\"><question>") + c[0] +
               "</question><answer>" + c[1] + "</answer><transcription>" + c[2] +
               "</transcription></card>\r\n";
    return xml + "</cards>\r\n</stack>\r\n";
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder> [eng|rus]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    QTemporaryDir lessons;
    const std::string lesson = lessons.path().toStdString() + "/first_words.lesx";
    std::ofstream(lesson, std::ios::binary) << LessonXml();

    settings.InterfaceLanguage = argc > 2 ? argv[2] : "eng";
    settings.DictionaryDirectory = lesson;
    settings.First_Run = false;  // a fresh home would open the wizard, modally
    PrepareServices(platform::ProgramFolder());
    LoadPaletteRoleColors(QApplication::palette());
    CreateWindows();
    Form1->show();
    app.processEvents();

    const char* exercises[] = {"choice", "flash_card", "spelling"};
    for (int exercise = 0; exercise < 3; ++exercise) {
        for (int direction = 0; direction < 2; ++direction) {
            Form1->Exercise = static_cast<int16_t>(exercise);
            Form1->Direction = direction;
            Form1->ShowExerciseTab();
            Form1->ShowCardInDirection();
            app.processEvents();
            const QString path = folder + "/study_" + exercises[exercise] +
                                 (direction == 0 ? "_direct" : "_reverse") + ".png";
            if (!Form1->grab().save(path)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
            std::printf("%s\n", qPrintable(path));
        }
    }
    settings.DictionaryDirectory.clear();
    DestroyWindows();
    return 0;
}
