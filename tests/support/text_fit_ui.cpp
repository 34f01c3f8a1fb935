#include "tests/support/text_fit_ui.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>
#include <climits>

#include "platform/least_size_ui.h"

namespace text_fit {
namespace {

QString SizeText(const QSize& size) {
    return QString("%1x%2").arg(size.width()).arg(size.height());
}

// The object names from the window down to the control (internal parts of
// Qt's widgets by their class), the last three of them.
QString ControlName(const QWidget* control, const QWidget* window) {
    QStringList parts;
    for (const QWidget* w = control; w && w != window; w = w->parentWidget()) {
        QString name = w->objectName();
        if (w == control && (name.isEmpty() || name.startsWith("qt_")))
            name = w->metaObject()->className();
        if (name.isEmpty() || name.startsWith("qt_")) continue;
        parts.prepend(name);
    }
    while (parts.size() > 3) parts.removeFirst();
    return parts.isEmpty() ? QString(control->metaObject()->className()) : parts.join('/');
}

// Widgets that paint nothing of their own over what lies below them.
bool PaintsNothing(const QWidget* w) {
    if (w->autoFillBackground()) return false;
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text().isEmpty() && label->pixmap().isNull() &&
               label->frameShape() == QFrame::NoFrame;
    if (auto* frame = qobject_cast<const QFrame*>(w))
        return frame->frameShape() == QFrame::NoFrame &&
               frame->metaObject() == &QFrame::staticMetaObject;
    return w->metaObject() == &QWidget::staticMetaObject;
}

bool HasVisibleChild(const QWidget* w) {
    for (QObject* child : w->children()) {
        auto* c = qobject_cast<QWidget*>(child);
        if (c && !c->isWindow() && c->isVisible()) return true;
    }
    return false;
}

bool IsScrollAreaViewport(const QWidget* w) {
    auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
    return area && area->viewport() == w;
}

QSize TextSize(const QFontMetrics& metrics, const QString& text) {
    return metrics.size(Qt::TextShowMnemonic, text);
}

int IconWidth(const QIcon& icon, const QSize& size) {
    return icon.isNull() ? 0 : icon.actualSize(size).width();
}

class Checker {
public:
    Checker(QWidget* window, const QString& windowName) : window_(window), name_(windowName) {}

    std::vector<CutText> Run() {
        MeasureTitle();
        std::vector<QWidget*> widgets{window_};
        for (QWidget* w : window_->findChildren<QWidget*>())
            if (w->window() == window_ && w->isVisible()) widgets.push_back(w);
        for (QWidget* w : widgets) Measure(w);
        for (QWidget* w : widgets)
            if (w != window_ && !HasVisibleChild(w) && !PaintsNothing(w)) covers_.push_back(w);
        for (const Painted& p : painted_) ClippedOrCovered(p);
        return std::move(cuts_);
    }

private:
    // A text as painted: its place in its control.
    struct Painted {
        QWidget* widget;
        QString text;
        QRect rect;
    };

    void Cut(QWidget* w, const QString& text, const QString& why) {
        cuts_.push_back({name_, ControlName(w, window_), text, why});
    }

    void Paint(QWidget* w, const QString& text, const QRect& rect) {
        painted_.push_back({w, text, rect});
    }

    // Cuts the text when `need` does not fit `room`; records where it paints.
    void Fit(QWidget* w, const QString& text, const QSize& need, const QRect& room,
             Qt::Alignment alignment, const char* what) {
        if (need.width() > room.width() || need.height() > room.height())
            Cut(w, text,
                QString("%1 needs %2, has %3").arg(what, SizeText(need), SizeText(room.size())));
        Paint(w, text,
              QStyle::alignedRect(w->layoutDirection(), alignment, need.boundedTo(room.size()),
                                  room));
    }

    // The window manager cuts a title that its bar has no room for.
    void MeasureTitle() {
        const int need = platform::TitleBarWidth(window_);
        if (window_->width() < need)
            cuts_.push_back({name_, "title bar", window_->windowTitle(),
                             QString("the title needs a window %1 px wide, has %2")
                                 .arg(need)
                                 .arg(window_->width())});
    }

    void Measure(QWidget* w) {
        if (auto* label = qobject_cast<QLabel*>(w)) return MeasureLabel(label);
        const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
        if (auto* button = qobject_cast<QPushButton*>(w))
            return MeasureButton(button, QStyle::SE_PushButtonContents, Qt::AlignCenter, "button");
        if (auto* box = qobject_cast<QCheckBox*>(w))
            return MeasureButton(box, QStyle::SE_CheckBoxContents, left, "check box");
        if (auto* radio = qobject_cast<QRadioButton*>(w))
            return MeasureButton(radio, QStyle::SE_RadioButtonContents, left, "radio button");
        if (auto* tool = qobject_cast<QToolButton*>(w)) return MeasureToolButton(tool);
        if (auto* bar = qobject_cast<QTabBar*>(w)) return MeasureTabBar(bar);
        if (auto* header = qobject_cast<QHeaderView*>(w)) return MeasureHeader(header);
        if (auto* table = qobject_cast<QTableView*>(w)) return MeasureCells(table);
        if (auto* combo = qobject_cast<QComboBox*>(w)) return MeasureCombo(combo);
        if (auto* group = qobject_cast<QGroupBox*>(w)) return MeasureGroupBox(group);
        if (auto* menu = qobject_cast<QMenuBar*>(w)) return MeasureMenuBar(menu);
    }

    void MeasureLabel(QLabel* label) {
        const QString text = label->text();
        if (text.isEmpty()) return;
        const QRect room = label->rect();
        if (!label->wordWrap()) {
            Fit(label, text, label->sizeHint(), room, label->alignment(), "label");
            return;
        }
        // Wrapped: its longest word on one line, all its lines in its height.
        const int longestWord = label->minimumSizeHint().width();
        const int height = label->heightForWidth(label->width());
        if (longestWord > room.width())
            Cut(label, text,
                QString("a word of the wrapped label needs %1 px, has %2")
                    .arg(longestWord)
                    .arg(room.width()));
        if (height > room.height())
            Cut(label, text,
                QString("wrapped label needs %1 px high at width %2, has %3")
                    .arg(height)
                    .arg(room.width())
                    .arg(room.height()));
        int width = room.width();
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (!rich)
            width = label->fontMetrics()
                        .boundingRect(QRect(0, 0, room.width(), INT_MAX / 2),
                                      Qt::TextWordWrap | Qt::TextShowMnemonic, text)
                        .width();
        Paint(label, text,
              QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                  QSize(width, height).boundedTo(room.size()), room));
    }

    // A push button, check box or radio button: its text (and picture) in
    // the style's contents rectangle.
    void MeasureButton(QAbstractButton* button, QStyle::SubElement contents,
                       Qt::Alignment alignment, const char* what) {
        const QString text = button->text();
        if (text.isEmpty()) return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
            if (push->menu()) option.features |= QStyleOptionButton::HasMenu;
            if (push->autoDefault() || push->isDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
        }
        const QRect room = button->style()->subElementRect(contents, &option, button);
        QSize need = TextSize(button->fontMetrics(), text);
        if (const int icon = IconWidth(option.icon, option.iconSize)) need.rwidth() += icon + 4;
        Fit(button, text, need, room, alignment, what);
    }

    void MeasureToolButton(QToolButton* button) {
        const QString text = button->text();
        const Qt::ToolButtonStyle style = button->toolButtonStyle();
        const bool hasIcon = !button->icon().isNull();
        if (text.isEmpty() ||
            (hasIcon && (style == Qt::ToolButtonIconOnly || style == Qt::ToolButtonFollowStyle)))
            return;
        QStyleOptionToolButton option;
        option.initFrom(button);
        option.subControls = QStyle::SC_ToolButton;
        option.text = text;
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        option.toolButtonStyle = style;
        QRect room = button->style()->subControlRect(QStyle::CC_ToolButton, &option,
                                                     QStyle::SC_ToolButton, button);
        const int frame =
            button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        room.adjust(frame, frame, -frame, -frame);
        QSize need = TextSize(button->fontMetrics(), text);
        if (hasIcon && style == Qt::ToolButtonTextBesideIcon) {
            need.rwidth() += IconWidth(option.icon, option.iconSize) + 4;
        } else if (hasIcon && style == Qt::ToolButtonTextUnderIcon) {
            const QSize icon = option.icon.actualSize(option.iconSize);
            need = QSize(std::max(need.width(), icon.width()), need.height() + icon.height() + 4);
        }
        Fit(button, text, need, room, Qt::AlignCenter, "tool button");
    }

    void MeasureTabBar(QTabBar* bar) {
        QRect visible = bar->rect();
        for (QToolButton* scroll : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
            if (scroll->isVisible())
                visible = visible.intersected(QRect(0, 0, scroll->x(), bar->height()));
        for (int i = 0; i < bar->count(); ++i) {
            const QString text = bar->tabText(i);
            if (!bar->isTabVisible(i) || text.isEmpty()) continue;
            QStyleOptionTab option;
            option.initFrom(bar);
            option.rect = bar->tabRect(i);
            option.text = text;
            option.icon = bar->tabIcon(i);
            option.iconSize = bar->iconSize();
            option.shape = bar->shape();
            option.documentMode = bar->documentMode();
            const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
            const QSize need = TextSize(bar->fontMetrics(), text);
            if (need.width() > room.width())
                Cut(bar, text,
                    QString("tab elided: needs %1 px, has %2").arg(need.width()).arg(room.width()));
            if (!visible.contains(option.rect))
                Cut(bar, text, "tab lies outside the visible part of its bar");
            Paint(bar, text, room.intersected(option.rect));
        }
    }

    // Horizontal headers: every section as wide as its text; a section out
    // of the view's width is reached by scrolling.
    void MeasureHeader(QHeaderView* header) {
        if (header->orientation() != Qt::Horizontal || !header->model()) return;
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i)) continue;
            const QString text =
                header->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            if (text.isEmpty()) continue;
            const int size = header->sectionSize(i);
            const int need = header->sectionSizeHint(i);
            if (size < need)
                Cut(header, text,
                    QString("header section needs %1 px, has %2").arg(need).arg(size));
            const int height = TextSize(header->fontMetrics(), text).height();
            if (header->height() < height)
                Cut(header, text,
                    QString("header needs %1 px high, has %2").arg(height).arg(header->height()));
        }
    }

    // The cells in view: each text whole in its cell.
    void MeasureCells(QTableView* table) {
        const QAbstractItemModel* model = table->model();
        if (!model) return;
        const QRect view = table->viewport()->rect();
        const int margin =
            table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (table->isRowHidden(row)) continue;
            for (int column = 0; column < model->columnCount(); ++column) {
                if (table->isColumnHidden(column)) continue;
                const QModelIndex index = model->index(row, column);
                const QString text = index.data(Qt::DisplayRole).toString();
                const QRect cell = table->visualRect(index);
                if (text.isEmpty() || !view.contains(cell)) continue;
                const QVariant font = index.data(Qt::FontRole);
                const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : table->font());
                const QSize need(metrics.horizontalAdvance(text) + 2 * margin, metrics.height());
                if (need.width() > cell.width() || need.height() > cell.height())
                    Cut(table, text,
                        QString("cell needs %1, has %2")
                            .arg(SizeText(need), SizeText(cell.size())));
            }
        }
    }

    // A combo box that offers a list: the chosen item.
    void MeasureCombo(QComboBox* combo) {
        if (combo->isEditable()) return;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        option.frame = combo->hasFrame();
        option.subControls = QStyle::SC_All;
        option.currentText = combo->currentText();
        option.iconSize = combo->iconSize();
        const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, combo);
        const QString text = option.currentText;
        if (text.isEmpty()) return;
        QSize need = TextSize(combo->fontMetrics(), text);
        if (const int icon = IconWidth(combo->itemIcon(combo->currentIndex()), option.iconSize))
            need.rwidth() += icon + 4;
        Fit(combo, text, need, room, Qt::AlignLeft | Qt::AlignVCenter, "combo box");
    }

    void MeasureGroupBox(QGroupBox* box) {
        const QString text = box->title();
        if (text.isEmpty()) return;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = text;
        option.lineWidth = 1;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (box->isFlat()) option.features |= QStyleOptionFrame::Flat;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        if (!box->rect().contains(title))
            Cut(box, text,
                QString("group box title needs %1 px, has %2")
                    .arg(title.right() + 1)
                    .arg(box->width()));
        Paint(box, text, title.intersected(box->rect()));
    }

    void MeasureMenuBar(QMenuBar* bar) {
        for (QAction* action : bar->actions()) {
            if (!action->isVisible() || action->isSeparator()) continue;
            const QRect place = bar->actionGeometry(action);
            if (place.isEmpty() || !bar->rect().contains(place))
                Cut(bar, action->text(), "menu title does not fit the menu bar");
        }
    }

    // The text must lie inside every parent (each clips what it holds) and
    // under no other control.
    void ClippedOrCovered(const Painted& p) {
        QRect rect = p.rect;
        bool scrolled = false;
        for (QWidget* w = p.widget; w != window_; w = w->parentWidget()) {
            QWidget* parent = w->parentWidget();
            rect.translate(w->pos());
            if (IsScrollAreaViewport(parent)) scrolled = true;
            if (!scrolled && !parent->rect().contains(rect)) {
                Cut(p.widget, p.text,
                    QString("clipped by %1: the text spans x %2..%3, y %4..%5 of its %6")
                        .arg(ControlName(parent, window_))
                        .arg(rect.left())
                        .arg(rect.right())
                        .arg(rect.top())
                        .arg(rect.bottom())
                        .arg(SizeText(parent->size())));
                return;
            }
        }
        const QRect text(p.widget->mapTo(window_, p.rect.topLeft()), p.rect.size());
        for (QWidget* cover : covers_) {
            if (cover == p.widget || cover->isAncestorOf(p.widget) || p.widget->isAncestorOf(cover))
                continue;
            for (const QRect& area : CoveredAreas(cover)) {
                const QRect over = text.intersected(area);
                if (over.width() > 1 && over.height() > 1) {
                    Cut(p.widget, p.text,
                        QString("covered by %1 (%2 px)")
                            .arg(ControlName(cover, window_), SizeText(over.size())));
                    return;
                }
            }
        }
    }

    // Where a control paints, in window coordinates: a label without frame
    // or background only where its text is.
    std::vector<QRect> CoveredAreas(QWidget* w) const {
        const QRect visible = VisibleRect(w);
        auto* label = qobject_cast<QLabel*>(w);
        if (!label || label->autoFillBackground() || label->frameShape() != QFrame::NoFrame ||
            !label->pixmap().isNull())
            return {visible};
        std::vector<QRect> areas;
        for (const Painted& p : painted_)
            if (p.widget == w)
                areas.push_back(
                    QRect(w->mapTo(window_, p.rect.topLeft()), p.rect.size()).intersected(visible));
        return areas;
    }

    // The part of a widget that its parents let show, in window coordinates.
    QRect VisibleRect(QWidget* w) const {
        QRect rect(w->mapTo(window_, QPoint(0, 0)), w->size());
        for (QWidget* parent = w->parentWidget(); parent && parent != window_;
             parent = parent->parentWidget())
            rect &= QRect(parent->mapTo(window_, QPoint(0, 0)), parent->size());
        return rect;
    }

    QWidget* window_;
    QString name_;
    std::vector<CutText> cuts_;
    std::vector<Painted> painted_;
    std::vector<QWidget*> covers_;
};

}  // namespace

std::vector<CutText> FindCutTexts(QWidget* window, const QString& windowName) {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
    return Checker(window, windowName).Run();
}

std::string Describe(const std::vector<CutText>& cuts) {
    std::string out;
    for (const CutText& c : cuts)
        out += (c.window + " | " + c.control + " | \"" + c.text + "\" | " + c.why + "\n")
                   .toStdString();
    return out;
}

}  // namespace text_fit
