// The text-fit check itself: it finds each kind of cut text in a small
// window made to show it, and none in a window laid out by its layouts.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <ostream>

#include "tests/support/text_fit_ui.h"

namespace {

// The cases rely on this caption not fitting whole in the 60 to 150 pixel widths they give their
// controls, while the layout test lets it take the room its size hint asks for.
const QString kLong = "A caption of many words that needs room";

// One case of the parameterized test: build places a single faulty control in the window, and the
// first cut the check reports must name control and text and contain why.
struct CutCase {
    const char* kind;
    // Builds the faulty control into the window.
    std::function<void(QWidget& window)> build;
    const char* control;  // the control the check names
    QString text;         // the text it names
    const char* why;      // a piece of its reason
};

// Sets the object name and returns the same pointer, so a control is named and placed in one
// expression; the check reports controls by these names, which is what each case's control is
// compared against.
template <typename T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

// Every case places its control with setGeometry and no layout, so nothing grows it to its size
// hint; an inner control is expected under a path such as "tabs/QTabBar" or "grid/QHeaderView".
const CutCase kCases[] = {
    {"narrow label",
     [](QWidget& w) { Named(new QLabel(kLong, &w), "caption")->setGeometry(0, 0, 60, 30); },
     "caption", kLong, "label needs"},
    {"low wrapped label",
     [](QWidget& w) {
         auto* label = Named(new QLabel(kLong, &w), "caption");
         label->setWordWrap(true);
         // A single line's height: wrapped at 80 pixels the caption needs several lines, so the
         // cut is vertical, not horizontal.
         label->setGeometry(0, 0, 80, label->fontMetrics().height());
     },
     "caption", kLong, "wrapped label needs"},
    {"word wider than a wrapped label",
     [](QWidget& w) {
         auto* label = Named(new QLabel("Unbreakablewordofseveralsyllables", &w), "caption");
         label->setWordWrap(true);
         // 200 pixels is tall enough for many lines, so the only cut left is the one word wider
         // than 40 pixels, which wrapping cannot break.
         label->setGeometry(0, 0, 40, 200);
     },
     "caption", "Unbreakablewordofseveralsyllables", "a word"},
    {"narrow button",
     [](QWidget& w) { Named(new QPushButton(kLong, &w), "button")->setGeometry(0, 0, 80, 30); },
     "button", kLong, "button needs"},
    {"narrow check box",
     [](QWidget& w) { Named(new QCheckBox(kLong, &w), "box")->setGeometry(0, 0, 80, 30); }, "box",
     kLong, "check box needs"},
    {"narrow tool button",
     [](QWidget& w) {
         auto* tool = Named(new QToolButton(&w), "tool");
         tool->setText(kLong);
         tool->setGeometry(0, 0, 80, 30);
     },
     "tool", kLong, "tool button needs"},
    {"elided tab",
     [](QWidget& w) {
         auto* tabs = Named(new QTabWidget(&w), "tabs");
         // With eliding on and no scroll buttons, the tab bar has to shorten the long tab's text
         // to fit 150 pixels instead of scrolling past it.
         tabs->tabBar()->setElideMode(Qt::ElideRight);
         tabs->tabBar()->setUsesScrollButtons(false);
         tabs->addTab(new QWidget, kLong);
         tabs->addTab(new QWidget, "Second");
         tabs->setGeometry(0, 0, 150, 100);
     },
     "tabs/QTabBar", kLong, "tab elided"},
    {"narrow header section",
     [](QWidget& w) {
         auto* grid = Named(new QTableWidget(1, 2, &w), "grid");
         grid->setHorizontalHeaderLabels({kLong, "B"});
         // The table is 300 wide, so only the 40-pixel first column is too narrow for its header
         // label.
         grid->setColumnWidth(0, 40);
         grid->setGeometry(0, 0, 300, 100);
     },
     "grid/QHeaderView", kLong, "header section needs"},
    {"elided cell",
     [](QWidget& w) {
         auto* grid = Named(new QTableWidget(1, 1, &w), "grid");
         // With the header hidden the cell is the only place kLong appears, so the first cut must
         // be the cell.
         grid->horizontalHeader()->hide();
         grid->setItem(0, 0, new QTableWidgetItem(kLong));
         grid->setColumnWidth(0, 60);
         grid->setGeometry(0, 0, 300, 100);
     },
     "grid", kLong, "cell needs"},
    {"label clipped by its panel",
     [](QWidget& w) {
         auto* panel = Named(new QWidget(&w), "panel");
         panel->setGeometry(0, 0, 100, 40);
         auto* label = Named(new QLabel("Clipped", panel), "caption");
         // The label is as wide as its text but starts at x = 70 inside a 100-pixel panel, so only
         // 30 pixels lie inside; the parent is what cuts it.
         label->setGeometry(70, 0, label->sizeHint().width(), 30);
     },
     "panel/caption", "Clipped", "clipped by panel"},
    {"label under a sibling",
     [](QWidget& w) {
         auto* label = Named(new QLabel("Hidden under a button", &w), "caption");
         label->setGeometry(0, 0, label->sizeHint().width(), 30);
         // The later sibling stacks above the label and covers x 20 to 60 of it, hiding text the
         // label itself is wide enough for.
         Named(new QPushButton(&w), "cover")->setGeometry(20, 0, 40, 30);
     },
     "caption", "Hidden under a button", "covered by cover"},
    {"narrow group box",
     [](QWidget& w) { Named(new QGroupBox(kLong, &w), "group")->setGeometry(0, 0, 60, 60); },
     "group", kLong, "group box title needs"},
};

// gtest prints each parameter with this, so a failure shows the case's kind rather than the raw
// struct.
void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.kind;
}

class TextFitCheckTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(TextFitCheckTest, FindsTheCutText) {
    QWidget window;
    // Larger than any control the cases place, so the window's own edge never adds a cut of its
    // own.
    window.resize(400, 300);
    GetParam().build(window);
    window.show();
    const std::vector<text_fit::CutText> cuts = text_fit::FindCutTexts(&window, "test window");
    ASSERT_FALSE(cuts.empty()) << GetParam().kind;
    // Only the first reported cut is compared; any further cuts are shown in the messages but not
    // checked.
    const text_fit::CutText& cut = cuts.front();
    EXPECT_EQ(cut.window, "test window");
    EXPECT_EQ(cut.control, GetParam().control) << text_fit::Describe(cuts);
    EXPECT_EQ(cut.text, GetParam().text);
    EXPECT_TRUE(cut.why.contains(GetParam().why)) << text_fit::Describe(cuts);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TextFitCheckTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CutCase>& info) {
                             QString name = info.param.kind;
                             return name.replace(' ', '_').toStdString();
                         });

// The same controls, laid out by layouts: nothing is cut.
TEST(TextFitCheck, FindsNothingInAWindowItsLayoutsSize) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Two copies, so in the layout's width the wrapped label needs more than one line.
    auto* wrapped = new QLabel(kLong + " " + kLong);
    wrapped->setWordWrap(true);
    auto* tabs = new QTabWidget;
    tabs->addTab(new QWidget, kLong);
    auto* grid = new QTableWidget(1, 2);
    grid->setHorizontalHeaderLabels({kLong, "B"});
    grid->setItem(0, 0, new QTableWidgetItem(kLong));
    // Each column is sized to its contents, so the header label and the cell text fit their
    // sections.
    grid->resizeColumnsToContents();
    auto* group = new QGroupBox(kLong);
    // The group box gets its own layout, so its size hint covers the check box inside it as well
    // as its title.
    new QVBoxLayout(group);
    group->layout()->addWidget(new QCheckBox(kLong));
    auto* tool = new QToolButton;
    tool->setText(kLong);
    for (QWidget* w : std::initializer_list<QWidget*>{
             new QLabel(kLong), wrapped, new QPushButton(kLong), tool, tabs, grid, group})
        layout->addWidget(w);
    // The window is made at least the header's length plus 40 pixels wide, e.g. a 500-pixel header
    // gives at least 540, as well as its size hint.
    window.resize(window.sizeHint().expandedTo(QSize(grid->horizontalHeader()->length() + 40, 0)));
    window.show();
    const std::vector<text_fit::CutText> cuts = text_fit::FindCutTexts(&window, "test window");
    EXPECT_TRUE(cuts.empty()) << text_fit::Describe(cuts);
}

}  // namespace
