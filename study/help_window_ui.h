// The help guide in a window of the program, for a desktop that has no web
// browser to show it in. The guide is an HTML document of the program
// folder (in English and Russian, one section each); its links to places and
// documents of the guide are followed here, other links go to the desktop.
#pragma once

#include <QWidget>
#include <string>

#include "platform/html_viewer_ui.h"

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // The one help window of owner, made on first use; it shows the guide
    // at path from the section of language ("eng" or "rus").
    static HelpWindow* Open(QWidget* owner, const QString& path, const std::string& language);

    // The document shown (its full path) and the place on it.
    QString Document() const { return document_; }
    // Shows the document at path (empty: the one shown) at anchor (empty:
    // its top); false when it cannot be read, which leaves the page as it was.
    bool Show(const QString& path, const QString& anchor);
    // A link of the page, as the page writes it.
    void HotSpotClick(const QString& link);

    platform::HtmlViewer* Viewer = nullptr;

private:
    explicit HelpWindow(QWidget* owner);
    QString document_;
};
