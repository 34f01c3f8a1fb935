#include "common/my_messages.h"

#include "catalogue/catalogue.h"

MyMessages::MyMessages() {
    catalogue::FillCatalogue(Messages);
}

QString MyMessages::Lookup(const std::string& key) {
    // operator[] enters the missing language or key with an empty value.
    return Messages[Language][key];
}

QString MyMessages::Text(const std::string& language, const std::string& key) const {
    const auto texts = Messages.find(language);
    if (texts == Messages.end()) return {};
    const auto text = texts->second.find(key);
    return text == texts->second.end() ? QString() : text->second;
}

void MyMessages::SetLanguage(const std::string& language) {
    Language = language;
}
