#include "platform/program_icon.h"

#include <charconv>
#include <cstdio>

namespace platform {

namespace {

// Shortest text of the number, whatever the locale.
std::string Number(double value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

std::string Color(unsigned rgb) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06x", rgb & 0xFFFFFFu);
    return buffer;
}

}  // namespace

std::string ProgramIconSvg() {
    using S = ProgramIconShape;
    const std::string box = Number(S::kBox);
    const std::string inset = Number(S::kSquareInset);
    const std::string side = Number(S::kBox - 2 * S::kSquareInset);
    const std::string radius = Number(S::kCornerRadius);
    std::string svg;
    svg.append("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"").append(box);
    svg.append("\" height=\"").append(box).append("\" viewBox=\"0 0 ").append(box);
    svg.append(" ").append(box).append("\">\n");
    svg.append("  <rect x=\"").append(inset).append("\" y=\"").append(inset);
    svg.append("\" width=\"").append(side).append("\" height=\"").append(side);
    svg.append("\" rx=\"").append(radius).append("\" ry=\"").append(radius);
    svg.append("\" fill=\"").append(Color(S::kSquareColor)).append("\"/>\n");
    svg.append("  <path fill=\"").append(Color(S::kLetterColor)).append("\" d=\"M");
    for (const IconPoint& p : S::kLetter) {
        svg.append(" ").append(Number(p.x)).append(",").append(Number(p.y));
    }
    svg.append(" Z\"/>\n</svg>\n");
    return svg;
}

}  // namespace platform
