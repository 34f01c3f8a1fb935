// The viewer of every generated card page (the main window's card and
// options viewers, the review window, the examples dialog).
//
// Pages arrive as exact UTF-8 bytes and are decoded once. Links are never
// followed: a click reports the link name (HotSpotClick) and the pointer
// entering or leaving a link reports it too (HotSpotCovered), and the owner
// decides what a name means. The pages put the card in a table of full
// height (in per cent, or the viewer's height in pixels), which the viewer
// cannot stretch; it keeps the page in the middle of the viewer instead,
// through the space above the page, recomputed when a page is loaded and
// whenever the viewer changes size. A page is all there is: the viewer loads
// nothing it names (a picture or a style sheet of a card's text, a file on
// disk): each shows as an empty placeholder.
#pragma once

#include <QTextBrowser>
#include <string_view>

namespace platform {

class HtmlViewer : public QTextBrowser {
    Q_OBJECT
public:
    explicit HtmlViewer(QWidget* parent = nullptr);

    // Replaces the page with `page`, UTF-8 bytes (a malformed sequence shows
    // as U+FFFD), and centres it.
    void LoadFromString(std::string_view page);

    // The space above the page: half of the height the page leaves free, or
    // the document margin alone when the page is taller than the viewer.
    int TopMargin() const;

    // Every resource a page names: an empty one, never the named file.
    QVariant loadResource(int type, const QUrl& name) override;

signals:
    // A link was clicked; `link` is its name as the page wrote it.
    void HotSpotClick(const QString& link);
    // The pointer entered a link (its name) or left it (the empty text).
    void HotSpotCovered(const QString& link);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CentrePage();
    bool centring_ = false;
};

}  // namespace platform
