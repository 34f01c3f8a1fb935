// Starting the program when the learner logs in: the desktop session's
// autostart entry $XDG_CONFIG_HOME/autostart/Mnemorion.desktop. The option is
// on while the entry exists and the desktop has not switched it off. The
// entry starts the "mnemorion" command where the program is installed as one,
// so it keeps working when the installation moves the program's files. An
// entry the learner has made their own (one that starts a wrapper command,
// say) is left as it stands; only an entry whose command is missing, or is
// another copy of this program, is brought up to date.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The path of the entry ($XDG_CONFIG_HOME, or ~/.config when that is unset
// or not an absolute path).
std::string AutostartEntryPath();

bool AutostartEntryExists();

// Whether the entry starts the program at login: it exists and its main
// group does not switch it off ("Hidden=true", or
// "X-GNOME-Autostart-enabled=false", as desktop settings tools write).
bool AutostartEntryEnabled();

// The "Exec=" value of the entry for program (the running executable's
// path): when the installation prefix of program (the folder two levels
// above its folder) holds bin/mnemorion leading to program, the bare command
// "mnemorion" if that is the one PATH finds, else that command's path;
// otherwise program's own path. Paths are quoted (DesktopExecValue). A path
// holding "%" is handed to "env": desktop sessions built on GLib look for the
// program under the value's own spelling, where "%" is written "%%". Empty
// when no value can start the program (a path holding both "%" and "=",
// which "env" would take for a variable).
std::string AutostartExecValue(const std::string& program);

// Makes the entry start program at login: writes it when there is none;
// otherwise switches it on again where the desktop had switched it off, and
// sets its Exec= (in the main group; and adds the icon when the entry has
// none) when that names a missing program or another copy of this program,
// keeping the rest of the entry. An entry without an Exec= is written anew.
// False with the reason in *error when it cannot be written.
bool WriteAutostartEntry(const std::string& program, std::string* error = nullptr);

// Removes the entry; true when none is left.
bool DeleteAutostartEntry();

// The value of an "Exec=" key that starts exactly program with no arguments:
// the path quoted and escaped by the Desktop Entry rules, so that blanks,
// quotes, "$", "%" and backslashes reach the program's path unchanged.
std::string DesktopExecValue(const std::string& program);

// The arguments that an "Exec=" value (as the file holds it) starts, as a
// desktop session finds them: the string value's escapes undone, field codes
// dropped ("%%" is "%"), then split at blanks outside quotes. Nothing when a
// quote is left open.
std::optional<std::vector<std::string>> DesktopExecArguments(const std::string& value);

}  // namespace platform
