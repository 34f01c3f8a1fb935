// A panel of a status bar, as the class library's status panels behave: it
// keeps the width it is given (wider only when its text needs more), so the
// panels stay where they are as their numbers change; a bar narrower than
// its panels cuts the texts of the last ones instead of laying panels over
// one another.
#pragma once

#include <QLabel>

namespace platform {

class StatusPanel : public QLabel {
public:
    explicit StatusPanel(QWidget* parent = nullptr) : QLabel(parent) {}

    void SetPanelWidth(int width);
    int PanelWidth() const { return width_; }

    // The panel's width, or its text's when that is wider.
    QSize sizeHint() const override;
    // Nothing: the bar gives a panel less than its width when it must.
    QSize minimumSizeHint() const override;

private:
    int width_ = 0;
};

}  // namespace platform
