#include "platform/link_label_ui.h"

#include <QEvent>

QLabel* MakeLinkLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setStyleSheet("color: blue; text-decoration: underline;");
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

QLabel* LinkLabel(QWidget* parent, const char* name, const QString& caption) {
    QLabel* label = MakeLinkLabel(parent, name, caption);
    label->setFixedHeight(16);
    return label;
}

void OnClick(QWidget* label, QObject* context, std::function<void()> handler) {
    struct ClickFilter : QObject {
        std::function<void()> run;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::MouseButtonRelease) run();
            return false;
        }
    };
    auto* filter = new ClickFilter;
    filter->setParent(context);
    filter->run = std::move(handler);
    label->installEventFilter(filter);
}

void MakeLabelsPlainText(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
}
