// A folder list as the class library's directory list box shows it: the
// folders from the root down to the current one, then the current folder's
// subfolders, one indent per level. Activating a folder (double click or
// Enter) makes it the current one.
#pragma once

#include <QListWidget>
#include <string>

class FolderListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FolderListBox(QWidget* parent = nullptr);

    // The current folder (a byte path without a trailing "/", "/" for the root).
    const std::string& Directory() const { return directory_; }
    // Makes folder the current one and lists it anew; DirectoryChanged
    // follows. A folder that does not exist changes nothing: false then.
    bool SetDirectory(const std::string& folder);

signals:
    void DirectoryChanged();

private:
    void Fill();
    std::string directory_;
};
