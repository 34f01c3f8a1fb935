#include "platform/volumes.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <algorithm>

namespace platform {

std::vector<Volume> MountedVolumes() {
    std::vector<Volume> volumes;
    for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
        if (!info.isValid() || !info.isReady()) continue;
        QString root = info.rootPath();
        QString label = info.displayName();
        QString name = label == root || label.isEmpty() ? root : root + " [" + label + "]";
        volumes.push_back({QFile::encodeName(root).toStdString(), name});
    }
    std::sort(volumes.begin(), volumes.end(),
              [](const Volume& a, const Volume& b) { return a.root < b.root; });
    volumes.erase(std::unique(volumes.begin(), volumes.end(),
                              [](const Volume& a, const Volume& b) { return a.root == b.root; }),
                  volumes.end());
    return volumes;
}

bool VolumeReady(const std::string& root) {
    const QString path = QFile::decodeName(root.c_str());
    if (!QDir(path).exists()) return false;
    QStorageInfo info(path);
    return info.isValid() && info.isReady() && QDir(path).isReadable();
}

std::string VolumeRootOf(const std::string& path) {
    QStorageInfo info(QFile::decodeName(path.c_str()));
    return info.isValid() ? QFile::encodeName(info.rootPath()).toStdString() : std::string();
}

}  // namespace platform
