// Message lookup: language and key to text.
#pragma once

#include <QString>
#include <map>
#include <string>

class MyMessages {
public:
    // Fills the catalogue with every key in "eng" and "rus"; the language
    // stays empty until SetLanguage.
    MyMessages();

    // The text of the key in the current language. A language or key the
    // catalogue lacks yields the empty text and is entered with it, so the
    // table only grows; there is no fallback to the other language or to the
    // key itself.
    QString Lookup(const std::string& key);

    // The text of the key in the given language; empty when the catalogue
    // lacks either, and nothing is entered.
    QString Text(const std::string& language, const std::string& key) const;

    // Makes any code the current language, without a test.
    void SetLanguage(const std::string& language);

    std::string Language;
    std::map<std::string, std::map<std::string, QString>> Messages;
};

extern MyMessages myMessages;
