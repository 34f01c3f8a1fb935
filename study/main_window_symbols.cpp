// The special-characters panel of the side bar: 35 buttons that type
// accented letters into the spelling answer, in small letters, or in
// capitals while Shift is held.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "study/main_window.h"

namespace {

struct SymbolButton {
    const char* name;
    char16_t small;
    char16_t capital;
};

// The panel's rows: grave, acute, circumflex, diaeresis and tilde over a, e,
// i, o, u; then æ œ ý ő ű; then ¿ ¡ ß ç ñ (the first three have no capital).
constexpr SymbolButton kSymbolButtons[] = {
    {"btn_a_with_grave", u'\u00E0', u'\u00C0'},
    {"btn_e_with_grave", u'\u00E8', u'\u00C8'},
    {"btn_i_with_grave", u'\u00EC', u'\u00CC'},
    {"btn_o_with_grave", u'\u00F2', u'\u00D2'},
    {"btn_u_with_grave", u'\u00F9', u'\u00D9'},
    {"btn_a_with_acute", u'\u00E1', u'\u00C1'},
    {"btn_e_with_acute", u'\u00E9', u'\u00C9'},
    {"btn_i_with_acute", u'\u00ED', u'\u00CD'},
    {"btn_o_with_acute", u'\u00F3', u'\u00D3'},
    {"btn_u_with_acute", u'\u00FA', u'\u00DA'},
    {"btn_a_with_circumflex", u'\u00E2', u'\u00C2'},
    {"btn_e_with_circumflex", u'\u00EA', u'\u00CA'},
    {"btn_i_with_circumflex", u'\u00EE', u'\u00CE'},
    {"btn_o_with_circumflex", u'\u00F4', u'\u00D4'},
    {"btn_u_with_circumflex", u'\u00FB', u'\u00DB'},
    {"btn_a_with_diaeresis", u'\u00E4', u'\u00C4'},
    {"btn_e_with_diaeresis", u'\u00EB', u'\u00CB'},
    {"btn_i_with_diaeresis", u'\u00EF', u'\u00CF'},
    {"btn_o_with_diaeresis", u'\u00F6', u'\u00D6'},
    {"btn_u_with_diaeresis", u'\u00FC', u'\u00DC'},
    {"btn_a_with_tilde", u'\u00E3', u'\u00C3'},
    {"btn_e_with_tilde", u'\u1EBD', u'\u1EBC'},
    {"btn_i_with_tilde", u'\u0129', u'\u0128'},
    {"btn_o_with_tilde", u'\u00F5', u'\u00D5'},
    {"btn_u_with_tilde", u'\u0169', u'\u0168'},
    {"btn_ligature_ae", u'\u00E6', u'\u00C6'},
    {"btn_ligature_oe", u'\u0153', u'\u0152'},
    {"btn_y_with_acute", u'\u00FD', u'\u00DD'},
    {"btn_o_with_double_acute", u'\u0151', u'\u0150'},
    {"btn_u_with_double_acute", u'\u0171', u'\u0170'},
    {"BitBtn46", u'\u00BF', u'\u00BF'},
    {"BitBtn48", u'\u00A1', u'\u00A1'},
    {"BitBtn47", u'\u00DF', u'\u00DF'},
    {"btn_c_with_cedilla", u'\u00E7', u'\u00C7'},
    {"btn_n_with_tilde", u'\u00F1', u'\u00D1'},
};
constexpr int kColumns = 5;

}  // namespace

void TForm1::BuildSymbolsPanel() {
    auto* panel = new QVBoxLayout(SymbolsPanel);
    panel->setContentsMargins(4, 2, 2, 2);
    panel->setSpacing(2);
    // The title with the panel's own close button at its right.
    TntSpeedButton2 = PanelCloseButton(SymbolsPanel, "TntSpeedButton2");
    auto* title = new QHBoxLayout;
    title->addWidget(lblSymbols, 1);
    title->addWidget(TntSpeedButton2);
    panel->addLayout(title);
    connect(TntSpeedButton2, &QToolButton::clicked, this, &TForm1::TntSpeedButton2Click);

    symbols_panel = new QWidget(SymbolsPanel);
    symbols_panel->setObjectName("symbols_panel");
    auto* grid = new QGridLayout(symbols_panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    int i = 0;
    for (const SymbolButton& symbol : kSymbolButtons) {
        auto* button = new QToolButton(symbols_panel);
        button->setObjectName(symbol.name);
        button->setAutoRaise(true);
        button->setMinimumSize(23, 22);
        // The typing goes on in the answer box.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this,
                [this, button] { symbol_button_Click(button); });
        grid->addWidget(button, i / kColumns, i % kColumns);
        SymbolButtons.push_back(button);
        ++i;
    }
    panel->addWidget(symbols_panel);

    togglebuttons_panel = new QWidget(SymbolsPanel);
    togglebuttons_panel->setObjectName("togglebuttons_panel");
    auto* toggle = new QVBoxLayout(togglebuttons_panel);
    toggle->setContentsMargins(0, 0, 0, 0);
    lblPressShiftForCapitalLetters =
        new QLabel(QString::fromUtf8("Нажмите Shift для заглавных букв"), togglebuttons_panel);
    lblPressShiftForCapitalLetters->setObjectName("lblPressShiftForCapitalLetters");
    lblPressShiftForCapitalLetters->setWordWrap(true);
    toggle->addWidget(lblPressShiftForCapitalLetters);
    panel->addWidget(togglebuttons_panel);
    panel->addStretch(1);

    ShowSmallSymbols();
}

void TForm1::ShowSmallSymbols() {
    for (size_t i = 0; i < SymbolButtons.size(); ++i)
        SymbolButtons[i]->setText(QString(QChar(kSymbolButtons[i].small)));
}

void TForm1::ShowCapitalSymbols() {
    for (size_t i = 0; i < SymbolButtons.size(); ++i)
        SymbolButtons[i]->setText(QString(QChar(kSymbolButtons[i].capital)));
}

void TForm1::symbol_button_Click(QToolButton* sender) {
    AppendToTypedAnswer(sender->text());
}

void TForm1::AppendToTypedAnswer(const QString& text) {
    Edit1->setText(Edit1->text() + text);
    Edit1->setCursorPosition(Edit1->text().size());
}

void TForm1::BitBtn1Click() {
    SetSideBarPanel(SymbolsPanel, miSymbols, true);
}
