#include "platform/program_icon_engine_ui.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <map>

#include "platform/program_icon_paint.h"

namespace platform {
namespace {

class ProgramIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const int side = std::min(size.width(), size.height());
        if (side <= 0) return {};
        auto it = painted_.find(side);
        if (it == painted_.end())
            it = painted_.emplace(side, QPixmap::fromImage(ProgramIconImage(side))).first;
        if (mode == QIcon::Normal || mode == QIcon::Active) return it->second;
        // Disabled and selected look as the style makes them of any icon.
        return QIcon(it->second).pixmap(QSize(side, side), mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const int side = std::min(rect.width(), rect.height());
        const QRect square(rect.x() + (rect.width() - side) / 2,
                           rect.y() + (rect.height() - side) / 2, side, side);
        painter->drawPixmap(square, pixmap(square.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : kProgramIconSizes) sizes.append(QSize(side, side));
        return sizes;
    }
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("mnemorion-program-icon"); }

private:
    std::map<int, QPixmap> painted_;
};

}  // namespace

QIcon ProgramIconLazy() {
    return QIcon(new ProgramIconEngine);
}

}  // namespace platform
