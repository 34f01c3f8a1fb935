/*
 * Builds the editable session-size box and makes number boxes turn any typed text into a value
 * within their limits through the shared NumberOf. With limits 1..99, " 250 " becomes 99 and "-"
 * becomes 1.
 */
#include "dialogs/number_box_ui.h"

#include <algorithm>

namespace {

// The number a box's text stands for: clamped to min..max, or min when the
// text is no integer.
int NumberOf(const QString& text, int min, int max) {
    bool ok = false;
    // toInt fails on an empty text, a lone sign or a number too large for int, and then min is
    // returned.
    const int typed = text.trimmed().toInt(&ok);
    return ok ? std::clamp(typed, min, max) : min;
}

}  // namespace

QComboBox* SessionSizeBox(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(30);
    for (const char* n : {"3",  "5",  "7",  "10", "12", "15",  "17",  "20",  "25",  "30",  "40",
                          "50", "60", "70", "80", "90", "100", "150", "200", "300", "500", "1000"})
        box->addItem(n);
    return box;
}

void SpinEdit::fixup(QString& input) const {
    QString text = input;
    // The prefix and suffix are cut off before parsing and put back around the number.
    if (text.startsWith(prefix())) text.remove(0, prefix().size());
    if (!suffix().isEmpty() && text.endsWith(suffix())) text.chop(suffix().size());
    input = prefix() + QString::number(NumberOf(text, minimum(), maximum())) + suffix();
}

int SpinValue(QSpinBox* box) {
    // Writing the clamped value back makes the box show the value returned.
    box->setValue(NumberOf(box->cleanText(), box->minimum(), box->maximum()));
    return box->value();
}
