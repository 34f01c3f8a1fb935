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
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "common/language_codes.h"
#include "common/my_messages.h"
#include "common/palette_colors.h"
#include "common/settings.h"
#include "platform/clock.h"
#include "scheduler/scheduler_form.h"
#include "transcription/transcriber.h"

namespace {

card Card(const char* question, const char* answer) {
    card c;
    c.question = QString::fromUtf8(question);
    c.answer = QString::fromUtf8(answer);
    return c;
}

// Two German cards and an English one with everything a card can hold.
void FillStore(const std::string& dataFolder) {
    const QDateTime handedOver = QDateTime::currentDateTime().addDays(-2);
    platform::ClockSource real =
        platform::SetClockSource({[handedOver] { return handedOver; }, {}});
    {
        Scheduler store(dataFolder);
        card apple = Card("apple", "яблоко");
        apple.transcription = QString::fromUtf8("[ˈæpl]");
        apple.question_comment = "noun";
        apple.answer_comment = QString::fromUtf8("ср. р.");
        apple.examples = {
            {"There is an apple!", QString::fromUtf8("Вот яблоко!"), "a whole sentence"},
            {"an apple a day", QString::fromUtf8("яблоко в день"), ""}};
        store.InsertCard(apple, "eng", "fruit.lesx", "Fruit");
        store.InsertCard(Card("der Hund", "dog"), "deu", "tiere.lesx", "Tiere");
        store.InsertCard(Card("die Katze", "cat"), "deu", "tiere.lesx", "Tiere");
    }
    platform::SetClockSource(real);
}

bool Save(TSchedulerForm& form, const QString& folder, const std::string& name) {
    QApplication::processEvents();
    const QString path = folder + "/" + QString::fromStdString(name) + ".png";
    if (!form.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder> [dictionary]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    if (argc > 2) LoadTranscriptionDictionary(argv[2]);
    LoadPaletteRoleColors(app.palette());

    for (const char* language : {"eng", "rus"}) {
        QTemporaryDir data;
        settings.DataFolder = data.path().toStdString();
        settings.InterfaceLanguage = language;
        myMessages.SetLanguage(language);
        languageCodes.SetDisplayColumn(std::string(language) == "eng" ? 1 : 2);
        FillStore(settings.DataFolder);

        TSchedulerForm form;
        form.show();
        const std::string prefix = std::string("review_") + language + "_";
        bool saved = Save(form, folder, prefix + "1_question");
        form.btnCheckAnswer->click();
        saved = saved && Save(form, folder, prefix + "2_answer");
        form.btnRightAnswer->click();
        saved = saved && Save(form, folder, prefix + "3_next_question");
        form.btnLearned->click();  // the last German card: on to English
        saved = saved && Save(form, folder, prefix + "4_other_language");
        form.btnCheckAnswer->click();
        form.htmlCardHotSpotClick("show_full_card");
        saved = saved && Save(form, folder, prefix + "5_full_card");
        form.btnWrongAnswer->click();
        saved = saved && Save(form, folder, prefix + "6_no_cards");
        if (!saved) return 1;
    }
    return 0;
}
