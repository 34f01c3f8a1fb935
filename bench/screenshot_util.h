// What the programs that take pictures of the windows share: their command
// line, a sample card and saving one picture.
#pragma once

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <cstdio>

#include "common/palette_colors.h"
#include "lesson/card.h"
#include "transcription/transcriber.h"

// Takes "<output folder> [dictionary]": creates the folder, loads the
// dictionary (which gives English examples their transcriptions) and the
// desktop's colours. The empty text, after printing the usage, when the
// folder is missing.
inline QString PrepareScreenshots(int argc, char** argv, const QApplication& app) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder> [dictionary]\n", argv[0]);
        return {};
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    if (argc > 2) LoadTranscriptionDictionary(argv[2]);
    LoadPaletteRoleColors(app.palette());
    return folder;
}

// A card with only a question and an answer.
inline card Card(const char* question, const char* answer) {
    card c;
    c.question = QString::fromUtf8(question);
    c.answer = QString::fromUtf8(answer);
    return c;
}

// A card with everything a card can hold.
inline card SampleCard() {
    card c;
    c.question = "apple";
    c.answer = QString::fromUtf8("яблоко");
    c.transcription = QString::fromUtf8("[ˈæpl]");
    c.question_comment = "noun";
    c.answer_comment = QString::fromUtf8("ср. р.");
    c.examples = {{"There is an apple!", QString::fromUtf8("Вот яблоко!"), "a whole sentence"},
                  {"an apple a day", QString::fromUtf8("яблоко в день"), ""}};
    return c;
}

// Saves a picture of the widget as <folder>/<name>.png and prints its path;
// false when it cannot be written.
inline bool SaveScreenshot(QWidget& widget, const QString& folder, const QString& name) {
    QApplication::processEvents();
    const QString path = folder + "/" + name + ".png";
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}
