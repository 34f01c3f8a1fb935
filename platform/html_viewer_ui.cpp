#include "platform/html_viewer_ui.h"

#include <QImage>
#include <QTextFrame>
#include <cmath>

#include "platform/utf8.h"

namespace platform {

HtmlViewer::HtmlViewer(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    document()->setUndoRedoEnabled(false);
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { emit HotSpotClick(link.toString()); });
    connect(this, &QTextBrowser::highlighted, this,
            [this](const QUrl& link) { emit HotSpotCovered(link.toString()); });
}

void HtmlViewer::LoadFromString(std::string_view page) {
    setHtml(Utf8Decode(page));
    // A table given the viewer's height in pixels would keep its rows at its
    // top; sized by its content, it is centred with the rest of the page.
    for (QTextFrame* frame : document()->rootFrame()->childFrames()) {
        QTextFrameFormat format = frame->frameFormat();
        if (format.height().type() != QTextLength::FixedLength) continue;
        format.setHeight(QTextLength());
        frame->setFrameFormat(format);
    }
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

void HtmlViewer::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    CentrePage();
}

void HtmlViewer::showEvent(QShowEvent* event) {
    QTextBrowser::showEvent(event);
    CentrePage();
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

}  // namespace platform
