// The options page of the multiple-choice exercise (option k shows the card
// at slot k), and the check of the link names its viewer reports.
#pragma once

#include <QString>
#include <span>
#include <string>
#include <vector>

#include "lesson/card.h"
#include "scheduler/card_html.h"
#include "study/study_session.h"  // kChoiceSlotCount

// True when the page lists option k: k lies below the number of options
// shown (`numAnswers`, at most the slots given and kChoiceSlotCount) and its
// slot names a card of a list of `cardCount` cards. No other slot is read.
bool ChoiceOptionListed(int k, std::span<const int> choiceSlots, int numAnswers, int cardCount);

// The options page. Direction 0 lists the answers of the slot cards in the
// answer font, any other direction their questions in the question font.
// Without `reveal` every option is a link named by its slot number; with it
// no option is a link, the options whose question equals `currentQuestion`
// keep the normal colour and the others are greyed out. Only listed options
// (ChoiceOptionListed) appear, in slot order.
std::string BuildChoicesHtml(int direction, bool reveal, const std::vector<card>& cards,
                             std::span<const int> choiceSlots, int numAnswers,
                             const QString& currentQuestion, const CardPageFamilies& fonts);

// The option a link of the options page names: its slot number when the
// link is exactly that number in decimal and the page lists that option;
// -1 for any other name (a link that a lesson's own markup put on the page).
int ChoiceLinkOption(const QString& link, std::span<const int> choiceSlots, int numAnswers,
                     int cardCount);
