// Takes pictures of the review window, offscreen, in each of its states and
// in both interface languages, so that a developer can look at them: the
// card must sit in the middle of the viewer and read well.
//
//   tests/run_isolated.sh build/release/bin/review_window_screenshot <output folder> [dictionary]
//
// Each language gets a store of its own in a temporary data folder, filled
// through the store with cards handed over two days ago. The optional
// dictionary (e.g. tests/fixtures/transcription/dictionary.txt) gives the
// English examples their transcriptions.
#include <QApplication>
#include <QTemporaryDir>
#include <string>

#include "bench/screenshot_util.h"
#include "common/language_codes.h"
#include "common/my_messages.h"
#include "common/settings.h"
#include "platform/clock.h"
#include "scheduler/scheduler_form.h"

namespace {

// Two German cards and an English one with everything a card can hold.
void FillStore(const std::string& dataFolder) {
    const QDateTime handedOver = QDateTime::currentDateTime().addDays(-2);
    platform::ClockSource real =
        platform::SetClockSource({[handedOver] { return handedOver; }, {}});
    {
        Scheduler store(dataFolder);
        store.InsertCard(SampleCard(), "eng", "fruit.lesx", "Fruit");
        store.InsertCard(Card("der Hund", "dog"), "deu", "tiere.lesx", "Tiere");
        store.InsertCard(Card("die Katze", "cat"), "deu", "tiere.lesx", "Tiere");
    }
    platform::SetClockSource(real);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString folder = PrepareScreenshots(argc, argv, app);
    if (folder.isEmpty()) return 2;

    for (const char* language : {"eng", "rus"}) {
        QTemporaryDir data;
        settings.DataFolder = data.path().toStdString();
        settings.InterfaceLanguage = language;
        myMessages.SetLanguage(language);
        languageCodes.SetDisplayColumn(std::string(language) == "eng" ? 1 : 2);
        FillStore(settings.DataFolder);

        TSchedulerForm form;
        form.show();
        const QString prefix = QString("review_") + language + "_";
        bool saved = SaveScreenshot(form, folder, prefix + "1_question");
        form.btnCheckAnswer->click();
        saved = saved && SaveScreenshot(form, folder, prefix + "2_answer");
        form.btnRightAnswer->click();
        saved = saved && SaveScreenshot(form, folder, prefix + "3_next_question");
        form.btnLearned->click();  // the last German card: on to English
        saved = saved && SaveScreenshot(form, folder, prefix + "4_other_language");
        form.btnCheckAnswer->click();
        form.htmlCardHotSpotClick("show_full_card");
        saved = saved && SaveScreenshot(form, folder, prefix + "5_full_card");
        form.btnWrongAnswer->click();
        saved = saved && SaveScreenshot(form, folder, prefix + "6_no_cards");
        if (!saved) return 1;
    }
    return 0;
}
