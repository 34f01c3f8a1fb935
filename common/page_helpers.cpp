/*
 * Turns colours into HTML hex, checks number-box text as an integer and warns when it is not one,
 * and names documents by language.
 */
#include "common/page_helpers.h"

#include <cstdio>

#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/str_to_int.h"

std::string ColorToHtmlHex(TColor color) {
    const auto rgb = static_cast<uint32_t>(ColorToRGB(color));
    char digits[7];
    // The bytes are printed low byte first, and the low byte is red: 0x123456 gives "563412".
    std::snprintf(digits, sizeof digits, "%02X%02X%02X", rgb & 0xFF, (rgb >> 8) & 0xFF,
                  (rgb >> 16) & 0xFF);
    return digits;
}

bool CheckIntegerText(const QString& text) {
    if (platform::TryStrToInt(platform::ToSystemCodePage(text))) return true;
    // A fixed Russian warning, whatever the interface language.
    platform::MessageBox(nullptr, QStringLiteral("Будьте внимательнее! Вы ввели не число!"),
                         QStringLiteral("Ошибка ввода"), platform::MbButtons::Ok,
                         platform::MbIcon::None);
    return false;
}

std::string DocumentInLanguage(const std::string& base, const std::string& language) {
    // Every code but "eng" takes ".rus", so "fra" gives base + ".rus.html".
    return base + (language == "eng" ? ".eng" : ".rus") + ".html";
}
