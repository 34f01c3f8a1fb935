#include "transcription/transcriber.h"

QString Transcriber::Transcribe(const QString& text) { return "[" + text + "]"; }
