#include "platform/least_size_ui.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace platform {
namespace {

// Runs after the window's layout has been laid out again (a layout handles
// its window's layout requests before any event filter sees them).
class LeastSize : public QObject {
public:
    LeastSize(QWidget* window, QSize least, bool fixed)
        : QObject(window), window_(window), least_(least), fixed_(fixed) {
        window->installEventFilter(this);
        Apply();
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest || (!fixed_ && event->type() == QEvent::Resize))
            Apply();
        return false;
    }

    void Apply() {
        QLayout* layout = window_->layout();
        if (!layout || applying_) return;
        applying_ = true;
        layout->activate();
        QSize size =
            least_.expandedTo(fixed_ ? layout->totalSizeHint() : layout->totalMinimumSize());
        if (layout->hasHeightForWidth()) {
            const int width = fixed_ ? size.width() : std::max(window_->width(), size.width());
            size.setHeight(std::max(size.height(), layout->totalHeightForWidth(width)));
        }
        if (fixed_)
            window_->setFixedSize(size);
        else if (window_->minimumSize() != size)
            window_->setMinimumSize(size);
        applying_ = false;
    }

private:
    QWidget* window_;
    QSize least_;
    bool fixed_;
    bool applying_ = false;
};

}  // namespace

void KeepLeastSize(QWidget* window, QSize least) {
    new LeastSize(window, least, false);
}

void UpdateLeastSize(QWidget* window) {
    // The layouts inside lay themselves out first, each asking the one
    // around it to follow.
    for (int i = 0; i < 8; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QObject* child : window->children())
        if (auto* least = dynamic_cast<LeastSize*>(child)) least->Apply();
}

void KeepFixedLeastSize(QWidget* window, QSize least) {
    new LeastSize(window, least, true);
}

}  // namespace platform
