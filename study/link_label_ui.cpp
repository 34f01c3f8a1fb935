#include "study/link_label_ui.h"

#include <QEvent>

namespace {

class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> handler)
        : QObject(parent), run_(std::move(handler)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) run_();
        return false;
    }

private:
    std::function<void()> run_;
};

}  // namespace

QLabel* MakeLinkLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setStyleSheet("color: blue; text-decoration: underline;");
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

void OnLabelClick(QLabel* label, std::function<void()> handler) {
    label->installEventFilter(new ClickFilter(label, std::move(handler)));
}
