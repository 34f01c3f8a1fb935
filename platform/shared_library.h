// A shared library loaded when it is first needed rather than at start: the
// libraries of sound and speech (and those they load in turn) cost the
// program's start nothing this way.
#pragma once

#include <string>

namespace platform {

// Once loaded, a library stays loaded to the end of the run: threads and
// exit handlers of its own may still run its code.
class SharedLibrary {
public:
    SharedLibrary() = default;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Loads the library by its file name (the soname, found as the dynamic
    // loader finds linked libraries). False, with the reason on stderr,
    // when it cannot be loaded.
    bool Open(const std::string& name);
    bool IsOpen() const { return handle_ != nullptr; }

    // The function called name, as a pointer of the type of `function`
    // (declared by the library's header); false, with the reason on stderr,
    // when the library lacks it.
    template <typename F>
    bool Bind(F*& function, const char* name) {
        function = reinterpret_cast<F*>(Address(name));
        return function != nullptr;
    }

private:
    void* Address(const char* name);
    void* handle_ = nullptr;
    std::string name_;
};

}  // namespace platform
