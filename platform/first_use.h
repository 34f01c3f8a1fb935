// Windows made on first use. The program tells how each global window
// variable is made (SetFirstUseMaker); code that needs a window asks for it
// with Created(variable), which makes it the first time. A variable without
// a maker is left as it is (null unless it was set directly).
#pragma once

#include <functional>

namespace platform {

// Registers make for the variable at address global; an empty function
// removes the maker.
void SetFirstUseMaker(const void* global, std::function<void()> make);
// Removes every maker: nothing is made any more (the end of the run).
void ClearFirstUseMakers();
// Runs the maker of global, unless it has none or is running already (a
// window that asks for itself while it is being made finds null, as it
// would if it had been made at start).
void MakeOnFirstUse(const void* global);

// The window of the variable, made now when it does not exist yet; null
// when it has no maker.
template <typename T>
T* Created(T*& global) {
    if (!global) MakeOnFirstUse(&global);
    return global;
}

}  // namespace platform
