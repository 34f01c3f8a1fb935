// The number boxes of the dialogs: the editable box of the session sizes,
// shared by the options dialog and the configuration wizard, and the
// integer edits with their limits.
#pragma once

#include <QComboBox>
#include <QSpinBox>

// An editable combo box named name, offering the usual numbers of cards per
// session (3 to 1000), 30 rows dropped down; the learner may type any other.
QComboBox* SessionSizeBox(QWidget* parent, const char* name);

// An integer edit with limits: when the focus leaves it (or Enter is
// pressed), a number is clamped to the limits and a text that is no integer
// (the box emptied, a lone sign) becomes the lower limit.
class SpinEdit : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    void fixup(QString& input) const override;
};

// The value of a number box as its text stands: a number clamped to the
// limits, a text that is no integer the lower limit. The box then shows it.
int SpinValue(QSpinBox* box);
