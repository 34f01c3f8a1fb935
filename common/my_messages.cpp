#include "common/my_messages.h"

MyMessages::MyMessages() = default;

QString MyMessages::Lookup(const std::string& key) { return Messages[Language][key]; }

void MyMessages::SetLanguage(const std::string& language) { Language = language; }
