// Renders sample card pages of the main window and of the review window in
// the shared viewer, offscreen, to PNG files, so that a developer can look
// at them: the card must sit in the middle and read well.
//
//   QT_QPA_PLATFORM=offscreen card_pages_screenshot <output folder> [dictionary]
//
// The optional dictionary (e.g. tests/fixtures/transcription/dictionary.txt)
// gives the English examples their transcriptions.
#include <QApplication>
#include <array>
#include <string>
#include <vector>

#include "bench/screenshot_util.h"
#include "platform/html_viewer_ui.h"
#include "scheduler/review_pages.h"
#include "study/card_pages.h"
#include "study/choices_page.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString folder = PrepareScreenshots(argc, argv, app);
    if (folder.isEmpty()) return 2;

    const card c = SampleCard();
    const CardPageFamilies fonts{"DejaVu Serif", "DejaVu Sans", "DejaVu Sans Mono"};
    const std::vector<card> cards{c, Card("pear", "груша"), Card("plum", "слива"),
                                  Card("cherry", "вишня")};
    const std::array<int, 7> choiceSlots{2, 0, 3, 1, 0, 0, 0};
    const std::pair<const char*, std::string> pages[] = {
        {"main_question_direct", BuildQuestionHtml("direct", c, fonts, 0)},
        {"main_question_reverse", BuildQuestionHtml("reverse", c, fonts, 0)},
        {"main_answer", BuildAnswerHtml(c, fonts, "eng")},
        {"main_full_card", BuildFullCardHtml(c, fonts, "eng")},
        {"main_choices", BuildChoicesHtml(0, false, cards, choiceSlots, 4, c.question, fonts)},
        {"main_choices_revealed",
         BuildChoicesHtml(0, true, cards, choiceSlots, 4, c.question, fonts)},
        {"review_no_cards", ReviewNoCardsHtml("eng")},
        {"review_question", ReviewQuestionHtml(c)},
        {"review_answer", ReviewAnswerHtml(c, "eng", "eng")},
        {"review_full_card", ReviewFullCardHtml(c, "eng")},
    };
    platform::HtmlViewer viewer;
    viewer.resize(560, 448);
    viewer.show();
    for (const auto& [name, page] : pages) {
        viewer.LoadFromString(page);
        if (!SaveScreenshot(viewer, folder, name)) return 1;
    }
    return 0;
}
