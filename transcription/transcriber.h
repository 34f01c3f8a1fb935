// English phonetic transcription of example sentences.
#pragma once

#include <QString>

class Transcriber {
public:
    // The transcription in square brackets; never fails.
    QString Transcribe(const QString& text);
};

extern Transcriber transcriber;
