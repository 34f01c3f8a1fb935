// Helpers of the main-window tests.
#pragma once

#include <string>

#include "common/settings.h"

// Keeps the settings that constructing the main window reads and puts them
// back; no last lesson is opened while it lives.
class KeptMainWindowSettings {
public:
    KeptMainWindowSettings()
        : language_(settings.InterfaceLanguage), lesson_(settings.DictionaryDirectory) {
        settings.DictionaryDirectory.clear();
    }
    ~KeptMainWindowSettings() {
        settings.InterfaceLanguage = language_;
        settings.DictionaryDirectory = lesson_;
    }

private:
    std::string language_, lesson_;
};
