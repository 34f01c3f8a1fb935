#include "platform/keyboard_x11_ui.h"

#include <string>

#include "platform/keyboard_layouts.h"
#include "platform/x11_display_ui.h"

// X11 headers last: they define macros (Bool, Status) that Qt's headers reject.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform {

namespace {

// The root window's "_XKB_RULES_NAMES", as the desktop set it; empty when
// it is missing.
std::string RulesNames(Display* display) {
    Atom names = XInternAtom(display, "_XKB_RULES_NAMES", True);
    if (names == None) return {};
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string result;
    if (XGetWindowProperty(display, DefaultRootWindow(display), names, 0, 1024, False, XA_STRING,
                           &type, &format, &count, &after, &data) == Success &&
        data) {
        if (type == XA_STRING && format == 8) result.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return result;
}

class XkbGroups : public KeyboardLayouts {
public:
    explicit XkbGroups(Display* display) : display_(display) {}

    // Read anew each time: the learner may change the layouts while the
    // program runs.
    std::vector<KeyboardLayout> Installed() override {
        std::vector<KeyboardLayout> layouts;
        for (const std::string& name : XkbRulesLayouts(RulesNames(display_))) {
            if (layouts.size() == XkbNumKbdGroups) break;  // more are no groups
            layouts.push_back({name, XkbLayoutLanguageId(name)});
        }
        return layouts;
    }
    void Activate(size_t index) override {
        XkbLockGroup(display_, XkbUseCoreKbd, static_cast<unsigned>(index));
        XFlush(display_);
    }

private:
    Display* display_;
};

}  // namespace

bool UseX11KeyboardLayouts() {
    Display* display = ApplicationX11Display();
    int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!display || !XkbQueryExtension(display, &opcode, &event, &error, &major, &minor))
        return false;
    SetKeyboardLayouts(std::make_shared<XkbGroups>(display));
    return true;
}

}  // namespace platform
