// Paints the program's icon (platform/program_icon.h). Header only: window
// code and the icon file generator, which link QtGui, include it.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include "platform/program_icon.h"

namespace platform {

inline QImage ProgramIconImage(int size) {
    using S = ProgramIconShape;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / S::kBox, size / S::kBox);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(QRgb(S::kSquareColor)));
    p.drawRoundedRect(QRectF(S::kSquareInset, S::kSquareInset, S::kBox - 2 * S::kSquareInset,
                             S::kBox - 2 * S::kSquareInset),
                      S::kCornerRadius, S::kCornerRadius);
    QPolygonF letter;
    for (const IconPoint& point : S::kLetter) letter << QPointF(point.x, point.y);
    p.setBrush(QColor(QRgb(S::kLetterColor)));
    p.drawPolygon(letter);
    p.end();
    return image;
}

}  // namespace platform
