// The about box: product title, version, copyright, the web and mail links,
// and a short credit for the document viewer.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <string>

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* owner = nullptr);

    // Creation handler: fills the labels from the settings, sets the captions
    // of the interface language and builds the credit document.
    void TntFormCreate();
    // English texts for "eng", the Russian version line for "rus", nothing
    // for any other language.
    void SetLanguageCaptions(const std::string& language);
    void EmailClick();
    void Label3Click();
    // A link of the credit document; only link 0 leads anywhere.
    void RichView1Jump(int id);
    void OKButtonClick();

    // Where the credit document's link leads.
    static const char* const kViewerCreditAddress;

    QFrame* Panel1 = nullptr;
    QLabel* lblApplicationName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Email = nullptr;
    QTextBrowser* RichView1 = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TAboutBox* AboutBox;
