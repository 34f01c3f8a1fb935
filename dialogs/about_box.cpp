/*
 * Builds the about dialog in code, fills its labels and a one-link credit document from the
 * settings, and sends clicks on the two link labels and on that link to the system shell. The
 * constructor lays out the panel and the OK button, then calls TntFormCreate, so the settings
 * texts are set only after every widget exists. Each time the dialog is shown, it is centred over
 * the main window.
 */
#include "dialogs/about_box.h"

#include <QFrame>
#include <QVBoxLayout>

#include "common/settings.h"
#include "platform/shell.h"
#include "platform/link_label_ui.h"
#include "platform/window_frame_ui.h"
#include "study/window_placement_ui.h"

// The program-wide instance pointer; nothing in this file sets it.
TAboutBox* AboutBox = nullptr;

// Qt's page of the viewer the credit names.
const char* const TAboutBox::kViewerCreditAddress = "https://doc.qt.io/qt-6/qtextbrowser.html";

namespace {

// A link label made by MakeLinkLabel and centred, so the two links line up with the other centred
// lines of the panel.
QLabel* CentredLinkLabel(QWidget* parent, const char* name) {
    QLabel* label = MakeLinkLabel(parent, name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner) {
    setObjectName("AboutBox");
    setWindowTitle(QString::fromUtf8("О программе..."));
    // A sizeable frame whose title bar has no buttons.
    platform::SetWindowFrame(this, platform::Frame::SizeableNoButtons);

    auto* layout = new QVBoxLayout(this);
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* panelLayout = new QVBoxLayout(Panel1);

    lblApplicationName = new QLabel(Panel1);
    lblApplicationName->setObjectName("lblApplicationName");
    lblApplicationName->setWordWrap(true);
    lblApplicationName->setAlignment(Qt::AlignCenter);
    // With a fixed height the label cannot grow, so a long wrapped title is clipped instead of
    // enlarging the panel.
    lblApplicationName->setFixedHeight(49);
    QFont titleFont("Tahoma", 16);
    titleFont.setBold(true);
    lblApplicationName->setFont(titleFont);

    // Holds only the caption until SetLanguageCaptions adds the version number; for a language
    // other than eng or rus it keeps this bare caption.
    Version = new QLabel(QString::fromUtf8("Версия:"), Panel1);
    Version->setObjectName("Version");
    Version->setAlignment(Qt::AlignCenter);
    Copyright = new QLabel(Panel1);
    Copyright->setObjectName("Copyright");
    Copyright->setAlignment(Qt::AlignCenter);
    Copyright->setWordWrap(true);
    QFont bold = Copyright->font();
    bold.setBold(true);
    Copyright->setFont(bold);
    Label3 = CentredLinkLabel(Panel1, "Label3");
    Email = CentredLinkLabel(Panel1, "Email");
    // The handlers open the settings' address and mail link, not the label texts, so the two can
    // differ.
    OnLabelClick(Label3, [this] { Label3Click(); });
    OnLabelClick(Email, [this] { EmailClick(); });

    RichView1 = new QTextBrowser(Panel1);
    RichView1->setObjectName("RichView1");
    RichView1->setReadOnly(true);
    RichView1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    // With both off, the browser never follows a link itself; every click arrives only through
    // anchorClicked.
    RichView1->setOpenLinks(false);
    RichView1->setOpenExternalLinks(false);
    connect(RichView1, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        bool ok = false;
        // The href is read as a number: the credit's href "0" gives 0, and RichView1Jump opens the
        // viewer address; an href that is not a whole number leaves ok false and is ignored.
        int id = link.toString().toInt(&ok);
        if (ok) RichView1Jump(id);
    });

    for (QLabel* label : {lblApplicationName, Version, Copyright, Label3, Email})
        panelLayout->addWidget(label);
    // Stretch 1 gives the credit browser the panel's spare height when the dialog is resized.
    panelLayout->addWidget(RichView1, 1);
    layout->addWidget(Panel1, 1);

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);

    resize(338, 344);
    MakeLabelsPlainText(this);
    TntFormCreate();
}

void TAboutBox::TntFormCreate() {
    lblApplicationName->setText(settings.ProductTitle);
    Email->setText(settings.SupportEmail);
    Label3->setText(settings.ProductURL);
    Copyright->setText("Copyright: " + settings.Copyright);
    SetLanguageCaptions(settings.InterfaceLanguage);

    // The credit for the viewer that shows this program's documents, in the
    // interface language (in Russian, as the layout's texts, unless that is
    // English); its one link is number 0.
    const QString credit =
        settings.InterfaceLanguage == "eng"
            ? QStringLiteral(
                  " - the rich-text browser of the Qt toolkit, which shows the "
                  "hypertext documents and pages of this program.")
            : QString::fromUtf8(
                  " — браузер форматированного текста из библиотеки Qt, в котором "
                  "программа показывает свои гипертекстовые документы и страницы.");
    // The href "0" is the id the anchorClicked handler passes to RichView1Jump; the credit text is
    // escaped, so it shows as written and cannot add markup.
    RichView1->setHtml(
        "<p style=\"font-family: Arial;\">"
        "<a href=\"0\" style=\"color: green; text-decoration: underline;\">QTextBrowser</a>" +
        credit.toHtmlEscaped() + "</p>");
}

void TAboutBox::SetLanguageCaptions(const std::string& language) {
    if (language == "eng") {
        // Only English sets a title with the product name; Russian keeps the title set by the
        // constructor.
        setWindowTitle("About " + settings.ProductTitle);
        OKButton->setText("OK");
        Version->setText("Version: " + settings.Version);
    } else if (language == "rus") {
        Version->setText(QString::fromUtf8("Версия: ") + settings.Version);
    }
}

void TAboutBox::EmailClick() {
    platform::ShellOpen("mailto:" + settings.SupportEmail);
}

void TAboutBox::Label3Click() {
    platform::ShellOpen(settings.ProductURL);
}

void TAboutBox::RichView1Jump(int id) {
    if (id == 0) platform::ShellOpen(QString::fromLatin1(kViewerCreditAddress));
}

void TAboutBox::OKButtonClick() {
    accept();
}

// Runs after the base class has handled the show, on every showing, so a moved dialog comes back
// over the main window when it is opened again.
void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOverMainWindow(this);
}
