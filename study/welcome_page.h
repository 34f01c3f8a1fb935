// The page the study tab shows while no lesson is studied.
#pragma once

#include <string>

// The whole page as UTF-8, in the current interface language: links to the
// course ("load_wordlists") and to the review window ("show_scheduler").
std::string WelcomePageHtml();
