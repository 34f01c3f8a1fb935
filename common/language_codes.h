// The table of lesson languages: code, English name, Russian name.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class LanguageCodes {
public:
    // The low 8 bits of the argument become the display column: 1 shows
    // English names, 2 Russian names.
    explicit LanguageCodes(int displayColumn = 2);

    // The name in the display column of the language with this code (codes
    // compare exactly, letter case included); the argument itself when no
    // row has the code.
    QString NameOf(const QString& code) const;

    // The code of the language with this name in the display column (exact
    // comparison); the argument itself when no row has the name.
    QString CodeOf(const QString& name) const;

    void SetDisplayColumn(int8_t column);

    // True when the text is exactly the code of a row of the table. Unlike a
    // comparison of NameOf with its argument, this does not depend on the
    // display column and does not mistake "ewe", "ido" or "lao" (whose
    // English names differ from the code only in letter case) for names.
    static bool IsCode(const QString& text);

    static constexpr int kRowCount = 135;

    // 135 rows of three texts: code, English name, Russian name.
    std::vector<std::array<QString, 3>> Rows;
    int8_t DisplayColumn;
    int32_t CodeColumn = 0;

private:
    // The first row whose text in the column equals the text, or none.
    const std::array<QString, 3>* FindRow(int column, const QString& text) const;
};

extern LanguageCodes languageCodes;
