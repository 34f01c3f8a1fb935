// An autostart entry of any bytes (the learner or another tool may have
// edited it) brought up to date: the entry is then switched on and starts
// the program or the learner's own command as it stood, a second pass leaves
// it as it is, and nothing but the command and the icon is added.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/autostart.h"
#include "tests/fuzz/fuzz_support.h"

using fuzz_support::Check;

namespace {

// The value of the first "Exec" key of the main group, as the file holds it
// (blanks around "=" and the line end dropped).
std::string MainExec(const std::string& entry) {
    bool inMain = false;
    size_t pos = 0;
    while (pos < entry.size()) {
        size_t end = entry.find('\n', pos);
        if (end == std::string::npos) end = entry.size();
        std::string line = entry.substr(pos, end - pos);
        pos = end + 1;
        while (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '[') inMain = line.rfind("[Desktop Entry]", 0) == 0;
        if (!inMain || line.empty() || line[0] == '#' || line[0] == '[') continue;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string key = line.substr(0, equals);
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.pop_back();
        if (key != "Exec") continue;
        size_t start = equals + 1;
        while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
        return line.substr(start);
    }
    return "<none>";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string config = [] {
        std::string folder = fuzz_support::ScratchFolder() + "/config";
        ::mkdir(folder.c_str(), 0700);
        ::mkdir((folder + "/autostart").c_str(), 0700);
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        return folder;
    }();
    const std::string program = "/opt/not-installed/lib/mnemorion/mnemorion";
    const std::string path = platform::AutostartEntryPath();
    const std::string before(reinterpret_cast<const char*>(data), size);
    fuzz_support::WriteFile(path, before);

    std::string error;
    Check(platform::WriteAutostartEntry(program, &error), "the entry is written");
    const std::string after = fuzz_support::ReadFile(path);
    Check(platform::AutostartEntryEnabled(), "the entry is switched on");
    Check(MainExec(after) == platform::AutostartExecValue(program) ||
              (MainExec(after) == MainExec(before) && MainExec(before) != "<none>"),
          "the entry starts the program or the learner's command");
    Check(after.size() <= before.size() + 200 || MainExec(before) == "<none>",
          "only the command and the icon are added");
    Check(platform::WriteAutostartEntry(program, &error), "written again");
    Check(fuzz_support::ReadFile(path) == after, "an up-to-date entry is left as it is");
    return 0;
}
