// The message texts of the program: every message key with its English
// ("eng") and Russian ("rus") text. The table is part of the program; nothing
// is read from a file and no text changes at run time.
#pragma once

#include <QString>
#include <map>
#include <span>
#include <string>

namespace catalogue {

struct CatalogueEntry {
    const char* key;
    const char16_t* eng;
    const char16_t* rus;
};

// Language code -> message key -> text; the shape of MyMessages::Messages.
using MessageTable = std::map<std::string, std::map<std::string, QString>>;

// Every entry, in the order the catalogue enters them.
std::span<const CatalogueEntry> CatalogueEntries();

// Enters every key under "eng" and "rus". An entry already present is
// overwritten with the catalogue's text; other entries are kept.
void FillCatalogue(MessageTable& messages);

}  // namespace catalogue
