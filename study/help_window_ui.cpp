#include "study/help_window_ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>

#include "common/settings.h"
#include "platform/shell.h"
#include "platform/window_place_ui.h"
#include "study/window_placement_ui.h"

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName("HelpWindow");
    setWindowIcon(owner->windowIcon());  // the program's, as the main window has it
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Viewer = new platform::HtmlViewer(this);
    Viewer->setObjectName("Viewer");
    layout->addWidget(Viewer);
    connect(Viewer, &platform::HtmlViewer::HotSpotClick, this, &HelpWindow::HotSpotClick);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    resize(760, 640);
}

HelpWindow* HelpWindow::Open(QWidget* owner, const QString& path, const std::string& language) {
    auto* window = owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    const bool first = !window;
    if (first) window = new HelpWindow(owner);
    // The program's name, as the main window's title carries it.
    const bool russian = language == "rus";
    window->setWindowTitle(settings.ProductTitle + " - " +
                           (russian ? QString::fromUtf8("Справка") : QStringLiteral("Help")));
    if (first)
        CentreOverMainWindow(window);
    else if (window->isHidden())
        platform::KeepWindowOnScreen(window);  // where the learner left it
    window->show();
    window->raise();
    window->activateWindow();
    window->Show(path, russian ? "ru" : "en");
    return window;
}

bool HelpWindow::Show(const QString& path, const QString& anchor) {
    const QString file = path.isEmpty() ? document_ : path;
    if (file != document_) {
        QFile document(file);
        if (!document.open(QIODevice::ReadOnly)) return false;
        Viewer->LoadFromString(document.readAll().toStdString());
        document_ = file;
    }
    if (anchor.isEmpty())
        Viewer->verticalScrollBar()->setValue(0);
    else
        Viewer->scrollToAnchor(anchor);
    return true;
}

void HelpWindow::HotSpotClick(const QString& link) {
    const QUrl url(link);
    if (url.isRelative() && !link.startsWith("//")) {
        // A place of this document, or a document beside it in the guide's
        // folder; nothing outside that folder is loaded.
        const QString path = url.path();
        if (path.isEmpty()) {
            Show(QString(), url.fragment());
            return;
        }
        const QDir folder = QFileInfo(document_).absoluteDir();
        const QString target = QFileInfo(folder.absoluteFilePath(path)).absoluteFilePath();
        if (QFileInfo(target).absolutePath() == folder.absolutePath()) Show(target, url.fragment());
        return;
    }
    // Web and mail links: the desktop's; nothing is said when that fails.
    platform::ShellOpen(link);
}
