// Placement of the small dialogs.
#pragma once

class QWidget;

// Moves window so that it is centred over the main window (over the screen
// while there is no main window), in the same place at every showing.
void CentreOverMainWindow(QWidget* window);
