// The keyboard-layout seam: the keyboard layouts the learner has installed,
// each with the Windows language identifier of its language, and switching
// to one of them. On X11 the layouts are the display's XKB groups (see
// keyboard_x11_ui.h); without an installed source no layout is known and
// nothing switches.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct KeyboardLayout {
    std::string name;     // "us", "ru", ...
    int languageId = -1;  // the primary language in the low 8 bits; -1: no known language
};

class KeyboardLayouts {
public:
    virtual ~KeyboardLayouts() = default;
    // The installed layouts, in the desktop's order.
    virtual std::vector<KeyboardLayout> Installed() = 0;
    // Makes the layout at index of Installed() the active one.
    virtual void Activate(size_t index) = 0;
};

// Installs the source of the layouts (null: none); returns the one before.
std::shared_ptr<KeyboardLayouts> SetKeyboardLayouts(std::shared_ptr<KeyboardLayouts> layouts);

// Activates, in list order, each of the first 100 installed layouts whose
// language identifier has langId in its low 8 bits, so the last of them stays
// active. No match (or no known layout) changes nothing.
void ActivateLanguageLayouts(int langId);

// The Windows primary language identifier of the main language of an XKB
// layout ("us" 9, "ru" 25, "de" 7, ...); -1 for a layout of another language
// or of several.
int XkbLayoutLanguageId(std::string_view layout);

// The layouts named by the X root window's "_XKB_RULES_NAMES" property:
// fields separated by zero bytes (rules, model, layouts, variants, options),
// the third one a comma-separated list. Empty names are kept, so that the
// place of a name in the list is its XKB group.
std::vector<std::string> XkbRulesLayouts(std::string_view property);

}  // namespace platform
