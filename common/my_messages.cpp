#include "common/my_messages.h"

#include "catalogue/catalogue.h"

MyMessages::MyMessages() {
    catalogue::FillCatalogue(Messages);
}

QString MyMessages::Lookup(const std::string& key) {
    // operator[] enters the missing language or key with an empty value.
    return Messages[Language][key];
}

void MyMessages::SetLanguage(const std::string& language) {
    Language = language;
}
