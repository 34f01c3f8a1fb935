/*
 * Keeps makers keyed by a variable's address and the addresses whose maker is running, so no maker
 * is entered twice at once.
 */
#include "platform/first_use.h"

#include <map>
#include <set>

namespace platform {

namespace {

std::map<const void*, std::function<void()>>& Makers() {
    static std::map<const void*, std::function<void()>> makers;
    return makers;
}

std::set<const void*>& Running() {
    static std::set<const void*> running;
    return running;
}

}  // namespace

void SetFirstUseMaker(const void* global, std::function<void()> make) {
    if (make)
        Makers()[global] = std::move(make);
    else
        Makers().erase(global);
}

void ClearFirstUseMakers() {
    Makers().clear();
}

void MakeOnFirstUse(const void* global) {
    auto maker = Makers().find(global);
    // No maker, or one already running for this address (a window asking for itself): nothing
    // happens.
    if (maker == Makers().end() || !Running().insert(global).second) return;
    // A copy: the maker may change the table while it runs.
    const std::function<void()> make = maker->second;
    try {
        make();
    } catch (...) {
        // Erased before rethrowing so a later call may retry.
        Running().erase(global);
        throw;
    }
    Running().erase(global);
}

}  // namespace platform
