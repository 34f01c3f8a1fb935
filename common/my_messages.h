// Message lookup: language and key to text.
#pragma once

#include <QString>
#include <map>
#include <string>

class MyMessages {
public:
    MyMessages();
    QString Lookup(const std::string& key);
    void SetLanguage(const std::string& language);

    std::string Language;
    std::map<std::string, std::map<std::string, QString>> Messages;
};

extern MyMessages myMessages;
