/*
 * Shows one HTML document in a read-only viewer, reading it from disk afresh each time the program
 * shows the window. The constructor builds the viewer and an OK button that accepts the dialog. On
 * each non-spontaneous show, showEvent centres the window over the main window and calls
 * TntFormShow. TntFormShow clears the viewer and loads the file that DocumentPath resolves from
 * FileName and the interface language, so FileName must be set before the window is shown.
 */
#include "dialogs/example_advice_dialog.h"

#include <QFile>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/page_helpers.h"
#include "common/settings.h"
#include "platform/codepage.h"
#include "platform/link_label_ui.h"
#include "study/window_placement_ui.h"

TdlgExampleAdvice* dlgExampleAdvice = nullptr;

TdlgExampleAdvice::TdlgExampleAdvice(QWidget* owner) : QDialog(owner) {
    setObjectName("dlgExampleAdvice");
    setWindowTitle(QString::fromUtf8("Совет"));
    auto* layout = new QVBoxLayout(this);
    RichView1 = new QTextBrowser(this);
    RichView1->setObjectName("RichView1");
    // Links in the document are followed neither inside the viewer nor outside it, so clicking one
    // leaves the page as it is.
    RichView1->setOpenLinks(false);
    RichView1->setOpenExternalLinks(false);
    layout->addWidget(RichView1, 1);
    btnOK = new QPushButton("OK", this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(btnOK, 0, Qt::AlignHCenter);
    resize(432, 524);
    MakeLabelsPlainText(this);
}

std::string TdlgExampleAdvice::DocumentPath(const std::string& fileName, const std::string& language) {
    const std::string rvf = ".rvf";
    // The length test comes first so the suffix compare never starts before the name's first
    // character; for example, "HTML/dreaming_up_examples.rvf" passes "HTML/dreaming_up_examples"
    // to DocumentInLanguage, while "a.txt" or "rv" come back unchanged.
    if (fileName.size() >= rvf.size() &&
        fileName.compare(fileName.size() - rvf.size(), rvf.size(), rvf) == 0)
        return DocumentInLanguage(fileName.substr(0, fileName.size() - rvf.size()), language);
    return fileName;
}

void TdlgExampleAdvice::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        CentreOverMainWindow(this);
        TntFormShow();
    }
    QDialog::showEvent(event);
}

void TdlgExampleAdvice::TntFormShow() {
    RichView1->clear();
    // The std::string path is turned into a QString through the system code page, and the file's
    // bytes are read as UTF-8.
    QFile file(platform::FromSystemCodePage(DocumentPath(FileName, settings.InterfaceLanguage)));
    if (file.open(QIODevice::ReadOnly)) RichView1->setHtml(QString::fromUtf8(file.readAll()));
}
