/*
 * Wraps dlopen and dlsym: Open loads a library once and keeps its handle, and Address looks up
 * symbols, reporting misses on stderr.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

#include <cstdio>

namespace platform {

bool SharedLibrary::Open(const std::string& name) {
    if (handle_) return true;
    // RTLD_NOW resolves every symbol here, so a broken library fails at Open; RTLD_LOCAL keeps its
    // symbols out of later lookups.
    handle_ = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* error = ::dlerror();
        std::fprintf(stderr, "Cannot load %s: %s\n", name.c_str(), error ? error : "unknown error");
        return false;
    }
    name_ = name;
    return true;
}

void* SharedLibrary::Address(const char* name) {
    if (!handle_) return nullptr;
    ::dlerror();
    void* address = ::dlsym(handle_, name);
    if (!address) std::fprintf(stderr, "%s has no %s\n", name_.c_str(), name);
    return address;
}

}  // namespace platform
