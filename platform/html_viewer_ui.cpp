#include "platform/html_viewer_ui.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <cmath>
#include <functional>

#include "platform/utf8.h"

namespace platform {

HtmlViewer::HtmlViewer(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    document()->setUndoRedoEnabled(false);
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { emit HotSpotClick(link.toString()); });
    connect(this, &QTextBrowser::highlighted, this, [this](const QUrl& link) {
        ColourLinkUnderPointer(link.toString());
        emit HotSpotCovered(link.toString());
    });
}

void HtmlViewer::LoadFromString(std::string_view page) {
    const QString text = Utf8Decode(page);
    // What points into the page before goes with it.
    coloured_.clear();
    narrowTables_.clear();
    rules_.clear();
    setHtml(text);
    // A table given the viewer's height in pixels would keep its rows at its
    // top; sized by its content, it is centred with the rest of the page.
    for (QTextFrame* frame : document()->rootFrame()->childFrames()) {
        QTextFrameFormat format = frame->frameFormat();
        if (format.height().type() != QTextLength::FixedLength) continue;
        format.setHeight(QTextLength());
        frame->setFrameFormat(format);
    }
    FindNarrowTables();
    TakeOverRules(text);
    CentrePage();
}

QVariant HtmlViewer::loadResource(int type, const QUrl& /*name*/) {
    // A value, not an empty variant: on an empty one the document and its
    // picture handler would read the file themselves.
    if (type == QTextDocument::ImageResource) {
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
    return QByteArray("");
}

int HtmlViewer::TopMargin() const {
    return static_cast<int>(document()->rootFrame()->frameFormat().topMargin());
}

void HtmlViewer::SetOverLinkColor(const QColor& color) {
    overLinkColor_ = color;
}

void HtmlViewer::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    FitNarrowTables();
    CentrePage();
}

void HtmlViewer::showEvent(QShowEvent* event) {
    QTextBrowser::showEvent(event);
    CentrePage();
}

void HtmlViewer::paintEvent(QPaintEvent* event) {
    QTextBrowser::paintEvent(event);
    if (rules_.empty()) return;
    QPainter painter(viewport());
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    for (const Rule& rule : rules_) {
        const QTextBlock block = document()->findBlockByNumber(rule.block);
        if (!block.isValid()) continue;
        // Centred in the width of its line.
        const QRectF r = layout->blockBoundingRect(block);
        const qreal length = r.width() * rule.percent / 100.0;
        // Where Qt draws its own: across an empty line, else under the text.
        const qreal y =
            std::floor(block.length() == 1 ? r.top() + r.height() / 2 : r.bottom()) + 0.5;
        const qreal middle = r.left() + r.width() / 2;
        painter.setPen(QPen(rule.color, rule.width, rule.style, Qt::FlatCap));
        painter.drawLine(QLineF(middle - length / 2, y, middle + length / 2, y));
    }
}

void HtmlViewer::CentrePage() {
    // Changing the margin lays the page out again, which may resize the
    // viewport (a scroll bar appearing); that resize must not start over.
    if (centring_) return;
    centring_ = true;
    QTextDocument* doc = document();
    QTextFrame* root = doc->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    const qreal margin = doc->documentMargin();
    if (format.topMargin() != margin) {
        format.setTopMargin(margin);
        root->setFrameFormat(format);
    }
    const qreal free = viewport()->height() - doc->size().height();
    if (free >= 2) {
        format.setTopMargin(margin + std::floor(free / 2));
        root->setFrameFormat(format);
    }
    centring_ = false;
}

void HtmlViewer::FindNarrowTables() {
    // A browser lays a table of a part of the width out inside a cell whose
    // contents are centred at that width, in the middle; Qt's rich text
    // stretches a table inside a cell over the whole cell.
    narrowTables_.clear();
    std::function<void(QTextFrame*)> visit = [this, &visit](QTextFrame* frame) {
        auto* outer = qobject_cast<QTextTable*>(frame);
        for (QTextFrame* child : frame->childFrames()) {
            auto* table = qobject_cast<QTextTable*>(child);
            const QTextLength width = table ? table->format().width() : QTextLength();
            if (outer && width.type() == QTextLength::PercentageLength && width.rawValue() < 100) {
                const QTextTableCell cell = outer->cellAt(table->firstPosition() - 1);
                if (cell.isValid() &&
                    cell.firstCursorPosition().blockFormat().alignment() & Qt::AlignHCenter)
                    narrowTables_.push_back({table, width.rawValue()});
            }
            visit(child);
        }
    };
    visit(document()->rootFrame());
    FitNarrowTables();
}

void HtmlViewer::FitNarrowTables() {
    // The room left beside such a table goes into equal margins, as wide as
    // the cell is now.
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    for (const auto& [table, percent] : narrowTables_) {
        auto* outer = qobject_cast<QTextTable*>(table->parentFrame());
        const QTextTableCell cell = outer->cellAt(table->firstPosition() - 1);
        const qreal room = layout->blockBoundingRect(cell.firstCursorPosition().block()).width();
        const qreal margin = std::floor(room * (100 - percent) / 200);
        QTextTableFormat format = table->format();
        if (format.leftMargin() == margin && format.rightMargin() == margin) continue;
        format.setLeftMargin(margin);
        format.setRightMargin(margin);
        table->setFormat(format);
    }
}

void HtmlViewer::TakeOverRules(const QString& page) {
    rules_.clear();
    // The page's own "hr" rule, in the style of its head.
    const int headEnd = page.indexOf(QLatin1String("</head>"), 0, Qt::CaseInsensitive);
    if (headEnd < 0) return;
    static const QRegularExpression ruleStyle(R"((?:^|[\s};>])hr\s*\{([^}]*)\})",
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch style = ruleStyle.match(page.left(headEnd));
    if (!style.hasMatch()) return;
    const QString declarations = style.captured(1);

    Rule drawn;
    drawn.color = palette().color(QPalette::Inactive, QPalette::WindowText);
    static const QRegularExpression width(R"((?:^|;)\s*width\s*:\s*(\d+)\s*%)",
                                          QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = width.match(declarations); m.hasMatch())
        drawn.percent = std::min(m.captured(1).toInt(), 100);
    static const QRegularExpression top(
        R"(border-top\s*:\s*(\d+)px\s+(solid|dashed|dotted)\s+(#[0-9a-f]{3,6}|[a-z]+))",
        QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = top.match(declarations); m.hasMatch()) {
        drawn.width = std::max(1, m.captured(1).toInt());
        const QString kind = m.captured(2).toLower();
        drawn.style = kind == "dashed"   ? Qt::DashLine
                      : kind == "dotted" ? Qt::DotLine
                                         : Qt::SolidLine;
        const QColor color(m.captured(3));
        if (color.isValid()) drawn.color = color;
    }

    // Qt's own line turns invisible (Qt draws it in the block's background
    // colour; the rule keeps its room); the viewer draws each in its place.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (!format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) continue;
        format.setBackground(QColor(Qt::transparent));
        QTextCursor(block).setBlockFormat(format);
        drawn.block = block.blockNumber();
        rules_.push_back(drawn);
    }
}

void HtmlViewer::ColourLinkUnderPointer(const QString& link) {
    QTextCursor cursor(document());
    // The link left behind gets its own colours back.
    for (const auto& [range, format] : coloured_) {
        cursor.setPosition(range.first);
        cursor.setPosition(range.first + range.second, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
    coloured_.clear();
    if (link.isEmpty() || !overLinkColor_.isValid()) return;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (fragment.isValid() && format.isAnchor() && format.anchorHref() == link)
                coloured_.push_back({{fragment.position(), fragment.length()}, format});
        }
    }
    QTextCharFormat over;
    over.setForeground(overLinkColor_);
    for (const auto& [range, format] : coloured_) {
        cursor.setPosition(range.first);
        cursor.setPosition(range.first + range.second, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(over);
    }
}

}  // namespace platform
