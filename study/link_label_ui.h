// Labels that act as links: blue, underlined, with the hand cursor, running a
// handler when clicked.
#pragma once

#include <QLabel>
#include <functional>

QLabel* MakeLinkLabel(QWidget* parent, const char* name, const QString& caption = {});
// Runs handler whenever the label is clicked.
void OnLabelClick(QLabel* label, std::function<void()> handler);
