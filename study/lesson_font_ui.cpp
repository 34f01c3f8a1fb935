/*
 * Builds a Qt font from the record's face name, decoded as UTF-8, at the given size, with its four
 * style flags.
 */
#include "study/lesson_font_ui.h"

QFont LessonQFont(const platform::Font& font, int pointSize) {
    QFont result(QString::fromUtf8(font.name.c_str()), pointSize);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeout);
    return result;
}
