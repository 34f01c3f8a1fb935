// Small helpers of the dialogs' window layouts.
#pragma once

#include <QSpinBox>
#include <QString>

#include "dialogs/number_box_ui.h"

namespace dialog_layout {

// A caption written in the source as UTF-8.
inline QString u(const char* text) {
    return QString::fromUtf8(text);
}

// The widget, given its object name.
template <typename T>
T* Named(T* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// A number box of min to max.
inline QSpinBox* Spin(QWidget* parent, const QString& name, int min, int max) {
    auto* spin = Named(new SpinEdit(parent), name);
    spin->setRange(min, max);
    return spin;
}

}  // namespace dialog_layout
