#include "study/choices_page.h"

#include <algorithm>

#include "platform/utf8.h"

bool ChoiceOptionListed(int k, std::span<const int> choiceSlots, int numAnswers, int cardCount) {
    const int shown =
        std::min({numAnswers, kChoiceSlotCount, static_cast<int>(choiceSlots.size())});
    if (k < 0 || k >= shown) return false;
    return choiceSlots[k] >= 0 && choiceSlots[k] < cardCount;
}

std::string BuildChoicesHtml(int direction, bool reveal, const std::vector<card>& cards,
                             std::span<const int> choiceSlots, int numAnswers,
                             const QString& currentQuestion, const CardPageFamilies& fonts) {
    const std::string& font = direction != 0 ? fonts.question : fonts.answer;
    const int cardCount = static_cast<int>(cards.size());

    std::string page = PageHeadWithLinkStyle(clWindow);
    page +=
        "</head><body bgcolor=\"#FFFFFF\"><table align=\"center\" border=\"0\" "
        "cellpadding=\"0\"cellspacing=\"0\" ><tr><td align=\"center\" valign=\"middle\">";
    for (int k = 0; k < kChoiceSlotCount; ++k) {
        if (!ChoiceOptionListed(k, choiceSlots, numAnswers, cardCount)) continue;
        const card& option = cards[choiceSlots[k]];
        const std::string item =
            platform::Utf8Encode(direction != 0 ? option.question : option.answer);
        if (!reveal) {
            page += "<p><font face=\"" + font + "\"><a href=\"" + std::to_string(k) + "\">" + item +
                    "</a></font></p>";
        } else if (option.question == currentQuestion) {
            page += "<p><font face=\"" + font + "\">" + item + "</font></p>";
        } else {
            page += "<p><font color=\"#EEEEEE\" face=\"" + font + "\">" + item + "</font></p>";
        }
    }
    page += "</td></tr></table></body></html>";
    return page;
}

int ChoiceLinkOption(const QString& link, std::span<const int> choiceSlots, int numAnswers,
                     int cardCount) {
    for (int k = 0; k < kChoiceSlotCount; ++k) {
        if (link == QString::number(k)) {
            return ChoiceOptionListed(k, choiceSlots, numAnswers, cardCount) ? k : -1;
        }
    }
    return -1;
}
