// Program entry: start-up order, the thirteen windows, shut-down order.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

// The whole run; returns 0 on every path.
int WinMain(int argc, char** argv);

// Steps before any window: the transcription dictionary (when the program
// folder has one), the catalogue language and the language table's column.
void PrepareServices(const std::string& programFolder);

// The application's look, before any window: the program icon on every
// window, and window titles shown as the windows set them (the desktop adds
// no product name to them). Also finds the program's desktop entry.
void PrepareApplication();

// Creates the thirteen windows in order, each reachable through its global
// variable; the application owns them.
void CreateWindows();
// Destroys them, the last created first.
void DestroyWindows();
// The windows created by CreateWindows, in creation order.
const std::vector<QWidget*>& ApplicationWindows();

// The end of a run of the first instance, after the message loop: the
// settings are saved, then the windows are destroyed (the main window last,
// which rewrites "lesson_list.txt").
void ShutDownWindows();
