// The page the study tab shows while no lesson is studied, and the documents
// of the welcome tab.
#pragma once

#include <string>

// The whole page as UTF-8, in the current interface language: links to the
// course ("load_wordlists") and to the review window ("show_scheduler").
std::string WelcomePageHtml();

// The welcome tab's document `name` ("About_Product", "About_Authors") in the
// interface language, relative to the program folder: "HTML/<name>.eng.html"
// for English, "HTML/<name>.rus.html" for Russian and for any other code (the
// window layouts' language).
std::string WelcomeDocumentPath(const std::string& name, const std::string& language);
