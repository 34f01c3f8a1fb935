// The layout names of the X root window's "_XKB_RULES_NAMES" property, as
// any X client may have set it: the names are the third zero-separated field
// cut at its commas, none holds a comma or a zero byte, and joined again
// they give that field back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/keyboard_layouts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view property(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> layouts = platform::XkbRulesLayouts(property);

    std::string_view field = property;
    bool complete = true;
    for (int i = 0; i < 2 && complete; ++i) {
        size_t end = field.find('\0');
        if (end == std::string_view::npos)
            complete = false;
        else
            field.remove_prefix(end + 1);
    }
    field = complete ? field.substr(0, field.find('\0')) : std::string_view();

    std::string joined;
    for (size_t i = 0; i < layouts.size(); ++i) {
        if (layouts[i].find(',') != std::string::npos) abort();
        if (layouts[i].find('\0') != std::string::npos) abort();
        if (i > 0) joined += ',';
        joined += layouts[i];
        int id = platform::XkbLayoutLanguageId(layouts[i]);
        if (id != -1 && (id < 1 || id > 0xFF)) abort();
    }
    if (joined != field) abort();
    return 0;
}
