// Starting the program when the learner logs in: the desktop session's
// autostart entry $XDG_CONFIG_HOME/autostart/Mnemorion.desktop. Its existence
// is the option. The entry starts the "mnemorion" command where the program
// is installed as one, so it keeps working when the installation moves the
// program's files; an entry that starts something else is brought up to date
// when the option is confirmed.
#pragma once

#include <string>

namespace platform {

// The path of the entry ($XDG_CONFIG_HOME, or ~/.config when that is unset
// or not an absolute path).
std::string AutostartEntryPath();

bool AutostartEntryExists();

// The "Exec=" value of the entry for program (the running executable's
// path): when the installation prefix of program (the folder two levels
// above its folder) holds bin/mnemorion leading to program, the bare command
// "mnemorion" if that is the one PATH finds, else that command's path;
// otherwise program's own path. Paths are quoted (DesktopExecValue).
std::string AutostartExecValue(const std::string& program);

// Makes the entry start program: writes it when there is none, and when
// the existing one's Exec= is another, rewrites that key alone (and adds the
// icon when the entry has none), keeping the rest of the entry. False with
// the reason in *error when it cannot be written.
bool WriteAutostartEntry(const std::string& program, std::string* error = nullptr);

// Removes the entry; true when none is left.
bool DeleteAutostartEntry();

// The value of an "Exec=" key that starts exactly program with no arguments:
// the path quoted and escaped by the Desktop Entry rules, so that blanks,
// quotes, "$", "%" and backslashes reach the program's path unchanged.
std::string DesktopExecValue(const std::string& program);

}  // namespace platform
