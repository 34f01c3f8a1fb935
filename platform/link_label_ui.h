// Labels that act as links: blue, underlined, with a hand cursor, running a
// handler when clicked (the class library's plain label with a click handler).
#pragma once

#include <QLabel>
#include <functional>

QLabel* LinkLabel(QWidget* parent, const char* name, const QString& caption);

// Runs handler whenever label is clicked, as long as context lives.
void OnClick(QLabel* label, QObject* context, std::function<void()> handler);
