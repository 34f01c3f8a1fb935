// The four global service objects, in the order they must be built: the
// settings first (their constructor reads the ini files), then the message
// catalogue, the language table and the transcriber. They are destroyed in
// reverse order after main returns; destroying the settings saves "config.ini".
#include "common/language_codes.h"
#include "common/my_messages.h"
#include "common/settings.h"
#include "transcription/transcriber.h"

Settings settings;
MyMessages myMessages;
LanguageCodes languageCodes(2);
Transcriber transcriber;
