// Qt's own texts (the standard buttons of message boxes, the menus of edit
// boxes and text viewers) in the interface language, from the translations
// that come with Qt.
#pragma once

#include <string>

namespace platform {

// Puts Qt's catalogue of the interface language code in place of the one
// used so far: "rus" Russian; for "eng" (and any other code) Qt's own English
// texts. Needs the application object. False when the catalogue is missing,
// so Qt's English texts show.
bool UseQtTranslations(const std::string& interfaceLanguage);

}  // namespace platform
