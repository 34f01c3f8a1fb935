// Text-to-speech: the eight operations the windows use.
#pragma once

#include <QStringList>
#include <string>

// Starts the speech library; false when it cannot.
bool SpeechInit();
// Prepares the list of installed voices; false when none can be listed.
bool SpeechCreateEnumerator();
// Appends the names of the installed voices; false on failure.
bool SpeechListVoices(QStringList& voices);
// Selects voice index (counted from 0 in the order listed).
void SpeechSelectVoice(int index);
// Speaks text (in the code page of its language).
void SpeechSpeak(const std::string& text);
void SpeechStop();
void SpeechReleaseAll();
void SpeechDone();
