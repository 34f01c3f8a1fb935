#include "dialogs/number_box_ui.h"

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
