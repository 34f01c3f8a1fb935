/*
 * Keeps one installed layout source in a function-local slot that SetKeyboardLayouts swaps and
 * ActivateLanguageLayouts reads, and maps XKB layout names and the X root window's rules property
 * to layouts and language identifiers. The source's Installed list is read once per activation,
 * then Activate is called by index into that list.
 */
#include "platform/keyboard_layouts.h"

#include <utility>

namespace platform {

namespace {

// A function-local static: the slot is made on first use and stays empty until SetKeyboardLayouts
// fills it.
std::shared_ptr<KeyboardLayouts>& Installed() {
    static std::shared_ptr<KeyboardLayouts> layouts;
    return layouts;
}

struct LayoutLanguage {
    std::string_view layout;
    int languageId;
};

// XKB layouts whose main language has a Windows primary language identifier
// that a lesson language can name. Layouts of several languages (Belgian,
// Swiss French, Indian ...) are left out.
constexpr LayoutLanguage kLayoutLanguages[] = {
    {"us", 9},  {"gb", 9},  {"au", 9},  {"ie", 9},  {"za", 9},  {"ng", 9},     {"gh", 9},
    {"ru", 25}, {"fr", 12}, {"ca", 12}, {"cd", 12}, {"es", 10}, {"latam", 10}, {"pt", 22},
    {"br", 22}, {"it", 16}, {"de", 7},  {"at", 7},  {"ch", 7},  {"nl", 19},    {"pl", 21},
    {"al", 28}, {"ara", 1}, {"bg", 2},  {"hu", 14}, {"gr", 8},  {"dk", 6},     {"cn", 4},
    {"kr", 18}, {"no", 20}, {"ro", 24}, {"md", 24}, {"rs", 26}, {"me", 26},    {"hr", 26},
    {"si", 36}, {"ua", 34}, {"fi", 11}, {"cz", 5},  {"se", 29}, {"jp", 17},
};

constexpr size_t kMaxLayouts = 100;

}  // namespace

std::shared_ptr<KeyboardLayouts> SetKeyboardLayouts(std::shared_ptr<KeyboardLayouts> layouts) {
    // Moving out empties the slot before the new source goes in; the caller gets the old one back
    // to reinstall later.
    std::shared_ptr<KeyboardLayouts> previous = std::move(Installed());
    Installed() = std::move(layouts);
    return previous;
}

void ActivateLanguageLayouts(int langId) {
    if (!Installed()) return;
    const std::vector<KeyboardLayout> layouts = Installed()->Installed();
    for (size_t i = 0; i < layouts.size() && i < kMaxLayouts; ++i) {
        const int id = layouts[i].languageId;
        // id > 0 skips the -1 of unknown languages; for example 0x0419 & 0xFF is 0x19, which is 25
        // and matches a langId of 25.
        if (id > 0 && (id & 0xFF) == langId) Installed()->Activate(i);
    }
}

int XkbLayoutLanguageId(std::string_view layout) {
    for (const LayoutLanguage& row : kLayoutLanguages)
        if (row.layout == layout) return row.languageId;
    return -1;
}

std::vector<std::string> XkbRulesLayouts(std::string_view property) {
    // Skip the rules and model fields.
    for (int field = 0; field < 2; ++field) {
        // Example: "evdev\0pc105\0us,ru\0\0" loses "evdev" and "pc105", is cut at the next zero to
        // "us,ru", and splits into {"us", "ru"}.
        size_t end = property.find('\0');
        if (end == std::string_view::npos) return {};
        property.remove_prefix(end + 1);
    }
    property = property.substr(0, property.find('\0'));
    // An empty layouts field gives no layouts, not one empty name.
    if (property.empty()) return {};
    std::vector<std::string> layouts;
    while (true) {
        size_t comma = property.find(',');
        layouts.emplace_back(property.substr(0, comma));
        if (comma == std::string_view::npos) break;
        property.remove_prefix(comma + 1);
    }
    return layouts;
}

}  // namespace platform
