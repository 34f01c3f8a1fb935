// Placement of the small dialogs.
#pragma once

class QWidget;

// Moves window so that its frame is centred over the main window's frame (over
// the screen while there is no main window).
void CentreOverMainWindow(QWidget* window);
