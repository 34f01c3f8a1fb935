// The editable number box of the session sizes, shared by the options dialog
// and the configuration wizard.
#pragma once

#include <QComboBox>

// An editable combo box named name, offering the usual numbers of cards per
// session (3 to 1000), 30 rows dropped down; the learner may type any other.
QComboBox* SessionSizeBox(QWidget* parent, const char* name);
