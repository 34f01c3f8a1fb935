#include "platform/least_size_ui.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QWidget>
#include <algorithm>

namespace platform {
namespace {

// How a window's least size is kept.
enum class Keeping {
    Least,  // the least size, the layout's minimum, the height its width needs
    Fixed,  // fixed at the least size or the layout's preferred size
    Title,  // the layout's minimum, as Qt keeps it, and the title's width
};

// Runs after the window's layout has been laid out again (a layout handles
// its window's layout requests before any event filter sees them).
class LeastSize : public QObject {
public:
    explicit LeastSize(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    void Keep(QSize least, Keeping keeping) {
        least_ = least;
        keeping_ = keeping;
        Apply();
    }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::LayoutRequest:
            case QEvent::WindowTitleChange:
            case QEvent::ApplicationFontChange:
                Apply();
                break;
            case QEvent::Resize:
                if (keeping_ == Keeping::Least) Apply();
                break;
            default:
                break;
        }
        return false;
    }

    void Apply() {
        if (applying_) return;
        const bool fixed = keeping_ == Keeping::Fixed;
        QLayout* layout = window_->layout();
        // Before its layout the window knows only its title.
        if (!layout && fixed) return;
        applying_ = true;
        QSize size = least_;
        if (layout) {
            layout->activate();
            size = size.expandedTo(fixed ? layout->totalSizeHint() : layout->totalMinimumSize());
        }
        size.setWidth(std::max(size.width(), TitleBarWidth(window_)));
        if (layout && layout->hasHeightForWidth() && keeping_ != Keeping::Title) {
            const int width = fixed ? size.width() : std::max(window_->width(), size.width());
            size.setHeight(std::max(size.height(), layout->totalHeightForWidth(width)));
        }
        if (fixed)
            window_->setFixedSize(size);
        else if (window_->minimumSize() != size)
            window_->setMinimumSize(size);
        applying_ = false;
    }

private:
    QWidget* window_;
    QSize least_{0, 0};
    Keeping keeping_ = Keeping::Title;
    bool applying_ = false;
};

LeastSize* Keeper(QWidget* window) {
    for (QObject* child : window->children())
        if (auto* keeper = dynamic_cast<LeastSize*>(child)) return keeper;
    return nullptr;
}

void Keep(QWidget* window, QSize least, Keeping keeping) {
    LeastSize* keeper = Keeper(window);
    if (!keeper) keeper = new LeastSize(window);
    keeper->Keep(least, keeping);
}

}  // namespace

void KeepLeastSize(QWidget* window, QSize least) {
    Keep(window, least, Keeping::Least);
}

void UpdateLeastSize(QWidget* window) {
    // The layouts inside lay themselves out first, each asking the one
    // around it to follow.
    for (int i = 0; i < 8; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (LeastSize* keeper = Keeper(window)) keeper->Apply();
}

void KeepFixedLeastSize(QWidget* window, QSize least) {
    Keep(window, least, Keeping::Fixed);
}

int TitleBarWidth(const QWidget* window) {
    if (window->windowType() != Qt::Dialog || window->windowTitle().trimmed().isEmpty()) return 0;
    const QFontMetrics metrics(TitleBarFont());
    const int squares = 5;
    return metrics.horizontalAdvance(window->windowTitle()) + squares * 2 * metrics.height();
}

QFont TitleBarFont() {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return font;
}

void KeepTitleWhole(QWidget* window) {
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        auto* buttons = box->findChild<QDialogButtonBox*>();
        if (!buttons || !box->layout()) return;
        const QMargins margins = box->layout()->contentsMargins();
        buttons->setMinimumWidth(
            std::max(0, TitleBarWidth(box) - margins.left() - margins.right()));
        return;
    }
    if (!Keeper(window)) Keep(window, QSize(0, 0), Keeping::Title);
}

}  // namespace platform
