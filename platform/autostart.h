// Starting the program when the learner logs in: the desktop session's
// autostart entry $XDG_CONFIG_HOME/autostart/Mnemorion.desktop. Its existence
// is the option; the learner (or another tool) may have edited it, so an
// existing entry is never rewritten.
#pragma once

#include <string>

namespace platform {

// The path of the entry ($XDG_CONFIG_HOME, or ~/.config when that is unset
// or not an absolute path).
std::string AutostartEntryPath();

bool AutostartEntryExists();

// Writes the entry starting program when there is none; an existing entry is
// left as it is. False with the reason in *error when it cannot be written.
bool WriteAutostartEntry(const std::string& program, std::string* error = nullptr);

// Removes the entry; true when none is left.
bool DeleteAutostartEntry();

// The value of an "Exec=" key that starts exactly program with no arguments:
// the path quoted and escaped by the Desktop Entry rules, so that blanks,
// quotes, "$", "%" and backslashes reach the program's path unchanged.
std::string DesktopExecValue(const std::string& program);

}  // namespace platform
