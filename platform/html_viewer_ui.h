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
//
// What Qt's rich text lacks of the pages' styles, the viewer adds: a rule
// ("<hr/>") drawn as the page's "hr" style says (its width in per cent,
// dashed or dotted, its colour), a table of a part of the width inside a
// centred cell laid out at that width in the middle, as a browser does, and a
// colour for the link under the pointer.
#pragma once

#include <QColor>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <string_view>
#include <vector>

class QTextTable;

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

    // The colour of a link's text while the pointer is over it; an invalid
    // colour (the default) leaves the page's colours.
    void SetOverLinkColor(const QColor& color);

    // A rule of the page as the viewer draws it.
    struct Rule {
        int block = 0;      // its block in the document
        int percent = 100;  // of the width it is given
        Qt::PenStyle style = Qt::SolidLine;
        QColor color;
        int width = 1;  // of the line, in pixels
    };
    const std::vector<Rule>& Rules() const { return rules_; }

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
    void paintEvent(QPaintEvent* event) override;

private:
    void CentrePage();
    void FindNarrowTables();
    void FitNarrowTables();
    void TakeOverRules(const QString& page);
    void ColourLinkUnderPointer(const QString& link);
    bool centring_ = false;
    std::vector<Rule> rules_;
    // Tables of a part of the width inside a centred cell, with that part
    // in per cent.
    std::vector<std::pair<QTextTable*, qreal>> narrowTables_;
    QColor overLinkColor_;
    // The text of the link under the pointer, with its formats as the page
    // gave them.
    std::vector<std::pair<std::pair<int, int>, QTextCharFormat>> coloured_;
};

}  // namespace platform
