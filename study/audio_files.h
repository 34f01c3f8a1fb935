// Recorded pronunciations: the program folder's "Audio/<language code>/"
// holds one file per text, named after the text.
#pragma once

#include <QString>
#include <string>

// The file name of the recording of text, without folder and extension.
QString AudioFileName(const QString& text);

// The path of the recording of text in language code under programFolder
// (ending with "/"): ".mp3", ".ogg" and ".wav" are tried in this order. The
// language folder and the file name match without regard to letter case.
// Empty when there is none.
std::string FindAudioFile(const std::string& programFolder, const QString& languageCode,
                          const QString& text);
