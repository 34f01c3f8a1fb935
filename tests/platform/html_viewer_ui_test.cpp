#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>
#include <string>

#include "platform/html_viewer_ui.h"
#include "tests/support/test_support.h"

namespace {

using platform::HtmlViewer;

// A card page as the card viewers get it: the style element left open and
// the card in a table of full height.
std::string CardPage(const std::string& cell) {
    return R"(<html><head><meta http-equiv="content-type" content="text/html; charset=UTF-8" /><style type="text/css">a:link {   text-decoration: none;    color: #000000;  }p {    font-size: 20px;}.question {   font-family: Arial;   font-size: 32px;  }</head><body bgcolor="#FFFFFF"><table width="100%" height="100%" align="center" border="0" cellpadding="0"cellspacing="0" ><tr><td align="center" valign="middle">)" +
           cell + "</td></tr></table></body></html>";
}

const std::string kCard = CardPage(
    R"(<p class="question">le chat</p><p>кот</p><p><a href="show_full_card">Show full card</a></p>)");

// The table's place in the viewport: space above and below it.
struct Gaps {
    double above;
    double below;
};

Gaps TableGaps(HtmlViewer& viewer) {
    QTextDocument* doc = viewer.document();
    const QList<QTextFrame*> frames = doc->rootFrame()->childFrames();
    EXPECT_EQ(frames.size(), 1);
    if (frames.isEmpty()) return {};
    const QRectF table = doc->documentLayout()->frameBoundingRect(frames.front());
    return {table.top(), viewer.viewport()->height() - table.bottom()};
}

// The viewport point in the middle of the link's text.
QPoint LinkPoint(HtmlViewer& viewer, const QString& text) {
    QTextCursor found = viewer.document()->find(text);
    EXPECT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor middle(viewer.document());
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    return viewer.cursorRect(middle).center();
}

class HtmlViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        viewer.resize(560, 450);
        viewer.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    }
    HtmlViewer viewer;
};

TEST_F(HtmlViewerTest, KeepsTheCardInTheMiddle) {
    viewer.LoadFromString(kCard);
    EXPECT_EQ(viewer.toPlainText(), QString::fromUtf8("\nle chat\nкот\nShow full card\n"));
    Gaps gaps = TableGaps(viewer);
    EXPECT_GT(gaps.above, 100);  // the table alone is far less high than the viewer
    EXPECT_NEAR(gaps.above, gaps.below, 1.5);

    for (const QSize size : {QSize(560, 700), QSize(300, 300), QSize(800, 450)}) {
        viewer.resize(size);
        gaps = TableGaps(viewer);
        EXPECT_NEAR(gaps.above, gaps.below, 1.5) << size.width() << "x" << size.height();
        EXPECT_FALSE(viewer.verticalScrollBar()->isVisible());
    }

    // A smaller page loaded into the same viewer is centred anew.
    viewer.LoadFromString(CardPage("<p>x</p>"));
    gaps = TableGaps(viewer);
    EXPECT_NEAR(gaps.above, gaps.below, 1.5);
}

TEST_F(HtmlViewerTest, ATableAsHighAsTheViewerInPixelsIsCentredToo) {
    viewer.LoadFromString(
        R"(<html><head><meta content="text/html; charset=UTF-8" http-equiv="content-type" /><style type="text/css">body {    color: #000000;    background-color: #FFFFFF;}</head><body><table align="center" border="0" cellpadding="0"cellspacing="0" height=")" +
        std::to_string(viewer.height() - 15) +
        R"("><tr><td align="center" valign="middle"><p>apple</p><p>яблоко</p></td></tr></table></body></html>)");
    const Gaps gaps = TableGaps(viewer);
    EXPECT_GT(gaps.above, 100);
    EXPECT_NEAR(gaps.above, gaps.below, 1.5);
}

TEST_F(HtmlViewerTest, APageTallerThanTheViewerStartsAtTheTopAndScrolls) {
    std::string cell;
    for (int i = 0; i < 40; ++i) cell += "<p>line " + std::to_string(i) + "</p>";
    viewer.LoadFromString(CardPage(cell));
    EXPECT_EQ(viewer.TopMargin(), static_cast<int>(viewer.document()->documentMargin()));
    EXPECT_TRUE(viewer.verticalScrollBar()->isVisible());

    viewer.LoadFromString(kCard);  // back to a short page: centred, no scroll bar
    EXPECT_GT(viewer.TopMargin(), 100);
    EXPECT_FALSE(viewer.verticalScrollBar()->isVisible());
}

TEST_F(HtmlViewerTest, DecodesUtf8Once) {
    viewer.LoadFromString(CardPage("<p>\xD0\xBA\xF0\x9F\x98\x80 \xFF</p>"));
    EXPECT_EQ(viewer.toPlainText(), QString::fromUtf16(u"\n\u043A\U0001F600 \uFFFD\n"));
}

TEST_F(HtmlViewerTest, ReportsLinksWithoutFollowingThem) {
    QSignalSpy clicks(&viewer, &HtmlViewer::HotSpotClick);
    QSignalSpy covered(&viewer, &HtmlViewer::HotSpotCovered);
    viewer.LoadFromString(
        CardPage(R"(<p><a href="0">chien</a></p><p><a href="show_full_card">Show full card</a></p>)"
                 R"(<p><a href="http://example.org/">out</a></p>)"));
    const QString page = viewer.toPlainText();

    const QPoint option = LinkPoint(viewer, "chien");
    // Qt drops a move to where the pointer already is: come from elsewhere.
    QTest::mouseMove(viewer.viewport(), QPoint(1, 1));
    QTest::mouseMove(viewer.viewport(), option);
    QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, option);
    QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, LinkPoint(viewer, "Show full card"));
    QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, LinkPoint(viewer, "out"));

    ASSERT_EQ(clicks.size(), 3);
    EXPECT_EQ(clicks[0][0].toString(), "0");
    EXPECT_EQ(clicks[1][0].toString(), "show_full_card");
    EXPECT_EQ(clicks[2][0].toString(), "http://example.org/");
    ASSERT_FALSE(covered.isEmpty());
    EXPECT_EQ(covered[0][0].toString(), "0");
    // Nothing was followed: the page and its source stay.
    EXPECT_EQ(viewer.toPlainText(), page);
    EXPECT_TRUE(viewer.source().isEmpty());
}

TEST_F(HtmlViewerTest, TheLinkUnderThePointerTakesTheOverLinkColourUntilLeft) {
    const QColor maroon(0x80, 0, 0);
    viewer.SetOverLinkColor(maroon);
    viewer.LoadFromString(CardPage(R"(<p><a href="0">chien</a></p><p><a href="1">chat</a></p>)"));
    auto colour = [this](const QString& text) {
        QTextCursor found = viewer.document()->find(text);
        QTextCursor inside(viewer.document());
        inside.setPosition(found.selectionStart() + 1);
        return inside.charFormat().foreground().color();
    };
    const QColor own = colour("chien");
    ASSERT_NE(own, maroon);

    QTest::mouseMove(viewer.viewport(), QPoint(1, 1));
    QTest::mouseMove(viewer.viewport(), LinkPoint(viewer, "chien"));
    EXPECT_EQ(colour("chien"), maroon);
    EXPECT_EQ(colour("chat"), own);
    QTest::mouseMove(viewer.viewport(), LinkPoint(viewer, "chat"));
    EXPECT_EQ(colour("chien"), own);
    EXPECT_EQ(colour("chat"), maroon);
    QTest::mouseMove(viewer.viewport(), QPoint(1, 1));  // off every link
    EXPECT_EQ(colour("chat"), own);

    // A viewer without the colour leaves the page's colours.
    HtmlViewer plain;
    plain.resize(560, 450);
    plain.show();
    plain.LoadFromString(CardPage(R"(<p><a href="0">chien</a></p>)"));
    QTest::mouseMove(plain.viewport(), QPoint(1, 1));
    QTest::mouseMove(plain.viewport(), LinkPoint(plain, "chien"));
    QTextCursor inside(plain.document());
    inside.setPosition(plain.document()->find("chien").selectionStart() + 1);
    EXPECT_EQ(inside.charFormat().foreground().color(), own);
}

// The pages' rule: "hr {    width: 80%;    border: none 0;    border-top: 1px
// dashed #ccc;    height: 1px;  }", which Qt's rich text draws solid and full
// width.
TEST_F(HtmlViewerTest, RulesAreDrawnAsThePageStyleSays) {
    viewer.LoadFromString(
        R"(<html><head><style type="text/css">p {    font-size: 14px;}hr {    width: 50%;    border: none 0;    border-top: 1px dashed #FF0000;    height: 1px;  }</head><body><table width="100%" border="0" cellpadding="0"cellspacing="0" ><tr><td align="center"><p>above</p><hr/><p>below</p></td></tr></table></body></html>)");
    ASSERT_EQ(viewer.Rules().size(), 1u);
    EXPECT_EQ(viewer.Rules()[0].percent, 50);
    EXPECT_EQ(viewer.Rules()[0].style, Qt::DashLine);
    EXPECT_EQ(viewer.Rules()[0].color, QColor(255, 0, 0));

    const QImage shot = viewer.viewport()->grab().toImage();
    // The row of the rule: the one with the most red pixels.
    int row = -1, most = 0;
    for (int y = 0; y < shot.height(); ++y) {
        int red = 0;
        for (int x = 0; x < shot.width(); ++x) red += shot.pixelColor(x, y) == QColor(255, 0, 0);
        if (red > most) most = red, row = y;
    }
    ASSERT_GE(row, 0);
    auto red = [&](int x) { return shot.pixelColor(x, row) == QColor(255, 0, 0); };
    int first = -1, last = -1, gaps = 0;
    for (int x = 0; x < shot.width(); ++x) {
        if (red(x) && first < 0) first = x;
        if (red(x)) last = x;
    }
    for (int x = first; x < last; ++x) gaps += !red(x);
    const int width = viewer.viewport()->width();
    // Half the width, in the middle, with gaps between the dashes.
    EXPECT_NEAR(last - first, width / 2, 24);
    EXPECT_NEAR(first, width - 1 - last, 24);
    EXPECT_GT(gaps, 10);
    // Qt's own solid line is gone: no dark pixel on the row.
    for (int x = 0; x < shot.width(); ++x) EXPECT_GT(qGray(shot.pixel(x, row)), 60) << x;

    // A page without a rule style keeps Qt's own rule.
    viewer.LoadFromString(CardPage("<p>a</p><hr/><p>b</p>"));
    EXPECT_TRUE(viewer.Rules().empty());
}

TEST_F(HtmlViewerTest, ATableOfPartOfACentredCellIsLaidOutInTheMiddle) {
    auto examplesLine = [this] {
        QTextCursor found = viewer.document()->find("an example");
        return viewer.document()->documentLayout()->blockBoundingRect(found.block());
    };
    auto page = [](const char* align) {
        return std::string(
                   R"(<html><head></head><body><table width="100%" border="0" cellpadding="0"cellspacing="0" ><tr><td )") +
               align +
               R"( valign="middle"><p>card</p><table width="80%" border="0" cellpadding="0"cellspacing="0" ><tr><td><p>an example</p></td></tr></table></td></tr></table></body></html>)";
    };
    viewer.LoadFromString(page(R"(align="center")"));
    for (int width : {560, 800, 400}) {
        SCOPED_TRACE(width);
        viewer.resize(width, 450);
        const QRectF line = examplesLine();
        const qreal cell = viewer.document()->textWidth() - 2 * viewer.document()->documentMargin();
        // A tenth of the cell on either side, not the edge.
        EXPECT_NEAR(line.width(), cell * 0.8, 4);
        EXPECT_NEAR(line.left() - viewer.document()->documentMargin(), cell * 0.1, 4);
    }

    // In a cell aligned to the left it keeps the whole width, at the edge.
    viewer.resize(560, 450);
    viewer.LoadFromString(page(""));
    EXPECT_LT(examplesLine().left(), 10);
}

TEST_F(HtmlViewerTest, LoadsNothingThatAPageNames) {
    // A picture and a style sheet on disk, named by a card's text.
    const QString dir = QString::fromStdString(testing_support::MakeTempDir("viewer"));
    const QString picture = dir + "/big.png";
    QImage big(300, 300, QImage::Format_RGB32);
    big.fill(Qt::red);
    ASSERT_TRUE(big.save(picture));
    const QString style = dir + "/style.css";
    QFile css(style);
    ASSERT_TRUE(css.open(QIODevice::WriteOnly));
    css.write("p { font-size: 200px; }");
    css.close();

    for (const QString& source : {"file://" + picture, picture}) {
        SCOPED_TRACE(source.toStdString());
        viewer.LoadFromString(
            "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"file://" +
            style.toStdString() + "\"></head><body><p>dog</p><p><img src=\"" +
            source.toStdString() + "\"></p></body></html>");
        // The page's own height, without the space that centres it.
        EXPECT_LT(viewer.document()->size().height() - viewer.TopMargin(), 150);
        EXPECT_TRUE(viewer.toPlainText().startsWith("dog"));
    }
}

}  // namespace
