#include <gtest/gtest.h>

#include <QImage>

#include "platform/program_icon_engine_ui.h"
#include "platform/program_icon_paint.h"

namespace {

QImage Normalised(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The icon offers the sizes a window manager takes, and gives the painted
// icon at those and at any other size asked for, also when asked again.
TEST(ProgramIconEngine, GivesThePaintedIconAtEverySizeAskedFor) {
    const QIcon icon = platform::ProgramIconLazy();
    QList<QSize> offered;
    for (int side : platform::kProgramIconSizes) offered.append(QSize(side, side));
    EXPECT_EQ(icon.availableSizes(), offered);
    for (int side : {16, 22, 32, 64, 256, 64}) {
        SCOPED_TRACE(side);
        const QPixmap pixmap = icon.pixmap(side);
        EXPECT_EQ(pixmap.size(), QSize(side, side));
        EXPECT_EQ(Normalised(pixmap), platform::ProgramIconImage(side));
    }
    EXPECT_EQ(icon.pixmap(QSize(40, 30)).size(), QSize(30, 30));
    EXPECT_TRUE(icon.pixmap(0).isNull());
}

// A disabled icon looks as the style makes any icon look disabled.
TEST(ProgramIconEngine, DisabledAsTheStyleMakesIt) {
    const QIcon icon = platform::ProgramIconLazy();
    const QIcon plain(QPixmap::fromImage(platform::ProgramIconImage(32)));
    const QPixmap disabled = icon.pixmap(32, QIcon::Disabled);
    EXPECT_EQ(disabled.size(), QSize(32, 32));
    EXPECT_EQ(Normalised(disabled), Normalised(plain.pixmap(32, QIcon::Disabled)));
    EXPECT_NE(Normalised(disabled), platform::ProgramIconImage(32));
}

}  // namespace
