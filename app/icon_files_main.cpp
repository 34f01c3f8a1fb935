// Writes the program's icon files for the desktop's hicolor theme:
// <folder>/scalable/apps/<name>.svg and <folder>/<n>x<n>/apps/<name>.png.
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>

#include "platform/program_icon.h"
#include "platform/program_icon_paint.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output folder> <icon name>\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);

    const QString scalable = root + "/scalable/apps";
    QFile svg(scalable + "/" + name + ".svg");
    const std::string document = platform::ProgramIconSvg();
    if (!QDir().mkpath(scalable) || !svg.open(QIODevice::WriteOnly) ||
        svg.write(document.data(), static_cast<qint64>(document.size())) !=
            static_cast<qint64>(document.size())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QString("%1/%2x%2/apps").arg(root).arg(size);
        const QString file = folder + "/" + name + ".png";
        if (!QDir().mkpath(folder) || !platform::ProgramIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
