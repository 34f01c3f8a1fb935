// The advice window: one read-only document from the program folder, such
// as how to think up an example of one's own. The caller sets the caption
// and the document before each showing.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QTextBrowser>
#include <string>

class TdlgExampleAdvice : public QDialog {
    Q_OBJECT
public:
    explicit TdlgExampleAdvice(QWidget* owner = nullptr);

    // Each showing: the viewer emptied, then the document loaded afresh.
    void TntFormShow();

    // The document to show, as the caller names it: a ".rvf" name stands for
    // the ".html" document of the same base name in the interface language
    // ("<base>.eng.html", "<base>.rus.html"). A missing or unreadable file
    // leaves the viewer empty.
    std::string FileName;
    // The file that FileName stands for in the interface language `language`.
    static std::string DocumentPath(const std::string& fileName, const std::string& language);

    QTextBrowser* RichView1 = nullptr;  // follows no link
    QPushButton* btnOK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TdlgExampleAdvice* dlgExampleAdvice;
