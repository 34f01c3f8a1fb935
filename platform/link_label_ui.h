// Labels that act as links: blue, underlined, with a hand cursor, running a
// handler when clicked (the class library's plain label with a click handler);
// and labels that show their text as it stands.
#pragma once

#include <QLabel>
#include <functional>

// A link label that takes its height from its text.
QLabel* MakeLinkLabel(QWidget* parent, const char* name, const QString& caption = {});
// A link label of one fixed line (16 pixels high).
QLabel* LinkLabel(QWidget* parent, const char* name, const QString& caption);

// Runs handler whenever label (or another widget) is clicked, as long as
// context lives.
void OnClick(QWidget* label, QObject* context, std::function<void()> handler);
// Runs handler whenever label is clicked.
inline void OnLabelClick(QLabel* label, std::function<void()> handler) {
    OnClick(label, label, std::move(handler));
}

// Every label of window shows its text as it stands: a card, a lesson title,
// a path or a value read from a file may hold "<" and "&", and no label
// reads them as markup (which could also load a picture from disk).
void MakeLabelsPlainText(QWidget* window);
