// The check that a window shows every text whole: each visible label,
// button, check box, radio button, tool button, tab, grid header, grid cell,
// combo box item, group box title and menu-bar item is measured as the
// style paints it, after layout, at the window's current fonts; a dialog's
// title as the window manager needs room for it (platform::TitleBarWidth).
//
// A text is cut when its control is narrower or lower than the text (an
// elided tab, header or cell counts), when word-wrapped text is taller than
// its label, when a long word does not fit a wrapping label, when a parent
// clips it, and when another control lies over it.
#pragma once

#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace text_fit {

struct CutText {
    QString window;   // the name the caller gave the window (and its page)
    QString control;  // object names from the window down to the control
    QString text;     // the text that does not show whole
    QString why;      // what cuts it, with the sizes
};

// Lets the window finish its layout, then measures every visible control
// in it (not the windows it owns).
std::vector<CutText> FindCutTexts(QWidget* window, const QString& windowName);

// One line per cut text, for a test's failure message.
std::string Describe(const std::vector<CutText>& cuts);

}  // namespace text_fit
