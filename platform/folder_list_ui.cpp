/*
 * Lists folders for a byte path: SetDirectory checks and normalises the path, Fill rebuilds the
 * items, and activating an item feeds its stored path back into SetDirectory. Each item keeps its
 * full path under Qt::UserRole and is indented two spaces per level.
 */
#include "platform/folder_list_ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStyle>

FolderListBox::FolderListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The stored QString path is turned back into system bytes, the form SetDirectory takes.
        SetDirectory(QFile::encodeName(item->data(Qt::UserRole).toString()).toStdString());
    });
}

bool FolderListBox::SetDirectory(const std::string& folder) {
    const QString path = QFile::decodeName(folder.c_str());
    QFileInfo info(path);
    if (path.isEmpty() || !info.isDir()) return false;
    // Stored absolute and cleaned, e.g. "/home/x/../y/" becomes "/home/y", so Fill can split it on
    // "/".
    directory_ = QFile::encodeName(QDir::cleanPath(info.absoluteFilePath())).toStdString();
    Fill();
    emit DirectoryChanged();
    return true;
}

void FolderListBox::Fill() {
    clear();
    const QString current = QFile::decodeName(directory_.c_str());
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto add = [this](const QIcon& icon, const QString& text, const QString& path, int depth) {
        auto* item = new QListWidgetItem(icon, QString(depth * 2, ' ') + text, this);
        item->setData(Qt::UserRole, path);
        return item;
    };

    // The chain from the root down to the current folder.
    QStringList parts = current.split('/', Qt::SkipEmptyParts);
    QString path = "/";
    QListWidgetItem* here = add(open, "/", path, 0);
    for (int i = 0; i < parts.size(); ++i) {
        // Avoids a double slash after the root: "/" then "usr" gives "/usr", then "/usr/lib".
        path = path == "/" ? "/" + parts[i] : path + "/" + parts[i];
        here = add(open, parts[i], path, i + 1);
    }
    // The subfolders of the current one.
    const QString prefix = current == "/" ? current : current + "/";
    for (const QString& name :
         QDir(current).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        add(closed, name, prefix + name, static_cast<int>(parts.size()) + 1);
    setCurrentItem(here);
}
