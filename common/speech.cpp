// Speech is not connected yet: every call reports that no voice is available.
#include "common/speech.h"

bool SpeechInit() { return false; }
bool SpeechCreateEnumerator() { return false; }
bool SpeechListVoices(QStringList&) { return false; }
void SpeechSelectVoice(int) {}
void SpeechSpeak(const std::string&) {}
void SpeechStop() {}
void SpeechReleaseAll() {}
void SpeechDone() {}
