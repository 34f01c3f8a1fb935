/*
 * Parses the SVG from ProgramIconSvg with QXmlStreamReader. It checks that the document is well
 * formed and has exactly the elements svg, rect and path, in that order. It also checks a 64 by 64
 * viewBox, the rectangle's fill and corner radius, and the exact path data of the letter.
 */
#include "platform/program_icon.h"

#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>

namespace {

TEST(ProgramIconTest, SvgDrawsTheSquareAndTheLetterOfTheWindowIcon) {
    const std::string svg = platform::ProgramIconSvg();
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    QStringList elements;
    QString letter;
    while (!xml.atEnd()) {
        // Text, end tags and other tokens are skipped, so elements lists only start tags.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        elements << xml.name().toString();
        if (xml.name() == u"svg") {
            EXPECT_EQ(xml.attributes().value("viewBox"), u"0 0 64 64");
        }
        if (xml.name() == u"rect") {
            EXPECT_EQ(xml.attributes().value("fill"), u"#2e6db4");
            EXPECT_EQ(xml.attributes().value("rx"), u"12");
        }
        if (xml.name() == u"path") letter = xml.attributes().value("d").toString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(elements, (QStringList{"svg", "rect", "path"}));
    EXPECT_EQ(letter,
              "M 15,47 15,17 23,17 32,31 41,17 49,17 49,47 42,47 42,29 34,41 30,41 22,29 "
              "22,47 Z");
}

}  // namespace
